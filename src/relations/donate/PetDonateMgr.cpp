/*
 * Loads the five donation tables from XML and works out rune ids and compounding fees. Every
 * setter goes through Load, giving it the reader for its own kind of row, and fills a static map
 * that the Get methods copy from. A rune id packs stage and type into one hexadecimal number, so
 * the id methods need no table. The window and the compound request use FeeOfMaking and CanPay in
 * turn to price a compound.
 */
#include "relations/donate/PetDonateMgr.h"

#include <algorithm>

#include "client/BaseDto.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Xml.h"
#include "lang/LocalLang.h"
#include "world/items/ItemConstants.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int FirstBlessing = 0x21200000;
// Types live below this step, so one of 0x1000 or more would run into the stage's digits.
constexpr int StageStep = 0x1000;
constexpr int LowestFeeRow = 2;

/// A table's integer; a text that is not one stops the table.
struct BadNumber {
    std::string attribute, value;
};

int Number(const XmlRow& row, std::string_view attribute) {
    const std::string text = row.Text(attribute);
    // An empty attribute counts as 0, not as an error.
    if (text.empty()) return 0;
    const auto value = CommonUtils::TryParse<int>(text);
    if (!value) throw BadNumber{std::string(attribute), text};
    return *value;
}

/// Reads every row into `table` by its id, a later row replacing an earlier one.
template <class Record, class Read>
void Load(std::string_view xml, std::map<int, Record>& table, std::string_view name, Read read) {
    if (xml.empty()) return;
    // Cleared before reading, so a bad number leaves the rows read up to it and nothing of the old
    // table.
    table.clear();
    try {
        for (const XmlRow& row : XmlRows(xml)) {
            Record record = read(row);
            // Set here, so the readers need not fill in id; rows with an empty one all land on 0.
            record.id = Number(row, "id");
            table[record.id] = std::move(record);
        }
    } catch (const BadNumber& bad) {
        DebugTool::LogError("{}: {}=\"{}\" is not a number", name, bad.attribute, bad.value);
    }
}

std::optional<OrderedMap<std::string, int>> ReadBlessings(const XmlRow& row) {
    const std::vector<std::string> entries = CommonUtils::Split(row.Text("blessing"), ',');
    if (entries.empty()) return std::nullopt;
    OrderedMap<std::string, int> blessings;
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = CommonUtils::Split(entry, '_');
        // An entry is an id and a count, as in 2120200a_2. One with other than two parts is
        // skipped, whereas a count that does not parse stops the whole table.
        if (parts.size() != 2) continue;
        const auto count = CommonUtils::TryParse<int>(parts[1]);
        if (!count) throw BadNumber{"blessing", entry};
        blessings[parts[0]] = *count;
    }
    return blessings;
}

}  // namespace

void PetDonateMgr::SetBlessingStageXml(std::string_view xml) {
    Load(xml, blessingStageDic, "donate_blessing_stage", [](const XmlRow& row) {
        return BlessingStage{.stageName = row.Text("name"), .addedPer = Number(row, "added_percent") / 100.0f};
    });
}

void PetDonateMgr::SetBlessingTypeXml(std::string_view xml) {
    Load(xml, blessingTypeDic, "donate_blessing_type", [](const XmlRow& row) {
        return BlessingType{.colorName = row.Text("color"), .meaning = row.Text("meaning")};
    });
}

void PetDonateMgr::SetJobXml(std::string_view xml) {
    Load(xml, donateJobDic, "donate_job", [](const XmlRow& row) {
        DonateJob job;
        const std::vector<std::string> ids = CommonUtils::Split(row.Text("donate_job"), ',');
        if (ids.empty()) return job;
        // jobs stays unset for an empty list, which the window's FillJobs tests for.
        job.jobs.emplace();
        for (const std::string& id : ids) {
            const auto value = CommonUtils::TryParse<int>(id);
            if (!value) throw BadNumber{"donate_job", id};
            job.jobs->push_back(*value);
        }
        return job;
    });
}

void PetDonateMgr::SetBlessingCompoundFeeXml(std::string_view xml) {
    Load(xml, blessingCompoundFee, "donate_fee", [](const XmlRow& row) {
        return BlessingCompoundFee{.feeType = Number(row, "feeType"), .feeNum = Number(row, "num")};
    });
}

void PetDonateMgr::SetJobBlessingXml(std::string_view xml) {
    Load(xml, donateJobBlessingDic, "donate_job_blessing", [](const XmlRow& row) {
        return DonateJobBlessing{.jobName = row.Text("name"), .blessingDic = ReadBlessings(row)};
    });
}

std::optional<BlessingCompoundFee> PetDonateMgr::FeeOfMaking(const std::string& madeId) {
    // Clamped at both ends: stage 1 pays row 2, stage 4 pays row 4, and a stage above the top pays
    // the top row. A row absent from the table still gives nothing.
    const int stage = std::min(ItemConstants::GetBlessingStageById(CommonUtils::ParseInt16(madeId)),
                               ItemConstants::BLESSING_MAX_STAGE);
    return GetBlessingCompoundFee(std::max(stage, LowestFeeRow));
}

GameTool::Refusal PetDonateMgr::CanPay(const BlessingCompoundFee& fee) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const MoneyData* money = me ? me->moneyData.get() : nullptr;
    // A player without money data counts as too poor. A fee type that is neither bones nor gold
    // passes, so callers test the type themselves.
    if (fee.feeType == BlessingCompoundFee::Bones && (!money || money->TotalBone() < fee.feeNum))
        return std::string(LocalLang::POOR_BONE());
    if (fee.feeType == BlessingCompoundFee::Gold && (!money || money->Gold() < fee.feeNum))
        return std::string(LocalLang::POOR_GOLD());
    return std::nullopt;
}

std::string PetDonateMgr::GetBlessingItemId(int type, int stage) {
    return CommonUtils::Int162String(FirstBlessing + stage * StageStep + type);
}

std::string PetDonateMgr::GetUpperStageBlessingItemId(const std::string& itemId) {
    // 2120200a is type 10 at stage 2, so it gives 2120300a.
    const int id = CommonUtils::ParseInt16(itemId);
    return GetBlessingItemId(ItemConstants::GetBlessingTypeById(id), ItemConstants::GetBlessingStageById(id) + 1);
}

}  // namespace tamsel
