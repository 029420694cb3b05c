// What the player asks of the family's server: each request's checks, what it takes ahead, its send, and what its
// reply changes of the records.
#include <filesystem>

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/FileConst.h"
#include "common/Guards.h"
#include "family/FamilyMgr.h"
#include "family/FamilyProtocol.h"
#include "lang/LocalLang.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/platform/TsPlat.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

using C = FamilyConst;
using Send = void (FamilyLogic::*)(const Ptr<FamilyDto>&);

FamilyLogic& Logic() {
    return GetLogic<FamilyLogic>();
}

// Starts a request with the family it is about and the window's call-back; the caller fills in the
// rest. Fields, prepayment and `netResponseCallback` must all be set before the send, because
// without a network the reply comes before the send returns.
Ptr<FamilyDto> Request(int familyId, ParamDtoDelegate shown) {
    const auto dto = GetDto<FamilyDto>();
    dto->familyId = familyId;
    dto->uiCallback = std::move(shown);
    return dto;
}

/// Runs `apply` once the server agreed, ahead of the window's call-back.
template <class Apply>
ParamDtoDelegate OnSuccess(Apply apply) {
    // The closure owns `apply` and whatever it captured, so shared records named in it stay alive
    // until the reply. A refused reply skips it, which leaves the records as they were.
    return [apply = std::move(apply)](BaseDto& reply) mutable {
        if (reply.IsSuccess()) apply(reply);
    };
}

// Gives 0 when the player's family record is not held, so callers can build a request without
// testing for a record first.
int MyFamilyId() {
    const Ptr<FamilyInfoData>& mine = FamilyMgr::i().GetMyFamilyInfoData();
    return mine ? mine->id : 0;
}

// No family counts as level 0, so `CanBuy` answers LowLevel for an item of level 1 or more.
int MyFamilyLevel() {
    const Ptr<FamilyInfoData>& mine = FamilyMgr::i().GetMyFamilyInfoData();
    return mine ? mine->familyLv : 0;
}

// The member pointer picks the command, so notices and messages share this one path.
void SendText(int familyId, const std::string& text, ParamDtoDelegate shown, Send send) {
    const auto dto = Request(familyId, std::move(shown));
    dto->word = text;
    (Logic().*send)(dto);
}

/// Empty if the path would lead out of the game's folder.
std::string LocalPath(const std::string& relative) {
    // An empty result names no file, so the remove and the copy in `TakeHead` do nothing with it.
    return ConfinedPath(TsPlat::rwPath, relative).value_or("");
}

