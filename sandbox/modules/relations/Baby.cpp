// "baby": the litters that wait for their owners' choice, and the adoption of one newborn. Residents adopt an hour
// after the birth when they choose first.
#include "sandbox/modules/relations/Baby.h"

#include "sandbox/Module.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

constexpr int LongestName = 20;
// The first span is how long the second chooser waits for the first, the second how old a litter
// must be before a resident picks. Both count from "birth_time".
constexpr Time SecondChooserWait = 3 * Day, ResidentThinks = Hour;

constexpr char PuppyTaken[] = "10015";

// The refusal codes of an adoption, counting up from 1, so NoName is 4. Reordering them changes
// what the client receives.
enum RetType { NotYours = 1, NotYourTurn, AlreadyAdopted, NoName };

// Gives the stored record itself, so writes through the reference change the litter.
Json& Litter(World& world, int id) {
    return world.Doc("baby", id);
}

// Any "baby" other than FirstChooserIsMother leaves the first choice to "t_user_id".
int FirstChooser(const Json& litter) {
    return Int(litter, "baby") == FirstChooserIsMother ? Int(litter, "user_id") : Int(litter, "t_user_id");
}

std::vector<int> Newborns(const Json& litter) {
    std::vector<int> ids;
    for (const Json& id : litter.value("pets", Json::array())) ids.push_back(id.get<int>());
    return ids;
}

bool IsOwner(const Json& litter, int userId) {
    return Int(litter, "user_id") == userId || Int(litter, "t_user_id") == userId;
}

/// Whether `userId` may adopt now, by the client's own rule.
bool MayChoose(World& world, const Json& litter, int userId) {
    const int adopter = Int(litter, "adopt_user_id");
    // Once one puppy is taken, the wait no longer counts: the other owner may choose at once,
    // provided the litter had more than one. Whoever adopted last may not choose again.
    if (adopter != 0) return adopter != userId && Newborns(litter).size() > 1;
    if (FirstChooser(litter) == userId) return true;
    // The comparison is strict: at exactly three days after the birth the second chooser is still
    // refused.
    return ParseDate(Text(litter, "birth_time")) + SecondChooserWait < world.Now();
}

// Checks nothing itself; callers make sure that the puppy belongs to the litter and that it is
// this user's turn. `name` is plain text and is encoded here.
void Adopt(World& world, Json& litter, int userId, int petId, const std::string& name) {
    const Pet pet(world, petId);
    pet.GiveTo(world.GetUser(userId));
    pet.Data()["pets_name"] = ToBase64(name);
    litter["adopt_user_id"] = userId;
    litter["adopt_pets_id"] = petId;
    // "adopters" is read before it is raised. In a litter of two the first adoption finds 0 and
    // leaves it open, the second finds 1 and closes it; a single puppy closes it at once.
    if (Int(litter, "adopters") > 0 || Newborns(litter).size() == 1) litter["done"] = 1;
    Add(litter, "adopters", 1);
}

/// A resident who chooses first takes the first newborn an hour after the birth.
void LetResidentChoose(World& world, Json& litter) {
    // No timer drives this: it runs when an owner lists the litters, so a resident's choice may
    // come much later than the hour.
    const User chooser = world.GetUser(FirstChooser(litter));
    if (!chooser.IsResident() || Int(litter, "adopt_user_id") != 0) return;
    if (ParseDate(Text(litter, "birth_time")) + ResidentThinks > world.Now()) return;
    const int first = Newborns(litter).front();
    // The stored name is Base64 and Adopt encodes what it gets, so it is decoded first; otherwise
    // it would be encoded twice.
    Adopt(world, litter, chooser.id, first, FromBase64(Text(Pet(world, first).Data(), "pets_name")).value_or(""));
}

void List(Request& r) {
    Json& litters = r.reply["baby_data"]["baby_data_json"] = Json::object();
    for (auto [key, litter] : r.Docs("baby")) {
        if (!IsOwner(litter, r.CallerId()) || Int(litter, "done") == 1) continue;
        // Comes before the second check because it can change the litter: a resident who takes the
        // only puppy closes it, and it must then not be listed. A litter from which the caller
        // adopted last is hidden too, though it may still be open for the other owner.
        LetResidentChoose(r, litter);
        if (Int(litter, "adopt_user_id") == r.CallerId() || Int(litter, "done") == 1) continue;
        litters[key] = LitterRecord(r, std::stoi(key));
    }
}

