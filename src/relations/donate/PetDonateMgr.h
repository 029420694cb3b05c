// Donating a grown dog to a job, and the blessing runes that it brings: the five tables of jobs, runes and fees, and
// the ids of the runes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/BaseDto.h"
#include "common/Manager.h"
#include "game/tool/Money.h"

namespace tamsel {

class BagItem;
class PetData;

/// A stage of the runes; `addedPer` is the share that a rune of it adds to the chance of a litter (0.05 for 5%).
struct BlessingStage {
    int id = 0;
    std::string stageName;
    float addedPer = 0;
};

struct BlessingType {
    int id = 0;
    std::string colorName;
    std::string meaning;
};

/// The jobs that a breed may take up.
struct DonateJob {
    int id = 0;  ///< The breed.
    std::optional<std::vector<int>> jobs;
};

/// A job, and the runes that a donation to it gives, by rune id in the table's order.
struct DonateJobBlessing {
    int id = 0;
    std::string jobName;
    std::optional<OrderedMap<std::string, int>> blessingDic;
};

/// What compounding into a rune of the stage `id` costs.
struct BlessingCompoundFee {
    static constexpr int Gold = 0, Bones = 1;
    int id = 0;
    int feeType = 0;
    int feeNum = 0;
};

/// A rune's stage and type; either may be missing from the tables.
struct BlessingItem {
    std::optional<BlessingStage> blessingStage;
    std::optional<BlessingType> blessingType;
};

class PetDonateMgr : public Manager<PetDonateMgr> {
public:
    // Each replaces its table; an absent text leaves it as it is. A number that does not read ends the table there.
    static void SetBlessingStageXml(std::string_view xml);
    static void SetBlessingTypeXml(std::string_view xml);
    static void SetJobXml(std::string_view xml);
    static void SetBlessingCompoundFeeXml(std::string_view xml);
    static void SetJobBlessingXml(std::string_view xml);

    static std::optional<BlessingStage> GetBlessingStage(int id) { return Find(blessingStageDic, id); }
    static std::optional<BlessingType> GetBlessingType(int id) { return Find(blessingTypeDic, id); }
    static std::optional<DonateJob> GetDonateJob(int id) { return Find(donateJobDic, id); }
    static std::optional<DonateJobBlessing> GetJobBlessing(int id) { return Find(donateJobBlessingDic, id); }
    static std::optional<BlessingCompoundFee> GetBlessingCompoundFee(int id) { return Find(blessingCompoundFee, id); }
    static BlessingItem GetBlessingItem(int type, int stage) {
        return {GetBlessingStage(stage), GetBlessingType(type)};
    }
    /// The fee of compounding a rune into `madeId`: rows 2 to 6, where stages below 3 pay row 2.
    static std::optional<BlessingCompoundFee> FeeOfMaking(const std::string& madeId);
    /// What the player lacks to pay a compound's fee, if anything.
    static GameTool::Refusal CanPay(const BlessingCompoundFee& fee);

    /// Lower-case hexadecimal: type 10 at stage 2 is "2120200a".
    static std::string GetBlessingItemId(int type, int stage);
    /// The rune of the same type, one stage higher (not capped).
    static std::string GetUpperStageBlessingItemId(const std::string& itemId);

    // Requests. `shown` is the window's and hears the reply after the bag and the dogs have taken it in; it finds the
    // rune that came with `RuneOf`.

    /// Gives `pet` up to the job `jobId`. Its reply takes the dog out of the scene and the records and puts the runes
    /// that it brings in the bag, whether or not a window is still open. A refusal (`PetMgr::CanDonate`) sent nothing.
    GameTool::Refusal Donate(const Ptr<PetData>& pet, int jobId, ParamDtoDelegate shown = {});
    /// Compounds two runes of `rune`'s kind, which the server takes from one entry of the bag: the two runes and the
    /// fee are taken ahead, and its reply puts the rune made in the bag. A refusal, unless one entry holds two and
    /// the player can pay the fee, sent nothing.
    GameTool::Refusal Compound(const Ptr<BagItem>& rune, ParamDtoDelegate shown = {});
    /// The last rune that a donation's or a compound's reply put in the bag; null before, or for a refusal.
    static Ptr<BagItem> RuneOf(const BaseDto& reply);

    static inline std::map<int, BlessingStage> blessingStageDic;
    static inline std::map<int, BlessingType> blessingTypeDic;
    static inline std::map<int, DonateJob> donateJobDic;
    static inline std::map<int, DonateJobBlessing> donateJobBlessingDic;
    static inline std::map<int, BlessingCompoundFee> blessingCompoundFee;

private:
    template <class Record>
    static std::optional<Record> Find(const std::map<int, Record>& table, int id) {
        const auto found = table.find(id);
        return found == table.end() ? std::nullopt : std::optional(found->second);
    }
};

}  // namespace tamsel
