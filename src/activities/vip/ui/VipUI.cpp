/*
 * Draws the VIP window and turns its buttons into claims, purchases and page changes. The static
 * `m_eType` names the page; InitUI switches the panels to match and calls the one Init method that
 * fills them from the user's record and the privilege lists. Notices lie over the pages, and
 * closing peels them off before the window itself goes. Claims and the purchase go through VipMgr,
 * whose verdict is handled at once, while the reply comes to a call-back that redraws the SVIP
 * page. The static opening state outlives the window, so CloseUI resets it.
 */
#include "activities/vip/ui/VipUI.h"

#include "account/ui/SelfInfoUI.h"
#include "client/BaseData.h"
#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/ItemPaths.h"
#include "shop/Shop.h"
#include "ui/WindowKit.h"
#include "world/items/BagItem.h"
#include "world/items/BagMgr.h"
#include "world/items/StdItem.h"
#include "world/user/UserConst.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

using namespace LocalLang::VIP;
using enum E_VIP_TYPE;

// About 0.65 in each colour channel, the tint of a gift that cannot be claimed now.
constexpr float Grey = 165.0f / 255;
// From this level on there is no next one: the progress bar is full and the text on missing bones
// is hidden.
constexpr int TopLevel = 8;
// The card's time mark shows only while less than this is left.
constexpr double CardEndingHours = 2;

// May be null, so callers test it or fall back to level 0, 0 bones or an empty text.
Ptr<UserData> Me() {
    return UserMgr::i().MyUserData();
}

std::string VipSprite(int level) {
    return "Vip/vip" + std::to_string(level);
}

void ShowIcon(const Ref<Picture>& picture, const std::string& itemId) {
    if (picture) picture->SetTexture(EngineTools::GetResources<Texture>(GameTool::GetIcon(itemId)));
}

}  // namespace

REGISTER_COMPONENT(VipNormalUIItemAttr);
REGISTER_COMPONENT(VipUIWrapItemAttr);
REGISTER_COMPONENT(VipNoticeUI);
REGISTER_COMPONENT(VipUI);

void VipNormalUIItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, noticeLabel, privilegeLabel, currentLvSprite);
}

void VipNormalUIItemAttr::SetData(const Ptr<TsWrapItemData>& data, int /*realIdx*/) {
    // Data of another type leaves the earlier row in place, which is then drawn again;
    // VipUIWrapItemAttr drops its row instead.
    if (const auto row = std::dynamic_pointer_cast<VipUIWrapItemData>(data)) mData = row;
    if (!mData || !mData->item) return;
    currentLvSprite->SetSprite(VipSprite(mData->item->nLv));
    privilegeLabel->SetText(mData->item->strPrivilege);
    noticeLabel->SetText(VIP_PRIVILEGE);
}

void VipUIWrapItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, noticeLabel, privilegeLabel, needLvLabel);
}

void VipUIWrapItemAttr::SetData(const Ptr<TsWrapItemData>& data, int /*realIdx*/) {
    // Null for data of another type; the labels then keep the text they had.
    mData = std::dynamic_pointer_cast<VipUIWrapItemData>(data);
    if (!mData || !mData->item) return;
    needLvLabel->SetText("SVIP" + std::to_string(mData->item->nLv));
    noticeLabel->SetText(LocalLang::NEED_VIP_N_LV(mData->item->nLv));
    privilegeLabel->SetText(mData->item->strPrivilege);
}

// ---- The window

void VipUI::OpenUI(E_VIP_TYPE eType, bool /*bIsInTop*/, bool bIsOpenSelfUI, CallFunc func) {
    // Start draws whatever page `m_eType` names at that time, so the page asked for appears only
    // if Start runs after the assignments below.
    AddUI();
    m_eType = eType;
    m_bIsOpenSelfUI = bIsOpenSelfUI;
    closeUICallBack = std::move(func);
}

void VipUI::OpenOpenPkgUI(const Ptr<BagItem>& item) {
    // Works only on a window that is already open; otherwise the package is not shown here and no
    // window is opened for it.
    if (const Ref<VipUI> window = i(); window && item) window->ShowPackage(*item);
}

void VipUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, normalPanel, superPanel, noticePanel, noticeBgPanel, itemNormalContent, itemContent, super_Slider,
                super_EnergySprite, super_PackageSprite, super_CurrentLvVip, super_NextLvVip, super_TimeSprite,
                super_TimeMarkSprite, super_EnergyRotateBg, super_GiftRotateBg, super_VipProgress, super_EnergyNum,
                super_GiftBagNum, super_EnergyName, super_GiftBagName, super_PayBtnName, super_UpdBtnName,
                super_PrivilegeBtnName, super_BecameVipDesc, super_title);
    BIND_FIELDS(bind, notice_CloseBtn, notice_OkBtn, notice_UpdBtn, notice_UpdBtnName, updSvipPanel, validDatePanel,
                openPackage, nextPrivilegePanel, notVipPanel, updSvipPanel_UpdTo, updSvipPanel_Time,
                updSvipPanel_GetMore, validDate_Title, validDate_EndTime, updSvipPanel_Icon, openPkg_AwardIcon,
                openPkg_CongratulateGot_Label, openPkg_Award, normal_UserName, normal_CurrentLvVip);
    BIND_FIELDS(bind, congratulatePanel, vipOverduePanel, updCallBackPanel, congratulate_VipLv, congratulate_Become,
                congratulate_NextPrivilege, nextPrivilegeTitle, nextPrivilegeContent, notVip_PayBtnName, notVip_Title,
                notVip_HavePay, notVip_HavePayNum, notVip_BeVipCondition, vipOverdue_Title, vipOverdue_UR,
                vipOverdue_Over, updCallBack_Title, updCallBack_ValidDate);
    BIND_HANDLERS(bind, OnClickPay, NormalUdp, OpenUdpUI, OpenNextPrivilege, AddEnergy, OpenGiftBag, OpenDatePanel,
                  OnClickHelp, OnClickNotVipHelp, OnClickLeftBtn, OnClickRightBtn, CloseNoticeUI, CloseNotVipUI,
                  CloseUI);
}

void VipUI::Start() {
    InitUI();
}

// Changes the page of the open window in place. The type is static and stays until the next change
// or ForgetOpening.
void VipUI::SetVipType(E_VIP_TYPE eType) {
    m_eType = eType;
    InitUI();
}

// Shows at most one notice: each of the panels is switched, so the previous one goes as the new
// one comes. Null hides them all together with their background; the flags choose the shared
// buttons.
void VipUI::ShowNotice(const Ref<Node>& panel, bool close, bool ok, bool upd) {
    for (const Ref<Node>& sub : {updSvipPanel, validDatePanel, openPackage, nextPrivilegePanel, notVipPanel,
                                 congratulatePanel, vipOverduePanel, updCallBackPanel})
        SetActive(sub, sub == panel);
    SetActive(noticeBgPanel, panel != nullptr);
    SetActive(notice_CloseBtn, close);
    SetActive(notice_OkBtn, ok);
    SetActive(notice_UpdBtn, upd);
}

void VipUI::InitUI() {
    const E_VIP_TYPE page = m_eType;
    // These notices leave the SVIP page visible behind them. InitUI does not refill that page for
    // them, so it keeps what was last drawn; the remaining notices hide both pages.
    const bool overSuper = page == E_SUPER_VIP || page == E_TIP_NOT_VIP || page == E_TIP_UPD_VIP ||
                           page == E_TIP_VALID_DATE || page == E_TIP_GIFT_PACKAGE_CALL;
    SetActive(normalPanel, page == E_NORMAL_VIP);
    // The SVIP panel stays active beneath the VIP page too, which is why MoveList and
    // CloseNoticeUI ask about `normalPanel` and not about this one.
    SetActive(superPanel, page == E_NORMAL_VIP || overSuper);
    SetActive(noticePanel, true);
    switch (page) {
        case E_NORMAL_VIP: ShowNotice(nullptr, false, false, false); return InitNormalUI();
        case E_SUPER_VIP: ShowNotice(nullptr, false, false, false); return InitSuperUI();
        case E_TIP_CONGRATULATE: ShowNotice(congratulatePanel, false, true, false); return InitCongratulateUI();
        case E_TIP_NEXT_VIP_PRIVILEGE: ShowNotice(nextPrivilegePanel, false, true, false); return InitNextPrivilegeUI();
        case E_TIP_NOT_VIP: ShowNotice(notVipPanel, true, false, false); return InitNotVipUI();
        case E_TIP_VIP_OVERDUE: ShowNotice(vipOverduePanel, true, false, true); return InitOverDueUI();
        case E_TIP_UPD_VIP_SUCCESS: ShowNotice(updCallBackPanel, false, true, false); return InitUpdSuccessUI();
        case E_TIP_UPD_VIP: ShowNotice(updSvipPanel, true, false, true); return InitUpdSVipUI();
        case E_TIP_VALID_DATE: ShowNotice(validDatePanel, true, false, true); return InitValidDateUI();
        // Nothing to fill here: ShowPackage, which knows the item, writes the labels after the
        // switch.
        case E_TIP_GIFT_PACKAGE_CALL: ShowNotice(openPackage, false, true, false); return;
    }
}

