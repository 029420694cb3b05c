// The donation window: a dog's jobs to choose from and the runes each brings; a rune's preview from the bag; and the
// compounding of two runes into one of the next stage.
#pragma once

#include <optional>
#include <vector>

#include "relations/donate/PetDonateMgr.h"
#include "ui/TsBaseUI.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BagItem;
class PetData;
class PetDonateUI;

/// One job to choose: its badge and name.
class DonateJobItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetData(const DonateJobBlessing& job);
    void SetSelected(bool on);

    std::optional<DonateJobBlessing> jobData;

private:
    void OnSelectJob();

    Ref<Sprite> sprJobIcon;
    Ref<Label> lblJobName;
    Ref<Node> selectedSign;
};

/// One rune of a compound: a rune put in, or the rune made. An empty one is greyed and counts 0/1.
class CompoundItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<BagItem>& item, bool empty);

    bool isEmpty = true;
    Ptr<BagItem> data;

private:
    Ref<Picture> icon;
    Ref<Label> lblNum, lblIntro;
};

/// Two runes of one type and stage make one of the next, for the fee of the stage made.
class BlessingCompoundCtrl final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetCompoundInfo(const Ptr<BagItem>& rune);

    Ptr<BagItem> compoundItem;
    bool canCompoud = false;
    bool isCompundSuccess = false;

private:
    void DoCompound();
    void Compound();
    void CompoundCallBack(BaseDto& dto);
    void CloseUI();

    std::optional<BlessingCompoundFee> fee;
    std::vector<Ref<CompoundItem>> compoundItems;
    Ref<Label> lblTipsTop, lblFee;
    Ref<Button> btnCompound;
};

class PetDonateUI final : public TsWindow<PetDonateUI> {
public:
    /// The pet window has made its checks: two dogs at least, and this one grown.
    static void OpenUI(Ptr<PetData> pet);
    /// From the bag, on a tapped rune.
    static void OpenPreCompound(Ptr<BagItem> rune);

    void Bind(Binder& bind) override;
    void OnSelectJob(DonateJobItem& item);
    void CloseUI();

private:
    void Start() override;
    void FillJobs();
    void ShowPreCompound();
    void ConfirmPreCompound();
    void DoDonate();
    void Donate();
    void DonateCallBack(BaseDto& dto);

    Ptr<PetData> petData;
    Ptr<BagItem> preComItem;
    bool isPreCompound = false;
    DonateJobItem* selectedJob = nullptr;

    std::vector<Ref<DonateJobItem>> jobs;
    Ref<Node> donatePanel, tipsPanel, panelPreCompound;
    Ref<BlessingCompoundCtrl> compoundCtrl;
    Ref<Button> btnDonate;
    Ref<Label> lblTips02, lblTopic, lblMiddle, lblBlessing, lblPreItemName, lblPreItemDes;
    Ref<Picture> texGetBlessing, texPreComItem;
};

}  // namespace tamsel
