// The game's log. A debug build prints; a player's build prints nothing.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "engine/core/Log.h"

namespace tamsel {

enum class DebugMode { RELEASE, DEBUG, IGNORE };

/// A line opens with its origin: `DebugTool::Log("[ShopMgr.Buy] count : {}", count)`.
/// Secrets are masked by their keys (see Secrets.h), so a whole request may be logged. Any thread may log.
class DebugTool {
public:
    /// Takes the mode from the kind of build. Nothing is printed before.
    static void Init();
    static void Init(bool debugBuild);

    static DebugMode Mode();
    static bool IsDebug() { return Mode() == DebugMode::DEBUG; }

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        Print(engine::LogLevel::Info, format, fmt::make_format_args(args...));
    }

    /// For errors, and for milestones that a developer must not miss. It is no caught fault and fails no test.
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        Print(engine::LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Warnings are not printed in any build.
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...>, Args&&...) {}

    static void LogException(const std::exception& error) { LogError("{}", error.what()); }
    static void LogMsgStart(std::string_view title) { Log("{0}{1} start {0}", Rule, title); }
    static void LogMsgEnd(std::string_view title) { Log("{0}{1} end {0}", Rule, title); }

private:
    static constexpr const char* Rule = "=====================";

    static void Print(engine::LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace tamsel