/// The picture went up as the family's next: its record names it, and the copy under its version is the new one.
void TakeHead(FamilyInfoData& family, const BaseDto& reply) {
    // The comparison has to come before the increment, since it asks for the path the record gives
    // now. `UploadHead` sent the picture to the next version's path, so the two normally differ
    // and the version rises by one. If the record already names the path sent, the version stays.
    // The names below are asked for afterwards and so come from the updated record.
    if (reply.Sent().Text(FileConst::FILE_PATH) != family.DftHeadImgPath()) ++family.headVer;
    family.headUrl = family.HeadImgPathNotPrefixFolder();
    std::error_code ignored;  // it is downloaded instead
    // Removing first means that a copy that then fails leaves no older picture under this
    // version's name. Both calls report through the error code instead of throwing.
    std::filesystem::remove(LocalPath(family.HeadImgVerPath()), ignored);
    std::filesystem::copy_file(LocalPath(family.DftHeadImgPath()), LocalPath(family.HeadImgVerPath()),
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

}  // namespace

// `count` and `endFresh` are read again when the reply comes: `FamilyListUI::ShowReply` uses
// `endFresh` to tell a load at the list's end from a first load, and `count` to move the rows on.
void FamilyMgr::AskFamilyList(int count, bool endFresh, ParamDtoDelegate shown) {
    const auto dto = Request(0, std::move(shown));
    dto->endFresh = endFresh;
    dto->count = count;
    Logic().GetFamilyList(dto);
}

void FamilyMgr::Search(int familyId, ParamDtoDelegate shown) {
    Logic().Search(Request(familyId, std::move(shown)));
}

// An empty result means the player may found a family; otherwise it holds the text to show. The
// window asks before its confirmation, and `CreateFamily` asks again because the player's means
// may have changed in between.
GameTool::Refusal FamilyMgr::CanCreate() {
    return GameTool::MyShortfall(C::FOUND_GOLD, C::FOUND_BONE, false, C::FOUND_LEVEL);
}

GameTool::Refusal FamilyMgr::CreateFamily(const std::string& name, const std::string& declaration,
                                          ParamDtoDelegate shown) {
    if (GameTool::Refusal why = CanCreate()) return why;
    const auto dto = Request(0, std::move(shown));
    // The prepayment names the same gold and bones that `CanCreate` tested, so the two must change
    // together.
    dto->Prepay(New<MoneyPayment>(MoneyShare{.gold = C::FOUND_GOLD, .bone = C::FOUND_BONE}));
    dto->familyName = name;
    dto->familyDeclaration = declaration;
    Logic().CreateFamily(dto);
    return std::nullopt;
}

bool FamilyMgr::RequestJoin(int familyId, const std::string& word, ParamDtoDelegate shown) {
    const auto dto = Request(familyId, std::move(shown));
    // The request is judged once its family is set but before the word is added. False means
    // nothing was sent, which the list window reports as a repeated request.
    if (HasSendRequest(*dto)) return false;
    dto->word = word;
    Logic().RequestJoin(dto);
    return true;
}

void FamilyMgr::AskFamilyInfo(int familyId, ParamDtoDelegate shown) {
    Logic().GetFamilyInfo(Request(familyId, std::move(shown)));
}

void FamilyMgr::AskMyRecord() {
    GetLogic<UserLogic>().GetUserInfo(UserMgr::i().MyUserId(), false);
}

GameTool::Refusal FamilyMgr::CanDonate(int amount) {
    // Nothing, or a negative amount, is no donation.
    if (amount < 1) return std::string(LocalLang::DONATE_MONEY_ZERO());
    // Only the bones are tested: gold and level are passed as 0 and so ask for nothing.
    return GameTool::MyShortfall(0, amount, false, 0);
}

GameTool::Refusal FamilyMgr::Donate(int familyId, int amount, ParamDtoDelegate shown) {
    if (GameTool::Refusal why = CanDonate(amount)) return why;
    const auto dto = Request(familyId, std::move(shown));
    dto->donateMoney = amount;
    // Prepaid in the unbound currency for the amount `CanDonate` has just tested, which is at
    // least 1 here.
    dto->Prepay(MoneyPayment::Price(CurrencyType::BoneNotBind, amount));
    Logic().DonateMoney(dto);
    return std::nullopt;
}

// The caller decides between dismissing and leaving; the player's position is not looked at here,
// and no record is changed ahead of the reply.
void FamilyMgr::Leave(int familyId, bool dismiss, ParamDtoDelegate shown) {
    const auto dto = Request(familyId, std::move(shown));
    dismiss ? Logic().DismissFamily(dto) : Logic().ExitFamily(dto);
}

// Power is tested before bones, so a member without the right is told that and not that bones are
// short. The shortfall's own text is replaced by one about buying.
GameTool::Refusal FamilyMgr::CanOpenStorage() const {
    if (!MeetMyPower(FamilyPowerEnum::OPEN_STORAGE)) return std::string(LocalLang::LACK_OPEN_STORAGE_POWER());
    if (GameTool::MyShortfall(0, C::OPEN_STORAGE_BONE, true, 0)) return std::string(LocalLang::POOR_BONE_TO_BUY());
    return std::nullopt;
}

GameTool::Refusal FamilyMgr::OpenStorage(int familyId, ParamDtoDelegate shown) {
    if (GameTool::Refusal why = CanOpenStorage()) return why;
    const auto dto = Request(familyId, std::move(shown));
    // The bones come with the reply's money.
    dto->Prepay(MoneyPayment::Bones(C::OPEN_STORAGE_BONE));
    Logic().OpenStorage(dto);
    return std::nullopt;
}

// The limit is on what the member has donated, and reaching it is enough: with a limit of 500, 500
// passes and 499 is refused. A player without a member record passes here, but `SaveStoragePets`
// still stops them, since `IsStorageOverdue` is true without a record.
GameTool::Refusal FamilyMgr::CanUseStorage(const FamilyInfoData& family) const {
    const Ptr<FamilyMemData> me = GetMyFamilyMem();
    if (!me || me->donateMoney >= family.storageMoneyContributionLimit) return std::nullopt;
    return LocalLang::FAMILY_STORAGE_LACK_CONTRIBUTION(family.storageMoneyContributionLimit);
}

// Goes through `FamilyLogic::Cached`, as do the message board, the dynamics, the members and the
// requests; what is published goes through `Send`.
void FamilyMgr::AskNotices(int familyId, ParamDtoDelegate shown) {
    Logic().GetFamilyNotice(Request(familyId, std::move(shown)));
}

void FamilyMgr::AskMsgBoard(int familyId, ParamDtoDelegate shown) {
    Logic().GetMsgBorad(Request(familyId, std::move(shown)));
}

void FamilyMgr::AskDynamics(int familyId, ParamDtoDelegate shown) {
    Logic().GetDynamic(Request(familyId, std::move(shown)));
}

void FamilyMgr::PublishNotice(int familyId, const std::string& text, ParamDtoDelegate shown) {
    SendText(familyId, text, std::move(shown), &FamilyLogic::PublicNotice);
}

void FamilyMgr::PublishMsg(int familyId, const std::string& text, ParamDtoDelegate shown) {
    SendText(familyId, text, std::move(shown), &FamilyLogic::PublicMsg);
}

// `family` must not be null, as its id is read at once. The declaration changes on the caller's
// own record, and only after the server agreed, so a refusal needs no undoing.
void FamilyMgr::PublishDeclaration(const Ptr<FamilyInfoData>& family, const std::string& text, ParamDtoDelegate shown) {
    const auto dto = Request(family->id, std::move(shown));
    dto->word = text;
    dto->netResponseCallback = OnSuccess([family, text](BaseDto&) { family->declaration = text; });
    Logic().PublicDeclaration(dto);
}

void FamilyMgr::AskMembers(int familyId, ParamDtoDelegate shown) {
    Logic().GetMsgMem(Request(familyId, std::move(shown)));
}

void FamilyMgr::AskRequests(int familyId, ParamDtoDelegate shown) {
    Logic().GetMemRequest(Request(familyId, std::move(shown)));
}

void FamilyMgr::Fire(int familyId, int userId, ParamDtoDelegate shown) {
    const auto dto = Request(familyId, std::move(shown));
    dto->userId = userId;
    Logic().FireMem(dto);
}

void FamilyMgr::Transfer(int familyId, int userId, ParamDtoDelegate shown) {
    const auto dto = Request(familyId, std::move(shown));
    dto->userId = userId;
    Logic().TransferFamily(dto);
}

// The server is sent the position aimed at, not the step: from position 2 a step of 1 sends 3. The
// sign of the step picks the command as well, and anything not above 0 goes out as a demotion.
void FamilyMgr::ChangePosition(const Ptr<FamilyMemData>& member, int step, ParamDtoDelegate shown) {
    const auto dto = Request(MyFamilyId(), std::move(shown));
    dto->userId = member->userId;
    dto->toPosition = member->position + step;
    // `member` is the object the caller still shows, which may no longer be the one in the
    // manager's list. Copying the position from the newer object keeps the change from being
    // counted twice; with no newer object the held one is moved by hand.
    dto->netResponseCallback = OnSuccess([member, step](BaseDto&) {
        // The reply has brought the members anew; the one it names has its new position there already.
        if (const Ptr<FamilyMemData> fresh = FamilyMgr::i().GetFamilyMem(member->userId); fresh && fresh != member)
            member->position = fresh->position;
        else
            member->position += step > 0 ? 1 : -1;
    });
    step > 0 ? Logic().RaisePosition(dto) : Logic().DemotionPosition(dto);
}

void FamilyMgr::AnswerRequest(int userId, bool agree, ParamDtoDelegate shown) {
    const auto dto = Request(MyFamilyId(), std::move(shown));
    dto->userId = userId;
    agree ? Logic().AgreeRequest(dto) : Logic().IgnoreRequest(dto);
}

bool FamilyMgr::ModifyName(const Ptr<FamilyInfoData>& family, const std::string& name, ParamDtoDelegate shown) {
    if (!CanAffordRename(*family)) return false;
    // The cost leaves the family's money before the send, so the profile shows the new sum at once
    // and a second rename is judged against what is left.
    family->donateMoney -= C::MODIFY_NAME_COST;
    FreshProfile();
    const auto dto = Request(family->id, std::move(shown));
    dto->word = CommonUtils::ReplaceWords(name);
    // Gives the money back if the server does not agree, and refreshes the profile again because
    // the lowered sum is already on screen.
    dto->Prepay(New<FamilyTaken>([family] {
        family->donateMoney += C::MODIFY_NAME_COST;
        FreshProfile();
    }));
    dto->netResponseCallback = OnSuccess([family, name](BaseDto&) { family->name = name; });
    Logic().ModifyFamilyName(dto);
    return true;
}

// Each name is encoded on its own before joining, so a separator typed inside a name does not go
// out as typed. Names starting "a", "b" give "YQ==", the split character, then "Yg==".
std::string FamilyMgr::JoinNames(const std::array<std::string, 6>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty()) joined += C::SPLIT_CHAR;
        joined += CommonUtils::Base64Encode(name);
    }
    return joined;
}

