/*
 * Keeps the cache of relations and turns a pair's value, state and sexes into a level, a name and
 * an icon. Replies come in through ParseGet, ParseGetFromPingPong or ParseUpd, pass the check that
 * the dog is the player's, and reach the pair's record through InterRecordOnePet::Parse and
 * ParseSingleInterData. Lookups come in two kinds: the Get functions for records make what is
 * absent, while FindInterData and Del leave the cache without new entries. Names and icons are
 * drawn from GetRealRelationIndex, not from the bare value.
 */
#include "relations/InterMgr.h"

#include "client/BaseData.h"
#include "client/BaseDto.h"
#include "common/DebugTool.h"
#include "common/JSONObject.h"
#include "common/Xml.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = InterConst;
namespace L = LocalLang;

// False while the player's own record is absent, so tables that arrive before it are skipped.
bool IsMyPet(int petId) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->ContainsMyPet(petId);
}

}  // namespace

// Both name lists run parallel to InterLevels, so a new level needs an entry in all three. They
// differ at indexes 6 and 7.
const std::array<TextKey, 8> InterMgr::SameInterLevelName = {
    L::ENEMY, L::INDIFFERENCE, L::NORMAL, L::FRIEND, L::GOOD_FRIEND, L::INTIMAC, L::FOLLOWER, L::FOUNDATION_FRIEND};
const std::array<TextKey, 8> InterMgr::DifferentInterLevelName = {
    L::ENEMY, L::INDIFFERENCE, L::NORMAL, L::FRIEND, L::GOOD_FRIEND, L::INTIMAC, L::IN_LOVING, L::LOVER};

void InterMgr::SetXml(std::string_view xml) {
    if (xml.empty()) return;
    DebugTool::Log("cfg_inter {}", xml);
    for (const XmlRow& row : XmlRows(xml)) {
        InterXmlData data{.type = row.Int("type"),
                          .id = row.Int("id"),
                          .vals = row.Ints("val"),
                          .cmd = row.Text("cmd"),
                          .lvl = row.Int("lvl"),
                          .power = row.Int("power")};
        // A row with a known type and id replaces the old one; other rows stay. std::move is just
        // a cast here, so both keys are read before the assignment empties data.
        interXmlDic[data.type][data.id] = std::move(data);
    }
}

const std::map<int, InterXmlData>* InterMgr::GetXmlDataDic(int type) const {
    const auto found = interXmlDic.find(type);
    return found == interXmlDic.end() ? nullptr : &found->second;
}

InterRecordOnePet& InterMgr::GetInterRecordOnePet(int petId) {
    auto [entry, made] = record.interDict.emplace(petId);
    if (made) {
        // These ids hold until a parsed table brings its own.
        entry->second.petId = petId;
        entry->second.userId = UserMgr::i().MyUserId();
    }
    return entry->second;
}

Ptr<InterData> InterMgr::GetInterData(int petId, int tPetId) {
    InterRecordOnePet& pet = GetInterRecordOnePet(petId);
    // Returning the known object keeps one shared record per pair, which is how holders see later
    // replies.
    if (Ptr<InterData> known = pet[tPetId]) return known;
    const auto made = New<InterData>();
    made->petId = petId;
    made->tPetId = tPetId;
    made->fromLocal = "false";
    pet.Set(tPetId, made);
    return made;
}

Ptr<InterData> InterMgr::FindInterData(int petId, int tPetId) const {
    const InterRecordOnePet* pet = record.interDict.Find(petId);
    return pet ? (*pet)[tPetId] : nullptr;
}

int InterMgr::GetRelationIndexByVal(int val) {
    // Searches from the top for the highest bound reached: 120 passes 100 but not 250 and gives 4.
    // A value under -40 reaches no bound and falls through to 0.
    for (int index = int(InterLevels.size()) - 1; index >= 0; --index)
        if (InterLevels[index] <= val) return index;
    return 0;
}

int InterMgr::GetRealRelationIndex(const InterData& data) {
    int index = GetRelationIndexByVal(data.val);
    // The order matters, as the second test works on the result of the first: a pair of two sexes
    // whose state is below both STATE_LOVER and STATE_LA goes from LOVER to LOVING and then to
    // INTIMATE. An unknown dog counts as the same sex, so the second step does not lower that
    // pair.
    if (index == C::INTER_INDEX_LOVER && data.state < C::STATE_LOVER) index = C::INTER_INDEX_LOVING;
    if (index == C::INTER_INDEX_LOVING && !data.IsSameSex() && data.state < C::STATE_LA)
        index = C::INTER_INDEX_INTIMATE;
    return index;
}

InterLevel InterMgr::GetInterLevel(int petId, int tPetId) {
    // Asking for a level makes the pair's record if the cache lacks it. The cast needs the
    // enumerators of InterLevel to follow the order of InterLevels.
    const int index = GetRealRelationIndex(*GetInterData(petId, tPetId));
    return index >= 0 && index < int(InterLevels.size()) ? InterLevel(index) : InterLevel::NORMAL;
}

std::string InterMgr::LevelNameOf(int index, bool sameSex) {
    if (index < 0 || index >= int(InterLevels.size())) return {};
    return (sameSex ? SameInterLevelName : DifferentInterLevelName)[index]();
}

