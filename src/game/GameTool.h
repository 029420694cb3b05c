// The helpers that all features share. Each topic has a header of its own, for those who need only that one.
#pragma once

#include "client/GameBridge.h"
#include "game/tool/Flow.h"
#include "game/tool/ItemPaths.h"
#include "game/tool/Money.h"
#include "game/tool/Pictures.h"
#include "game/tool/SceneTools.h"
#include "ui/WidgetTools.h"

namespace tamsel::GameTool {

using tamsel::GetDto;
using tamsel::GetLogic;

}  // namespace tamsel::GameTool
