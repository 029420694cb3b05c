/*
 * Turns family requests into JSON and settles their replies, both chosen by the request's command.
 * List requests pass through FamilyMgr's cache, which may answer them without sending. Successful
 * replies mostly end in FamilyMgr, which holds the state, while purchases go to the bag. Refusals
 * become an alert whose text depends on the return code.
 */
#include "family/FamilyProtocol.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "family/FamilyMgr.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"
#include "world/items/BagMgr.h"
#include "world/user/UserConst.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = FamilyConst;

// Base64 turns whatever the player typed into plain ASCII, so quotes, line breaks or other scripts
// cannot disturb the request.
std::string Encoded(const std::string& text) {
    return CommonUtils::Base64Encode(text);
}

bool Is(const BaseDto& dto, const char* cmd) {
    return dto.cmd == cmd;
}

bool IsAny(const BaseDto& dto, std::initializer_list<const char*> cmds) {
    return std::ranges::any_of(cmds, [&](const char* cmd) { return dto.cmd == cmd; });
}

void ReadUserData(const BaseDto& dto) {
    // Many replies carry no player data; the record held then stays as it is.
    if (!dto.RecHasKey(UserConst::DATA)) return;
    UserMgr::i().ParseUserData(dto.Recd().Table(UserConst::DATA), true);
}

// Codes without a case of their own get the general text that asks to try later, so a new code
// still shows something.
std::string RefusalText(int retType) {
    switch (retType) {
        case C::RET_TYPE_NULL_FAMILY: return LocalLang::NULLL_FAMILY();
        case C::RET_TYPE_REPEAT_FAMILY: return LocalLang::REPEAT_JOIN_FAMILY();
        case C::RET_TYPE_NO_AUTHORITY: return LocalLang::POWER_LACK();
        case C::RET_TYPE_NULL_MEM: return LocalLang::NULLL_MEM();
        case C::RET_TYPE_UPGRATE_FAIL: return LocalLang::UPGRADE_FAIL();
        case C::RET_TYPE_NO_DONATE_MONEY: return LocalLang::LACK_FAMILY_DONATE_MONEY();
        case C::RET_TYPE_NO_LIVENESS: return LocalLang::LACK_FAMILY_LIVENESS();
        case C::RET_TYPE_UNREACH_SOTRAGE_LIMIT: {
            // The limit named in the text comes from the family record held now, or is 0 when
            // there is none.
            const Ptr<FamilyInfoData>& mine = FamilyMgr::i().GetMyFamilyInfoData();
            return LocalLang::FAMILY_STORAGE_LACK_CONTRIBUTION(mine ? mine->storageMoneyContributionLimit : 0);
        }
        case C::RET_TYPE_NO_WATER_CNT: return LocalLang::WATER_COUNT_ONE_DAY(C::MAX_WATER_COUNT);
        case C::RET_TYPE_WATER_CNT_ALL: return LocalLang::WATER_CNT_ALL();
        case C::RET_TYPE_CANT_HARVEST: return LocalLang::CANT_HARVEST_TREE_RESET();
        case C::RET_TYPE_NO_WATER: return LocalLang::HARVEST_ONLY_WATER_MEMBER();
        case BaseConst::Code(BaseConst::RET_TYPE_NO_RECODE):
        case C::RET_TYPE_NOT_REACH_LEVEL: return LocalLang::NO_REACH_LEVEL();
        default: return LocalLang::OPT_FAIL_TRY_LATE();
    }
}

}  // namespace

