// The controls with which tests set dogs up. Each acts on the player's main dog unless it is given another's id.
#include "sandbox/Module.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

Pet Target(Request& r) {
    return {r, r.IntOr("pet", Int(r.Me().Data(), "main_pets_id"))};
}

/// A breed is given by its number or its name. A player's first dog takes the place of the one not yet chosen.
void AddDog(Request& r) {
    const Row* named = r.Table("xml/cfg_pettype").Find("name", r.Text("breed"));
    const int breed = named ? named->Int("petid") : r.Int("breed", 1);
    const Pet main = Target(r);
    const Pet pet = Int(main.Data(), "type") == 0 ? main : AddPet(r.Me(), 0, "", Male);
    pet.SetBreed(breed);
    pet.Data()["pets_name"] = ToBase64(r.TextOr("name", "Biscuit"));
    r.reply = pet.Record();
}

/// A need, "health", "level", or any key of the record, its "pets_data_json" or its "skin".
void SetKey(Request& r) {
    static const std::map<std::string, Need> Needs = {
        {"food", Food}, {"water", Water}, {"clean", Cleanliness}, {"mood", Mood}};
    static const std::set<std::string> SkinKeys = {"base", "blend",    "eyeball",        "alpha",     "mask",
                                                   "sign", "particle", "particle_color", "foot_color"};
    const Pet pet = Target(r);
    const std::string key = r.Text("key");
    if (Needs.contains(key)) {
        pet.Set(Needs.at(key), r.Int("value"));
    } else if (key == "health") {
        r.Int("value") < 100 ? pet.FallIll() : pet.Cure();
    } else if (key == "level" || key == "exp") {
        pet.Data()["exp"] = 0;
        pet.AddExp(key == "exp" ? r.Int("value") : ExpOfLevel(r.Int("value", 1, MaxLevel)));
    } else {
        Json& table = SkinKeys.contains(key) ? pet.Skin() : pet.Data().contains(key) ? pet.Data() : pet.Inner();
        table[key] = r.Text("value");
    }
}

}  // namespace

void AddPetControls(Registry& add) {
    add.Control("pet add", "breed [name]", AddDog);
    add.Control("pet set", "key value [pet]", SetKey);
    add.Control("pet fill", "[pet]", [](Request& r) { Target(r).Fill(); });
    add.Control("pet show", "[pet]", [](Request& r) { r.reply = Target(r).Record(); });
}

}  // namespace sandbox