std::string InterMgr::DifferentInterLevelNameOf(int index) {
    return LevelNameOf(index, false);
}

std::string InterMgr::GetInterLevelName(const Ptr<TsWrapItemData>& data) {
    // A null row or a row of another type fails the cast and gives an empty name.
    const auto relation = std::dynamic_pointer_cast<InterData>(data);
    return relation ? LevelNameOf(GetRealRelationIndex(*relation), relation->IsSameSex()) : std::string();
}

std::string InterMgr::RelationIconSpriteName(int index, bool sameSex) {
    if (index == 0 || index == 1) return fmt::format("bar_sign_{}", index);
    // The numbers shift by one from here on, so indexes 1 and 2 share bar_sign_1. Index 7 gives
    // bar_sign_6_0 for one sex and bar_sign_6_1 for two.
    if (index >= 2 && index <= 5) return fmt::format("bar_sign_{}", index - 1);
    if (index == 6 || index == 7) return fmt::format("bar_sign_{}_{}", index - 1, sameSex ? 0 : 1);
    return {};
}

std::string InterMgr::GetRelationIconSpriteName(const Ptr<TsWrapItemData>& data, const Ptr<PetData>& petData) {
    const auto relation = std::dynamic_pointer_cast<InterData>(data);
    // petData must be there but is not read further; the sexes come from the relation.
    if (!relation || !petData) return {};
    return RelationIconSpriteName(GetRealRelationIndex(*relation), relation->IsSameSex());
}

void InterMgr::ParseGet(const BaseDto& dto, bool allData) {
    DebugTool::Log("inter get {}", dto.Recd().Table(C::DATA).Count());
    if (const JsonTable table = dto.Recd().Table(C::DATA)) ParseAllData(table, allData);
    // Counting and stamping come after the parse because a full parse resets lastFreshTime. A
    // reply without a table leaves the records alone but still counts as a refresh.
    ++requestCount;
    record.lastFreshTime = BaseData::nowServerDateTime;
}

void InterMgr::ParseGetFromPingPong(const BaseDto& dto) {
    if (!dto.Recd().Table(C::DATA)) return;
    ParseGet(dto, false);
    // Raised after the merge, so listeners read the new values.
    PolledRelationsCame();
}

void InterMgr::ParseAllData(const JsonTable& table, bool clearData) {
    if (clearData) {
        // Pairs parsed after this are new objects: a holder of an earlier InterData keeps the old
        // one, which later replies no longer update. Pairs made on the client go as well, with the
        // value they gathered.
        record.Clear();
        record.lastFreshTime = {};
    }
    for (const auto& [key, value] : table.Entries()) {
        const int petId = std::atoi(key.c_str());
        if (!IsMyPet(petId)) continue;
        if (const auto pet = value.As<JsonTable>()) GetInterRecordOnePet(petId).Parse(pet);
    }
}

void InterMgr::ParseUpd(const JsonTable& json) {
    const JsonTable pet = json.Table(C::DATA);
    if (!pet) return;
    const int petId = pet.Int(C::PETS_ID);
    DebugTool::Log("inter update pet {} user {}", petId, pet.Int(C::USER_ID));
    // Checked before GetInterRecordOnePet, which would otherwise make a record for a dog that is
    // not the player's.
    if (!IsMyPet(petId) || !pet.Has(C::DATA_JSON))
        return DebugTool::Log("inter update of pet {}, which is not the player's", petId);
    GetInterRecordOnePet(petId).Parse(pet);
}

Ptr<InterData> InterMgr::ParseSingleInterData(const JsonTable& entry, int petId) {
    // In an entry, PETS_ID is the other dog; the player's dog comes from the enclosing table.
    const Ptr<InterData> data = GetInterData(petId, entry.Int(C::PETS_ID));
    data->Parse(entry);
    data->petId = petId;
    return data;
}

void InterMgr::Del(int petId, int tPetId) {
    if (InterRecordOnePet* pet = record.interDict.Find(petId)) pet->Del(tPetId);
}

bool InterMgr::HasPartner(const Ptr<InterData>& data) {
    if (!data) {
        DebugTool::LogError("HasPartner without a relation");
        return false;
    }
    const Ptr<PetData> mine = data->petData(), other = data->tPetData();
    // A dog whose record is unknown counts as having no partner.
    return (mine && mine->HasPartner()) || (other && other->HasPartner());
}

int InterMgr::GetMaxInterLevelBetweenVisit() const {
    const Ptr<UserData> visited = UserMgr::i().GetUserData(UserMgr::i().curVisitUserId());
    if (!visited) return 0;
    // Starting at 0 means that a pair at index 0 and no pair at all give the same result.
    int highest = 0;
    for (const auto& [petId, pet] : record.interDict)
        for (const auto& [otherId, data] : pet.All())
            if (IsMyPet(data->petId) && visited->ContainsMyPet(data->tPetId))
                highest = std::max(highest, GetRealRelationIndex(*data));
    return highest;
}

int InterMgr::CountRelations(int petId) {
    // Makes an empty record for a dog the cache lacks, which bears on InterRecord::IsInvalid.
    return int(GetInterRecordOnePet(petId).Values().size());
}

}  // namespace tamsel
