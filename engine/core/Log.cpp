#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr size_t MaxRememberedErrors = 100;

struct LogState {
    std::recursive_mutex mutex;
    LogSink sink;
    std::vector<std::string> caught;
};

LogState& State() {
    static auto* state = new LogState;  // never freed: destructors of other statics may still log
    return *state;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    std::lock_guard lock(State().mutex);
    if (const LogSink sink = State().sink)
        sink(level, text);
    else if (level != LogLevel::Info)
        fmt::print(stderr, "{}\n", text);
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(State().mutex);
    return std::exchange(State().sink, std::move(sink));
}

void ReportCaught(std::string_view where, std::string_view what) {
    std::string line = fmt::format("[{}] {}", where, what);
    std::lock_guard lock(State().mutex);
    Log(LogLevel::Error, line);
    if (State().caught.size() < MaxRememberedErrors) State().caught.push_back(std::move(line));
}

std::vector<std::string> TakeCaughtErrors() {
    std::lock_guard lock(State().mutex);
    return std::exchange(State().caught, {});
}

}  // namespace engine
