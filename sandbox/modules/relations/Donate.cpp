// "pets" 23: a grown dog leaves for a job of its breed, and its owner receives that job's blessing runes.
#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

constexpr int DonateLevel = 15;
/// The player keeps a dog at home.
constexpr int FewestKept = 2;

enum RetType { TooYoung = 1, LastDog, NotItsJob };

int Visible(User owner) {
    return static_cast<int>(std::ranges::count_if(PetsOf(owner), [](Pet pet) { return !pet.IsStored(); }));
}

void Donate(Request& r) {
    const Pet pet = OwnPet(r.Me(), r.Int("pets_id"));
    Require(pet.Level() >= DonateLevel, TooYoung);
    Require(!pet.IsStored() && Visible(r.Me()) >= FewestKept && !pet.FosterId(), LastDog);
    const int job = r.Int("donate_job");
    const std::vector<int> jobs = r.Table("xml/donate_job").Get("id", Int(pet.Data(), "type")).Ints("donate_job");
    Require(std::ranges::find(jobs, job) != jobs.end(), NotItsJob);
    Json& runes = r.reply["bag_data"] = Json::object();
    for (const std::string& given :
         Split(r.Table("xml/lan/cn/donate_job_blessing").Get("id", job).Text("blessing"), ',')) {
        const std::vector<std::string> parts = Split(given, '_');  // rune id, count
        Require(parts.size() == 2 && ParseLong(parts[1]));
        runes.update(Grant(r.Me(), parts[0], static_cast<int>(*ParseLong(parts[1]))));
    }
    pet.Remove();
    r.reply["pets_id"] = pet.id;
}

}  // namespace

void AddDonate(Registry& add) {
    add.Command("pets", 23, Donate);
}

}  // namespace sandbox
