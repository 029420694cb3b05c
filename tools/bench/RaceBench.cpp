// The figures of the races: a profession race of five dressed racers over its thirty rows, as a ratio to a plain draw
// of the same meshes, and the endless hurdles far along, where what the course makes and moves ahead must not cost
// the heap in a steady frame.
#include <fmt/format.h>
#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "race/RaceMgr.h"
#include "race/scene/RaceScene.h"
#include "tools/bench/Game.h"
#include "tools/drive/Driver.h"
#include "world/user/UserMgr.h"

namespace bench {
namespace {

using namespace engine;
using tamsel::RaceMgr;
using tamsel::RaceScene;
using tamsel::RaceType;
using tamsel::RandomRacerData;

/// The street, from which the races are drawn.
constexpr std::string_view Street = R"(include parts/new-player.drive
sandbox street population 60
room lobby
tap MainUI/gotoButton
until visible MainUI/goto2
tap MainUI/goto2
until visible StreetUI
wait 5
)";

class Race : public Game {
public:
    explicit Race(RaceType type) {
        driver.Run(Street);
        RaceScene::OpenScene();
        for (int second = 0; second < 10 && !RaceScene::i(); ++second) Engine::Current().StepFor(1);
        Engine::Current().StepFor(2);
        const tamsel::Ref<RaceScene> scene = RaceScene::i();
        if (!scene) throw Error("the race scene did not open");
        RaceMgr& races = RaceMgr::i();
        std::vector<RandomRacerData> field(1);
        field[0].userData = tamsel::UserMgr::i().MyUserData();
        field[0].petData = races.currentPet;
        if (type != RaceType::HURDlERACE) races.GetRandomRacerData(field, 4);
        races.race.ChooseType(type);
        scene->PrepareRace(field);
        scene->DoReady();
        scene->StartRace(true);
        Engine::Current().StepFor(2);
    }
};

BENCH(RaceProfession) {
    Race race(RaceType::PROMOTIONPROFESSIONRACE);
    Log(LogLevel::Info, fmt::format("racers: {}", RaceMgr::i().race.currentRacers));
    const double frame = race.FrameMs(101);
    Report("race_frame_over_bare", frame / race.bare, 1.5,
           "a whole frame of a profession race over a plain draw of the same meshes");
    Report("race_update_over_bare", Percentile(Race::UpdateTimings(501), 0.99) / race.bare, 0.15,
           "the game's own work in a frame of the race, 99th percentile, over the plain draw");
    std::filesystem::create_directories("build/shots/bench");
    race.window.Capture().SavePng("build/shots/bench/race.png");
}

BENCH(RaceEndless) {
    Race race(RaceType::HURDlERACE);
    const tamsel::Ref<RaceScene> scene = RaceScene::i();
    // Shielded all the way, the dog runs on past 2,000 m at a good pace.
    while (RaceMgr::i().race.playerHurdlingDistance < 2000) {
        scene->DoRaceShield();
        float& speed = RaceMgr::i().race.run.petRunSpeed;
        speed = std::max(speed, 600.0f);
        Engine::Current().StepFor(4);
        if (!RaceMgr::i().race.run.Running()) throw Error("the endless race ended");
    }
    Log(LogLevel::Info, fmt::format("metres run: {}", RaceMgr::i().race.playerHurdlingDistance));
    std::vector<double> counts(201);
    for (double& count : counts) {
        scene->DoRaceShield();
        count = static_cast<double>(CountAllocations([&] {
            Engine::Current().Step();
            DrawFrame(race.window);
        }));
    }
    Report("race_allocations", Percentile(counts, 0.5), 10,
           "heap allocations in a steady frame of the endless race past 2,000 m, median");
}

}  // namespace
}  // namespace bench