void VipUI::InitNormalUI() {
    itemNormalContent->SetItemList(VipLogic::GetVipInfo(E_NORMAL_VIP));
    if (const Ptr<UserData> me = Me()) {
        normal_UserName->SetText(me->m_NickName);
        normal_CurrentLvVip->SetText("VIP" + std::to_string(me->VipLevel()));
    }
}

// Fills the SVIP page, and is called again after each gift or purchase reply to bring it up to
// date. It works in two parts: the texts that make sense without a user record, then everything
// that needs one.
void VipUI::InitSuperUI() {
    const Ptr<UserData> me = Me();
    const int level = me ? me->VipLevel() : 0, bones = me ? me->VIPBoneNum() : 0;
    // At the top level, or without a record, the last value of the level table stands in as the
    // target.
    const int target = level < TopLevel && me ? me->NextVipValue() : UserData::vipArr.back();
    super_VipProgress->SetText(std::to_string(bones) + "/" + std::to_string(target));
    super_PayBtnName->SetText(VIP_PAY);
    super_PrivilegeBtnName->SetText(VIP_PRIVILEGE);
    super_UpdBtnName->SetText(VIP_UPD);
    SetActive(super_BecameVipDesc, level < TopLevel);
    // With 300 bones and a target of 1200 the progress reads 300/1200, this text asks for 900 more
    // and the slider below stands at 0.25.
    if (level < TopLevel) super_BecameVipDesc->SetText(LocalLang::NEED_N_BONE_BE_VIP(target - bones));
    const int extreme = me ? me->ExtremeVIP() : 0;
    super_title->SetText(extreme > 0 ? VIP_BECOME_SVIP_CAN_USE_PRIVILEGE(extreme, extreme)
                                     : std::string(VIP_BECOME_SVIP_GET_MORE_PRIVILEGE()));
    // Without a record the page ends here, with level 0, no bones and the invitation to get the
    // card. DrawDailyGifts relies on this return.
    if (!me) return;
    SetActive(super_TimeSprite, extreme > 0);
    super_GiftBagName->SetText(LocalLang::DAILY_PACKAGE);
    super_EnergyName->SetText(LocalLang::DAILY_ENERGY);
    super_EnergyNum->SetText(LocalLang::PRIZE_COUNT(LocalLang::SUPPLY(), 18));
    super_GiftBagNum->SetText(LocalLang::PRIZE_COUNT(LocalLang::GIFT_PACKAGE(), 1));
    itemContent->SetItemList(VipLogic::GetVipInfo(E_SUPER_VIP));
    // The list begins at level 1, so level 3 moves it by 2 and level 1 by 0; a player without a
    // level stays at the start.
    if (level > 0) itemContent->MoveRelative(level - 1);
    DrawDailyGifts(extreme);
    super_Slider->SetValue(level < TopLevel ? static_cast<float>(bones) / static_cast<float>(target) : 1.0f);
    super_CurrentLvVip->SetSprite(VipSprite(level));
    // Capped, so that level 8 shows its own sprite twice and no ninth is asked for.
    super_NextLvVip->SetSprite(VipSprite(std::min(level + 1, TopLevel)));
    const double hoursLeft =
        me->vipExtremeCardExpire.empty()
            ? 0
            : (CommonUtils::DateParse(me->vipExtremeCardExpire) - BaseData::nowServerDateTime).TotalMinutes() / 60;
    // Both bounds are strict: 90 minutes give 1.5 and show the mark, while exactly 120 minutes or
    // an expired card do not.
    SetActive(super_TimeMarkSprite, hoursLeft > 0 && hoursLeft < CardEndingHours);
}

