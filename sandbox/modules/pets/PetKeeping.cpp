// "pets": choosing, naming and housing dogs, lending them out, handing them over and giving them up.
#include "sandbox/Module.h"
#include "sandbox/modules/pets/Pets.h"
#include "sandbox/modules/social/Gifts.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

// A dog's name takes ten characters, or twenty in the English edition, whose letters are half as wide.
constexpr int LongestName = 20;
// The sex change costs bones only from the second time on; ChangeInfo makes the first one free.
constexpr int SexChangeBones = 50, FosterBones = 5, RespiteBones = 100;
constexpr int SecondFloorLevel = 45;
constexpr Time FosterTime = 12 * Hour, TransferPause = Day, RespiteTime = 3 * Day;

enum RetType { MainPet = 1, NotAllowed, NoRoom, TooSoon };
// These numbers are kept in the dog's "care_type", and SetPermission takes Anyone and Friends as
// the ends of its range, so the order matters.
enum Permission { Anyone, Nobody, Friends };

void Rename(Request& r, Pet pet) {
    pet.Data()["pets_name"] = ToBase64(r.Typed("pets_name", LongestName));
}

// PetsOf builds a Pet for each dog, and building one applies what is overdue, so a stay that has
// run out is ended before `test` looks at the dog.
int CountPets(User owner, auto test) {
    return static_cast<int>(std::ranges::count_if(PetsOf(owner), test));
}

// Called after the dogs have been moved or removed, so it judges the result and not the single
// steps. Dogs in the depot do not count as being at home.
void RequireOneAtHome(User owner) {
    Require(CountPets(owner, [](Pet pet) { return pet.Place() <= SecondFloor; }) > 0, NotAllowed);
}

// Settles the breed of the dog that came with the account. Its type is 0 until then, so a second
// call is refused, and only breeds marked "start_used" can be picked.
void Choose(Request& r) {
    const Pet pet(r, Int(r.Me().Data(), "main_pets_id"));
    Require(Int(pet.Data(), "type") == 0, NotAllowed);
    Require(r.Table("xml/cfg_pettype").Get("petid", r.Int("type")).Int("start_used") == 1, NotAllowed);
    pet.SetBreed(r.Int("type"));
    Rename(r, pet);
    // The birthday becomes the day of the choice, in place of the day on which the account got its
    // dog.
    pet.Data().update({{"pets_sex", r.Int("pets_sex", Male, Female)}, {"birthday", r.Date()}});
    r.reply["pets_data"] = pet.Record();
}

void ChangeInfo(Request& r) {
    const Pet pet = OwnPet(r.Me(), r.Int("pets_id"));
    if (r.Has("pets_name")) Rename(r, pet);
    // Asking for the sex that the dog already has ends here, so it neither costs bones nor uses up
    // the free change.
    if (!r.Has("pets_sex") || r.Int("pets_sex", Male, Female) == Int(pet.Data(), "pets_sex")) return;
    if (Int(pet.Inner(), "chged_sex")) r.Me().PayBones(SexChangeBones);
    pet.Data()["pets_sex"] = r.Int("pets_sex");
    pet.Inner()["chged_sex"] = 1;
}

// The request holds one list of dog ids for each place, under the place's number.
void Store(Request& r) {
    const User me = r.Me();
    for (const PetPlace place : {Depot, FirstFloor, SecondFloor}) {
        for (const int petId : r.Ints(std::to_string(place), '_')) {
            const Pet pet = OwnPet(me, petId);
            // A dog that is lent out, or whose place lies beyond the depot, such as the market,
            // cannot be moved.
            Require(pet.Place() <= Depot && !pet.FosterId(), NotAllowed);
            Require(place != SecondFloor || me.Level() >= SecondFloorLevel, LevelTooLow);
            pet.Data()["store"] = place;
        }
    }
    // The depot is counted once all moves are made, so one request can take a dog out of a full
    // depot and put another in.
    Require(CountPets(me, [](Pet pet) { return pet.Place() == Depot; }) <= Int(me.Extras(), "max_depot_num"), NoRoom);
    RequireOneAtHome(me);
}

void Recycle(Request& r) {
    for (const int petId : r.Ints("pets_id", '_')) OwnPet(r.Me(), petId).Remove();
    RequireOneAtHome(r.Me());
}

/// For a few days there is room for all the dogs that the player has now.
void Respite(Request& r) {
    r.Me().PayBones(RespiteBones);
    // The whole document is replaced: paying again starts three new days from now and counts the
    // dogs afresh.
    r.Me().Doc("pet_respite") = {{"until", r.Now() + RespiteTime},
                                 {"room", CountPets(r.Me(), [](Pet pet) { return !pet.IsStored(); })}};
    r.SendUserData();
}

