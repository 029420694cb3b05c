// Collects what is logged while it lives, as in a debug build.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/DebugTool.h"

namespace tamsel {

class LogCapture {
public:
    LogCapture() {
        former = engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        DebugTool::Init(true);
        lines.clear();
    }
    ~LogCapture() {
        DebugTool::Init(false);
        engine::SetLogSink(former);
    }

    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
    engine::LogSink former;
};

}  // namespace tamsel
