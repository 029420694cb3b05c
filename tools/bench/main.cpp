/*
 * Runs named measurements and prints the figures they report, as a table or as JSON. Add files a
 * measurement in a shared map, from which ProgramMain picks; Measure then runs it through Apart,
 * normally in a forked child. Report and ReportAtLeast fill `figures` there, and these come back
 * over a pipe as text, since the child's memory is lost with it. Subprocess instead keeps a child
 * that answers questions for as long as its object lives.
 */
#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <new>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Program.h"
#include "tools/bench/Bench.h"

namespace bench {
namespace {

struct Figure {
    std::string key;
    double value, limit;  ///< the most that it should be, or with `least` the least
    std::string meaning;
    bool least = false;

    // The limit itself passes: with a limit of 16, 16 is within and 16.1 is over, while with
    // `least` 15.9 is under. Not a number fails both ways.
    bool IsWithin() const { return least ? value >= limit : value <= limit; }
};

std::vector<Figure> figures;
// One count a thread, so that what other threads allocate meanwhile does not enter the difference
// that CountAllocations takes.
thread_local size_t allocations = 0;

// Built at its first use, so that Add works from static initializers in whatever order they run.
// The names are views, whose characters must outlive the map.
auto& Measurements() {
    static std::map<std::string_view, void (*)()> all;
    return all;
}

void PrintTable() {
    for (const Figure& figure : figures)
        fmt::print("{:<26} {:>10.4g}  {:<6} {:<2}{:<8g} {}\n", figure.key, figure.value,
                   figure.IsWithin() ? "within"
                   : figure.least    ? "UNDER"
                                     : "OVER",
                   figure.least ? ">=" : "", figure.limit, figure.meaning);
}

/// One figure a line, with tabs between its parts.
std::string Figures() {
    std::string lines;
    // 17 significant digits bring a double back exactly. The meaning goes last because TakeFigures
    // reads it to the end of the line, so that it may hold a tab; a key may not.
    for (const auto& [key, value, limit, meaning, least] : figures)
        lines += fmt::format("{}\t{:.17g}\t{:.17g}\t{}\t{}\n", key, value, limit, int(least), meaning);
    return lines;
}

void TakeFigures(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string key, value, limit, least, meaning; std::getline(in, key, '\t') && std::getline(in, value, '\t') &&
                                                        std::getline(in, limit, '\t') &&
                                                        std::getline(in, least, '\t') && std::getline(in, meaning);)
        figures.push_back({key, std::stod(value), std::stod(limit), meaning, least == "1"});
}

// The child throws if the measurement failed or left caught errors. Apart turns that into a failed
// exit status and an Error in the parent, which then takes none of its figures.
void Measure(std::string_view name, void (*measure)()) {
    TakeFigures(Apart([=] {
        figures.clear();  // the parent's, copied by the fork
        if (!engine::Guarded(name, measure) || !engine::TakeCaughtErrors().empty())
            throw engine::Error("{} failed", name);
        return Figures();
    }));
}

void PrintJson() {
    std::vector<std::string> members;
    for (const Figure& figure : figures) members.push_back(fmt::format("\"{}\": {}", figure.key, figure.value));
    fmt::print("{{{}}}\n", fmt::join(members, ", "));
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// An end of the pipe in the middle of a message counts as a failure. A size of 0 succeeds without
// reading, so an empty message gets through.
bool ReadAll(int file, char* into, size_t size) {
    for (ssize_t got = 0; size > 0; into += got, size -= size_t(got))
        if ((got = read(file, into, size)) <= 0) return false;
    return true;
}

/// A message goes as its length and its bytes.
bool Send(int file, std::string_view message) {
    const auto size = static_cast<uint32_t>(message.size());
    return WriteAll(file, {reinterpret_cast<const char*>(&size), sizeof size}) && WriteAll(file, message);
}

// Nothing means a closed pipe or a failed read, and ends the loop in Subprocess; an empty message
// does not.
std::optional<std::string> Receive(int file) {
    uint32_t size = 0;
    if (!ReadAll(file, reinterpret_cast<char*>(&size), sizeof size)) return std::nullopt;
    std::string message(size, '\0');
    if (!ReadAll(file, message.data(), size)) return std::nullopt;
    return message;
}

/// This process's ends of the pipes to its subprocesses. A new one closes those it was given by the fork, so that
/// each sees the end of its questions when its own Subprocess ends.
std::vector<int> pipeEnds;

}  // namespace

Subprocess::Subprocess(const std::function<Answer()>& start) {
    if (std::getenv("BENCH_IN_PROCESS")) {
        here = start();
        return;
    }
    std::signal(SIGPIPE, SIG_IGN);  // a process that failed shows as a failed write, not as the end of this one
    int questions[2], answers[2];
    if (pipe(questions) != 0 || pipe(answers) != 0) throw engine::Error("there is no pipe");
    // What is still buffered would be copied by the fork and printed by both processes.
    std::fflush(stdout);
    if ((child = fork()) == 0) {
        // The child's copies of the parent's ends go too: while it held questions[1] itself, its
        // Receive would never see the end of the questions.
        pipeEnds.insert(pipeEnds.end(), {questions[1], answers[0]});
        for (int end : std::exchange(pipeEnds, {})) close(end);
        const bool sound = engine::Guarded("a measurement", [&] {
            const Answer answer = start();
            while (const auto question = Receive(questions[0]))
                if (!Send(answers[1], answer(*question))) break;
        });
        std::fflush(stdout);
        // _exit skips the exit handlers copied from the parent, and the flush of stdout with them,
        // hence the flush before it.
        _exit(sound && engine::TakeCaughtErrors().empty() ? 0 : 1);
    }
    // With these ends closed here, a child that dies shows as a failed write or as the end of the
    // answers, not as a read that waits for ever.
    close(questions[0]);
    close(answers[1]);
    toChild = questions[1], fromChild = answers[0];
    pipeEnds.insert(pipeEnds.end(), {toChild, fromChild});
    if (child < 0) {
        // The destructor does not run for a constructor that throws.
        Close();
        throw engine::Error("there is no process to measure in");
    }
}

Subprocess::~Subprocess() {
    if (child <= 0) return;
    // Closing comes before waiting: the child leaves its loop when its questions end, so the other
    // order would hang.
    Close();
    int status = 0;
    waitpid(child, &status, 0);
}

void Subprocess::Close() {
    for (int end : {toChild, fromChild}) close(end), std::erase(pipeEnds, end);
}

std::string Subprocess::Ask(std::string_view question) {
    if (here) return here(question);
    std::optional<std::string> answer;
    if (Send(toChild, question)) answer = Receive(fromChild);
    if (!answer) throw engine::Error("the measurement failed");
    return *answer;
}

std::string Apart(const std::function<std::string()>& work) {
    if (std::getenv("BENCH_IN_PROCESS")) return work();  // for a profiler that does not follow a fork
    int channel[2];
    if (pipe(channel) != 0) throw engine::Error("there is no pipe");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        int status = 1;
        engine::Guarded("a measurement", [&] {
            const std::string result = work();
            if (write(channel[1], result.data(), result.size()) == static_cast<ssize_t>(result.size())) status = 0;
        });
        std::fflush(stdout);
        _exit(status);
    }
    close(channel[1]);
    std::string result;
    char buffer[4096];
    // Reads to the end before waiting: a result larger than the pipe holds blocks the child until
    // it is read. After a failed fork no writer is left, so the loop ends at once and the check
    // below throws.
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, size_t(got));
    close(channel[0]);
    int status = 1;
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw engine::Error("the measurement failed");
    return result;
}

