// The door to families: the list of families page by page, the search by number, a request to join the chosen one,
// the way into the player's own, and the panel that founds a new family.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class FamilyDto;
class FamilyInfoData;

class FamilyListItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void OnDestroy() override;

    /// The chosen row.
    static inline Ref<FamilyListItem> current;

private:
    void OnClickItem();

    Ptr<FamilyInfoData> infoData;
    Ref<Label> lbLv, lbFamilyName, lbLeaderName, lbMemNum, lbDonateMoney;
    Ref<Picture> icon;
    Ref<Sprite> sprBg;
};

/// Founds a family for 5000 gold and 100 paid bones, from level 35.
class CreateFamilyUI final : public TsBaseUI {
public:
    static constexpr int INPUT_NOTICE_LIMIT = 50;

    void Bind(Binder& bind) override;
    void Show();

private:
    void OnClickCreateConfirm();
    void CallBackConfirm();
    void CallBackChangeContent();
    void OnClickClose();

    int REAL_LIMIT = INPUT_NOTICE_LIMIT;
    Ref<Label> lbInputLimit, lbCreateFamilyHint;
    Ref<TextInput> inputName, inputPublicNotice;
};

class FamilyListUI final : public TsWindow<FamilyListUI> {
public:
    static constexpr double SEARCH_DUAL_IN_SECOND = 5;
    static constexpr int LIMIT_JOIN_WORD = 50;

    static void OpenUI() { AddUI(); }
    /// The whole seconds still to wait before the next search, `elapsed` seconds after the last: 5 at once, 1 at the
    /// end.
    static int SecondsToWait(double elapsed) {
        return static_cast<int>(SEARCH_DUAL_IN_SECOND) - static_cast<int>(elapsed);
    }

    void Bind(Binder& bind) override;
    void ShowReply(FamilyDto& reply);
    void OnSelectItem(const Ptr<FamilyInfoData>& family);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FreshBtns();
    void InitListParams();
    void RequestDatas(bool endFresh);
    void EndFresh() { RequestDatas(true); }
    void OnClickSearch();
    void OnClickCreateFamily();
    void OnClickEnterFamily();
    void OnclickRequestJoin();
    void CallBackRequestJoin(const std::string& text);
    void OnClose();

    Ptr<FamilyInfoData> curSelFamily;
    double lastSearchTime = 0;
    bool searched = false;
    Ref<CreateFamilyUI> createFamilyUI;
    Ref<Label> lbFamilyDeclaration;
    Ref<Node> btnCreateFamily, btnRequesJoin, btnEnterFamily;
    Ref<TextInput> inputSearchFamily;
    Ref<TsUIWrapContent> wrapContent;
    Ref<ScrollView> uiPanel;
    Ref<Node> emptyNote;
};

}  // namespace tamsel
