// The engine's log, and the net that keeps one failing call-back from ending the game.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <optional>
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

/// Debug lines are a developer's traces of what the game decides, such as a dog's next step; they are kept in the log
/// file but reach the terminal only when asked for.
enum class LogLevel { Debug, Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Writes a line. Any thread may log.
void Log(LogLevel level, std::string_view text);

/// Replaces the receiver of all lines and returns the former one. Without one, the shown lines go to stderr.
LogSink SetLogSink(LogSink sink);

/// The least level that the terminal shows: the environment variable TAMSEL_LOG (debug, info, warning or error),
/// warning when it is unset or says something else.
LogLevel ShownLevel();
void SetShownLevel(LogLevel level);
/// Reads a level's name, as TAMSEL_LOG gives it.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

/// Prints a line to stderr if its level is shown. A sink calls it for what it passes on to the terminal.
void Show(LogLevel level, std::string_view text);

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Whether a debug line would go anywhere.
bool TakesDebugLines();

/// A developer's trace. It is formatted only when a sink or the terminal takes it.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (TakesDebugLines()) Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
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