bool Add(std::string_view name, void (*measure)()) {
    return Measurements().emplace(name, measure).second;
}

void Report(std::string_view key, double value, double limit, std::string_view meaning) {
    figures.push_back({std::string(key), value, limit, std::string(meaning)});
}

void ReportAtLeast(std::string_view key, double value, double least, std::string_view meaning) {
    figures.push_back({std::string(key), value, least, std::string(meaning), true});
}

double MedianMs(int runs, const std::function<void()>& work) {
    std::vector<double> timings(runs);
    for (double& timing : timings) {
        const auto start = std::chrono::steady_clock::now();
        work();
        timing = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(timings);
    // The middle of the sorted times: index 2 of 5, and of 4 the upper middle, also index 2. With
    // no runs, at() throws.
    return timings.at(runs / 2);
}

size_t CountAllocations(const std::function<void()>& work) {
    const size_t before = allocations;
    work();
    return allocations - before;
}

}  // namespace bench

// Out of line, or g++ sees a `new` meet a `free` and objects.
[[gnu::noinline]] void* operator new(size_t size) {
    ++bench::allocations;
    // malloc(0) may return null, which would read as a lack of memory, so an empty request takes
    // one byte. The default new[] calls this operator and is counted too.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace {

/// Sends standard output where the errors go while it lives.
class StdoutToErrors {
public:
    StdoutToErrors() : saved(dup(STDOUT_FILENO)) { dup2(STDERR_FILENO, STDOUT_FILENO); }
    ~StdoutToErrors() {
        // Text still buffered belongs with the errors; flushed after the switch back, it would
        // land in the real output.
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }
    StdoutToErrors(const StdoutToErrors&) = delete;
    StdoutToErrors& operator=(const StdoutToErrors&) = delete;

private:
    int saved;
};

}  // namespace

int ProgramMain(int argc, char** argv) {
    std::vector<std::string> known, chosen;
    for (const auto& [name, measure] : bench::Measurements()) known.emplace_back(name);
    bool json = false;
    std::string firstFrame;

    CLI::App flags("Measures the engine and the game. Run the release build, from the top folder.", "bench");
    flags.add_option("measurement", chosen, "Which ones [all]")->check(CLI::IsMember(known));
    flags.add_flag("--json", json, "Print one JSON object instead of a table");
    flags.add_option("--first-frame", firstFrame)->group("");  // the game's side of the start, run by Start
    CLI11_PARSE(flags, argc, argv);
    if (!firstFrame.empty()) return bench::ShowFirstFrame(firstFrame);

    {
        // What a measurement prints on its way (the game's and the driver's own lines) goes with the errors, so that
        // the JSON object is all that standard output carries.
        std::optional<StdoutToErrors> aside;
        if (json) aside.emplace();
        // Guarded one by one, so that a failure does not stop the others; it makes the exit status
        // 1 at the end. A figure beyond its limit does not change the status.
        for (const std::string& name : chosen.empty() ? known : chosen)
            engine::Guarded(name, [&] { bench::Measure(name, bench::Measurements()[name]); });
    }
    json ? bench::PrintJson() : bench::PrintTable();
    return engine::TakeCaughtErrors().empty() ? 0 : 1;
}