void FamilyMgr::ModifyPositionNames(int familyId, const std::array<std::string, 6>& names, ParamDtoDelegate shown) {
    std::array<std::string, 6> sent;
    std::ranges::transform(names, sent.begin(),
                           [](const std::string& name) { return CommonUtils::ReplaceWords(name); });
    const auto dto = Request(familyId, std::move(shown));
    dto->word = JoinNames(sent);
    dto->netResponseCallback = OnSuccess([names](BaseDto&) {
        // The names run downwards from the leader: names[0] belongs to the Leader value, names[1]
        // to the value one below, names[5] to the value five below. The order the caller fills
        // them in must match. A value without a position record is skipped.
        for (size_t k = 0; k < names.size(); ++k)
            if (FamilyPosition* position =
                    FamilyMgr::i().GetFamilyPosition(static_cast<int>(FamilyPositionEnum::Leader) - int(k)))
                position->name = names[k];
    });
    Logic().ModifyFamilyPositionName(dto);
}

// `to` carries the price of the next level. Top is tested first, so `to` is not read when there is
// nothing above. Exact amounts suffice: for a price of 1000 money and 200 liveness, a family with
// 1000 and 200 may go, one with 1000 and 199 is Lacking.
FamilyUpgradeVerdict FamilyMgr::CanUpgrade(const FamilyInfoData& family, const FamilyLevel& from,
                                           const FamilyLevel& to) const {
    if (from.IsTop()) return FamilyUpgradeVerdict::Top;
    if (!MeetMyPower(FamilyPowerEnum::Upgrade)) return FamilyUpgradeVerdict::NoPower;
    if (family.donateMoney < to.money || family.liveness < to.liveness) return FamilyUpgradeVerdict::Lacking;
    return FamilyUpgradeVerdict::Go;
}