// Raises the limit in the record and never lowers it: with a limit of 4, a room of 6 gives 6 and a
// room of 3 leaves 4. Once "until" has passed, the limit stays as it is.
void AddRespite(User user, Json& record) {
    const Json& respite = user.Doc("pet_respite");
    Json& extras = record["user_data_json"];
    if (Long(respite, "until") > user.world.Now())
        extras["max_adopt_num"] = std::max(Int(extras, "max_adopt_num"), Int(respite, "room"));
}

// Fostering

void SetPermission(Request& r) {
    r.reply["care_type"] = OwnPet(r.Me(), r.Int("pets_id")).Inner()["care_type"] = r.Int("care_type", Anyone, Friends);
}

// The dog keeps its owner. The stay is written down twice, in the dog's "adopt_" fields and in the
// keeper's "guest_pets", and EndFostering has to undo both.
void Foster(Request& r) {
    const User me = r.Me();
    // Building the Pet ends a stay that is over, so the FosterId check below sees only a current
    // keeper.
    const Pet pet = OwnPet(r.UserIn("t_user_id"), r.Int("t_pets_id"));
    Require(!pet.IsMain(), MainPet);
    Require(pet.Owner().id != me.id && !pet.FosterId() && pet.Place() <= SecondFloor, NotAllowed);
    const int permission = Int(pet.Inner(), "care_type");
    Require(permission == Anyone || (permission == Friends && AreFriends(pet.Owner(), me.id)), NotAllowed);
    // Bones are taken after all the checks, so a refused request costs nothing.
    me.PayBones(FosterBones);
    pet.Inner().update({{"adopt_user_id", me.id},
                        {"adopt_user_name", ToBase64(me.NickName())},
                        {"adopt_end_time", r.Date(FosterTime)}});
    me.Doc("guest_pets")[std::to_string(pet.id)] = true;
}

// Transfers

void Ask(Request& r) {
    const std::string code = r.Text("send_code");
    const std::vector<KeyedDoc> all = r.Docs("pet");
    // The code alone names the dog, so every dog's record is searched for it.
    const auto found = std::ranges::find_if(
        all, [&](const KeyedDoc& pet) { return Text(pet.doc["pets_data_json"], "send_code") == code; });
    Require(found != all.end(), NoRecord);
    const Pet pet(r, Int(found->doc, "pets_id"));
    Require(pet.Owner().id != r.Me().id, NotAllowed);
    Require(!pet.IsMain(), MainPet);
    // GiveTo stamps this time, so a dog that has just changed hands cannot be asked for again for
    // a day.
    Require(ParseDate(Text(pet.Inner(), "pre_transfer_time")) + TransferPause <= r.Now(), TooSoon);
    // Keyed by the asker: asking twice leaves one entry, and several players can have a question
    // open for the same dog.
    r.Doc("pet_asked", pet.id)[std::to_string(r.Me().id)] = true;
    const std::string name = FromBase64(Text(pet.Data(), "pets_name")).value_or("");
    SendMessage(pet.Owner(), r.Me(), MessageId::DogAsked, Dealt,
                {r.Me().NickName(), name, std::to_string(pet.id), code});
}

/// The caller's dog, for which the other player has asked. The question is settled with this.
Pet Answer(Request& r) {
    const Pet pet = OwnPet(r.Me(), r.Int("pets_id"));
    // erase gives the number of entries removed, so an answer to a question that was not asked, or
    // was already answered, is refused with NoRecord.
    Require(r.Doc("pet_asked", pet.id).erase(std::to_string(r.Int("t_user_id"))) > 0, NoRecord);
    return pet;
}

void Agree(Request& r) {
    const Pet pet = Answer(r);
    Require(!pet.IsMain(), MainPet);
    Require(pet.Place() <= Depot, NotAllowed);
    // Answer has matched "t_user_id" with a question, so the dog can only go to somebody who
    // asked. GiveTo drops the other questions.
    pet.GiveTo(r.UserIn("t_user_id"));
}

/// "pets" 19: a breed that came as a gift becomes a dog, named by the player or after its breed.
void ClaimGift(Request& r) {
    const User me = r.Me();
    Json& gift = UnclaimedPetGift(me, r.Int("id"));
    const std::string itemId = Text(gift, "item_id");
    // Here "pets_id" carries the gift's item id, not the number of a dog.
    Require(r.Text("pets_id") == itemId, NoRecord);
    const Row& breed = r.Table("xml/cfg_pettype").Get("itemid", itemId);
    const int atHome = CountPets(me, [](Pet pet) { return pet.Place() <= SecondFloor; });
    Require(atHome < Int(me.Extras(), "max_adopt_num"), NoRoom);
    std::string name = FromBase64(r.TextOr("pets_name")).value_or("");
    const auto length = CountCharacters(name);
    // A name that cannot be decoded, is empty, has more than 20 characters or fails IsClean gives
    // way to the breed's own name; the claim still goes through.
    if (!length || *length == 0 || *length > LongestName || !IsClean(r, name)) name = breed.Text("realname");
    const Pet pet = AddPet(me, breed.Int("petid"), name, r.Int("pets_sex", Male, Female));
    // The gift is closed last, so a claim refused above leaves it open.
    CloseGift(gift);
    r.reply["pets_data"] = pet.Record();
}

