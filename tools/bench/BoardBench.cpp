// The figures of the travel board: Egypt's board with its decorations, stepping stones and check icons, the player's
// dressed dog walking along it and a colour's light flying from the dog to the colour bar, with the board's panel and
// the head-up display, on the software renderer; each a ratio to a plain draw of the same geometry in the same run.
#include <fmt/format.h>

#include "bag/BagLogic.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "tools/bench/Game.h"
#include "tools/drive/Driver.h"
#include "travel/Travel.h"
#include "travel/board/TravelMapScene.h"
#include "travel/board/TravelPickups.h"
#include "world/user/UserMgr.h"

namespace bench {
namespace {

using namespace engine;

/// A player's dog in a whole outfit on the board of Egypt; every landing is answered by nothing.
class Board : public Game {
public:
    Board() {
        driver.Run(R"(include parts/new-player.drive
sandbox dress 10100001
sandbox dress 10200002
sandbox dress 10300001
sandbox dress 10400001)");
        // The outfit reaches the game with the bag, as it does at a start.
        tamsel::GetLogic<tamsel::BagLogic>().GetHostBag(tamsel::UserMgr::i().MyUserId(), {});
        driver.Run("wait 1\ninclude parts/travel-go.drive");
        board = tamsel::TravelMapScene::i();
        if (!board) throw Error("the board did not open");
    }

    /// Keeps the dog walking and a light in the air for as long as the measure lasts.
    void KeepBusy() {
        if (!board->IsMoving()) {
            driver.Run("sandbox travel next 0");
            board->DoStepMove(forward ? 30 : -30);
            forward = !forward;
        }
        // A light leaves the dog every two seconds and flies for 1.7.
        if (frames++ % 100 == 0) {
            tamsel::Destroy(holder);
            holder = Node::Create("light", board->Pet()->Parent());
            holder->AddComponent<tamsel::TravelColorPicked>()->PickUp(1);
        }
    }

    tamsel::Ref<tamsel::TravelMapScene> board;
    tamsel::Ref<Node> holder;
    bool forward = true;
    int frames = 0;
};

BENCH(TravelBoard) {
    Board game;
    game.KeepBusy();
    Engine::Current().StepFor(2);
    const double frame = game.FrameMs(101, [&] { game.KeepBusy(); });
    Report("board_frame_over_bare", frame / game.bare, 1.5,
           "a whole frame of the travel board, the dog walking and a light flying, over a plain draw of the same");
    std::vector<double> updates;
    for (int n = 0; n < 501; ++n) {
        game.KeepBusy();
        updates.push_back(MedianMs(1, [] { Engine::Current().Step(); }));
    }
    Report("board_update_over_bare", Percentile(updates, 0.99) / game.bare, 0.15,
           "the game's own work in a frame of the travel board, 99th percentile, over the plain draw");
    std::filesystem::create_directories("build/shots/bench");
    game.window.Capture().SavePng("build/shots/bench/board.png");
}

}  // namespace
}  // namespace bench
