// "inter" 10 to 12, 18 to 20: lovers' owners ask one another for puppies, residents agree a minute later, and a VIP
// mates all his ready pairs at once.
#include "sandbox/Module.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/relations/Inter.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

using namespace inter;

constexpr int AskedMineFirst = 2, AskedTheirsFirst = 3, TheyAskMineFirst = 4, TheyAskTheirsFirst = 5;
constexpr int AcceptedMine = 6, AcceptedTheirs = 7, CarryingMine = 8, CarryingTheirs = 9;
constexpr int NotPregnant = 100000, Carrying = 4320;
constexpr int MatingsADay = 5;
constexpr char PuppiesAsked[] = "10010";
constexpr int NeedsVip = 13;  // a ret_type of its own
constexpr Time MatingRest = 45 * Minute, ResidentThinks = Minute, AskedAgainAfter = 2 * 60 * Minute;
constexpr int LowestRate = 10, RateStep = 10, BonesAStep = 25, BonesOutsideChina = 15;
constexpr int VipAddRate[] = {0, 0, 0, 5, 10, 15, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};

const Pet* FemaleOf(const Pet& one, const Pet& two) {
    return Int(one.Data(), "pets_sex") == Female ? &one : Int(two.Data(), "pets_sex") == Female ? &two : nullptr;
}

bool IsPregnant(const Pet& pet) {
    return Int(pet.Inner(), "baby_time", NotPregnant) <= Carrying;
}

/// The caller's pairs, each seen from the caller's dog.
std::vector<Pair> PairsOfUser(World& world, User user) {
    std::vector<Pair> pairs;
    for (const Pet& pet : PetsOf(user))
        for (const auto& [other, filed] : world.Doc("inter_of", pet.id).items())
            if (world.FindDoc("pet", std::stoi(other))) pairs.emplace_back(world, pet.id, std::stoi(other));
    return pairs;
}

/// The other owner's game asks whether to agree: who asks, both dogs, the baby state as the other owner sees it (the
/// asker's "mine first" is "theirs first" there), and the two dogs again by id, the asker's first.
void TellAsked(Request& r, const Pet& mine, const Pet& theirs, int baby) {
    const auto name = [](const Pet& pet) { return FromBase64(Text(pet.Data(), "pets_name")).value_or(""); };
    const int seen = baby == AskedMineFirst ? TheyAskTheirsFirst : TheyAskMineFirst;
    SendMessage(theirs.Owner(), r.Me(), PuppiesAsked, Dealt,
                {r.Me().NickName(), name(mine), name(theirs), std::to_string(seen), std::to_string(mine.id),
                 std::to_string(theirs.id)});
}

void Ask(Request& r, Pair& pair, int baby) {
    Require(pair.State() == Lovers && !pair.SameSex(), StateError);
    // Asked again once the other owner has let it wait two hours, or in place of what the other owner asked for.
    const int before = pair.BabyState();
    const bool waiting = before == AskedMineFirst || before == AskedTheirsFirst;
    Require(before < AcceptedMine, BabyError);
    Require(!waiting || ParseDate(Text(pair.Doc(), "baby_req_time")) + AskedAgainAfter <= r.Now(), BabyError);
    pair.SetBabyState(baby);
    pair.Doc()["baby_req_time"] = r.Date();
    const Pet mine(r, pair.petId), theirs(r, pair.otherId);
    Touch(theirs.Owner());
    if (!theirs.Owner().IsResident()) TellAsked(r, mine, theirs, baby);
}

void AskForPuppies(Request& r) {
    Pair pair(r, OwnPet(r.Me(), r.Int("pets_id")).id, r.Int("t_pets_id"));
    Ask(r, pair, r.Int("baby", AskedMineFirst, AskedTheirsFirst));
    r.reply["inter_data"] = PetTable(r, pair.petId);
}

/// The other side's answer: agreeing keeps who chooses first.
void Answer(Request& r, bool agree) {
    Pair pair(r, OwnPet(r.Me(), r.Int("pets_id")).id, r.Int("t_pets_id"));
    const int asked = pair.BabyState();
    Require(asked == TheyAskMineFirst || asked == TheyAskTheirsFirst, BabyError);
    pair.SetBabyState(!agree ? BabyNone : asked == TheyAskMineFirst ? AcceptedMine : AcceptedTheirs);
    Touch(Pet(r, pair.otherId).Owner());
    r.reply["inter_data"] = PetTable(r, pair.petId);
}

