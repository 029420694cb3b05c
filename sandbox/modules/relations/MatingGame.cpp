// "inter" 13, 14 and 17: the mating game's pills, its success, which may bring a pregnancy, and its failure. Five
// matings a day, 45 minutes apart, each for the power of the table's mating row; the runes put in are used up.
#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/relations/Inter.h"

namespace sandbox {
namespace {

using namespace inter;

constexpr int AcceptedMine = 6, AcceptedTheirs = 7, CarryingMine = 8, CarryingTheirs = 9;
constexpr int Carrying = 4320, NotPregnant = 100000;
constexpr int MatingsADay = 5, PillBones = 5, PillRate = 5, TopRate = 100;
constexpr Time MatingRest = 45 * Minute;
constexpr int MatingType = 2, MatingId = 3;
constexpr int VipAddRate[] = {0, 0, 0, 5, 10, 15, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};

int VipBonus(User user) {
    const int vip = SuperVipLevel(user);
    return vip >= 0 && vip < static_cast<int>(std::size(VipAddRate)) ? VipAddRate[vip] : 0;
}

/// The pair of the request, from the caller's dog; it must have agreed to puppies.
Pair AgreedPair(Request& r) {
    Pair pair(r, OwnPet(r.Me(), r.Int("pets_id")).id, r.Int("t_pets_id"));
    Require(pair.Exists() && !pair.SameSex(), StateError);
    Require(pair.BabyState() == AcceptedMine || pair.BabyState() == AcceptedTheirs, BabyError);
    return pair;
}

void AddRate(Request& r) {
    Pair pair = AgreedPair(r);
    Require(Int(pair.Doc(), "baby_rate") < TopRate, BabyError);
    r.Me().PayBones(PillBones);
    pair.Doc()["baby_rate"] = std::min(TopRate, Int(pair.Doc(), "baby_rate") + PillRate);
    r.reply["baby_rate"] = Int(pair.Doc(), "baby_rate") + VipBonus(r.Me());
    r.reply["inter_data"] = PetTable(r, pair.petId);
}

/// Takes one of each rune sent ("item_id" and "idx", two joined by "_") and returns the shares of their stages.
int UseRunes(Request& r) {
    const std::vector<std::string> ids = Split(r.TextOr("item_id"), '_'), idxs = Split(r.TextOr("idx"), '_');
    int percent = 0;
    for (size_t n = 0; n < ids.size() && n < idxs.size(); ++n) {
        if (ids[n].empty()) continue;
        Require(KindOf(ids[n]) == ItemKind::Blessing && ParseLong(idxs[n]));
        Take(HeldEntry(r.Me(), ids[n], *ParseLong(idxs[n])), 1);
        const int stage = static_cast<int>((*ParseLong(ids[n], 16) >> 12) & 0xff);
        percent += r.Table("xml/lan/cn/donate_blessing_stage").Get("id", stage).Int("added_percent");
    }
    return percent;
}

/// Counts the mating, after the day's limit and the rest, and charges its power.
void CountMating(Request& r, Pair& pair) {
    Json& doc = pair.Doc();
    if (Text(doc, "xxoo_day") != r.Date().substr(0, 10)) doc["xxoo_cnt"] = 0;
    Require(Int(doc, "xxoo_cnt") < MatingsADay, NoCountLeft);
    Require(ParseDate(Text(doc, "xxoo_time")) + MatingRest <= r.Now(), NeedsRest);
    for (const Row& row : r.Table("xml/cfg_inter"))
        if (row.Int("type") == MatingType && row.Int("id") == MatingId) r.Me().SpendPower(row.Int("power"));
    doc.update({{"xxoo_time", r.Date()}, {"xxoo_day", r.Date().substr(0, 10)}});
    Add(doc, "xxoo_cnt", 1);
}

void UseSpecialItem(Request& r) {
    for (const auto& [id, idx] :
         {std::pair{"particle_item_id", "particle_item_idx"}, {"sign_item_id", "sign_item_idx"}})
        if (r.Has(id)) Take(HeldEntry(r.Me(), r.Text(id), r.Long(idx)), 1);
}

void Mate(Request& r, bool wonTheGame) {
    Pair pair = AgreedPair(r);
    CountMating(r, pair);
    const int runes = UseRunes(r);
    const Pet mine(r, pair.petId), other(r, pair.otherId);
    const Pet& mother = Int(mine.Data(), "pets_sex") == Female ? mine : other;
    const Pet& father = mother.id == mine.id ? other : mine;
    Require(Int(mother.Inner(), "baby_time", NotPregnant) > Carrying, HavingBaby);
    const int gain = wonTheGame ? r.Int("baby_rate", -100, 100) : 0;
    const int chance = Int(pair.Doc(), "baby_rate") + gain + runes + VipBonus(r.Me());
    pair.Doc()["baby_rate"] = 0;  // the pills bought are spent
    r.reply["inter_data"] = PetTable(r, pair.petId);
    if (!wonTheGame) return;
    // A miss is no refusal: the mating counts and the runes are gone.
    if (r.Random(0, 99) >= chance) return void(r.reply["ret_type"] = RateMissed);
    UseSpecialItem(r);
    mother.Inner()["baby_time"] = Carrying;
    mother.Inner()["conceived"] = r.Date();
    mother.Inner().update({{"par_pet_id", father.id}, {"par_pet_name", Text(father.Data(), "pets_name")}});
    father.Inner().update({{"par_pet_id", mother.id}, {"par_pet_name", Text(mother.Data(), "pets_name")}});
    pair.SetBabyState(pair.BabyState() == AcceptedMine ? CarryingMine : CarryingTheirs);
    Touch(other.Owner());
    r.reply["inter_data"] = PetTable(r, pair.petId);
    r.reply["pets_data"] = mother.Record();
}

}  // namespace

void AddMatingGame(Registry& add) {
    add.Command("inter", 13, AddRate);
    add.Command("inter", 14, [](Request& r) { Mate(r, true); });
    add.Command("inter", 17, [](Request& r) { Mate(r, false); });
}

}  // namespace sandbox
