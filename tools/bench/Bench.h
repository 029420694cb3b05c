// What a measurement has to work with. A file in this folder adds one with BENCH.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Window;
}

namespace bench {

/// Notes a figure under its JSON key, with the most that it should be.
void Report(std::string_view key, double value, double limit, std::string_view meaning);
/// Notes a figure with the least that it should be.
void ReportAtLeast(std::string_view key, double value, double least, std::string_view meaning);

/// The median of so many timings of `work`, in milliseconds.
double MedianMs(int runs, const std::function<void()>& work);

/// The timing below which that share of the timings lie: 0.5 gives the median, 0.99 the 99th percentile.
double Percentile(std::vector<double> timings, double share);

/// A whole frame of the window, and its plain draw: the same draw calls in one unlit, untextured material. Each waits
/// for the driver to finish.
void DrawFrame(engine::Window& window);
void DrawPlain(engine::Window& window);

struct FrameTimes {
    double frame = 0;  ///< the median of whole frames: a step of the game and its drawing, in milliseconds
    double bare = 0;   ///< the median of the plain draws of the same frames
};

/// Times whole frames and plain draws in turns, each plain draw right after its frame, so that whatever else the
/// machine is doing weighs on both alike. `eachRound`, if given, runs before each round and is not timed.
FrameTimes TimeFrames(engine::Window& window, int rounds, const std::function<void()>& eachRound = {});

/// A scene played in real time: how many pictures a second the game's loop drew, and the processor time of the whole
/// process, every thread of the renderer and of the server included, over the wall time and for each picture.
struct RealTime {
    double picturesPerSecond = 0, cores = 0, msPerPicture = 0;
    float sceneScale = 1;  ///< at which the loop drew the scene at the end
};

/// Plays the current game as its loop paces it (`RunMainLoop`), twelve seconds after three that settle, in which the
/// last pictures and programs reach the driver, and saves its last picture as build/shots/bench/<shot>.png.
/// `eachPicture`, if given, runs after each picture.
RealTime PlayInRealTime(engine::Window& window, std::string_view shot, const std::function<void()>& eachPicture = {});

/// Clears LP_NUM_THREADS, so that the software renderer makes a thread for each core the process may use, as a
/// player gets it, and warns if there are fewer than eight.
void UseRenderersOwnThreads();

/// The pages of this process that are in memory.
double ResidentPages();
/// What the game holds on the heap, in every arena and in blocks mapped apart; what the allocator keeps of memory
/// given back is not counted.
double HeapInUse();

/// How often `work` calls operator new on this thread.
size_t CountAllocations(const std::function<void()>& work);

/// What `work` returns, worked out in a process of its own: the game's statics last as long as a process, so each
/// game that a measurement plays needs one. Throws if the work fails there.
std::string Apart(const std::function<std::string()>& work);

/// A process of its own that stays alive and answers questions one at a time, so that several games can be measured
/// in turns: whatever else the machine is doing then weighs on each alike. With BENCH_IN_PROCESS set it is this
/// process, and only one can be made.
class Subprocess {
public:
    using Answer = std::function<std::string(std::string_view question)>;

    /// `start` runs there and gives what answers the questions.
    explicit Subprocess(const std::function<Answer()>& start);
    Subprocess(const Subprocess&) = delete;
    /// Lets it end and waits for it.
    ~Subprocess();

    /// Throws if the process has failed.
    std::string Ask(std::string_view question);

private:
    void Close();

    Answer here;  ///< in process
    int child = -1, toChild = -1, fromChild = -1;
};

bool Add(std::string_view name, void (*measure)());

/// Starts the game with its data in that folder, and says so on the file descriptor in BENCH_READY_FD once its loading
/// window is drawn. This is what `bench --first-frame` runs, as a program of its own.
int ShowFirstFrame(const std::string& data);

}  // namespace bench

/// Opens a function that measures something and reports it.
#define BENCH(Name)                                                                      \
    static void Measure##Name();                                                         \
    [[maybe_unused]] static const bool added##Name = ::bench::Add(#Name, Measure##Name); \
    static void Measure##Name()
