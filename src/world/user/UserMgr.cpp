/*
 * Keeps the records of users by id, decides whether a visit may start, and takes in replies that
 * bring gifts and totals. A visit by user id passes CanVisitAndHint, which checks the player's dog
 * first and the target second, and then goes to UserLogic. Many answers depend on two ids:
 * myUserId, who is playing, and shownUserId, whose house is on show. A new level passes from
 * OwnLevelSet to CelebrateLevel, which may hold it back until CelebrateLevelHeldByGuide is called.
 * The scene, the house and the tasks are reached through hooks.
 */
#include "world/user/UserMgr.h"

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "lang/LocalLang.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/platform/NativeDto.h"
#include "world/platform/TsPlat.h"
#include "world/tasks/TaskMgr.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

/// The entries of a reply's "bag_data".
std::vector<JsonTable> BagEntries(const JsonTable& reply) {
    std::vector<JsonTable> entries;
    for (const auto& [key, value] : reply.Table("bag_data").Entries())
        if (const JsonTable entry = value.As<JsonTable>()) entries.push_back(entry);
    return entries;
}

/// How many records of each item the entries hold, in the order that each item first comes.
std::vector<std::pair<std::string, int>> CountByItem(const std::vector<JsonTable>& entries) {
    std::vector<std::pair<std::string, int>> counts;
    for (const JsonTable& entry : entries) {
        const std::string itemId = entry.Text(BaseConst::ITEM_ID);
        // A linear search over a vector keeps the order of arrival, which a map would lose: a, b,
        // a gives a twice, then b once. Entries are counted, not any amount written inside them.
        const auto known = std::ranges::find(counts, itemId, &std::pair<std::string, int>::first);
        if (known == counts.end())
            counts.emplace_back(itemId, 1);
        else
            ++known->second;
    }
    return counts;
}

/// What a gift package held, as the player reads it: the money and each item once, every count written the same way
/// after its name, and an item's only where it came in several.
std::string ListGifts(const JsonTable& reply) {
    std::vector<std::string> got;
    const JsonTable money = reply.Table(MoneyConst::DATA);
    if (const int gold = money.Int(MoneyConst::ADD_GAME_MONEY); gold > 0)
        got.push_back(LocalLang::PRIZE_COUNT(LocalLang::GOLD, CommonUtils::MoneyText(gold)));
    if (const int bones = money.Int(MoneyConst::ADD_BIND_MONEY); bones > 0)
        got.push_back(LocalLang::PRIZE_COUNT(LocalLang::BONE, CommonUtils::MoneyText(bones)));
    for (const auto& [itemId, records] : CountByItem(BagEntries(reply))) {
        const auto item = ItemMgr::i().GetStdItem(itemId);
        // An item id that ItemMgr does not know is left out of the list.
        if (item) got.push_back(records > 1 ? LocalLang::PRIZE_COUNT(item->Name(), records) : item->Name());
    }
    // A reply with neither money nor a bag may name a single item directly, with its amount in
    // "num".
    if (!money && !reply.Has("bag_data")) {
        const auto item = ItemMgr::i().GetStdItem(reply.Text(BaseConst::ITEM_ID));
        if (item) got.push_back(LocalLang::PRIZE_COUNT(item->Name(), reply.Int("num")));
    }
    std::string list;
    for (const std::string& one : got) list += (list.empty() ? "" : LocalLang::GOT_GAP()) + LocalLang::GOT_ONE(one);
    return list;
}

}  // namespace

UserMgr::~UserMgr() {
    // Cleared only if it still points here, so that another manager which has registered since
    // then stays in place.
    if (UserData::asks == this) UserData::asks = nullptr;
}

void UserMgr::OwnLevelSet(const UserData& me, int before) {
    constexpr int BeautyVoteLevel = 15;
    // A level that was 0 before is a first reading, not a rise: 0 to 12 passes quietly, 12 to 13
    // is celebrated, 13 to 13 is not.
    if (before > 0 && before < me.m_nLv()) CelebrateLevel(me);
    // Tested apart from the rise, so a record that is first read at level 15 or above can start
    // the task too.
    if (me.m_nLv() >= BeautyVoteLevel &&
        !BagMgr::i().GetItemsByTypeSub(me.strUserId(), ItemTypes::Other, OtherSubs::BtyTickets).empty())
        TaskMgr::i().AddTriggerTaskToCurrent(ETaskActionType::E_BEAUTY_VOTE_NUM, TaskConst::TYPE_TASK_BRANCH);
}

