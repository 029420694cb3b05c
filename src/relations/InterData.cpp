/*
 * Fills the relation records from the server's JSON and answers simple questions about them. A
 * dog's table goes through InterRecordOnePet::Parse, which hands its entries to InterMgr; that
 * finds or makes the pair's InterData and calls Parse on it, so a known record is updated in
 * place. Time stamps are judged against BaseData::nowServerDateTime, so a day's count depends on
 * the server's clock at the moment of parsing.
 */
#include "relations/InterData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/JSONObject.h"
#include "relations/InterMgr.h"
#include "relations/RelationsFacts.h"
#include "world/Facts.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {
namespace {

using C = InterConst;

/// What an empty time stamp stands for: long enough ago to count for nothing.
DateTime LongAgo() {
    return BaseData::nowServerDateTime.AddHours(-4);
}

bool IsSameServerDay(DateTime time) {
    const DateTime now = BaseData::nowServerDateTime;
    return time.DayOfYear() == now.DayOfYear() && time.Year() == now.Year();
}

}  // namespace

void InterData::Parse(const JsonTable& entry) {
    // When the entry yields no pet record, the earlier otherPet and tPetId stay as they were.
    if (const Ptr<PetData> pet = PetDataMgr::i().ParsePetData(entry, false)) {
        otherPet = pet;
        tPetId = pet->m_nPetId;
    }
    tNickName = entry.Base64Text(C::NICK_NAME);
    tUserId = entry.Int(C::USER_ID);
    val = entry.Int(C::VAL);
    xoCnt = entry.Int(C::XO_CNT);
    baby = entry.Int(C::BABY);
    state = entry.Int(C::STATE);
    babyRate = entry.Int(C::BABY_RATE);
    giftId = entry.Int(C::GIFT_ID);
    // An empty stamp is the server's time long ago, not the device's: the two clocks need not agree.
    if (const std::string time = entry.Text(C::XO_TIME); time.empty()) {
        xoTime = LongAgo();
    } else {
        xoTime = CommonUtils::DateParse(time);
        // The count belongs to the day of the last stamp: a count of 3 stamped yesterday becomes 0
        // today.
        if (!IsSameServerDay(xoTime)) xoCnt = 0;
    }
    const std::string requested = entry.Text(C::BABY_REQ_TIME);
    reqBabyTime = requested.empty() ? LongAgo() : CommonUtils::DateParse(requested);
    // An entry without the key marks the pair as known to the server, which also ends the "false"
    // that GetInterData gave a pair made here.
    fromLocal = entry.Has(C::INTER_STATE) ? entry.Text(C::INTER_STATE) : "true";
}

std::string InterData::ToString() const {
    return fmt::format("InterData petId={} tPetId={} val={} state={} baby={}", petId, tPetId, val, state, baby);
}

Ptr<PetData> InterData::tPetData() const {
    // Refreshes the mutable otherPet, so the last record seen is still returned if the pet table
    // no longer holds the dog.
    if (const Ptr<PetData> known = PetDataMgr::i().GetPetData(tPetId)) otherPet = known;
    return otherPet;
}

Ptr<PetData> InterData::petData() const {
    return PetDataMgr::i().GetPetData(petId);
}

bool InterData::IsSameSex() const {
    const Ptr<PetData> mine = petData(), other = tPetData();
    return !mine || !other || mine->m_Gender() == other->m_Gender();
}

void InterRecordOnePet::Parse(const JsonTable& table) {
    petId = table.Int(C::PETS_ID);
    userId = table.Int(C::USER_ID);
    const JsonTable entries = table.Table(C::DATA_JSON);
    if (!entries) return;
    int friends = 0, intimate = 0, loving = 0;
    for (const auto& [key, value] : entries.Entries()) {
        const auto entry = value.As<JsonTable>();
        if (!entry) continue;
        // The manager files the entry under petId, so the table's id must be the one this record
        // is kept under.
        const Ptr<InterData> data = InterMgr::i().ParseSingleInterData(entry, petId);
        const int index = InterMgr::GetRealRelationIndex(*data);
        // One pair can add to several of the counts, and relations that this table does not name
        // are not counted.
        friends += index > C::INTER_INDEX_NONE;
        intimate += index > C::INTER_INDEX_GOOD_FRD;
        loving += index > C::INTER_INDEX_INTIMATE;
        // The task goes by the value alone, so it is added even where GetRealRelationIndex lowers
        // the pair for its state.
        if (InterMgr::GetRelationIndexByVal(data->val) == C::INTER_INDEX_LOVING && data->state <= C::STATE_LOVER)
            TaskMgr::i().AddTriggerTaskToCurrent(ETaskActionType::E_SAY_LOVE, 2);
    }
    Facts::Tell(RelationsRead{friends, intimate, loving});
}

std::vector<Ptr<InterData>> InterRecordOnePet::Values() const {
    std::vector<Ptr<InterData>> related;
    // Leaves out just the plain index; levels below it are listed too, although Parse does not
    // count them as friends.
    for (const auto& [otherId, data] : interDataByPetId)
        if (InterMgr::GetRealRelationIndex(*data) != C::INTER_INDEX_NONE) related.push_back(data);
    return related;
}

bool InterRecord::IsInvalid() const {
    constexpr int RefreshesBeforeEmptyCounts = 11;
    // An empty cache is asked for again until requestCount reaches 11, after which empty is taken
    // as the answer. It is the dogs' records that count here, so one made by GetInterRecordOnePet
    // already makes interDict not empty.
    return lastFreshTime.IsLeast() || (interDict.empty() && InterMgr::i().requestCount < RefreshesBeforeEmptyCounts);
}

std::string InterXmlData::ToString() const {
    return fmt::format("InterXmlData type={} id={} vals={} cmd={} lvl={} power={}", type, id, fmt::join(vals, ","), cmd,
                       lvl, power);
}

}  // namespace tamsel
