// GameTool: time, scenes, the main menus, and a few texts.
#pragma once

#include <fmt/ranges.h>

#include <string>
#include <string_view>

#include "common/DateTime.h"
#include "common/Delegates.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;
class PetData;

namespace GameTool {

/// Fixed steps follow the scale by themselves.
inline void ScaleTime(float scale) {
    Time::SetScale(scale);
}
inline void Pause() {
    ScaleTime(0);
}
inline void Resume() {
    ScaleTime(1);
}
void Exit();

/// Replaces the scene at the start of the next frame, and then calls `done`.
void LoadLevel(const std::string& name, VoidVoidDelegate done = {});
/// By its place in the game's list of scenes, which begins with "Preload" and "Global".
void LoadLevel(int index);
inline void LoadLevelByName(const std::string& name) {
    LoadLevel(name);
}
/// Loads the empty scene.
void FreeMemory();

// The head-up display and the menu, together.
void LoadMenu();
void HideMenu();
void RevealMenu();

/// Whether a house is neither the player's own nor the one being visited.
bool CanVisit(int userId);
/// Whether the scene is a house, the player's or another's.
inline Hook<bool()> IsInHouse;

/// Sends a file to the download server. The request's network call-back runs when that has ended.
void UploadFile(const std::string& key, const std::string& path, const Ptr<BaseDto>& dto);

/// Shows how pure or how mixed a dog's breed is.
void SetPetBlood(const Ptr<PetData>& pet, Ref<Label> title, Ref<Label> value);

using CommonUtils::IsDay;
/// Whether it is before 08:00.
bool IsSleep();
/// A date as the player sees it: the time alone if it is today's.
std::string GetDisplayTime(std::string_view date);
void DebugTimeSpan(TimeSpan span);

/// "1_2_3".
std::string ToString(const auto& values) {
    return fmt::format("{}", fmt::join(values, "_"));
}
/// "1 2 3 ".
std::string getArrToString(const auto& values) {
    return std::empty(values) ? "" : fmt::format("{} ", fmt::join(values, " "));
}

}  // namespace GameTool
}  // namespace tamsel
