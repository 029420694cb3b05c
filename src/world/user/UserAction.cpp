/*
 * Carries the server's answers for the "user" module into the client's state. DoSuccess picks a
 * handler by command: answers that bring a whole record go through GetUserDataSuccess, which takes
 * tasks, record and pets in that order and then begins a visit or enters the player's own house,
 * while the others update only a part of the records. A visit takes two requests, and the ids of
 * the house shown before travel along in the callbacks so that a failed second request can restore
 * them. DoFail runs the base class's handling first and then adds what some commands need.
 */
#include "client/http/HTTPClientManager.h"
#include "common/Coding.h"
#include "lang/LocalLang.h"
#include "ui/Refusals.h"
#include "ui/TipMgr.h"
#include "ui/WaitUI.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetCareMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/LoadProgress.h"
#include "world/user/UserFacts.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

using namespace UserConst;

// Why a gift code was refused.
constexpr int CodeMissing = 4, CodeUnknown = 5, CodeUsed = 6;

// Takes only the keys that came, so a partial entry leaves the pet's other values alone. An entry
// for a pet that is not known here is skipped.
void TakePetExp(const JsonTable& entry) {
    const auto pet = PetDataMgr::i().GetPetData(entry.Int(BaseConst::PETS_ID));
    if (!pet) return;
    if (entry.Has("level")) pet->SetLevel(entry.Int("level"));
    if (entry.Has("exp")) pet->SetPetExp(entry.Int("exp"));
    if (entry.Has("fbx_scale")) pet->SetFbxScaleStage(entry.Int("fbx_scale"));
}

// The pools use their present values as defaults, so a reply without them does not reset them to
// 0.
void TakeExp(const JsonTable& reply, UserData& me) {
    for (const auto& [petId, entry] : reply.Table("pets_data").Entries())
        if (const JsonTable* table = entry.If<JsonTable>()) TakePetExp(*table);
    const JsonTable record = reply.Table(DATA);
    // The level goes in before the experience, because SetUserExp raises ExpChanged and its
    // listeners may ask for nowLvlExp, which depends on the level.
    if (record.Has(LEVEL)) me.SetLv(record.Int(LEVEL));
    if (record.Has(EXP)) me.SetUserExp(record.Int(EXP));
    me.petsExpPool = reply.Int(PETS_EXP_POOL, me.petsExpPool);
    me.userExpPool = reply.Int(USER_EXP_POOL, me.userExpPool);
}

void TakeCoins(const JsonTable& reply, UserData& me) {
    me.settleCoins = reply.Int(SETTLE_COINS, me.settleCoins);
    me.strokeCoins = reply.Int(STROKE_COINS, me.strokeCoins);
}

// Care goes through its setter, which raises UserCareChanged for the player's own record; the pool
// is a plain field that nobody is told about here.
void TakeCare(const JsonTable& reply, UserData& me) {
    if (reply.Has(CARE)) me.SetCare(reply.Int(CARE));
    me.userCarePool = reply.Int(USER_CARE_POOL, me.userCarePool);
}

void ParseMoneyData(const JSONObject& json, UserData& me) {
    me.moneyData->ParseData(json);  // the same purse, which knows what is still on its way
}

/// The second step of a visit. The host's furniture comes with the bag, and then the house can be shown; without it
/// the player stays in the house that was shown before, and is told.
void VisitGetBagData(int shownBefore, int visitBefore) {
    UserMgr::GetHostBag(UserMgr::i().VisitId(), [shownBefore, visitBefore](BaseDto& reply) {
        if (reply.IsSuccess()) return UserMgr::ShowHostHouse(reply);
        // Both ids go back together, since BeginVisit has already pointed them at the host.
        UserMgr::i().SetVisitId(visitBefore);
        UserMgr::i().SetCurVisitUserId(shownBefore);
        WaitUI::i()->SetShow(false);
        Refusals::Tell(reply);
    });
}

// Points the game at the host before the host's bag has arrived. The two old ids must be read
// before they are overwritten, or a failed bag request would have nothing to go back to.
void BeginVisit(UserDto& dto, const UserData& host) {
    UserMgr& users = UserMgr::i();
    const int shownBefore = users.curVisitUserId(), visitBefore = users.VisitId();
    users.SetVisitId(host.userId);
    users.SetCurVisitUserId(host.userId);
    dto.userId = dto.visitId = host.userId;
    // The ids are captured by value, so the callback does not depend on this call's locals.
    dto.netResponseCallback = [shownBefore, visitBefore](BaseDto&) { VisitGetBagData(shownBefore, visitBefore); };
    Facts::Tell(PlayerVisited{host.userId});
    for (const auto& pet : host.GetAllVisablePetDatas(false)) {
        // Remembers the state in which each visible pet is found when the visit begins; for pets
        // that are not the player's own, the line below also notes whether their emotion is at
        // stage 1.
        pet->initState = pet->m_Spirit();
        if (!pet->IsMy()) PetCareMgr::i().petEmotionFlag[pet->m_nPetId] = pet->m_emotion.GetStage() == 1;
    }
}

}  // namespace

