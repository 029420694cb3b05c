// A racer's slot in the race window, and a row of the rankings of endless distances.
#pragma once

#include "common/Engine.h"
#include "race/RaceData.h"
#include "ui/TsBaseUI.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class RacerItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;

    void SetRaceData(const RandomRacerData& data);
    /// The player's own record with the racing dog.
    void SetMyData(const Ptr<PetData>& pet);
    void ClearData();
    void SetSelectFlag(bool show);
    /// Whether a tap reaches the slot.
    void SetColliderOn(bool on);
    bool IsEmpty() const { return !userData; }

    const Ptr<UserData>& mUserData() const { return userData; }
    const Ptr<PetData>& mPetData() const { return petData; }
    /// The slot's number, from 1.
    int slot = 0;

    Ref<Node> info, addFlag;
    Ref<Sprite> sprSexFlag, sprSelectFlag, texPetHead;
    Ref<Label> lblPetName, lblUserName, lblUserLevel;
    Ref<Picture> texUserHead;
    Ref<Button> button;

private:
    void Awake() override;
    void OnClick();
    void Show();

    Ptr<UserData> userData;
    Ptr<PetData> petData;
};

/// A ranking's entry as a list holds it.
class RaceRankRow final : public TsWrapItemData {
public:
    explicit RaceRankRow(Ptr<RaceRank> entry) : entry(std::move(entry)) {}
    /// The list's elements for the entries, in their order.
    static TsUIWrapContent::List Of(const std::vector<Ptr<RaceRank>>& ranking);

    Ptr<RaceRank> entry;
};

class RaceFrdRankWrapItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    /// "12.345m": cut after the third decimal.
    static std::string RecordText(float metres);

    Ptr<RaceRank> item;
    Ref<Picture> texUserHead;
    Ref<Label> lblUserName, lblRank, lblRecord, lblUserId;
    Ref<Sprite> sprSexFlag;
};

}  // namespace tamsel
