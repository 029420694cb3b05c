#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <new>
#include <sstream>

#include "engine/core/Log.h"
#include "tools/bench/Bench.h"

namespace bench {
namespace {

struct Figure {
    std::string key;
    double value, limit;
    std::string meaning;
};

std::vector<Figure> figures;
thread_local size_t allocations = 0;

auto& Measurements() {
    static std::map<std::string_view, void (*)()> all;
    return all;
}

void PrintTable() {
    for (const auto& [key, value, limit, meaning] : figures)
        fmt::print("{:<22} {:>10.4g}  {:<6} {:<8g} {}\n", key, value, value <= limit ? "within" : "OVER", limit,
                   meaning);
}

/// One figure a line, with tabs between its parts.
std::string Figures() {
    std::string lines;
    for (const auto& [key, value, limit, meaning] : figures)
        lines += fmt::format("{}\t{:.17g}\t{:.17g}\t{}\n", key, value, limit, meaning);
    return lines;
}

void TakeFigures(const std::string& lines) {
    std::istringstream in(lines);
    for (std::string key, value, limit, meaning; std::getline(in, key, '\t') && std::getline(in, value, '\t') &&
                                                 std::getline(in, limit, '\t') && std::getline(in, meaning);)
        figures.push_back({key, std::stod(value), std::stod(limit), meaning});
}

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

}  // namespace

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

double MedianMs(int runs, const std::function<void()>& work) {
    std::vector<double> timings(runs);
    for (double& timing : timings) {
        const auto start = std::chrono::steady_clock::now();
        work();
        timing = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(timings);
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
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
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

    for (const std::string& name : chosen.empty() ? known : chosen)
        engine::Guarded(name, [&] { bench::Measure(name, bench::Measurements()[name]); });
    json ? bench::PrintJson() : bench::PrintTable();
    return engine::TakeCaughtErrors().empty() ? 0 : 1;
}
