// The family storage: the pets the player carries and those kept in the family's storage. A tap moves one across,
// and Save sends every move at once. The storage asks a donation, an open period and free cells.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class FamilyInfoData;
class PetData;

/// A pet and the place the page gives it until the server agrees.
class FamilyPetData final : public TsWrapItemData {
public:
    Ptr<PetData> petData;
    int tempStore = 0;
};

class FamilyPetItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    const Ptr<FamilyPetData>& GetData() const { return pet; }

private:
    void OnClickItem();

    Ref<Sprite> sprIcon;
    Ref<Label> lbName;
    Ptr<FamilyPetData> pet;
};

class FamilyStorageUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info);
    void FreshUI(BaseDto& dto) override;
    void OnClickItem(const Ptr<FamilyPetData>& pet);
    /// The moves in "<pet>_<place>" joined by ",": the stored list's first, then the carried one's.

    /// Whether the player's storage period has run out; also when the members have not come yet.
    static bool Overdue();

private:
    void FreshLeaveTime();
    void FreshLimit();
    void FreshItems();
    void OnClickSave();
    void OnClickSetting();
    void OnClickQuest();
    void CallBackSetting(const std::string& text);
    void CallBackConfirmSet(int limit);
    void OfferOpening();
    void Save();
    void ShowSavedPets();
    int CellNum() const;
    /// Each of the player's dogs with the place that the player has given it.
    std::vector<std::pair<Ptr<PetData>, int>> Places() const;

    Ptr<FamilyInfoData> infoData;
    Ref<Label> lbStorageNum, lbCarryNum, lbStorageUseLimit, lbCostMoney, lbLeaveTime;
    Ref<TsUIWrapContent> storageWrapContent, carryWrapContent;
    Ref<Node> storageEmpty, carryEmpty;
    std::vector<Ptr<FamilyPetData>> storageDatas, carryDatas;
};

}  // namespace tamsel