// Storage asks for a family level where the family's own upgrade asks for liveness. That level is
// a condition, not a price.
FamilyUpgradeVerdict FamilyMgr::CanUpgrade(const FamilyInfoData& family, const FamilyStorageLevel& from,
                                           const FamilyStorageLevel& to) const {
    if (from.isTop) return FamilyUpgradeVerdict::Top;
    if (!MeetMyPower(FamilyPowerEnum::Upgrade)) return FamilyUpgradeVerdict::NoPower;
    if (family.donateMoney < to.money || family.familyLv < to.familyLv) return FamilyUpgradeVerdict::Lacking;
    return FamilyUpgradeVerdict::Go;
}

FamilyUpgradeVerdict FamilyMgr::Upgrade(const Ptr<FamilyInfoData>& family, const FamilyLevel& from,
                                        const FamilyLevel& to, ParamDtoDelegate shown) {
    if (const auto verdict = CanUpgrade(*family, from, to); verdict != FamilyUpgradeVerdict::Go) return verdict;
    // The amounts are copied because the give-back may run long after the caller's level objects,
    // held here only by reference, are gone.
    const int money = to.money, liveness = to.liveness;
    family->donateMoney -= money;
    family->liveness -= liveness;
    const auto dto = Request(MyFamilyId(), std::move(shown));
    // This is the level the family has now, not the one it is going to; nothing in this method
    // raises it.
    dto->familyLv = family->familyLv;
    // Adds the amounts back instead of restoring the old sums, so changes made in between survive.
    // From 1000 money an upgrade for 300 leaves 700; if 50 came in meanwhile, the give-back makes
    // 1050 and not 1000.
    dto->Prepay(New<FamilyTaken>([family, money, liveness] {
        family->donateMoney += money;
        family->liveness += liveness;
    }));
    Logic().UpgrateFamily(dto);
    return FamilyUpgradeVerdict::Go;
}

