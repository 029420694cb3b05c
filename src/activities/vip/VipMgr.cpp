/*
 * Keeps the privilege rows by level and decides whether the month card may be bought or its daily
 * gifts claimed. SetXml fills two maps, from which VipLogic looks up single levels and builds the
 * lists for display. A request repeats its check and sends only on `Go`, so the caller has a
 * verdict at once and hears the reply later through its own call-back. A granted claim is noted in
 * the manager's flag and in the user's record; the claim checks read the record alone.
 */
#include "activities/vip/VipMgr.h"

#include "common/JSONObject.h"
#include "common/Text.h"
#include "common/Xml.h"
#include "shop/Shop.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserConst.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {

void VipMgr::SetXml(std::string_view xml) {
    for (const XmlRow& row : XmlRows(xml)) {
        auto item = New<VipItem>();
        item->nType = row.Int("type");
        item->nLv = row.Int("level");
        // The table spells a line break as a backslash and an n; a label would show those two
        // characters as they are.
        item->strPrivilege = text::Replace(row.Text("privilege"), "\\n", "\n");
        (item->nType == 1 ? normalVipDict : superVipDict)[item->nLv] = item;
    }
}

void VipMgr::ParseVipPackage(const JSONObject& json) {
    // Each item received shows in the prize window, so that the player sees what the daily gift held.
    BagMgr::i().ParseDataAndAddItem(json.Recd().Table(BagConst::DATA), UserMgr::i().strMyUserId(), false, false, true);
}

bool VipMgr::IsGetPackage() const {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return isGetPackage || (me && me->IsOpenedVipPackage());
}

bool VipMgr::IsGetEnergy() const {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return isGetEnergy || (me && me->IsGotVipEnergy());
}

Ptr<VipItem> VipLogic::GetVipItem(E_VIP_TYPE eType, int nLv) {
    // The notice pages have no table; without this test the choice below would take them for SVIP.
    if (eType != E_VIP_TYPE::E_NORMAL_VIP && eType != E_VIP_TYPE::E_SUPER_VIP) return nullptr;
    const auto& table = eType == E_VIP_TYPE::E_NORMAL_VIP ? VipMgr::i().normalVipDict : VipMgr::i().superVipDict;
    const auto found = table.find(nLv);
    return found == table.end() ? nullptr : found->second;
}

std::vector<Ptr<TsWrapItemData>> VipLogic::GetVipInfo(E_VIP_TYPE eType) {
    if (eType != E_VIP_TYPE::E_NORMAL_VIP && eType != E_VIP_TYPE::E_SUPER_VIP) return {};
    const bool normal = eType == E_VIP_TYPE::E_NORMAL_VIP;
    // A reference, so that the rows pushed below stay in the manager for the next call.
    auto& kept = normal ? VipMgr::i().normalViplt : VipMgr::i().superViplt;
    // An empty list does not count as built: asked before the table is loaded, the call returns
    // nothing and a later one tries again.
    if (!kept.empty()) return kept;
    const auto& table = normal ? VipMgr::i().normalVipDict : VipMgr::i().superVipDict;
    // The row count is the upper bound, so levels should run on without gaps. With rows for 0 to 8
    // the size is 9: levels 1 to 8 are added, 9 is not found and is skipped.
    for (int level = 1; level <= static_cast<int>(table.size()); ++level) {
        const auto found = table.find(level);
        if (found == table.end()) continue;
        auto row = New<VipUIWrapItemData>();
        row->item = found->second;
        kept.push_back(row);
    }
    return kept;
}

namespace {

void SendClaim(const char* cmd, ParamDtoDelegate shown, ParamDtoDelegate granted) {
    const auto dto = GetDto<UserDto>();
    dto->cmd = cmd;
    dto->uiCallback = std::move(shown);
    // A failed reply leaves flag and record untouched, so the gift can be claimed again.
    dto->netResponseCallback = [granted = std::move(granted)](BaseDto& reply) {
        if (reply.IsSuccess()) granted(reply);
    };
    GetLogic<UserLogic>().SendGetVipPrize(dto);
}

}  // namespace

namespace {

// `taken` picks the record's test for one gift, so both gifts share the same order: no record or
// no card first, then claimed.
VipClaimVerdict ClaimVerdict(bool (UserData::*taken)() const) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->ExtremeVIP() < 1) return VipClaimVerdict::NoCard;
    return ((*me).*taken)() ? VipClaimVerdict::Claimed : VipClaimVerdict::Go;
}

}  // namespace

VipClaimVerdict VipMgr::CanClaimEnergy() {
    return ClaimVerdict(&UserData::IsGotVipEnergy);
}

VipClaimVerdict VipMgr::CanClaimPackage() {
    return ClaimVerdict(&UserData::IsOpenedVipPackage);
}

VipClaimVerdict VipMgr::ClaimEnergy(ParamDtoDelegate shown) {
    if (const VipClaimVerdict verdict = CanClaimEnergy(); verdict != VipClaimVerdict::Go) return verdict;
    SendClaim(UserConst::CMD_GET_DAILY_POWER, std::move(shown), Callback([this](BaseDto&) {
                  SetGetEnergy();
                  if (const Ptr<UserData> me = UserMgr::i().MyUserData())
                      me->nIsGotVipEnergy = UserConst::DAILY_POWER_YES;
              }));
    return VipClaimVerdict::Go;
}

VipClaimVerdict VipMgr::ClaimPackage(ParamDtoDelegate shown) {
    if (const VipClaimVerdict verdict = CanClaimPackage(); verdict != VipClaimVerdict::Go) return verdict;
    // Asked last, so a full bag is reported only to a player who could otherwise claim;
    // CanClaimPackage never returns `BagFull`.
    if (!BagMgr::i().IsHasSpace(GIFT_PACKAGE, 1)) return VipClaimVerdict::BagFull;
    SendClaim(UserConst::CMD_VIP_DAILY_PACKAGE, std::move(shown), Callback([this](BaseDto&) {
                  SetGetPackage();
                  if (const Ptr<UserData> me = UserMgr::i().MyUserData())
                      me->nIsOpenedVipPackage = UserConst::VIP_DAILY_PACKAGE_GET;
              }));
    return VipClaimVerdict::Go;
}

int VipMgr::SvipPrice() {
    const Ptr<ShopItem> card = ShopMgr::i().GetData(SVIP_CARD);
    return card ? static_cast<int>(card->price) : 0;
}

MonthCardVerdict VipMgr::CanBuySvip() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // With the card known to be sold, the 0 that SvipPrice gives for a missing card cannot pass
    // below as a price.
    if (!me || !ShopMgr::i().GetData(SVIP_CARD)) return MonthCardVerdict::NotSold;
    if (me->VipLevel() < 1) return MonthCardVerdict::NotVip;
    return me->HasEnoughBone(SvipPrice()) ? MonthCardVerdict::Go : MonthCardVerdict::NoBones;
}

MonthCardVerdict VipMgr::BuySvip(ParamDtoDelegate shown) {
    // Checked again here, since level and bones may have changed while the player was confirming.
    if (const MonthCardVerdict verdict = CanBuySvip(); verdict != MonthCardVerdict::Go) return verdict;
    const auto dto = GetDto<UserDto>();
    dto->Prepay(MoneyPayment::Bones(SvipPrice()));
    dto->uiCallback = std::move(shown);
    GetLogic<UserLogic>().SendUpdSvipMsg(dto);
    return MonthCardVerdict::Go;
}

}  // namespace tamsel
