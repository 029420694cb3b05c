// "pets": meals, baths, stroking and the healing sleep. Anybody may care for any dog, with items of their own.
#include "sandbox/modules/account/Pools.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

constexpr int OneKeyCleanBones = 3;
/// The client's copy of the clock may be this far ahead.
constexpr Time ClockSlack = Minute;

/// Lowers what is left of an item to what the client reports, and gives the difference.
int UseDownTo(Request& r, const std::string& itemId, const std::string& idx, int left) {
    Json* entry = r.Me().FindDoc("item", itemId + "_" + idx);
    if (!entry) return 0;  // sold or used up meanwhile
    const int used = std::max(Int(*entry, "num") - left, 0);
    WearDown(*entry, left);
    return used;
}

/// The needs that a food or a bath item serves: the middle one of its three numbers.
int NeedsServedBy(Request& r, const std::string& itemId) {
    const std::vector<int> attributes = Prototype(r, itemId).Ints("special_attr", '_');
    Require(attributes.size() == 3);
    return attributes[1];
}

/// The client takes every record as it comes, so this one must not undo a sleep that the care has just begun there.
Json Cared(Pet pet) {
    if (pet.IsContent()) pet.FallAsleep();
    return pet.Record();
}

/// The same for the replies in which the client looks for a recovery, which is told once.
void SendCared(Request& r, Pet pet) {
    r.reply["pets_data"][std::to_string(pet.id)] = Cared(pet);
    pet.Data()["pre_health"] = Int(pet.Inner(), "health");
}

/// Every dog at the bowl gains what the bowl has lost.
void Feed(Request& r) {
    const int needs = NeedsServedBy(r, r.Text("item_id"));
    const int eaten = UseDownTo(r, r.Text("item_id"), r.Text("idx"), r.Int("num", 0));
    const std::vector<int> listed = r.Ints("pets_id", '_');
    int earned = 0;
    for (const int petId : std::set(listed.begin(), listed.end())) {
        if (!r.FindDoc("pet", petId)) continue;
        const Pet pet(r, petId);
        pet.Raise(needs, eaten);
        earned += eaten;
        SendCared(r, pet);
    }
    FillExpPools(r, earned);
}

/// Water is free, so the client's word is taken for how clean the dog is.
void Bathe(Request& r) {
    const Pet pet(r, r.Int("pets_id"));
    const std::vector<std::string> items = Split(r.Text("item_id"), '_'), indexes = Split(r.Text("idx"), '_');
    const std::vector<int> left = r.Ints("num", '_');
    Require(!items.empty() && indexes.size() == items.size() && left.size() == items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        Require(NeedsServedBy(r, items[i]) & Cleanliness);
        UseDownTo(r, items[i], indexes[i], left[i]);
    }
    const int before = pet.Value(Cleanliness);
    pet.Set(Cleanliness, r.Int("clean"));
    FillExpPools(r, pet.Value(Cleanliness) - before);
    r.reply["pets_data"] = Cared(pet);
    r.SendUserData();
}

void CleanAtOnce(Request& r) {
    const Pet pet(r, r.Int("pets_id"));
    const int dirt = pet.Max(Cleanliness) - pet.Value(Cleanliness);
    r.Me().PayBones(OneKeyCleanBones);
    pet.Fill(Cleanliness);
    FillExpPools(r, dirt);
    r.reply["exp"] = dirt;
    r.reply["pets_data"] = Cared(pet);
    r.SendUserData();
}

void Play(Request& r) {
    const Pet pet(r, r.Int("pets_id"));
    const int worn = r.Has("item_id") ? UseDownTo(r, r.Text("item_id"), r.Text("idx"), r.Int("num", 0)) : 0;
    pet.Set(Mood, r.Int("emotion"));
    Json& extras = r.Me().Extras();
    extras["max_ball_play_count"] = std::max(Int(extras, "max_ball_play_count"), r.IntOr("max_ball_play_count"));
    FillExpPools(r, worn);
    SendCared(r, pet);
}

/// Healthy dogs ask too. The needs are not checked: the report of the care that met them may still be to come.
void Sleep(Request& r) {
    Pet(r, r.Int("pets_id")).FallAsleep();
}

void Wake(Request& r) {
    const Pet pet(r, r.Int("pets_id"));
    if (!pet.IsSick()) return;
    const Time slept = ParseDate(Text(pet.Inner(), "sick_sleep_time"));
    Require(slept && slept + HealingSleep <= r.Now() + ClockSlack);
    pet.Cure();
}

void GainExp(Request& r, int petId, int amount) {
    if (!r.FindDoc("pet", petId)) return;
    const Pet pet(r, petId);
    pet.AddExp(amount);
    r.reply["pets_data"][std::to_string(petId)] = {{"pets_id", petId},
                                                   {"level", pet.Level()},
                                                   {"exp", Int(pet.Data(), "exp")},
                                                   {"fbx_scale", Int(pet.Inner(), "fbx_scale")}};
}

}  // namespace

void AddPetCare(Registry& add) {
    add.Command("pets", 3, Feed);
    add.Command("pets", 8, Sleep);
    add.Command("pets", 9, Wake);
    add.Command("pets", 17, Bathe);
    add.Command("pets", 18, Play);
    add.Command("pets", 20, CleanAtOnce);
    add.onPetExp += GainExp;
}

}  // namespace sandbox