void UserMgr::CelebrateLevel(const UserData& me) {
    // The tasks are refreshed even when the guide holds back the rest, which is the congratulation
    // and the report to the platform.
    RefreshTasks();
    levelHeldByGuide = UserGuideMgr::i().IsGuideGoing();
    if (levelHeldByGuide) return;
    Congratulate(E_UPGRADE_UI_TYPE::E_UPGRADE_NO_PRIZE, nullptr,
                 LocalLang::CONGRATULATION_UPGRADE(me.m_NickName, me.m_nLv()), 0);
    SubmitUserInfo(E_SENCE::E_EVEL_UP);
}

void UserMgr::CelebrateLevelHeldByGuide() {
    // The flag is cleared before celebrating, because CelebrateLevel sets it again if the guide is
    // still going. The level is read from the record at that time, so rises to 6 and 7 during the
    // guide give one celebration, for 7.
    if (!std::exchange(levelHeldByGuide, false)) return;
    if (const Ptr<UserData> me = MyUserData()) CelebrateLevel(*me);
}

Ptr<UserData> UserMgr::GetUserData(int userId) const {
    const auto found = userDict.find(userId);
    return found == userDict.end() ? nullptr : found->second;
}

bool UserMgr::HasAccount() const {
    return !EngineTools::GetPrefsString(UserConst::PREFS_ACCOUNT).empty() &&
           !EngineTools::GetPrefsString(UserConst::PREFS_PASSWORD).empty();
}

void UserMgr::SetCurVisitUserId(int userId) {
    shownUserId = userId;
    // Coming home changes only the shown id. After a visit to 7 and a return, shownUserId is the
    // player's own and visitId is still 7.
    if (userId != myUserId) visitId = userId;
}

bool UserMgr::CanVisit(int userId) const {
    std::string hint;
    return CanVisit(userId, hint);
}

// VisitRefusal is asked first and its reason wins. False can also come with an empty hint: that
// happens when the player asks for their own id while another's house is shown.
bool UserMgr::CanVisit(int userId, std::string& hint) const {
    hint = VisitRefusal(userId);
    if (!hint.empty()) return false;
    if (IsMyRoom() && userId == myUserId)
        hint = LocalLang::ALREADY_IN_MY_HOME();
    else if (IsHouseShown() && userId == shownUserId)
        hint = LocalLang::ALREADY_IN_OTHER_HOME();
    return hint.empty() && userId != myUserId;
}

bool UserMgr::CanVisitAndHint(int userId) {
    // This check has already raised its own alert when it returns true, so the player gets no
    // second one.
    if (CheckCurPetSickAndHintWhenInMyHome()) return false;
    std::string hint;
    const bool allowed = CanVisit(userId, hint);
    if (!hint.empty()) TipMgr::i().Alert(hint);
    return allowed;
}

void UserMgr::VisitByUserId(int userId) {
    if (!CanVisitAndHint(userId)) return;
    const auto dto = GetDto<UserDto>();
    dto->visitId = userId;
    dto->isVisitByUserId = true;
    GetLogic<UserLogic>().Visit(dto);
}

void UserMgr::VisitBypetId(int petId) {
    if (IsHouseShown()) {
        // The host of a pet is not known before the reply, so the test is whether the shown
        // house's record has the pet. That record may be missing, and then the visit goes on.
        if (const auto host = VisitData(); host && host->HasPets(petId))
            return NoticeUI::INote(IsMyRoom() ? LocalLang::ALREADY_IN_MY_HOME : LocalLang::ALREADY_IN_OTHER_HOME);
        if (CheckCurPetSickAndHintWhenInMyHome()) return;
    }
    const auto dto = GetDto<UserDto>();
    dto->petId = petId;
    GetLogic<UserLogic>().Visit(dto);
}