/// A pair may mate when it has agreed to puppies, neither dog carries and it has rested and not mated five times today.
bool MayMate(Request& r, Pair& pair) {
    const int baby = pair.BabyState();
    if (baby != AcceptedMine && baby != AcceptedTheirs) return false;
    const Pet one(r, pair.petId), two(r, pair.otherId);
    if (IsPregnant(one) || IsPregnant(two) || !FemaleOf(one, two)) return false;
    if (Int(pair.Doc(), "xxoo_cnt") >= MatingsADay && Text(pair.Doc(), "xxoo_day") == r.Date().substr(0, 10))
        return false;
    return ParseDate(Text(pair.Doc(), "xxoo_time")) + MatingRest <= r.Now();
}

std::vector<Pair> ReadyPairs(Request& r) {
    std::vector<Pair> ready;
    for (Pair& pair : PairsOfUser(r, r.Me()))
        if (MayMate(r, pair)) ready.push_back(pair);
    return ready;
}

int BonesAPair(Request& r, int rate) {
    const int vip = SuperVipLevel(r.Me());
    const int bonus = vip >= 0 && vip < 21 ? VipAddRate[vip] : 0;
    const int excess = std::max(0, rate - LowestRate - bonus);
    return excess / RateStep * BonesAStep + (r.Worded("en", "zh") == "zh" ? 0 : BonesOutsideChina);
}

void Conceive(Request& r, Pair& pair) {
    const Pet one(r, pair.petId), two(r, pair.otherId);
    const Pet& mother = *FemaleOf(one, two);
    const Pet& father = mother.id == one.id ? two : one;
    mother.Inner()["baby_time"] = Carrying;
    mother.Inner()["conceived"] = r.Date();
    mother.Inner().update({{"par_pet_id", father.id}, {"par_pet_name", Text(father.Data(), "pets_name")}});
    father.Inner().update({{"par_pet_id", mother.id}, {"par_pet_name", Text(mother.Data(), "pets_name")}});
    pair.SetBabyState(pair.BabyState() == AcceptedMine ? CarryingMine : CarryingTheirs);
}

void MateAll(Request& r) {
    Require(VipLevel(r.Me()) >= 4, NeedsVip);
    const int rate = r.Int("baby_rate", LowestRate, 100);
    std::vector<Pair> ready = ReadyPairs(r);
    r.Me().PayBones(static_cast<int>(ready.size()) * BonesAPair(r, rate));
    Json& conceived = r.reply["pets_data"] = Json::object();
    Json& missed = r.reply["faildogarr"] = Json::array();
    for (Pair& pair : ready) {
        pair.Doc().update({{"xxoo_time", r.Date()}, {"xxoo_day", r.Date().substr(0, 10)}});
        Add(pair.Doc(), "xxoo_cnt", 1);
        const Pet mine(r, pair.petId), other(r, pair.otherId);
        // A mother who conceived with an earlier pair of this round carries already.
        if (!IsPregnant(*FemaleOf(mine, other)) && r.Random(0, 99) < rate) {
            Conceive(r, pair);
            const Pet one(r, pair.petId), two(r, pair.otherId);
            const Pet& mother = *FemaleOf(one, two);
            conceived[std::to_string(mother.id)] = mother.Record();
        } else {
            missed.push_back({{"pets_name", Text(other.Data(), "pets_name")}});
        }
        Touch(Pet(r, pair.otherId).Owner());
    }
    r.reply["babycnt"] = ReadyPairs(r).size();
}

void AskAllLovers(Request& r) {
    int asked = 0;
    for (Pair& pair : PairsOfUser(r, r.Me())) {
        if (pair.State() != Lovers || pair.SameSex() || pair.BabyState() != BabyNone) continue;
        Ask(r, pair, AskedMineFirst);
        ++asked;
    }
    r.reply["inter_data"] = asked;
}

}  // namespace

namespace inter {

void AgreeToPuppies(World& world, User user) {
    for (Pair& pair : PairsOfUser(world, user)) {
        const int baby = pair.BabyState();
        if (baby != AskedMineFirst && baby != AskedTheirsFirst) continue;
        if (!Pet(world, pair.otherId).Owner().IsResident()) continue;
        if (ParseDate(Text(pair.Doc(), "baby_req_time")) + ResidentThinks > world.Now()) continue;
        pair.SetBabyState(baby == AskedMineFirst ? AcceptedMine : AcceptedTheirs);
        Touch(user);
    }
}

}  // namespace inter

void AddBabyRequests(Registry& add) {
    add.Command("inter", 10, AskForPuppies);
    add.Command("inter", 11, [](Request& r) { Answer(r, true); });
    add.Command("inter", 12, [](Request& r) { Answer(r, false); });
    add.Command("inter", 18, MateAll);
    add.Command("inter", 19, [](Request& r) { r.reply["inter_data"] = ReadyPairs(r).size(); });
    add.Command("inter", 20, AskAllLovers);
}

}  // namespace sandbox