// Takes only money, since the family level is merely required, and so only money is given back.
// The request carries the present storage level.
FamilyUpgradeVerdict FamilyMgr::Upgrade(const Ptr<FamilyInfoData>& family, const FamilyStorageLevel& from,
                                        const FamilyStorageLevel& to, ParamDtoDelegate shown) {
    if (const auto verdict = CanUpgrade(*family, from, to); verdict != FamilyUpgradeVerdict::Go) return verdict;
    const int money = to.money;
    family->donateMoney -= money;
    const auto dto = Request(MyFamilyId(), std::move(shown));
    dto->familyStorageLv = family->storageLv;
    dto->Prepay(New<FamilyTaken>([family, money] { family->donateMoney += money; }));
    Logic().UpgrateFamilyStorage(dto);
    return FamilyUpgradeVerdict::Go;
}

bool FamilyMgr::SetStorageLimit(const Ptr<FamilyInfoData>& family, int limit, ParamDtoDelegate shown) {
    if (!MeetMyPower(FamilyPowerEnum::SET_STORAGE_LIMIT)) return false;
    const auto dto = Request(family->id, std::move(shown));
    // The limit travels in the donation field, but nothing is paid: there is no prepayment, and
    // the record takes the limit only once the server agreed.
    dto->donateMoney = limit;
    dto->netResponseCallback = OnSuccess([family, limit](BaseDto&) { family->storageMoneyContributionLimit = limit; });
    Logic().SetUseStorageLimit(dto);
    return true;
}

// Measured by the server's clock. A due time equal to now is not yet overdue, while a missing
// member record counts as overdue.
bool FamilyMgr::IsStorageOverdue() const {
    const Ptr<FamilyMemData> me = GetMyFamilyMem();
    return !me || me->StorageDueTime() < BaseData::nowServerDateTime;
}

