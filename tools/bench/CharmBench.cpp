// The figures of the charm show: the stage during a show, the judges' marks up, the spotlights on and the number
// wheels rolling under their sparkles, with the dog on stage in four garments, as a ratio to a plain draw of the same
// meshes.
#include <filesystem>

#include "beauty/Beauty.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "pet/Pet.h"
#include "tools/bench/Game.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using namespace engine;
using tamsel::ShowTimeScene;

/// The street, from which the stage opens.
constexpr std::string_view Street = R"(include parts/new-player.drive
sandbox street population 60
sandbox set bones 50
sandbox charm theme 1
room lobby
tap MainUI/gotoButton
until visible MainUI/goto2
tap MainUI/goto2
until visible StreetUI
wait 5
)";

/// What the dog wears on stage: a hat, a top, trousers and something on its back.
const std::vector<std::string> Outfit{"10100003", "10300003", "10400002", "10800002"};

class Show : public Game {
public:
    Show() {
        driver.Run(Street);
        ShowTimeScene::OpenScene();
        for (int second = 0; second < 10 && !tamsel::ShowTimeUI::i(); ++second) Engine::Current().StepFor(1);
        Engine::Current().StepFor(2);
        const tamsel::Ref<ShowTimeScene> stage = ShowTimeScene::i();
        if (!stage || !stage->targetPet) throw Error("the charm show did not open");
        tamsel::PetDressMgr::i()->HandleDressEvent(*stage->targetPet, tamsel::PetPrimpMgr::i().show.Dog()->m_PetType(),
                                                   Outfit);
        Engine::Current().StepFor(1);
        if (stage->GetCharmScore() == 0) throw Error("the charm show did not start");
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
