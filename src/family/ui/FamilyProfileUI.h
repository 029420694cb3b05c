// The home of a member: the family's picture, number, level, leader, members, fund and liveness, the donation of
// paid bones, the way to the tree, leaving or dismissing the family, and the tabs of its pages.
#pragma once

#include <string>

#include "common/Hook.h"
#include "engine/scene/Node.h"
#include "family/ui/FamilyParts.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class Texture;
}

namespace tamsel {

class FamilyInfoData;
class FamilyNoticeUI;
class FamilyDynamicUI;
class FamilyMsgBoradUI;
class FamilyMemTotalUI;
class FamilyMgrTotalUI;
class FamilyStorageUI;
class FamilyShopUI;

/// Turns paid bones into the family's fund.
class DonateMoneyUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Show();
    /// The amount typed, or 0 for anything that is no whole number.
    int Amount() const;

private:
    void OnInputChange();
    void OnClickDonate();
    void OnClickClose();

    Ref<Label> lbBoneNum, lbConvertToDonateNum;
    Ref<TextInput> iptDonateMoney;
};

/// The first tab: the notices, the dynamics and the message board.
class FamilyDeclarationUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void Show(const Ptr<FamilyInfoData>& info);

private:
    void OnDisable() override { tabs.Forget(); }
    void OnClickBtn(Node& button);
    void SwitchBtn(const Ref<Node>& button);

    Ref<Node> btnDeclaration, btnDynamic, btnMsgBorad;
    Ref<FamilyNoticeUI> noticeUI;
    Ref<FamilyDynamicUI> dynamicUI;
    Ref<FamilyMsgBoradUI> msgBoradUI;
    Ptr<FamilyInfoData> infoData;
    FamilyParts::Tabs tabs;
};

class FamilyProfileUI final : public TsWindow<FamilyProfileUI> {
public:
    static constexpr int DISMISS_MIN_EXITS_MEM_NUM = 2;

    /// Shows a picture large, read-only; the house's picture viewer answers.
    static inline Hook<void(Ptr<Texture>)> ViewPicture;

    /// Makes `info` the player's family and shows it; without one, opens nothing.
    static void OpenUI(const Ptr<FamilyInfoData>& info);
    /// The family shown, while the window is open.
    static inline Ptr<FamilyInfoData> infoData;

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;
    void FreshFamilyInfo(const Ptr<FamilyInfoData>& info);
    void FreshDonateMoney(const Ptr<FamilyInfoData>& info);
    void DonateMoney(int amount);
    /// What a tap on one of its buttons does.
    void OptBtn(const Ref<Node>& button);

    Ref<FamilyMemTotalUI> memTotalUI;
    Ref<Node> btnStorage;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClickBtn(Node& button);
    void SwitchBtn(const Ref<Node>& button);
    void ClickStorage();
    void CallBackOpenStorage();
    /// Dismissing the family or leaving it: the window closes on the answer.
    void SendLeaving(bool dismiss);
    /// Sent away meanwhile, the player has no family to show.
    void OnFamilyChanged(int familyId);
    void ShowTodayLivenessUI();
    void HideTodayLivenessUI();
    void ClickHead();
    void SelectPhotoCallBack(BaseDto& dto);
    Routine WaitToUpLoad(std::string imgPath);
    void UploadOk(BaseDto& dto);
    void ShowLocalHead(const std::string& path);

    Ref<Picture> icon;
    Ref<Label> lbLv, lbFamilyName, lbLeaderName, lbCurMem, lbDonateMoney, lbLiveness, lbLivenessRule, lbLivenessToday,
        lbNo;
    Ref<Node> btnDeclaration, btnMem, btnMgr, btnShop, btnPlantTree, btnExitFamily, btnDismissFamily, btnDonateMoney;
    Ref<Node> goLivenessUI, goCommonBg;
    Ref<DonateMoneyUI> donateMoneyUI;
    Ref<FamilyDeclarationUI> declarationUI;
    Ref<FamilyMgrTotalUI> mgrUI;
    Ref<FamilyStorageUI> storageUI;
    Ref<FamilyShopUI> shopUI;
    FamilyParts::Tabs tabs;
    std::string imgPath;
    bool leaving = false;
};

}  // namespace tamsel
