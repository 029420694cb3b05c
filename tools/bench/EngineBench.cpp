/*
 * Measures what the engine itself costs on small fixture scenes: the time idle nodes add to a
 * step, the draw calls of a window and the heap allocations of a steady frame. Each measurement
 * makes its own driver, which has to open a scene before anything is stepped or counted.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

using namespace engine;

class Idler final : public Component {};

double FrameMs() {
    // Runs ahead untimed, so that the first work of newly made nodes stays out of the median.
    Engine::Current().StepFor(1);
    return MedianMs(501, [] { Engine::Current().Step(); });
}

void OpenSample(drive::Driver& driver) {
    driver.Run("overlay tests/fixtures/sample\n scene Sample\n wait 3");
}

BENCH(IdleNodes) {
    drive::Driver driver;
    OpenSample(driver);
    const double before = FrameMs();
    // 100 groups of one parent and 99 children make 10,000 nodes; the 9,900 children carry an
    // Idler.
    for (int group = 0; group < 100; ++group) {
        const Ref<Node> parent = Node::Create("group");
        for (int i = 1; i < 100; ++i) Node::Create("idle", parent)->AddComponent<Idler>();
    }
    Report("idle_nodes_ms", FrameMs() - before, 0.1, "what 10,000 idle nodes add to a frame, without drawing");
}

BENCH(WindowDrawCalls) {
    drive::Driver driver;
    driver.Run("overlay tests/fixtures/sample\n scene HundredWidgets\n wait 1");
    Report("window_draw_calls", static_cast<double>(Graphics::Measure().drawCalls), 6, "a window of 100 widgets");
}

BENCH(EngineAllocations) {
    drive::Driver driver;
    OpenSample(driver);
    size_t most = 0;
    // The hundred frames below zero run the same work uncounted, so that buffers can grow to their
    // size first.
    for (int frame = -100; frame < 200; ++frame) {
        const size_t count = CountAllocations([] {
            Engine::Current().Step();
            Graphics::Measure();
        });
        if (frame >= 0) most = std::max(most, count);
    }
    Report("engine_allocations", static_cast<double>(most), 0,
           "the most in any of 200 steady frames of the sample scene");
}

}  // namespace
}  // namespace bench
