#include "common/DebugTool.h"

#include <atomic>

#include "common/Secrets.h"

namespace tamsel {
namespace {

#ifdef TAMSEL_RELEASE
constexpr bool DebugBuild = false;
#else
constexpr bool DebugBuild = true;
#endif

std::atomic<DebugMode> mode = DebugMode::RELEASE;

}  // namespace

void DebugTool::Init() {
    Init(DebugBuild);
}

void DebugTool::Init(bool debugBuild) {
    mode = debugBuild ? DebugMode::DEBUG : DebugMode::RELEASE;
    Log("调试工具初始化 模式 DEBUG");
}

DebugMode DebugTool::Mode() {
    return mode;
}

void DebugTool::Print(engine::LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (IsDebug()) engine::Log(level, MaskSecrets(fmt::vformat(format, args)));
}

}  // namespace tamsel
