// For a player who keeps more pets than the adoption cards allow: give some back, or pay for a respite.
#pragma once

#include "pet/PetMgr.h"
#include "ui/PopUps.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class PetData;

class RecyclePetData final : public TsWrapItemData {
public:
    Ptr<PetData> petData;
    bool isChecked = false;
};

/// A row of the list: a pet, and whether it is to go.
class PetChoiceItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

private:
    void OnClickChoice();
    void ShowCheck();

    Ref<Label> lbNickName, lbBloodTitle, lbBlood;
    Ref<Sprite> sprSex, sprBg, sprIcon;
    Ref<Node> sprDuiHao;
    Ptr<RecyclePetData> recyclePetData;
};

class RecyclePetUI final : public TsWindow<RecyclePetUI> {
public:
    static constexpr int RESPITE_BONE = PetMgr::RespiteBones;

    static void OpenUI() { AddUI(); }

    void Bind(Binder& bind) override;

private:
    void Awake() override { PopUps::Join(*this); }
    void Start() override;
    void OnDestroy() override { PopUps::Leave(*this); }
    void OnClickRecycle();
    void OnClickRespite();
    void OnClose() { GC(); }
    void Recycle(std::string petIds);
    void Respite();
    void Closed(BaseDto& dto);

    Ref<Label> lbTitle, lbDesc, lbRecycle, lbRespite;
    Ref<TsUIWrapContent> wrapContent;
};

}  // namespace tamsel
