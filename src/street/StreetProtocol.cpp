/*
 * Builds the street's two requests and hands out their replies. StreetLogic fills a StreetDto with
 * the device's position and the player's dog and sends it, and the dto picks the JSON fields by
 * its command. The reply reaches StreetAction, which branches on the same command: a block reply
 * goes to StreetMgr to be parsed and then saved, while an online reply is read player by player
 * and each walker is handed to StreetMgr.
 */
#include "street/StreetProtocol.h"

#include <cmath>
#include <limits>
#include <set>

#include "common/DebugTool.h"
#include "game/GlobalParameters.h"
#include "game/Root.h"
#include "street/StreetMgr.h"
#include "ui/WaitUI.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The server tries a block request this often before it gives up.
constexpr int TryTotalCount = 5;
/// A near player whose position is older than this is no longer about.
constexpr double NearForDays = 3.0;

/// A near player with the one dog that walks with them, or null when the entry holds no player or the player's own.
Ptr<UserData> ReadWalker(const JsonTable& entry) {
    // An entry is a player table with their dog beside it; a bare player table is taken as it is.
    const JsonTable player = entry.Has(UserConst::DATA) ? entry.Table(UserConst::DATA) : entry;
    const Ptr<UserData> user = UserMgr::i().ParseUserData(player, false);
    // The reply may list the player too; dropping that entry here keeps them from meeting
    // themselves on the street.
    if (!user || user->userId == UserMgr::i().MyUserId()) return nullptr;
    // A player whose dog cannot be read is still returned, only without a dog or a main pet.
    if (const Ptr<PetData> pet = PetDataMgr::i().ParsePetData(entry.Table(PetConst::DATA), false)) {
        pet->m_health.SetValue(PetConst::MAX_HEALTH);  // a dog out for a walk is well
        user->AddPetData(pet);
        // The one dog read here becomes the main pet, so id and type must both come from it.
        user->m_nMainPetId = pet->m_nPetId;
        user->m_nMainPetType = pet->m_PetType();
    }
    return user;
}

// An entry whose date parses to the least value counts as not seen. The limit itself still passes:
// 3.0 days is lately, 3.1 is not.
bool SeenLately(const JsonTable& entry) {
    const DateTime seen = CommonUtils::DateParse(entry.Text(StreetConst::GMT_MODIFIED));
    return !seen.IsLeast() && (DateTime::Now() - seen).TotalDays() <= NearForDays;
}

}  // namespace

int StreetDegrees(double degrees) {
    const float product = static_cast<float>(degrees) * 100000.0f;
    // This is 2 to the 31st, which a float holds exactly; the largest int would round up to it.
    // Hence the upper test refuses the limit itself, while the lower one lets -2147483648 through,
    // as an int can hold it.
    constexpr float Limit = 2147483648.0f;
    // As a device that cannot say where it is sends it.
    if (!std::isfinite(product) || product >= Limit || product < -Limit) return std::numeric_limits<int>::min();
    // Floor and a plain cast differ below zero: a product of -1.5 becomes -2, where the cast alone
    // would give -1. The range check above must come first, since casting a float that does not
    // fit an int is undefined.
    return static_cast<int>(std::floor(product));
}

Ptr<JSONObject> StreetDto::GetSendJSONObject() {
    if (cmd == StreetConst::CMD_GET) {
        // The request can be built without a StreetMgr; 0 then stands for the last value.
        const int lastReqVal = StreetMgr::Exists() ? StreetMgr::i().lastReqVal : 0;
        return Request({{StreetConst::START_PLATE, m_nRecord},
                        {StreetConst::FIND_RQ_CNT, m_nCnt},
                        {StreetConst::FIND_RQ_PLATE, m_nPlate},
                        {StreetConst::PETS_ID, petsId},
                        {UserConst::MAIN_PETS_TYPE, mainPetsType},
                        {UserConst::MAIN_PETS_CLOTHES, petsClothes},
                        {UserConst::POS_X, latitude},
                        {UserConst::POS_Y, longitude},
                        {StreetConst::TRY_TOTAL_CNT, TryTotalCount},
                        {StreetConst::LAST_RQ_VAL, lastReqVal}});
    }
    if (cmd == StreetConst::CMD_GET_ONLINE)
        return Request({{UserConst::POS_X, latitude}, {UserConst::POS_Y, longitude}});
    // Any other command sends a request without fields of its own.
    return Request();
}

