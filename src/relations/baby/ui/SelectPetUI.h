// The choice of a newborn from a litter, and the naming of the one chosen, which adopts it.
#pragma once

#include <vector>

#include "relations/baby/BabyData.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class SelectPetUI final : public TsWindow<SelectPetUI> {
public:
    static constexpr char SPR_NAME_SEX_BG_NAN[] = "33", SPR_NAME_SEX_BG_NV[] = "34";
    static constexpr char SPR_NAME_SEX_NAN[] = "37", SPR_NAME_SEX_NV[] = "38";

    /// Logs and opens nothing without a litter.
    static void OpenUI(Ptr<BabyData> litter);

    void Bind(Binder& bind) override;

private:
    void Start() override;
    void ShowEntry(size_t n);
    void OnValueChange1(bool on);
    void OnValueChange2(bool on);
    void OnSend();
    void OnClose();

    Ptr<BabyData> babyData;
    std::vector<Ptr<PetData>> showDatas;
    Ptr<PetData> curPetData;
    std::vector<Ref<Node>> entries;
    std::vector<Ref<Toggle>> toggles;
    std::vector<Ref<Sprite>> icons, sexes, bgs;
    std::vector<Ref<Label>> bloods, bloodTitles;
    Ref<Label> labDesc;
};

class InputPetNameUI final : public TsWindow<InputPetNameUI> {
public:
    /// Nothing without both.
    static void OpenUI(Ptr<BabyData> litter, Ptr<PetData> newborn);

    void Bind(Binder& bind) override;

private:
    void Start() override;
    void OnClickConfirm();
    void OnClose();

    Ptr<BabyData> babyData;
    Ptr<PetData> petData;
    Ref<Label> labMixedDegree, labBlood;
    Ref<Sprite> icon, sex;
    Ref<TextInput> input;
};

}  // namespace tamsel