// Commands are compared as text, and one that matches no branch changes nothing here.
void UserAction::DoSuccess(BaseDto& dto) {
    const std::string& cmd = dto.cmd;
    const JSONObject& json = *dto.resposeJSON;
    UserMgr& users = UserMgr::i();
    if (cmd == CMD_GET || cmd == CMD_VISIT || cmd == CMD_GET_T_USER_DATA) {
        GetUserDataSuccess(dto.ParseDto<UserDto>());
    } else if (cmd == CMD_HELP_CLEAN || cmd == CMD_GET_USER_INFO || cmd == CMD_CHG_INFO || cmd == CMD_UPD_SVIP_MONTH) {
        users.ParseUserData(json);
    } else if (cmd == CMD_EXP) {
        TakeExp(json.Recd(), *users.MyUserData());
    } else if (cmd == CMD_COIN) {
        TakeCoins(json.Recd(), *users.MyUserData());
    } else if (cmd == CMD_USER_CARE) {
        TakeCare(json.Recd(), *users.MyUserData());
    } else if (cmd == CMD_VIP_DAILY_PACKAGE || cmd == CMD_GET_DAILY_POWER) {
        users.ParseUserData(json);
        // Runs after the record has been taken in, so whatever it reads from the record is already
        // up to date.
        UserMgr::VipPrizeReplied(json);
    } else if (cmd == CMD_ROBOT) {
        users.ParseUserData(json);
        UserMgr::RobotCharged();
    } else if (cmd == CMD_QUESTION_MARK) {
        users.ParseQuestionMarkData(json);
    } else if (cmd == CMD_TREASURES) {
        OpenTreasureCase(json);
    } else if (cmd == CMD_FOR_NEW_YEAR) {
        users.ParseBaiNianData(json);
    } else if (cmd == CMD_GIFT_PACKAGE) {
        users.ParseGiftPackageData(dto);
    } else if (cmd == CMD_SET_TRADE_PWD || cmd == CMD_CHG_TRADE_PWD) {
        // Keeps the digest that IsCorrectTradePwd compares with, so the new password counts at
        // once without fetching the record again.
        users.MyUserData()->tradePwd = CommonUtils::Md5(dto.ParseDto<UserDto>().pwd);
    }
}

void UserAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    if (dto.cmd == CMD_GET) {
        // Handed to the main thread, because it opens a screen and replies need not be handled
        // there.
        Client().DispatchToMainThread([] { UserMgr::OpenAuth(); });
    } else if (dto.cmd == CMD_CHG_INFO) {
        if (dto.retType == Refusals::DirtyWord) TipMgr::i().Alert(LocalLang::DIRTY_WORD);
    } else if (dto.cmd == CMD_GIFT_PACKAGE) {
        // Codes 4 and 5 share one message and 6 has its own; any other code gets nothing beyond
        // the base class's handling.
        if (dto.retType == CodeMissing || dto.retType == CodeUnknown) TipMgr::i().Alert(LocalLang::INPUT_PACKAGE_CODE);
        if (dto.retType == CodeUsed) TipMgr::i().Alert(LocalLang::EXCHG_CODE_USED);
    }
}

void UserAction::GetUserDataSuccess(UserDto& dto) {
    const JSONObject& json = *dto.resposeJSON;
    TaskMgr::i().ParseTaskData(json.Recd().Table("task_data"));
    const auto user = UserMgr::i().ParseUserData(json);
    // Without a record there is nobody to give the pets to, so the rest is skipped; the tasks have
    // been taken by then.
    if (!user) return;
    PetDataMgr::i().ParseKeeperPets(json, user);
    // False for another player's record, which keeps a host's money and plate out of the player's
    // own state.
    if (user->IsMyRealData()) TakeOwnRecord(dto, *user);
    if (dto.cmd == CMD_VISIT) {
        BeginVisit(dto, *user);
    } else if (dto.cmd == CMD_GET) {
        dto.userId = user->userId;
        Client().DispatchToMainThread([](BaseDto& reply) { UserMgr::EnterMyHouse(reply); }, dto);
    }
}

// Takes what only the player's own record brings, and makes the player's own house the current
// one. In a visit this runs before BeginVisit, which sets that id again.
void UserAction::TakeOwnRecord(UserDto& dto, UserData& me) {
    ParseMoneyData(*dto.resposeJSON, me);
    Client().httpManager->SetCookieVal(CookieConst::USER_PLATE, std::to_string(me.nPlate));
    dto.uiCallbackParam = LoadProgress::LOAD_USER;
    UserMgr::i().SetCurVisitUserId(me.userId);
    BaseData::cbCntDevice = dto.Recd().Table("chartboost").Int("cnt", BaseData::cbCntDevice);
    UserMgr::i().ParseWGiftFlowerData(*dto.resposeJSON);
}

// Shows what a treasure case gave by comparing the purse before and after the reply's money is
// taken in.
void UserAction::OpenTreasureCase(const JSONObject& json) {
    UserMgr::i().ParseUserData(json);
    UserData& me = *UserMgr::i().MyUserData();
    const MoneyData& money = *me.moneyData;
    // A copy is needed, because `money` refers to the purse that ParseMoneyData is about to
    // change.
    const MoneyShare before{money.Gold(), money.Bone(), money.BindBone()};
    ParseMoneyData(json, me);
    const std::pair<const char*, int> gains[] = {{MoneyConst::GOLD_ITEM_ID, money.Gold() - before.gold},
                                                 {MoneyConst::BONE_ITEM_ID, money.Bone() - before.bone},
                                                 {MoneyConst::BIND_BONE_ITEM_ID, money.BindBone() - before.bindBone}};
    // Gold going from 500 to 620 is shown as a prize of 120; a balance that stayed the same or
    // fell shows nothing.
    for (const auto& [itemId, gain] : gains) {
        if (gain > 0) UserMgr::Congratulate(E_UPGRADE_UI_TYPE::E_GOT_PRIZE, ItemMgr::i().GetStdItem(itemId), "", gain);
    }
    BagMgr::i().ParseDataAndAddItem(json.Recd().Table("bag_data"), me.strUserId(), false, false, true);
}

}  // namespace tamsel
