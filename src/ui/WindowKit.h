// What the source file of nearly every window needs, in one include. Not for headers.
#pragma once

#include "client/BaseDto.h"
#include "client/GameBridge.h"
#include "common/audio/AudioFactory.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "lang/LocalLang.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "ui/TsWindow.h"