void VipUI::DrawDailyGifts(int extreme) {
    // Both start grey and only a gift still to be had turns white again, so a redraw after a claim
    // needs no other reset.
    for (const Ref<Sprite>& sprite : {super_EnergySprite, super_PackageSprite})
        sprite->SetColor(Color(Grey, Grey, Grey, 1));
    // Without the card neither gift is lit, whatever the record says was taken.
    if (extreme < 1) {
        SetActive(super_EnergyRotateBg, false);
        SetActive(super_GiftRotateBg, false);
        return;
    }
    // The record is not tested here: the caller has returned without one, and a card level above 0
    // comes from it.
    const bool energyTaken = Me()->IsGotVipEnergy(), packageTaken = Me()->IsOpenedVipPackage();
    SetActive(super_EnergyRotateBg, !energyTaken);
    if (!energyTaken) super_EnergySprite->SetColor(Color::White);
    SetActive(super_GiftRotateBg, !packageTaken);
    if (!packageTaken) super_PackageSprite->SetColor(Color::White);
}

void VipUI::InitCongratulateUI() {
    const int level = Me() ? Me()->VipLevel() : 0;
    congratulate_VipLv->SetText("VIP" + std::to_string(level));
    congratulate_Become->SetText(VIP_CONGRATULATE + std::to_string(level));
    // The text is that of the level just reached, from the VIP table. A level without a row, such
    // as 0 when the table starts at 1, gives an empty text.
    const Ptr<VipItem> item = VipLogic::GetVipItem(E_NORMAL_VIP, level);
    congratulate_NextPrivilege->SetText(item ? item->strPrivilege : std::string());
}

void VipUI::InitNextPrivilegeUI() {
    nextPrivilegeTitle->SetText(VIP_NEXT_PRIVILEGE);
    // One above the current level, so a player without a record sees level 1; past the last row
    // the text is empty.
    const Ptr<VipItem> item = VipLogic::GetVipItem(E_NORMAL_VIP, (Me() ? Me()->VipLevel() : 0) + 1);
    nextPrivilegeContent->SetText(item ? item->strPrivilege : std::string());
}

void VipUI::InitNotVipUI() {
    notVip_Title->SetText(VIP_U_ARE_NOT_VIP);
    notVip_BeVipCondition->SetText(VIP_PAY_THIRTY_RMB_TO_BE_VIP);
    notVip_PayBtnName->SetText(VIP_PAY);
    notVip_HavePay->SetText(VIP_HAVE_PAY);
    notVip_HavePayNum->SetText(std::to_string(Me() ? Me()->VIPBoneNum() : 0));
}

void VipUI::InitOverDueUI() {
    vipOverdue_Title->SetText(VIP_SORRY);
    vipOverdue_UR->SetText(VIP_YOUR);
    vipOverdue_Over->SetText(VIP_OVER_DUE);
    // One button serves the overdue, offer and valid date notices, so each of them must set its
    // caption or it would show the one left by another.
    notice_UpdBtnName->SetText(VIP_UPD);
}

void VipUI::InitUpdSuccessUI() {
    updCallBack_Title->SetText(VIP_UPD_SUCCESS);
    updCallBack_ValidDate->SetText(VIP_VALID_DATE_TO + (Me() ? Me()->vipExtremeCardExpire : std::string()));
}

void VipUI::InitUpdSVipUI() {
    updSvipPanel_UpdTo->SetText(VIP_UPD_TO);
    updSvipPanel_Time->SetText(VIP_ONE_MONTH);
    updSvipPanel_GetMore->SetText(VIP_GET_MORE_PRIVILEGE);
    notice_UpdBtnName->SetText(VIP_UPD);
    ShowIcon(updSvipPanel_Icon, VipMgr::SVIP_CARD);
}

void VipUI::InitValidDateUI() {
    validDate_Title->SetText(VIP_VALID_DATE_TO);
    validDate_EndTime->SetText(Me() ? Me()->vipExtremeCardExpire : std::string());
    notice_UpdBtnName->SetText(LocalLang::RE_NEW);
}