// `places` pairs each pet with the store it should end up in, while `pet->store` still says where
// it is. The first check also catches an empty list, so the comparison with the list's size
// further down does not run on 0 and 0.
GameTool::Refusal FamilyMgr::CanSaveStoragePets(const FamilyInfoData& family,
                                                const std::vector<std::pair<Ptr<PetData>, int>>& places) const {
    const auto count = [&](auto test) { return static_cast<int>(std::ranges::count_if(places, test)); };
    if (!count([](const auto& place) { return place.first->store != place.second; }))
        return std::string(LocalLang::NO_MODIFY());
    // Counts by destination, so pets already in the family's storage and staying there take a cell
    // too. If every listed pet would end up there, the save is refused.
    const int stored = count([](const auto& place) { return place.second == PetConst::STORE_FAMILY_STORE; });
    if (stored == static_cast<int>(places.size())) return std::string(LocalLang::SAVE_SET_HINT());
    const FamilyStorageLevel* level = family.familyStorageCfg();
    // Without a configured level there are no cells, and one stored pet is already too many. With
    // 2 cells and 3 pets bound for them, the refusal names 2 and 3.
    if (const int cells = level ? level->cellNum : 0; stored > cells)
        return LocalLang::OVER_STORAGE_CAPACITY(cells, stored);
    return CanUseStorage(family);
}

GameTool::Refusal FamilyMgr::SaveStoragePets(int familyId, const FamilyInfoData& family,
                                             const std::vector<std::pair<Ptr<PetData>, int>>& places,
                                             ParamDtoDelegate shown) {
    if (GameTool::Refusal why = CanSaveStoragePets(family, places)) return why;
    // Tested here and not in `CanSaveStoragePets`, so a caller of that check alone does not learn
    // of an overdue storage. It stops every change, including taking pets out.
    if (IsStorageOverdue()) return std::string(LocalLang::FAMILY_STORAGE_OVERDUA());
    std::vector<std::pair<Ptr<PetData>, int>> moves;
    for (const auto& [pet, store] : places)
        if (pet->store != store) moves.emplace_back(pet, store);
    std::string ids;
    // Each move is written as pet id, underscore, store, with commas between: pet 12 to store 3
    // and pet 15 to store 0 give "12_3,15_0". The check above guarantees at least one move, so the
    // text is not empty.
    for (const auto& [pet, store] : moves) ids += fmt::format("{}{}_{}", ids.empty() ? "" : ",", pet->m_nPetId, store);
    const auto dto = Request(familyId, std::move(shown));
    dto->changePetIds = ids;
    // The pets keep their old store until the server agrees, so a refused save has nothing to give
    // back.
    dto->netResponseCallback = OnSuccess([moves](BaseDto&) {
        for (const auto& [pet, store] : moves) pet->store = store;
    });
    Logic().SaveStoragePets(dto);
    return std::nullopt;
}

// Above zero is the time still to wait; zero or less means the tree may be watered. With an
// interval of 30 minutes, a tree watered at 12:00 gives 20 minutes at 12:10.
TimeSpan FamilyMgr::WaterWait(const FamilyInfoData& tree) {
    return tree.waterTime.AddMinutes(C::WATER_INTERVAL_IN_MINUTE) - BaseData::nowServerDateTime;
}

FamilyTreeVerdict FamilyMgr::CanWater(const FamilyInfoData& tree) {
    if (tree.todayWaterCount >= C::MAX_WATER_COUNT) return FamilyTreeVerdict::NoWaterLeft;
    if (WaterWait(tree).ticks > 0) return FamilyTreeVerdict::TooSoon;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // A missing player record ends as NoPower. `Water` relies on this when it uses the record
    // without testing it.
    if (!me || me->Power() < C::POWER_TO_WATER) return FamilyTreeVerdict::NoPower;
    return FamilyTreeVerdict::Go;
}

FamilyTreeVerdict FamilyMgr::CanHarvest(const FamilyInfoData& tree) {
    if (tree.waterCount < 1) return FamilyTreeVerdict::NotWatered;
    if (tree.harvest) return FamilyTreeVerdict::Harvested;
    return FamilyTreeVerdict::Go;
}

