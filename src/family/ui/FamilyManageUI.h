// The management tab: the upgrades of the family and of its storage, and the family's name, its hand-over and the
// names of its positions.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "family/ui/FamilyParts.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

enum class FamilyUpgradeVerdict;

class CommonInputAblePair;
class FamilyInfoData;
class FamilyLevel;
class FamilyMemData;
class FamilyStorageLevel;

/// The six position names, leader first.
class FamilyModifyPositionNameItem final : public TsBaseUI {
public:
    static constexpr int LIMIT_POSITION_NAME = 6;

    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info);
    void FreshUI(BaseDto& dto) override;

private:
    void OnClickBtns(Node& button);
    void CallBackSave(bool changed);
    void SetEditing(bool on);

    Ptr<FamilyInfoData> infoData;
    Ref<CommonInputAblePair> pairLeader, pairSubLeader, pairMemOne, pairMemTwo, pairMemThree, pairMemNormal;
    Ref<Node> btnModify, btnSave;
    std::array<Ref<CommonInputAblePair>, 6> Pairs() const {
        return {pairLeader, pairSubLeader, pairMemOne, pairMemTwo, pairMemThree, pairMemNormal};
    }
};

class FamilyMgrUI final : public TsBaseUI {
public:
    static constexpr int LIMIT_FAMILY_NAME = 7;

    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info);
    void FreshUI(BaseDto& dto) override;

private:
    void Start() override;
    void OnClickBtn(Node& button);
    void CallBackSave(bool confirmed);
    void CallBackTransfer(const Ptr<FamilyMemData>& member);

    Ref<Label> lbFamilyModifyCost, lbFamilyTransferLimit;
    Ref<Node> btnModifyFamilyName, btnSave, btnTransfer, goTransferItem;
    Ref<TextInput> iptPlat;
    Ref<FamilyModifyPositionNameItem> modifyPositionItem;
    Ref<CommonInputAblePair> familyNamePair;
    Ptr<FamilyInfoData> infoData;
};

/// What the two upgrade cards share: the family, the level that it stands at and the next one (the same at the top),
/// the checks ahead of a raise and the answer to it. `Level` is a row of the family's or of the storage's table.
template <class Level>
class FamilyUpgradeCard : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info);
    void FreshUI(BaseDto& dto) override;

protected:
    /// The labels that only this card has.
    virtual void FreshDetails() = 0;

    Ptr<FamilyInfoData> infoData;
    const Level* curLevel = nullptr;
    const Level* toLevel = nullptr;

private:
    void FreshInfo();
    void OnClickBtn();
    /// What the next level asks of the family.
    std::string Lack() const;
    /// Says why a verdict other than `Go` sent nothing.
    bool Refused(FamilyUpgradeVerdict verdict) const;
    std::string Confirmation() const;
    void CallBackUpgrade();

    Ref<Label> lbLv, lbToLv, lbMoney;
    Ref<Button> btnUpgrade;
};

/// Raises the family a level, for its fund and liveness.
class FamilyUpgradeItem final : public FamilyUpgradeCard<FamilyLevel> {
public:
    void Bind(Binder& bind) override;

private:
    void FreshDetails() override;

    Ref<Label> lbMem, lbToMem, lbLiveness;
};

/// Raises the storage a level, for the fund, once the family's level allows.
class FamilyUpgradeStorageItem final : public FamilyUpgradeCard<FamilyStorageLevel> {
public:
    void Bind(Binder& bind) override;

private:
    void FreshDetails() override;

    Ref<Label> lbCurCellNum, lbToCellNum, lbFamilyLv;
};

class FamilyUpgradeUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info);

private:
    Ref<FamilyUpgradeItem> upgradeItem;
    Ref<FamilyUpgradeStorageItem> upgradeStorageItem;
};

class FamilyMgrTotalUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info);

private:
    void OnDisable() override { tabs.Forget(); }
    void OnClickBtn(Node& button);
    void SwitchBtn(const Ref<Node>& button);

    Ref<Node> btnUpgrade, btnMgr;
    Ref<FamilyUpgradeUI> upgradeUI;
    Ref<FamilyMgrUI> mgrUI;
    Ptr<FamilyInfoData> infoData;
    FamilyParts::Tabs tabs;
};

}  // namespace tamsel
