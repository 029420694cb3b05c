/*
 * Checks which log lines reach the terminal, how level names are read, and that a debug line
 * nobody takes is never formatted. The shown level and the sink are shared by the whole process,
 * so the tests put both back: the level through ShownLevelFor, the sink by hand.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

/// Counts how often it is formatted.
struct Costly {
    // A pointer, because the formatter gets a const Costly and must still count.
    int* formatted;
};

}  // namespace

// A specialization of an fmt template cannot stand inside namespace engine, and it must come
// before the first line that formats a Costly.
template <>
struct fmt::formatter<Costly> : fmt::formatter<std::string_view> {
    auto format(const Costly& costly, format_context& context) const {
        ++*costly.formatted;
        return fmt::formatter<std::string_view>::format("costly", context);
    }
};

namespace engine {
namespace {

/// Sets the shown level for one test and puts the former one back.
class ShownLevelFor {
public:
    // The former level is read in the initializer, before the body replaces it.
    explicit ShownLevelFor(LogLevel level) : former(ShownLevel()) { SetShownLevel(level); }
    ~ShownLevelFor() { SetShownLevel(former); }

private:
    LogLevel former;
};

/// What a line of each level prints to the terminal when nobody takes the lines.
std::string Printed(LogLevel shown) {
    const ShownLevelFor level(shown);
    testing::internal::CaptureStderr();
    Log(LogLevel::Debug, "d");
    Log(LogLevel::Info, "i");
    Warn("w");
    Log(LogLevel::Error, "e");
    return testing::internal::GetCapturedStderr();
}

TEST(Log, TheTerminalShowsTheLevelsAskedFor) {
    EXPECT_EQ(Printed(LogLevel::Warning), "w\ne\n");
    EXPECT_EQ(Printed(LogLevel::Debug), "d\ni\nw\ne\n");
    EXPECT_EQ(Printed(LogLevel::Info), "i\nw\ne\n");
    EXPECT_EQ(Printed(LogLevel::Error), "e\n");
}

TEST(Log, ReadsTheLevelsByName) {
    // Names match exactly: capitals, a trailing space or an empty name give no level.
    const std::pair<std::string_view, std::optional<LogLevel>> cases[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"DEBUG", std::nullopt},  {"", std::nullopt},
        {"loud", std::nullopt},     {"debug ", std::nullopt},
    };
    for (const auto& [name, level] : cases) EXPECT_EQ(ParseLogLevel(name), level) << name;
}

TEST(Log, DebugLinesAreMadeOnlyForSomeoneWhoTakesThem) {
    const ShownLevelFor quiet(LogLevel::Warning);
    int formatted = 0;
    testing::internal::CaptureStderr();
    Debug("{}", Costly{&formatted});
    EXPECT_EQ(formatted, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    std::vector<std::pair<LogLevel, std::string>> taken;
    // A sink takes the line although the shown level is still Warning.
    const LogSink former = SetLogSink([&](LogLevel level, std::string_view line) { taken.emplace_back(level, line); });
    Debug("{}", Costly{&formatted});
    // Put back before the checks, since the sink refers to `taken`, which ends with this test.
    SetLogSink(former);
    EXPECT_EQ(formatted, 1);
    EXPECT_EQ(taken, (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Debug, "costly"}}));
}

}  // namespace
}  // namespace engine
