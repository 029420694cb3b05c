// The figures of the charm show: the stage during a show, the judges' marks up, the spotlights on and the number
// wheels rolling under their sparkles, with the dressed dog on stage, as a ratio to a plain draw of the same meshes.
#include <filesystem>

#include "beauty/Beauty.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "tools/bench/Game.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using namespace engine;
using tamsel::ShowTimeScene;

/// A dressed dog on the stage, the ranking loaded.
constexpr std::string_view Stage = R"(include parts/new-player.drive
sandbox street population 60
sandbox set level 12
sandbox set bones 50
sandbox give 10900002
sandbox give 10a00004
sandbox charm theme 1
restart
include parts/race-to-street.drive
include parts/charm-stage.drive
tap ShowTimeUI/btnOpenBag
until visible BagUI
tap BagUI/@BAG_TAB_EXTRAS
tap item:10900002
tap BagUI/@BAG_TAB_HEAD
tap item:10a00004
tap ShowTimeUI/btnOpenBag
until hidden BagUI
wait 2
)";

class Show : public Game {
public:
    Show() {
        driver.Run(Stage);
        const tamsel::Ref<ShowTimeScene> stage = ShowTimeScene::i();
        if (!stage || stage->GetCharmScore() == 0) throw Error("the charm show did not start");
        // Past the judges and the spotlights: the wheels roll from here on.
        Engine::Current().StepFor(11.6f);
        if (!stage->isShowScores) throw Error("the wheels are not rolling");
    }
};

BENCH(CharmShow) {
    Show show;
    const double frame = show.FrameMs(51);
    Report("stage_frame_over_bare", frame / show.bare, 1.5,
           "a whole frame of the charm show's stage during a show over a plain draw of the same meshes");
    Report("stage_update_over_bare", Percentile(Show::UpdateTimings(51), 0.99) / show.bare, 0.15,
           "the game's own work in a frame of the show, 99th percentile, over the plain draw");
    std::filesystem::create_directories("build/shots/bench");
    show.window.Capture().SavePng("build/shots/bench/charm-show.png");
}

}  // namespace
}  // namespace bench
