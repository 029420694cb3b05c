// The mating game of two lovers who have agreed to puppies: tapping lifts a wave to the top before it sinks, each tap
// raising the chance of a litter a little; pills buy chance for bones, and runes from the bag add their share.
#pragma once

#include <vector>

#include "relations/InterData.h"
#include "relations/InterMgr.h"
#include "ui/TsBaseUI.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BagItem;

/// A slot that a rune, or in the special slot a mysterious item, from the bag fills.
class ChooseBlessingArr final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetItem(const Ptr<BagItem>& bagItem);
    void ClearItem();
    const Ptr<BagItem>& GetBlessingItem() const { return item; }

private:
    void OnSelectBlessing();
    void OnSelectSpecialBlessing();

    Ptr<BagItem> item;
    Ref<Picture> texIcon;
    Ref<Node> sprEmpty;  ///< What the empty slot shows.
};

class PetBirthUI final : public TsWindow<PetBirthUI> {
public:
    static constexpr int PILL_BONE = InterMgr::PillBones;

    static void OpenUI(Ptr<InterData> relation, InterXmlData mating);
    /// Rates show with two decimals, cut rather than rounded.
    static std::string RateText(double rate);
    /// The first part of each rune's description up to "，": one of them, or of two of a type the sum of their
    /// numbers, or of two types both.
    static std::string RuneTip(const Ptr<BagItem>& first, const Ptr<BagItem>& second);
    /// A sign shows only on a mixed-breed puppy: parents of one breed, neither of mixed blood, have none.
    static bool BreedsTrue(const PetData& mine, const PetData& other);

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;
    /// The bag hands over the item tapped.
    void OnSelectBlessing(const Ptr<BagItem>& bagItem);
    void SelectSlot(ChooseBlessingArr& slot, bool special);

private:
    void Awake() override;
    /// The bag opened for a slot goes too, and the place's music comes back.
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void Init();
    void InitText();
    void ClickBtnBeat();
    void OnClickPill();
    void OnClickOk();
    void OnClickReturn() { GC(); }
    void SetBeatRate(double change);
    void ShowWave();
    bool TestEnd();
    void SendResult(bool won);
    void PlaceSpecial(const Ptr<BagItem>& bagItem);
    int VipBonus() const;

    Ptr<InterData> interData;
    InterXmlData interXMLData;

    static constexpr int waveButtomY = -180, waveTopY = 57;
    static constexpr int fallPointPerSecond = 4;
    static constexpr float dragWaveSpeed = 0.3f * 60;
    static constexpr double beatRateStep = 0.1;
    double riseStep = (waveTopY - waveButtomY) / 100.0;
    double waveRisedY = 0;
    int initialBeatRate = 5;
    double currentBeatRate = 5, addedPillRate = 0;
    float timerSecond = 0, timerDot1Second = 0;
    int clickNum = 0, waveRiseY = 0;
    int waveDragTime = 0;
    float waveDragTimer = 0;
    int flag = 1;
    bool isStart = false, isEnd = false;
    ChooseBlessingArr* selectedBlessingArr = nullptr;
    bool selectedIsSpecial = false;

    std::vector<Ref<ChooseBlessingArr>> chooseBlessingArr;
    Ref<ChooseBlessingArr> specialBlessingArr;
    Ref<Node> panel, wave, tips;
    Ref<Label> labelBones, labelLockedBones, labelBeatRate, labelPillRate, labelRuneTips, labelRisePercent;
    Ref<Button> btnBeat;
};

}  // namespace tamsel