void VipUI::ShowPackage(const BagItem& item) {
    // First the switch, which shows the panel, then the texts, since InitUI leaves this notice
    // unfilled.
    SetVipType(E_TIP_GIFT_PACKAGE_CALL);
    openPkg_CongratulateGot_Label->SetText(LocalLang::CONRATULATE_GOT);
    // An item without standard data is shown by its id.
    openPkg_Award->SetText(LocalLang::PRIZE_COUNT(item.Std() ? item.Std()->Name() : item.sId, 1));
    ShowIcon(openPkg_AwardIcon, item.sId);
}

// ---- The daily gifts

/// Both gifts are the card's, taken once a day, one request at a time.
/// Says what stands in the way of a claim: without the card, the window offers it; one claimed or on its way is
/// not claimed again.
bool VipUI::Refused(VipClaimVerdict verdict) {
    // `Claimed` gets no message, but still counts as refused, so the caller stops. `BagFull` can
    // come only from the package claim.
    if (verdict == VipClaimVerdict::NoCard) SetVipType(E_TIP_UPD_VIP);
    if (verdict == VipClaimVerdict::BagFull) TipMgr::i().Alert("", LocalLang::BAG_NO_MORE_SPACE, LocalLang::CONFIRM);
    return verdict != VipClaimVerdict::Go;
}

/// A refused claim stays claimable, in the window and in the record.
bool VipUI::Granted(const BaseDto& dto, bool& pending) {
    // After a success the flag may stay set: the record then answers `Claimed`, and the callers
    // look at the flag only when the verdict is `Go`.
    if (!dto.IsSuccess()) pending = false;
    return dto.IsSuccess();
}

void VipUI::AddEnergy() {
    // Until the reply is in, the record still says `Go`, and this flag alone stops a second click
    // from sending again. With any other verdict the click goes on, so that a player without the
    // card still gets the offer.
    if (VipMgr::CanClaimEnergy() == VipClaimVerdict::Go && bClickGotEnergy) return;
    if (Refused(VipMgr::i().ClaimEnergy(Callback(&VipUI::GotEnergyCallBack)))) return;
    // Set only once a request went out; set for a refused one, it would wait for a reply that
    // never comes.
    bClickGotEnergy = true;
}

void VipUI::GotEnergyCallBack(BaseDto& dto) {
    Granted(dto, bClickGotEnergy);
    // Redrawn on failure as well; the gift then stays lit, since the record has not changed.
    InitSuperUI();
}

void VipUI::OpenGiftBag() {
    if (VipMgr::CanClaimPackage() == VipClaimVerdict::Go && bIsClickGiftBag) return;
    // A full bag leaves the flag unset, so the player can make room and click again.
    if (Refused(VipMgr::i().ClaimPackage(Callback(&VipUI::GotPrizeCallBack)))) return;
    bIsClickGiftBag = true;
}

void VipUI::GotPrizeCallBack(BaseDto& dto) {
    Granted(dto, bIsClickGiftBag);
    InitSuperUI();
}

// ---- The month card

void VipUI::NormalUdp() {
    // Bones are counted once the player has agreed to the price.
    const MonthCardVerdict verdict = VipMgr::CanBuySvip();
    // Nothing is offered or said when the shop lacks the card or there is no user record.
    if (verdict == MonthCardVerdict::NotSold) return;
    if (verdict == MonthCardVerdict::NotVip)
        return TipMgr::i().Confirm("", VIP_U_ARE_NOT_VIP, LocalLang::CONFIRM, {}, LocalLang::CANCEL, {});
    // Not null, since `NotSold` has returned above. `NoBones` does get this far and meets its
    // message in BuySvip.
    const Ptr<ShopItem> card = ShopMgr::i().GetData(VipMgr::SVIP_CARD);
    const std::string name = card->Std() ? card->Std()->Name() : card->sId;
    TipMgr::i().Confirm(LocalLang::BUY_MONEY_CONFIRM(VipMgr::SvipPrice(), LocalLang::BONE(), name), LocalLang::CONFIRM,
                        Callback(&VipUI::BuySvip));
}