void StreetLogic::GetRecord(int record, int cnt, int plate, ParamDtoDelegate callback, bool isFirst) {
    const auto dto = Client().GetDto<StreetDto>();
    dto->uiCallback = std::move(callback);
    dto->m_nRecord = record;
    dto->m_nCnt = cnt;
    dto->m_nPlate = plate;
    dto->isFirst = isFirst;
    const LocationInfo where = Root::DeviceLocation();
    dto->latitude = StreetDegrees(where.latitude);
    dto->longitude = StreetDegrees(where.longitude);
    // The dog is optional here: with none selected the request still goes out, with id and type 0
    // and no clothes.
    if (const Ptr<PetData> pet = GlobalParameters::CurSelectedMyPetData()) {
        dto->petsId = pet->m_nPetId;
        dto->mainPetsType = pet->m_PetType();
        dto->petsClothes = BagMgr::i().GetPetClothesString(*pet);
    }
    SendHTTPRequest(dto, StreetConst::MSG_VAL, StreetConst::CMD_GET);
}

void StreetLogic::GetOnline() {
    GetLastLocationCall(Root::DeviceLocation(), {});
}

void StreetLogic::GetLastLocationCall(const LocationInfo& info, const std::string& /*param*/) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Unlike a block request, this one is dropped silently when the player's data or a selected
    // dog is missing, so no reply will follow.
    if (!me || !me->CurSelPetData()) return;
    const auto dto = Client().GetDto<StreetDto>();
    dto->petsId = me->CurSelPetData()->m_nPetId;
    dto->latitude = StreetDegrees(info.latitude);
    dto->longitude = StreetDegrees(info.longitude);
    SendHTTPRequest(dto, StreetConst::MSG_VAL, StreetConst::CMD_GET_ONLINE);
}

void StreetLogic::SetEffectParent(const Ref<Node>& transform) {
    StreetMgr::i().SetEffectParent(transform);
}

void StreetAction::DoSuccess(BaseDto& dto) {
    if (dto.cmd == StreetConst::CMD_GET) GetRecordSuccess(dto);
    if (dto.cmd == StreetConst::CMD_GET_ONLINE) OnGetOnline(dto);
}

void StreetAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    DebugTool::Log("[StreetAction.DoFail]");
}

// DoFail adds just a log line to the base handling; this path also takes down the waiting display
// and tells StreetMgr that the find failed.
void StreetAction::DoNative(BaseDto& dto) {
    AbstractBaseAction::DoNative(dto);
    DebugTool::Log("[StreetAction.DoNative]");
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(false);
    StreetMgr::i().FindFail();
}

void StreetAction::GetRecordSuccess(BaseDto& dto) {
    StreetMgr::i().ParseStreetDto(dto);
    StreetMgr::i().SaveStreetToFile(false);
}

// Players seen near the device lately come first; those who are merely online follow.
void StreetAction::OnGetOnline(BaseDto& dto) {
    StreetMgr& street = StreetMgr::i();
    const JsonTable near = dto.Recd().Table(StreetConst::NEAR);
    std::set<std::string> nearKeys;
    for (const auto& [key, value] : near.Entries()) {
        // The key is noted before the entry is judged. A near player last seen five days ago is
        // skipped here and, being noted, is not let in again by the online list below.
        nearKeys.insert(key);
        const JsonTable entry = value.As<JsonTable>();
        if (!SeenLately(entry)) continue;
        if (const Ptr<UserData> user = ReadWalker(entry)) street.AddStreetUserFirst(user);
    }
    for (const auto& [key, value] : dto.Recd().Table(UserConst::DATA).Entries()) {
        if (nearKeys.contains(key)) continue;
        if (const Ptr<UserData> user = ReadWalker(value.As<JsonTable>())) street.AddStreetUserLast(user);
    }
}

}  // namespace tamsel
