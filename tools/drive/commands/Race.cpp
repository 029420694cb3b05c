// The races as a journey needs them: an item of the endless hurdles laid in a lane ahead of the dog, an end at a
// chosen distance, what a row of hurdles holds, and the place at which a racer came in.
#include <map>

#include "race/Race.h"
#include "race/scene/RaceItems.h"
#include "race/scene/RaceScene.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

using namespace tamsel;

/// The items that a journey lays, by their templates' places in RaceScene::itemTemplates.
const std::map<std::string, int> Items{{"banana", 0}, {"hurdle", 1}, {"gold", 4}, {"shield", 9}, {"chest", 10}};

Ref<RaceScene> RunningHurdles() {
    const Ref<RaceScene> scene = RaceScene::i();
    if (!scene || scene->Type() != RaceType::HURDlERACE || !scene->RacePet())
        throw Error("no endless hurdles are being run");
    return scene;
}

DRIVE_COMMAND(RaceItem, "race-item <banana|hurdle|gold|shield|chest> <lane> <metres>",
              "lays an item of the endless hurdles in lane 1 (the far one) to 3, so many metres ahead of the dog") {
    driver.Start();
    const std::string kind = args.Word();
    const int lane = args.Int();
    const float metres = args.Float();
    const auto item = Items.find(kind);
    if (item == Items.end()) throw Error("{} is no item of the endless hurdles", kind);
    if (lane < 1 || lane > 3) throw Error("the endless hurdles have lanes 1 to 3, not {}", lane);
    const Ref<RaceScene> scene = RunningHurdles();
    // The items' node is turned half a turn: its x and z run against the racers'.
    const float x = -(scene->RacePet()->LocalPosition().x + metres * RaceMgr::convertFactor);
    const Ref<RaceBaseItem> laid =
        scene->CreateItem(item->second, {x, 0, float(RaceMgr::barrierPositionZ[lane - 1])}, lane);
    if (!laid) throw Error("the {} did not load", kind);
    driver.Wait(0.02);
}

DRIVE_COMMAND(RaceEnd, "race-end <metres>", "ends the endless hurdles as a hurdle would, at that distance") {
    driver.Start();
    const float metres = args.Float();
    const Ref<RaceScene> scene = RunningHurdles();
    RaceMgr::i().race.UpdateRaceLength(metres);
    scene->DoRaceEnd();
}

DRIVE_CONDITION(HurdleRow, "hurdle-row <row> <count>",
                "the endless hurdles' row, counted from 1, lies ahead with so many hurdles") {
    driver.Start();
    const int row = args.Int(), count = args.Int();
    const Ref<RaceScene> scene = RaceScene::i();
    const int standing = scene ? scene->HurdlesInRow(row) : -1;
    if (standing < 0) return {false, fmt::format("row {} is not ahead", row)};
    return {standing == count, fmt::format("row {} holds {}", row, standing)};
}

DRIVE_CONDITION(RaceArrived, "race-arrived <lane> <place>",
                "the racer of that lane (in the bet race, its slot) has come in at that place") {
    driver.Start();
    const int lane = args.Int(), place = args.Int();
    const std::vector<int>& arrived = RaceMgr::i().race.finishedPets;
    const auto at = std::ranges::find(arrived, lane);
    if (at == arrived.end()) return {false, fmt::format("lane {} has not come in", lane)};
    const int came = static_cast<int>(at - arrived.begin()) + 1;
    return {came == place, fmt::format("lane {} came in {}", lane, came)};
}

}  // namespace
}  // namespace drive