// The command must be set first, as it decides which fields travel. A donation of 50 to family 7
// sends the id 7 and the amount 50. A command without a branch sends the family id alone, so one
// that needs more fields needs a branch here.
Ptr<JSONObject> FamilyDto::GetSendJSONObject() {
    const JsonTable::Entry id{C::ID, familyId};
    if (Is(*this, C::CMD_GET)) return Request({id, {C::COUNT, count}});
    if (Is(*this, C::CMD_CREATE))
        return Request({id, {C::FAMILY_NAME, Encoded(familyName)}, {C::DECLARATION, Encoded(familyDeclaration)}});
    if (IsAny(*this, {C::CMD_JOIN, C::CMD_PUBLIC_NOTICE, C::CMD_PUBLIC_MSG}))
        return Request({id, {C::CONTENT, Encoded(word)}});
    if (Is(*this, C::CMD_DONATE)) return Request({id, {C::DONATE_MONEY, donateMoney}});
    if (Is(*this, C::CMD_PUBLIC_DECLARATION)) return Request({id, {C::DECLARATION, Encoded(word)}});
    if (IsAny(*this, {C::CMD_FIRE_MEM, C::CMD_AGREEE_REQUEST, C::CMD_IGNORE_REQUEST, C::CMD_TRANSFER_FAMILY}))
        return Request({id, {C::T_USER_ID, userId}});
    if (IsAny(*this, {C::CMD_RAISE_POSITION, C::CMD_DEMOTION_POSITION}))
        return Request({id, {C::T_USER_ID, userId}, {C::POSITION, toPosition}});
    if (Is(*this, C::CMD_UPGRATE_FAMILY)) return Request({id, {C::FAMILY_LEVEL, familyLv}});
    if (Is(*this, C::CMD_MODIFY_FAMILY_NAME)) return Request({id, {C::FAMILY_NAME, Encoded(word)}});
    if (Is(*this, C::CMD_MODIFY_FAMILY_POSITION_NAME)) return Request({id, {C::POSITION, Encoded(word)}});
    if (Is(*this, C::CMD_UPGRATE_FAMILY_STORAGE)) return Request({id, {C::STORAGE_LEVEL, familyStorageLv}});
    // `donateMoney` carries the contribution limit here, not a gift.
    if (Is(*this, C::CMD_SET_USE_STORAGE_LIMIT)) return Request({id, {C::STORAGE_CONTRIBUTION_LIMIT, donateMoney}});
    if (Is(*this, C::CMD_SAVE_STORAGE_PETS)) return Request({id, {C::PETS_ID, changePetIds}});
    if (Is(*this, C::CMD_BUY)) return Request({id, {C::ITEM_ID, itemId}});
    return Request({id});
}

// Message and command are set before the call because the command is the cache key, and a cached
// answer runs the window's callback before this returns.
void FamilyLogic::Cached(const Ptr<FamilyDto>& dto, const char* cmd) {
    dto->msg = C::MSG_VAL;
    dto->cmd = cmd;
    FamilyMgr::i().RequestListCacheData(dto);
}

// Commands not named here fall through to ParseMyFamilyInfo, so one whose reply holds no family
// record has to return earlier.
void FamilyAction::DoSuccess(BaseDto& dto) {
    FamilyMgr& mgr = FamilyMgr::i();
    if (Is(dto, C::CMD_GET)) return mgr.ParseFamilyList(dto);
    if (Is(dto, C::CMD_SEARCH)) return mgr.ParseSearchFamily(dto);
    // Nothing held here changes with these two replies.
    if (IsAny(dto, {C::CMD_JOIN, C::CMD_SAVE_STORAGE_PETS})) return;
    if (IsAny(dto, {C::CMD_DISMISSS_FAMILY, C::CMD_EXIT_FAMILY})) {
        // The old family goes first; then the player's record is read from the reply, if it came
        // along.
        mgr.ForgetMyFamily();
        return ReadUserData(dto);
    }
    if (Is(dto, C::CMD_BUY)) return ParseFamilyBuy(dto);
    // Read ahead of the family, since ParseMyFamilyInfo stops early when the reply has no family
    // table and would then leave the player's data unread.
    if (IsAny(dto, {C::CMD_CREATE, C::CMD_DONATE})) ReadUserData(dto);
    mgr.ParseMyFamilyInfo(dto);
    if (Is(dto, C::CMD_TRANSFER_FAMILY)) ReadUserData(dto);
    // This code arrives as a success: the family is refreshed as usual, and the player is told in
    // addition.
    if (Is(dto, C::CMD_AGREEE_REQUEST) && dto.retType == C::RET_TYPE_EXIST_FAMILY)
        TipMgr::i().Alert(LocalLang::EXIST_FAMILY);
}

// The base class handles the failure first, and the alert follows.
void FamilyAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    TipMgr::i().Alert(LocalLang::HINT, RefusalText(dto.retType), LocalLang::CONFIRM);
}

// A purchase touches only the bag, not the family record. A reply without bag data changes
// nothing, and entries that are no table are skipped.
void FamilyAction::ParseFamilyBuy(BaseDto& dto) {
    const JsonTable bag = dto.Recd().Table(C::BAG_DATA);
    if (!bag) return;
    for (const auto& [key, value] : bag.Entries())
        if (const JsonTable item = value.As<JsonTable>()) BagMgr::i().AddItem(item, "");
}

}  // namespace tamsel