// Other players' dogs

void GetByIds(Request& r) {
    std::vector<Pet> pets;
    // Unknown ids are skipped before a Pet is built, as its constructor needs the record. An id
    // given twice yields one record.
    for (const int petId : r.Ints("pets_id", '_'))
        if (r.FindDoc("pet", petId)) pets.emplace_back(r, petId);
    r.reply["pets_data"] = PetRecords(pets);
}

/// Keyed by user id.
void GetMainPets(Request& r) {
    Json& records = r.reply["pets_data"] = Json::object();
    for (const int userId : r.Ints("user_id", '_'))
        if (const auto user = r.FindUser(userId))
            records[std::to_string(userId)] = Pet(r, Int(user->Data(), "main_pets_id")).Record();
}

// `resident` is the index that onResident passes. The first entry for a resident becomes their
// main dog, so the order of the table counts: Snowball is the main dog of resident 0, not Mochi.
struct ResidentDog {
    int resident, breed;
    const char *english, *chinese;
    Gender sex;
    int level;
};

constexpr ResidentDog ResidentDogs[] = {
    {0, 4, "Snowball", "雪球", Female, 30}, {0, 1, "Mochi", "麻薯", Male, 16},    {1, 9, "Honey", "蜂蜜", Female, 22},
    {1, 16, "Cocoa", "可可", Male, 9},      {2, 3, "Blizzard", "二哈", Male, 18}, {2, 11, "Waffles", "华夫", Female, 6},
    {3, 14, "Cloud", "云朵", Female, 12},   {4, 6, "Scout", "闪电", Male, 26},    {4, 17, "Domino", "点点", Female, 14},
    {5, 20, "Pom", "绒绒", Female, 7},      {6, 13, "Pepper", "胡椒", Male, 15},  {6, 19, "Bear", "熊熊", Male, 11},
    {7, 21, "Bean", "豆豆", Male, 3},
};

void GiveResidentDogs(User user, int index) {
    // The dog without a breed that onNewAccount gave has to be there already; at(0) relies on it.
    PetsOf(user).at(0).Remove();
    // With no other dog left, Leave keeps the removed one's id as the main dog. AddPet makes a dog
    // the main one only when this is 0.
    user.Data()["main_pets_id"] = 0;
    for (const ResidentDog& dog : ResidentDogs) {
        if (dog.resident != index) continue;
        const Pet pet = AddPet(user, dog.breed, user.world.Worded(dog.english, dog.chinese), dog.sex);
        pet.AddExp(ExpOfLevel(dog.level));
        // Six days of age for each level: a dog of level 30 was born 180 days ago.
        pet.Data()["birthday"] = user.world.Date(-dog.level * 6 * Day);
        // Without a noted day, WakeAtResidents fills the needs when the dog is next looked at, now
        // to the maximum of its new level.
        user.world.Doc("pet_notes", pet.id).erase("day");
    }
    user.Extras()["max_adopt_num"] = 4;
}

}  // namespace

void AddPetKeeping(Registry& add) {
    add.onNewAccount += [](User user) { AddPet(user, 0, "", Female); };
    add.onResident += GiveResidentDogs;
    add.onUserReply += [](Request& r, User user) { r.reply["pets_data"] = PetsData(user); };
    add.onRecord += AddRespite;

    add.Command("pets", 1, [](Request& r) { r.reply["pets_data"] = PetsData(r.UserIn("t_user_id")); });
    add.Command("pets", 2, Choose);
    add.Command("pets", 4, ChangeInfo);
    add.Command("pets", 6, Foster);
    // OwnPet lets only the owner call the dog back; the keeper is refused.
    add.Command("pets", 7, [](Request& r) { OwnPet(r.Me(), r.Int("t_pets_id")).EndFostering(); });
    add.Command("pets", 10, Ask);
    add.Command("pets", 11, Agree);
    // Turning a request down is the same Answer without the transfer: the question is gone and the
    // dog stays.
    add.Command("pets", 12, [](Request& r) { r.reply["pets_data"] = Answer(r).Record(); });
    add.Command("pets", 13, Store);
    add.Command("pets", 14, SetPermission);
    add.Command("pets", 15, GetByIds);
    add.Command("pets", 16, GetMainPets);
    add.Command("pets", 19, ClaimGift);
    add.Command("pets", 21, Recycle);
    add.Command("pets", 22, Respite);
    // 23, donating a dog to a job, is in modules/relations/Donate.cpp
}

}  // namespace sandbox
