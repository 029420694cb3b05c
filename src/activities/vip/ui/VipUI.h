// The VIP window: the SVIP page with the level, the progress to the next, the card and its two daily gifts and the
// privileges by level; the VIP page; and the notices over them: the month offer, the valid date, a package opened.
#pragma once

#include <functional>

#include "activities/vip/VipMgr.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BagItem;
class UserData;

class VipNormalUIItemAttr final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

private:
    Ptr<VipUIWrapItemData> mData;
    Ref<Label> noticeLabel, privilegeLabel;
    Ref<Sprite> currentLvSprite;
};

class VipUIWrapItemAttr final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

private:
    Ptr<VipUIWrapItemData> mData;
    Ref<Label> noticeLabel, privilegeLabel, needLvLabel;
};

/// Has no behaviour of its own.
class VipNoticeUI final : public TsBaseUI {};

class VipUI final : public TsWindow<VipUI> {
public:
    using CallFunc = std::function<void()>;

    static void OpenUI(E_VIP_TYPE eType = E_VIP_TYPE::E_SUPER_VIP, bool bIsInTop = false, bool bIsOpenSelfUI = false,
                       CallFunc func = {});
    /// The bag shows a package item that it has added.
    static void OpenOpenPkgUI(const Ptr<BagItem>& item);

    void Bind(Binder& bind) override;
    void SetVipType(E_VIP_TYPE eType);

    /// The page, the way back and the call-back that the next opening starts from, as after a close.
    static void ForgetOpening();

    static inline E_VIP_TYPE m_eType = E_VIP_TYPE::E_SUPER_VIP;
    static inline bool m_bIsOpenSelfUI = false;
    static inline CallFunc closeUICallBack;

private:
    void Start() override;
    void InitUI();
    void InitNormalUI();
    void InitSuperUI();
    void DrawDailyGifts(int extreme);
    void InitCongratulateUI();
    void InitNextPrivilegeUI();
    void InitNotVipUI();
    void InitOverDueUI();
    void InitUpdSuccessUI();
    void InitUpdSVipUI();
    void InitValidDateUI();
    void ShowPackage(const BagItem& item);
    void ShowNotice(const Ref<Node>& panel, bool close, bool ok, bool upd);

    void OnClickPay();
    void NormalUdp();
    void BuySvip();
    void BuySvipCallBack(BaseDto& dto);
    void OpenUdpUI();
    void OpenNextPrivilege();
    bool Refused(VipClaimVerdict verdict);
    static bool Granted(const BaseDto& dto, bool& pending);
    void AddEnergy();
    void GotEnergyCallBack(BaseDto& dto);
    void OpenGiftBag();
    void GotPrizeCallBack(BaseDto& dto);
    void OpenDatePanel() { SetVipType(E_VIP_TYPE::E_TIP_VALID_DATE); }
    void OnClickHelp();
    void OnClickNotVipHelp();
    void OnClickLeftBtn() { MoveList(true); }
    void OnClickRightBtn() { MoveList(false); }
    void MoveList(bool left);
    void CloseNoticeUI();
    void CloseNotVipUI();
    void CloseUI();

    bool bClickGotEnergy = false, bIsClickGiftBag = false;

    Ref<Node> normalPanel, superPanel, noticePanel, noticeBgPanel;
    Ref<TsUIWrapContent> itemNormalContent, itemContent;
    Ref<Label> normal_UserName, normal_CurrentLvVip;
    Ref<ProgressBar> super_Slider;
    Ref<Sprite> super_EnergySprite, super_PackageSprite, super_CurrentLvVip, super_NextLvVip;
    Ref<Node> super_TimeSprite, super_TimeMarkSprite, super_EnergyRotateBg, super_GiftRotateBg;
    Ref<Label> super_VipProgress, super_EnergyNum, super_GiftBagNum, super_EnergyName, super_GiftBagName;
    Ref<Label> super_PayBtnName, super_UpdBtnName, super_PrivilegeBtnName, super_BecameVipDesc, super_title;
    Ref<Node> notice_CloseBtn, notice_OkBtn, notice_UpdBtn;
    Ref<Label> notice_UpdBtnName;
    Ref<Node> updSvipPanel, validDatePanel, openPackage, nextPrivilegePanel, notVipPanel;
    Ref<Label> updSvipPanel_UpdTo, updSvipPanel_Time, updSvipPanel_GetMore, validDate_Title, validDate_EndTime;
    Ref<Picture> updSvipPanel_Icon, openPkg_AwardIcon;
    Ref<Label> openPkg_CongratulateGot_Label, openPkg_Award;
    // The pages that nothing in the game asks for yet.
    Ref<Node> congratulatePanel, vipOverduePanel, updCallBackPanel;
    Ref<Label> congratulate_VipLv, congratulate_Become, congratulate_NextPrivilege, nextPrivilegeTitle,
        nextPrivilegeContent, notVip_PayBtnName, notVip_Title, notVip_HavePay, notVip_HavePayNum, notVip_BeVipCondition,
        vipOverdue_Title, vipOverdue_UR, vipOverdue_Over, updCallBack_Title, updCallBack_ValidDate;
};

}  // namespace tamsel