void VipUI::BuySvip() {
    // NormalUdp has already turned away the other refusals before asking, so lack of bones is the
    // one expected here.
    if (VipMgr::i().BuySvip(Callback(&VipUI::BuySvipCallBack)) != MonthCardVerdict::Go)
        return NoticeUI::INote(LocalLang::POOR_BONE);
    // Returns to the SVIP page, closing the offer, without waiting for the reply; the new card
    // appears when BuySvipCallBack redraws.
    SetVipType(E_SUPER_VIP);
}

void VipUI::BuySvipCallBack(BaseDto& dto) {
    // A failed purchase leaves the page as it is, with no message from this window.
    if (!dto.IsSuccess() || !Me()) return;
    TipMgr::i().Alert(LocalLang::SUPER_VIP_USE_SUCCESS(Me()->vipExtremeCardExpire));
    InitSuperUI();
}

void VipUI::OpenUdpUI() {
    // Lays the offer over the current page without touching `m_eType`, so the page beneath is not
    // switched.
    ShowNotice(updSvipPanel, true, false, true);
    InitUpdSVipUI();
}

// ---- Other controls

void VipUI::OnClickPay() {
    // The recharge page, as every other pay button opens it.
    const ShopPlace recharge{0, ShopUI::PAY_TYPE, 0};
    // A shop window that is already there is turned to the recharge page instead of being opened
    // anew.
    if (ShopUI::i())
        ShopUI::OpenTo(recharge);
    else
        ShopUI::OpenUI(recharge);
    // A full close: the opener's call-back and the return to the player's info window happen here
    // too.
    CloseUI();
}

void VipUI::OpenNextPrivilege() {
    // Opens the VIP page with the list of levels, not the notice on the next level's privilege.
    if (Me()) SetVipType(E_NORMAL_VIP);
}

void VipUI::OnClickHelp() {
    TipMgr::i().Alert("", LocalLang::UPD_VIP_HELP_NOTICE, LocalLang::CONFIRM);
}

void VipUI::OnClickNotVipHelp() {
    TipMgr::i().Alert("", LocalLang::NOT_VIP_HELP_NOTICE, LocalLang::CONFIRM);
}

void VipUI::MoveList(bool left) {
    // The VIP page lies on top when both panels are active, so its list is the one to move.
    const Ref<TsUIWrapContent>& list = normalPanel->IsActive() ? itemNormalContent : itemContent;
    list->MovePage(left);
}

// Each press takes off one layer: first a notice, then the VIP page, and at last the window.
void VipUI::CloseNoticeUI() {
    if (nextPrivilegePanel->IsActive()) {
        ShowNotice(nullptr, false, false, false);
    } else if (updSvipPanel->IsActive() || openPackage->IsActive() || validDatePanel->IsActive()) {
        ShowNotice(nullptr, false, false, false);
    } else if (normalPanel->IsActive()) {
        // The panels are switched by hand here instead of through InitUI, so the type must be set
        // along with them to stay in step.
        m_eType = E_SUPER_VIP;
        SetActive(normalPanel, false);
        SetActive(superPanel, true);
        InitSuperUI();
    } else {
        // Returns before the sound below, because CloseUI plays the same one.
        return CloseUI();
    }
    AudioFactory::i()->PlaySound("Audio/Sound/btn_xx");
}

void VipUI::CloseNotVipUI() {
    // Hides only the notice, whereas CloseNoticeUI does not list this panel and would go on to the
    // page or the window.
    ShowNotice(nullptr, false, false, false);
}

void VipUI::CloseUI() {
    RemoveUI();
    AudioFactory::i()->PlaySound("Audio/Sound/btn_xx");
    // Runs after RemoveUI, which is possible because the opening state is static and not part of
    // the window.
    if (m_bIsOpenSelfUI && Me()) SelfInfoUI::Open(Me());
    // Taken out of the static before it runs, so a close from within the call-back cannot run it a
    // second time.
    if (const CallFunc call = std::exchange(closeUICallBack, {})) call();
    ForgetOpening();
}

void VipUI::ForgetOpening() {
    m_bIsOpenSelfUI = false;
    m_eType = E_SUPER_VIP;
    // Also releases whatever the call-back had captured.
    closeUICallBack = {};
}

}  // namespace tamsel
