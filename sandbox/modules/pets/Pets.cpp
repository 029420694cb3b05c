// The dogs' records, and what time does to them.
#include "sandbox/modules/pets/Pets.h"

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"

namespace sandbox {
namespace {

constexpr int FullHealth = 100, SickHealth = 50;
constexpr int TopLevel = 100;
/// Food, water and cleanliness fall by one in this time, as they do in the client, and the mood half as fast.
constexpr Time DecayStep = 2 * Minute;
/// A dog falls ill when it has been without food or water for this long.
constexpr Time Endurance = 2 * Day;
// Each need is a bit of its own, so callers can join several with | and Raise picks them out of
// this list.
constexpr std::array Needs = {Food, Water, Cleanliness, Mood};

/// The key of a need in a record, and that of its maximum in the growth table.
std::pair<const char*, const char*> KeysOf(Need need) {
    // Takes a single need; a combination of several would end up as cleanliness.
    if (need == Food) return {"eat", "eatM"};
    if (need == Water) return {"drink", "drinkM"};
    return need == Mood ? std::pair{"emotion", "emotionM"} : std::pair{"clean", "cleanM"};
}

// Takes the last row whose "lv" is not above the level, so the rows must be in rising order. With
// rows for 1, 10 and 20, level 15 uses the one for 10. A level below the first row gets the first
// row.
const Row& GrowthAt(World& world, int level) {
    const Row& table = world.Table("xml/cfg_petgrow");
    const Row* reached = &table.Rows().at(0);
    for (const Row& stage : table)
        if (stage.Int("lv") <= level) reached = &stage;
    return *reached;
}

/// What the server knows of a dog and never sends.
Json& Notes(Pet pet) {
    return pet.world.Doc("pet_notes", pet.id);
}

void NewCode(Pet pet) {
    // The last four digits are random and the rest is the id, so two dogs never share a code: dog
    // 12 with a 7 gets "120007".
    pet.Inner()["send_code"] = fmt::format("{}{:04}", pet.id, pet.world.Random(0, 9999));
}

void MakeMain(Pet pet) {
    // The owner's data holds a copy of the breed, which is why SetBreed comes here again for a
    // main dog.
    pet.Owner().Data().update({{"main_pets_id", pet.id}, {"main_pets_type", Int(pet.Data(), "type")}});
}

/// Until when the care robot of the house that it is in feeds it.
Time FedUntil(Pet pet) {
    // A dog that is lent out eats in the keeper's house, so the keeper's robot counts and not the
    // owner's.
    const User keeper = pet.FosterId() ? pet.world.GetUser(pet.FosterId()) : pet.Owner();
    const Json robot = keeper.Extras().value("feed_robot", Json::object());
    return Int(robot, "type") & 1 ? ParseDate(Text(robot, "expire")) : 0;
}

void Decay(Pet pet) {
    const Time now = pet.world.Now();
    Json& notes = Notes(pet);
    const bool isLookedAfter = pet.IsStored() || pet.Place() == Market || Int(pet.Data(), "type") == 0;
    // Time up to the robot's expiry is left out: last counted at 10:00, fed until 11:00 and seen
    // at 12:00 makes 30 steps. The inner min keeps the lower bound from passing `now`, which clamp
    // requires.
    const Time since = isLookedAfter ? now : std::clamp(FedUntil(pet), std::min(Long(notes, "decayed"), now), now);
    const int steps = static_cast<int>((now - since) / DecayStep);
    // The unused part of a step is carried over: after 5 minutes 2 steps count and 1 minute
    // remains. Otherwise a dog looked at every minute would never get hungry.
    notes["decayed"] = since + steps * DecayStep;

    // Must be read before the needs are lowered. The scarcer of food and water lasts `reserve`
    // steps, and only those beyond it are hungry ones: food 10, water 30 and 25 steps make 15. Any
    // reserve starts the count anew.
    const int reserve = std::min(pet.Value(Food), pet.Value(Water));
    const int starved = (reserve > 0 ? 0 : Int(notes, "starved")) + std::max(steps - reserve, 0);
    notes["starved"] = starved;
    pet.Raise(Food | Water | Cleanliness, -steps);
    // The odd step is kept for the next time: 3 steps cost one mood and leave 1, and a single
    // further step costs the next.
    const int moodSteps = Int(notes, "odd_step") + steps;
    notes["odd_step"] = moodSteps % 2;
    pet.Raise(Mood, -moodSteps / 2);
    // Two days are 1440 steps of two minutes.
    if (starved * DecayStep >= Endurance) pet.FallIll();
}

/// The residents' dogs start every day the same, and every third of them is in want of a visitor.
void WakeAtResidents(Pet pet) {
    Json& notes = Notes(pet);
    // Time never adds up while the dog is in a resident's house, so its needs do not decay there.
    notes["decayed"] = pet.world.Now();
    if (Int(notes, "day") == pet.world.Today()) return;
    notes["day"] = pet.world.Today();
    pet.Fill();
    if (pet.id % 3 == 0) pet.Set(Mood, 10);
}

}  // namespace

// Even looking at a dog can change its record, since whatever has fallen due is applied first.
// Nothing that CatchUp calls may build a Pet for the same dog, or the constructor could call
// itself without end.
Pet::Pet(World& world, int id) : world(world), id(id) {
    CatchUp();
}

void Pet::CatchUp() const {
    // The stay ends first, because the house decides how the dog is fed below. Healing comes
    // before decay, as Cure clears the hunger count on which Decay builds.
    if (FosterId() && ParseDate(Text(Inner(), "adopt_end_time")) <= world.Now()) EndFostering();
    if (const Time slept = ParseDate(Text(Inner(), "sick_sleep_time")); slept && slept + HealingSleep <= world.Now())
        Cure();
    Owner().IsResident() && !FosterId() ? WakeAtResidents(*this) : Decay(*this);
    // A pregnancy counts down by the minutes of the server's clock.
    if (const Time conceived = ParseDate(Text(Inner(), "conceived")))
        Inner()["baby_time"] = std::max(0, PregnancyMinutes - static_cast<int>((world.Now() - conceived) / Minute));
}

Json& Pet::Data() const {
    return world.GetDoc("pet", id);
}

Json Pet::Record() const {
    Json record = Data();
    // Ask finds a dog by this code, so only its owner gets to see it. The erasure touches the
    // copy, not the stored record.
    if (world.CallerId() != Owner().id) record["pets_data_json"].erase("send_code");
    record["pets_data_json"]["clothes"] = WornClothes(Owner(), id);
    return record;
}

User Pet::Owner() const {
    return world.GetUser(Int(Data(), "user_id"));
}
bool Pet::IsMain() const {
    return Int(Owner().Data(), "main_pets_id") == id;
}
bool Pet::IsSick() const {
    return Int(Inner(), "health") < FullHealth;
}

int Pet::Value(Need need) const {
    return Int(Inner(), KeysOf(need).first);
}
int Pet::Max(Need need) const {
    return GrowthAt(world, Level()).Int(KeysOf(need).second);
}
void Pet::Set(Need need, int value) const {
    Inner()[KeysOf(need).first] = std::clamp(value, 0, Max(need));
}

void Pet::Raise(int needs, int amount) const {
    // Capping the amount at the maximum keeps the sum from overflowing when Fill passes the
    // largest int. Negative amounts pass unchanged, and Set stops them at 0.
    for (const Need need : Needs)
        if (needs & need) Set(need, Value(need) + std::min(amount, Max(need)));
}

void Pet::Fill(int needs) const {
    Raise(needs, std::numeric_limits<int>::max());
}

bool Pet::IsContent() const {
    // Each need must be at four fifths or more, compared in whole numbers: of 50, 40 is enough and
    // 39 is not.
    return std::ranges::all_of(Needs, [this](Need need) { return Value(need) * 5 >= Max(need) * 4; });
}

void Pet::FallIll() const {
    // A dog that is already ill keeps its "sick_sleep_time", so continued hunger does not
    // interrupt the healing.
    if (IsSick()) return;
    Inner().update({{"health", SickHealth}, {"sick_sleep_time", ""}});
    Data()["pre_health"] = SickHealth;
}

void Pet::FallAsleep() const {
    // The start of a sleep under way is kept, so calling this again does not prolong it.
    if (IsSick() && Text(Inner(), "sick_sleep_time").empty()) Inner()["sick_sleep_time"] = world.Date();
}

void Pet::Cure() const {
    // "pre_health" is left at its old value, by which the client can tell the recovery until
    // SendCared brings it up to date.
    Inner().update({{"health", FullHealth}, {"sick_sleep_time", ""}});
    // Without this, a dog with empty bowls would fall ill again at the next Decay.
    Notes(*this)["starved"] = 0;
}

void Pet::AddExp(int amount) const {
    // The level follows from the total experience and stops at 100, while the experience goes on
    // adding up. A negative amount counts as 0.
    Data()["level"] = std::min(LevelOfExp(Add(Data(), "exp", std::max(amount, 0))), TopLevel);
    if (Int(Inner(), "b_grow")) Inner()["fbx_scale"] = GrowthAt(world, Level()).Int("stage");
}

void Pet::SetGrowing(bool growing) const {
    Inner()["b_grow"] = growing ? 1 : 0;
    // Adding nothing refreshes the size, so a dog allowed to grow again catches up at once;
    // otherwise it keeps the size it has.
    AddExp(0);
}

void Pet::SetBreed(int breed) const {
    const Row& row = world.Table("xml/cfg_pettype").Get("petid", breed);
    Require(row.Int("use") == 1, NoRecord);
    Data()["type"] = breed;
    Skin().update({{"base", row.Text("skin")}, {"eyeball", row.Text("eyeball")}});
    if (IsMain()) MakeMain(*this);
}

void Pet::EndFostering() const {
    // Comes before the fields are blanked, while FosterId still names the keeper.
    if (FosterId()) world.GetUser(FosterId()).Doc("guest_pets").erase(std::to_string(id));
    Inner().update({{"adopt_user_id", 0}, {"adopt_user_name", ""}, {"adopt_end_time", ""}});
}

// Takes the dog out of its owner's house but leaves "user_id" as it is; GiveTo and Remove finish
// the job.
void Pet::Leave() const {
    const User owner = Owner();
    EndFostering();
    Undress(owner, id);
    owner.Doc("own_pets").erase(std::to_string(id));
    // The dog is off the list by now, so the new main dog is another one. If none is left, the
    // owner's main dog id stays unchanged.
    if (const std::vector<Pet> rest = PetsOf(owner); IsMain() && !rest.empty()) MakeMain(rest.front());
}

void Pet::GiveTo(User owner) const {
    // Has to run while the record still names the old owner.
    Leave();
    Data().update({{"user_id", owner.id}, {"store", FirstFloor}});
    Inner()["pre_transfer_time"] = world.Date();
    owner.Doc("own_pets")[std::to_string(id)] = true;
    world.Doc("pet_asked", id).clear();
    // The code that the old owner knew no longer finds the dog.
    NewCode(*this);
}

void Pet::Remove() const {
    Leave();
    world.Doc("pet_asked", id).clear();
    Notes(*this).clear();
    // Last, since Leave still reads the record. The Pet must not be used afterwards.
    Data().clear();
}

Pet OwnPet(User owner, int petId) {
    const Pet pet(owner.world, petId);
    Require(pet.Owner().id == owner.id, NoRecord);
    return pet;
}

static std::vector<Pet> Listed(User user, const std::string& list) {
    const Json ids = user.Doc(list);  // a copy, since a guest whose stay is over leaves the list
    std::vector<Pet> pets;
    for (const auto& entry : ids.items()) pets.emplace_back(user.world, std::stoi(entry.key()));
    return pets;
}

std::vector<Pet> PetsOf(User owner) {
    return Listed(owner, "own_pets");
}

Pet AddPet(User owner, int breed, const std::string& name, int sex) {
    World& world = owner.world;
    const int id = world.NextId("pet");
    Json& record = world.Doc("pet", id) = {{"pets_id", id},
                                           {"user_id", owner.id},
                                           {"type", 0},
                                           {"pets_sex", sex},
                                           {"pets_name", ToBase64(name)},
                                           {"birthday", world.Date()},
                                           {"exp", 0},
                                           {"level", 1},
                                           {"pre_health", FullHealth},
                                           {"store", FirstFloor}};
    record["pets_data_json"] = {{"health", FullHealth}, {"generation", 1}, {"fbx_scale", 1},
                                {"b_grow", 1},          {"chunzhong", 1},  {"skin", Json::object()}};
    world.Doc("pet_notes", id)["decayed"] = world.Now();
    owner.Doc("own_pets")[std::to_string(id)] = true;

    // The constructor reads the record, so it has to be complete before this.
    const Pet pet(world, id);
    NewCode(pet);
    // It arrives with an appetite, so that there is something to do for it.
    for (const Need need : Needs) pet.Set(need, pet.Max(need) / 2);
    if (Int(owner.Data(), "main_pets_id") == 0) MakeMain(pet);
    // Breed 0 leaves a dog whose breed is still to be chosen; Decay spares it until then.
    if (breed != 0) pet.SetBreed(breed);
    return pet;
}

Json PetRecords(const std::vector<Pet>& pets) {
    Json records = Json::object();
    for (const Pet& pet : pets) records[std::to_string(pet.id)] = pet.Record();
    return records;
}

Json PetsData(User user) {
    Json records = PetRecords(PetsOf(user));
    for (const Pet& guest : Listed(user, "guest_pets"))
        if (guest.FosterId() == user.id) records[std::to_string(guest.id)] = guest.Record();
    return records;
}

}  // namespace sandbox
