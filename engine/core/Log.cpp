/*
 * Passes each line to a replaceable sink, or to stderr without one, and keeps caught faults until
 * they are collected. The sink runs with the mutex held, so lines from several threads reach it
 * one at a time. The shown level and `hasSink` are atomic, which lets TakesDebugLines answer
 * without that mutex.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fmt/ranges.h>

namespace engine {
namespace {

constexpr size_t MaxRememberedErrors = 100;
// The place of a name is the value of its LogLevel, so both must keep the same order: "warning" is
// at 2.
constexpr std::array<std::string_view, 4> LevelNames = {"debug", "info", "warning", "error"};

struct LogState {
    // Recursive, because ReportCaught calls Log while it holds the lock.
    std::recursive_mutex mutex;
    LogSink sink;
    std::atomic<bool> hasSink = false;
    std::vector<std::string> caught;
};

LogState& State() {
    static auto* state = new LogState;  // never freed: destructors of other statics may still log
    return *state;
}

LogLevel LevelFromEnvironment() {
    const char* name = std::getenv("TAMSEL_LOG");
    if (!name || !*name) return LogLevel::Warning;
    if (const auto level = ParseLogLevel(name)) return *level;
    // Printed directly, since Log could come back to Shown while its static is still being
    // initialised.
    fmt::print(stderr, "TAMSEL_LOG={} is none of {}, so warnings and errors are shown\n", name,
               fmt::join(LevelNames, ", "));
    return LogLevel::Warning;
}

std::atomic<LogLevel>& Shown() {
    static std::atomic<LogLevel> level = LevelFromEnvironment();
    return level;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    std::lock_guard lock(State().mutex);
    // A copy, so that a sink that replaces itself is not destroyed while it runs.
    if (const LogSink sink = State().sink)
        sink(level, text);
    else
        Show(level, text);
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(State().mutex);
    State().hasSink = bool(sink);
    return std::exchange(State().sink, std::move(sink));
}

LogLevel ShownLevel() {
    return Shown();
}

void SetShownLevel(LogLevel level) {
    Shown() = level;
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    for (size_t i = 0; i < LevelNames.size(); ++i)
        if (name == LevelNames[i]) return static_cast<LogLevel>(i);
    return {};
}

void Show(LogLevel level, std::string_view text) {
    if (level >= ShownLevel()) fmt::print(stderr, "{}\n", text);
}

bool TakesDebugLines() {
    return State().hasSink || ShownLevel() == LogLevel::Debug;
}

void ReportCaught(std::string_view where, std::string_view what) {
    std::string line = fmt::format("[{}] {}", where, what);
    std::lock_guard lock(State().mutex);
    Log(LogLevel::Error, line);
    // Beyond the limit faults are still logged but not kept, so a call that fails in every frame
    // cannot fill the memory.
    if (State().caught.size() < MaxRememberedErrors) State().caught.push_back(std::move(line));
}

std::vector<std::string> TakeCaughtErrors() {
    std::lock_guard lock(State().mutex);
    return std::exchange(State().caught, {});
}

}  // namespace engine
