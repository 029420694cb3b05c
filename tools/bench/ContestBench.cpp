// The figures of the contest street: the player's dog walking past the fifteen dressed entries of the three
// platforms, with the thirty made earlier in the visit standing frozen behind, as a ratio to a plain draw of the same
// meshes in the same run.
#include <fmt/format.h>
#include <filesystem>

#include "beauty/BeautyMgr.h"
#include "beauty/scene/BeautyFG.h"
#include "beauty/scene/BeautyScene.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "tools/bench/Game.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using namespace engine;
using tamsel::BeautyFG;
using tamsel::BeautyMgr;
using tamsel::BeautyScene;

constexpr int Field = 45;
/// A slow walk toward the higher numbers, in the touch handler's units of a frame's step.
constexpr float WalkingStep = -2;

/// The contest street on a Thursday, with a field of 45.
constexpr std::string_view Contest = R"(date 2026-06-18
include parts/new-player.drive
sandbox street population 60
sandbox bty field 45
room lobby
tap MainUI/gotoButton
until visible MainUI/goto2
tap MainUI/goto2
until visible StreetUI
until hidden WaitUI
include parts/dismiss.drive
tap StreetUI/m_BtnMenu
tap StreetUI/m_BtnBeauty
until visible BeautyUI
until hidden WaitUI
wait 2
)";

class Catwalk : public Game {
public:
    Catwalk() {
        driver.Run(Contest);
        const tamsel::Ref<BeautyScene> scene = BeautyScene::i();
        if (!scene) throw Error("the contest street did not open");
        // The whole field, as a walk to its end would have brought it, page by page.
        for (int page = 2; page <= 3; ++page) {
            BeautyMgr::i().LoadBeautyData(page);
            Engine::Current().StepFor(1);
        }
        for (int no = Field; no >= 1; no -= 5) {
            scene->SetStart(no);
            Engine::Current().StepFor(0.2f);
        }
        scene->SetStart(18);
        Engine::Current().StepFor(1);
        const tamsel::Ref<BeautyFG> touch = BeautyFG::i();
        if (!touch) throw Error("the contest street has no touch handler");
        touch->isMoving = true;
        touch->fVelocity = WalkingStep;
        touch->IsHeadingRight = true;
        BeautyMgr::i().CallOnStartMove(WalkingStep / 7 * 0.4f);
        Engine::Current().StepFor(1);
    }
};

BENCH(ContestWalk) {
    Catwalk walk;
    Log(LogLevel::Info, fmt::format("entries' dogs made: {}", BeautyScene::i()->PetCount()));
    const double frame = walk.FrameMs(101);
    Report("contest_frame_over_bare", frame / walk.bare, 1.5,
           "a whole frame of a walk past the contest's platforms over a plain draw of the same meshes");
    Report("contest_update_over_bare", Percentile(Catwalk::UpdateTimings(501), 0.99) / walk.bare, 0.15,
           "the game's own work in a frame of the walk, 99th percentile, over the plain draw");
    std::filesystem::create_directories("build/shots/bench");
    walk.window.Capture().SavePng("build/shots/bench/contest.png");
}

}  // namespace
}  // namespace bench
