// Watching the dogs of the scene: what they are doing, and whether they behave over a long time.
#include <map>

#include "common/CommonUtils.h"
#include "engine/nav/Navigation.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

using tamsel::NNPetAI;
using tamsel::PetAICtrl;

constexpr double LongestStill = 120;  ///< seconds in which a dog that is its own master must do something new
constexpr float OffTheGrid = 8;       ///< how far from walkable ground a dog's centre may stand, as on a wall's edge
/// The act scope keeps things well off the walls; a dog may come up to them, or turn in a doorway.
constexpr float RoomMarginX = 60, RoomMarginZ = 40;

std::vector<Ref<NNPetAI>> Dogs() {
    std::vector<Ref<NNPetAI>> dogs;
    if (const Ref<PetAICtrl> scene = PetAICtrl::i())
        for (const std::string& key : scene->mPetList())
            if (const Ref<NNPetAI> dog = scene->GetBind(key)) dogs.push_back(dog);
    return dogs;
}

/// "ia_hello|ia_lick", "ia_*".
bool Matches(const std::string& name, std::string_view wanted) {
    for (const std::string& one : tamsel::CommonUtils::Split(wanted, '|')) {
        const bool fits = one.ends_with('*') ? name.starts_with(one.substr(0, one.size() - 1)) : name == one;
        if (fits) return true;
    }
    return false;
}

/// What changes while a dog is busy: its step in each level, and where it stands to the nearest ten units.
std::string Doing(const NNPetAI& dog) {
    const Vec3 at = dog.GetNode().Position() / 10.f;
    const Vec3 goal = dog.mMoveTargetTf ? dog.mMoveTargetTf->Position() : Vec3(0);
    return fmt::format("{}/{}/{}/{} at {:.0f},{:.0f}0, going to {:.0f},{:.0f}", dog.StateName(), dog.BehaviorName(),
                       dog.ActionName(), dog.AnimName(), at.x, at.z, goal.x, goal.z);
}

/// Why a dog stands where it must not, or nothing.
std::string Misplaced(const NNPetAI& dog) {
    const Vec3 at = dog.GetNode().Position();
    if (dog.mCurAIKey() == "on_furn") return {};
    const tamsel::Scope& room = tamsel::House::GetActScope(tamsel::GlobalParameters::CurLocation());
    const bool inRoom = at.x > room[0] - RoomMarginX && at.x < room[1] + RoomMarginX && at.z > room[2] - RoomMarginZ &&
                        at.z < room[3] + RoomMarginZ;
    if (!inRoom) return fmt::format("has left the room for {} {} {}", at.x, at.y, at.z);
    if (Distance(Navigation::NearestWalkable(at), at) > OffTheGrid)
        return fmt::format("stands in the furniture at {} {} {}", at.x, at.y, at.z);
    return {};
}

}  // namespace

DRIVE_COMMAND(WatchDogs, "watch-dogs <time> [megabytes]",
              "runs while every dog keeps choosing, stays in its room and off the furniture, and memory grows less") {
    driver.Start();
    const double span = args.Duration();
    const double allowed = args.Float(50);
    args.End();
    if (Dogs().empty()) throw Error("there are no dogs");

    struct Seen {
        std::string doing;
        double since = 0;
    };
    std::map<std::string, Seen> seen;
    const double start = Time::Now();
    double memoryAtStart = 0;
    const auto check = [&] {
        const double now = Time::Now() - start;
        if (memoryAtStart == 0 && now > span / 10) memoryAtStart = ResidentMegabytes();
        for (const Ref<NNPetAI>& dog : Dogs()) {
            if (const std::string wrong = Misplaced(*dog); !wrong.empty())
                throw Error("{} {} after {:.0f} s, doing {}", dog->PetKey(), wrong, now, Doing(*dog));
            Seen& last = seen[dog->PetKey()];
            if (const std::string doing = Doing(*dog); doing != last.doing) last = {doing, now};
            if (now - last.since > LongestStill)
                throw Error("{} has done nothing new for {:.0f} s: {}", dog->PetKey(), now - last.since, last.doing);
        }
        return now >= span;
    };
    driver.WaitUntil(check, span + 1);
    const double growth = ResidentMegabytes() - memoryAtStart;
    std::printf("watch-dogs: %zu dogs for %.0f s, memory grew by %.1f MB\n", seen.size(), span, growth);
    if (growth > allowed) throw Error("memory grew by {:.1f} MB, more than {} MB", growth, allowed);
}

DRIVE_CONDITION(Doing, "doing <behaviour> [count]",
                "so many dogs play a behaviour; it may end in * or list others after |") {
    const std::string wanted = args.Word();
    const int least = args.Int(1);
    int count = 0;
    std::string found;
    for (const Ref<NNPetAI>& dog : Dogs()) {
        if (Matches(dog->BehaviorName(), wanted)) ++count;
        found += dog->PetKey() + " " + dog->BehaviorName() + "; ";
    }
    return {count >= least, found};
}

}  // namespace drive