FamilyTreeVerdict FamilyMgr::Water(const Ptr<FamilyInfoData>& tree, ParamDtoDelegate shown) {
    if (const FamilyTreeVerdict verdict = CanWater(*tree); verdict != FamilyTreeVerdict::Go) return verdict;
    // The snapshot holds the whole record, but the give-back restores only the five fields changed
    // below, so anything else that changed meanwhile is kept.
    const FamilyInfoData before = *tree;
    ++tree->waterAllCount;
    ++tree->todayWaterCount;
    ++tree->waterCount;
    tree->waterTime = tree->treeRipeTime = BaseData::nowServerDateTime;
    UserData& me = *UserMgr::i().MyUserData();
    me.SetPower(me.Power() - C::POWER_TO_WATER);
    const auto dto = Request(0, std::move(shown));
    dto->Prepay(New<FamilyTaken>([tree, before] {
        tree->waterAllCount = before.waterAllCount;
        tree->todayWaterCount = before.todayWaterCount;
        tree->waterCount = before.waterCount;
        tree->waterTime = before.waterTime;
        tree->treeRipeTime = before.treeRipeTime;
        // Power is added back instead of restored, as it may have moved for other reasons. The
        // player is looked up anew and may be missing by then.
        if (const Ptr<UserData> mine = UserMgr::i().MyUserData()) mine->SetPower(mine->Power() + C::POWER_TO_WATER);
    }));
    Logic().WaterTree(dto);
    return FamilyTreeVerdict::Go;
}

FamilyTreeVerdict FamilyMgr::Harvest(const Ptr<FamilyInfoData>& tree, ParamDtoDelegate shown) {
    if (const FamilyTreeVerdict verdict = CanHarvest(*tree); verdict != FamilyTreeVerdict::Go) return verdict;
    // Set before the send, so a second tap while waiting gets Harvested. The give-back can simply
    // write false, because `CanHarvest` let only an unharvested tree through.
    tree->harvest = true;
    const auto dto = Request(0, std::move(shown));
    dto->Prepay(New<FamilyTaken>([tree] { tree->harvest = false; }));
    Logic().HarvestTree(dto);
    return FamilyTreeVerdict::Go;
}

// The item is looked up first because its level is needed next. That level is compared with the
// family's, not the player's: an item of level 3 passes for a family of level 3. Its price is not
// looked at here.
FamilyBuyVerdict FamilyMgr::CanBuy(const std::string& itemId) const {
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    if (!item) return FamilyBuyVerdict::NoItem;
    if (MyFamilyLevel() < item->level) return FamilyBuyVerdict::LowLevel;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (me && me->IsFamilyBuyed(itemId)) return FamilyBuyVerdict::Bought;
    return FamilyBuyVerdict::Go;
}

FamilyBuyVerdict FamilyMgr::Buy(const std::string& itemId, ParamDtoDelegate shown) {
    if (const FamilyBuyVerdict verdict = CanBuy(itemId); verdict != FamilyBuyVerdict::Go) return verdict;
    // Marked before it leaves, since without a network the reply comes before the send returns.
    UserMgr::i().MyUserData()->SetFamilyBuyed(itemId);
    const auto dto = Request(0, std::move(shown));
    dto->itemId = itemId;
    // The mark goes again if the server does not sell it.
    dto->Prepay(New<FamilyTaken>([itemId] {
        // Both the player and the list of purchases are looked up when the mark is taken back, and
        // either may be missing then.
        if (const Ptr<UserData> me = UserMgr::i().MyUserData(); me && me->familyBuy) me->familyBuy.Remove(itemId);
    }));
    Logic().BuyItem(dto);
    return FamilyBuyVerdict::Go;
}

void FamilyMgr::UploadHead(const Ptr<FamilyInfoData>& family, const std::string& path, ParamDtoDelegate shown) {
    // The picture goes up under the next version's path, so the present one keeps its name until
    // the upload has gone through.
    GetLogic<UserLogic>().UploadFamilyHead(family->DftHeadImgPathNextVer(), path, family->id,
                                           [family, shown = std::move(shown)](BaseDto& reply) mutable {
                                               // Only an upload that went through raises the version.
                                               if (reply.IsSuccess()) TakeHead(*family, reply);
                                               // Comes after `TakeHead`, so the window already
                                               // reads the new version. It runs after a failed
                                               // upload too, and may be empty.
                                               if (shown) shown(reply);
                                           });
}

}  // namespace tamsel