/// A birth's record carries no id, so the newborn names its litter.
int LitterOf(Request& r, int petId) {
    if (r.Int("baby_id") != 0) return r.Int("baby_id");
    for (auto [key, litter] : r.Docs("baby"))
        for (const int id : Newborns(litter))
            if (id == petId) return std::stoi(key);
    Refuse(NoRecord);
}

void AdoptNewborn(Request& r) {
    const int petId = r.Int("pets_id");
    // Every check below comes before Adopt, so a refused request leaves litter and puppy as they
    // were.
    Json& litter = r.GetDoc("baby", LitterOf(r, petId));
    Require(IsOwner(litter, r.CallerId()), NotYours);
    const std::vector<int> newborns = Newborns(litter);
    // A dog that is not of this litter gets the same answer as the one adopted last.
    Require(std::ranges::find(newborns, petId) != newborns.end() && Int(litter, "adopt_pets_id") != petId,
            AlreadyAdopted);
    Require(MayChoose(r, litter, r.CallerId()), NotYourTurn);
    const std::string name = r.Typed("pets_name", LongestName);
    Require(!name.empty(), NoName);
    Adopt(r, litter, r.CallerId(), petId, name);
    r.reply["pets_data"] = Pet(r, petId).Record();
    // When one player owns both parents, this comes out as the caller, and no message is sent.
    const int otherId = Int(litter, "user_id") == r.CallerId() ? Int(litter, "t_user_id") : Int(litter, "user_id");
    if (otherId != r.CallerId()) SendMessage(r.GetUser(otherId), r.Me(), PuppyTaken, Dealt, {r.Me().NickName()});
}

}  // namespace

int MakeLitter(World& world, Pet mother, Pet father, int count, int chooserState) {
    const int id = world.NextId("baby");
    Json& litter = Litter(world, id) = {{"user_id", mother.Owner().id}, {"t_user_id", father.Owner().id},
                                        {"baby", chooserState},         {"birth_time", world.Date()},
                                        {"adopt_user_id", 0},           {"adopt_pets_id", 0},
                                        {"pets", Json::array()}};
    const int breeds[] = {Int(mother.Data(), "type"), Int(father.Data(), "type")};
    const bool mixed = breeds[0] != breeds[1];
    // One above the higher of the parents: generations 1 and 3 give 4.
    const int generation = std::max(Int(mother.Inner(), "generation"), Int(father.Inner(), "generation")) + 1;
    for (int n = 0; n < count; ++n) {
        // Drawn anew for each puppy, so littermates of mixed parents may differ in breed, and a
        // mixed puppy still has the "type" of one parent.
        const int breed = breeds[world.Random(0, 1)];
        const Pet pet = AddPet(mother.Owner(), breed, n == 0 ? "Puppy" : "Pup", world.Random(Male, Female));
        mother.Owner().Doc("own_pets").erase(std::to_string(pet.id));  // nobody's until adopted
        pet.Inner().update({{"generation", generation}, {"chunzhong", mixed ? 0 : 1}, {"hunxue", mixed ? 1 : 0}});
        // Only for two different breeds, since equal ones would name the same key twice.
        if (mixed)
            pet.Inner()["blood_line_data"] = {{std::to_string(breeds[0]), 5000}, {std::to_string(breeds[1]), 5000}};
        // The names are copied as stored, still in Base64, so a parent renamed later keeps its old
        // name here.
        pet.Inner()["parents_data"] = {{std::to_string(mother.id), {{"pets_name", Text(mother.Data(), "pets_name")}}},
                                       {std::to_string(father.id), {{"pets_name", Text(father.Data(), "pets_name")}}}};
        litter["pets"].push_back(pet.id);
    }
    return id;
}

Json LitterRecord(World& world, int litterId) {
    // A copy, so that what is added and erased below stays out of the stored litter.
    Json record = Litter(world, litterId);
    Json& pets = record["pets_data"] = Json::object();
    for (const int id : Newborns(record)) {
        Json& pet = pets[std::to_string(id)] = Pet(world, id).Record();
        pet["pets_data_json"].erase("send_code");  // the newborn is nobody's yet
    }
    // Has to follow the loop, which reads the ids from "pets".
    for (const char* inner : {"pets", "adopters", "done"}) record.erase(inner);
    return record;
}

void AddBaby(Registry& add) {
    add.Command("baby", 1, List);
    add.Command("baby", 2, AdoptNewborn);
}

}  // namespace sandbox
