// The engine's log, and the net that keeps one failing call-back from ending the game.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the engine throws: one line that names the file or the cause.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Writes a line. Any thread may log.
void Log(LogLevel level, std::string_view text);

/// Replaces the receiver of all lines and returns the former one. Without one, warnings and errors go to stderr.
LogSink SetLogSink(LogSink sink);

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs a fault that the game survived and remembers it: tests and journeys fail on any.
void ReportCaught(std::string_view where, std::string_view what);

/// The faults reported since the last call.
std::vector<std::string> TakeCaughtErrors();

/// Runs `call` and reports what it throws. Returns whether it ran to its end.
template <class Call>
bool Guarded(std::string_view where, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportCaught(where, error.what());
        return false;
    }
}

}  // namespace engine