// The player's own record must be loaded before this is called. The dog that the scene has
// selected comes first; failing that, one from the other floor is chosen.
bool UserMgr::SelectPetForOuting() {
    const auto me = MyUserData();
    // An empty optional means that the scene shows none of the player's dogs. One that holds a
    // null pet still counts as an answer, which is why the caller tests CurSelPetData for null.
    if (const auto shown = SelectedPetInScene()) {
        me->SetCurSelPetData(*shown);
        return true;
    }
    const Location here = PlayerLocation();
    if (here != Location::Lobby && here != Location::Lobby2) return false;
    // The scene has no dog to offer on this floor, so the other one is searched: from Lobby the
    // second floor, from Lobby2 the first. Dogs in trade are left out.
    const int otherFloor = here == Location::Lobby ? PetConst::STORE_FLOOR_2 : PetConst::STORE_FLOOR_1;
    const auto pets = me->GetAllMyPetVisibleDatas(otherFloor, false);
    if (pets.empty()) return false;
    me->SetCurSelPetData(pets.front());
    // The scene is told as well, so that it and the record agree on the selected dog.
    SelectPetInScene(pets.front());
    return true;
}

bool UserMgr::CheckCurPetSickAndHintWhenInMyHome() {
    // Away from the player's own home nothing is checked, and false lets the visit go on.
    if (!IsMyRoom() || !IsHome(PlayerLocation())) return false;
    if (!SelectPetForOuting()) {
        TipMgr::i().Alert(LocalLang::LACK_SELECT_PET);
        return true;
    }
    const auto pet = MyUserData()->CurSelPetData();
    if (!pet || !pet->m_IsSick()) return false;
    TipMgr::i().Alert(LocalLang::SICK_TO_PARK(pet->m_NickName));
    return true;
}

void UserMgr::ParseWGiftFlowerData(const JSONObject& json) {
    using namespace WGiftFlowerConst;
    const JsonTable totals = json.Recd().Table(DATA);
    // Without totals in the reply, the earlier ones stay as they are.
    if (!totals) return;
    wGiftFlowerData->allSendVal = totals.Int(ALL_SEND_VAL);
    wGiftFlowerData->allRecVal = totals.Int(ALL_REC_VAL);
    wGiftFlowerData->weekSendVal = totals.Int(WEEK_SEND_VAL);
    wGiftFlowerData->weekRecVal = totals.Int(WEEK_REC_VAL);
    wGiftFlowerData->recArr = CommonUtils::Split(totals.Table(DATA_JSON).Text(REC), '_');
}

void UserMgr::ParseQuestionMarkData(const JSONObject& json) {
    // Needs the player's own record to be loaded.
    MyUserData()->questionMarkCnt = json.Recd().Int(UserConst::QUESTION_MARK_CNT);
    questionMarkId = json.Recd().Int("question_event_id");
}

void UserMgr::ParseBaiNianData(const JSONObject& json) {
    TakeRecordAndItems(json);
}

void UserMgr::ParseGiftPackageData(const BaseDto& dto) {
    TakeRecordAndItems(*dto.resposeJSON);
    TipMgr::i().Alert(LocalLang::GOT_LIST(ListGifts(dto.Recd())));
}

// The record is kept or refreshed first, then each bag entry is added under the player's own id.
void UserMgr::TakeRecordAndItems(const JSONObject& json) {
    ParseUserData(json);
    for (const JsonTable& entry : BagEntries(json.Recd())) BagMgr::i().AddItem(entry, strMyUserId());
}

void UserMgr::SubmitUserInfo(E_SENCE sence) {
    // Indexed by the value of E_SENCE, so the order must match the enum: E_EVEL_UP is 1 and gives
    // "levelUp". A new moment needs its name at the same position.
    static constexpr std::array Names = {"enterServer", "levelUp", "createRole", "exitServer"};
    if (TsPlat::GetPlat() != "700" && TsPlat::GetPlat() != "900") return;
    const auto dto = New<NativeDto>();
    dto->sence = Names[static_cast<size_t>(sence)];
    TsPlat::CallNativeJSON(NativeConst::METHOD_SUBMIT_INFO, dto);
}

}  // namespace tamsel
