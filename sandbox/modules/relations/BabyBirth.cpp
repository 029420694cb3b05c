// "inter" 15: a due mother gives birth to a litter of one or two, asked by her owner or her partner's; and the
// control `inter litter 1|2`, the size of the next litter.
#include "sandbox/Module.h"
#include "sandbox/modules/relations/Baby.h"
#include "sandbox/modules/relations/Inter.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

constexpr int NotPregnant = 100000;
constexpr char Settings[] = "inter_litter";
constexpr char BabiesBorn[] = "10013";

void GiveBirth(Request& r) {
    const Pet mother(r, r.Int("pets_id"));
    const int fatherId = Int(mother.Inner(), "par_pet_id");
    Require(fatherId != 0, inter::NoLove);
    const Pet father(r, fatherId);
    const User me = r.Me();
    Require(mother.Owner().id == me.id || father.Owner().id == me.id, NoRecord);
    Require(Int(mother.Inner(), "baby_time", NotPregnant) == 0, inter::NotDueYet);

    inter::Pair pair(r, mother.id, father.id);
    const int chooser = pair.BabyState() == FirstChooserIsPartner ? FirstChooserIsPartner : FirstChooserIsMother;
    Json& settings = r.Doc(Settings);
    const int count = Int(settings, "count") ? Int(settings, "count") : r.Random(1, 2);
    const int litter = MakeLitter(r, mother, father, count, chooser);
    mother.Inner()["baby_time"] = NotPregnant;
    mother.Inner().erase("conceived");
    pair.SetBabyState(inter::BabyNone);

    const User other = mother.Owner().id == me.id ? father.Owner() : mother.Owner();
    if (other.id != me.id) {
        SendMessage(other, me, BabiesBorn, Dealt, {});
        inter::Touch(other);
    }
    const int mine = mother.Owner().id == me.id ? mother.id : father.id;
    r.reply["inter_data"] = inter::PetTable(r, mine);
    r.reply["pets_data"] = mother.Record();
    Json record = LitterRecord(r, litter);
    record.erase("baby_id");  // the client's litter has no id until the litters are fetched
    r.reply["baby_data"] = record;
}

}  // namespace

void AddBabyBirth(Registry& add) {
    add.Command("inter", 15, GiveBirth);
    add.Control("inter litter", "count", [](Request& r) { r.Doc(Settings)["count"] = r.Int("count", 1, 2); });
}

}  // namespace sandbox
