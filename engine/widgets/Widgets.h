// What the game plugs into the widgets, and what it can ask of them all.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace engine::Widgets {

/// Gives the text for the KEY of `text="@KEY"`. Without one, the key itself shows.
void SetTranslator(std::function<std::string(std::string_view key)> translator);
/// A text as a layout writes it, turned into what it shows.
std::string Translate(std::string_view written);

/// Plays a button's `sound`.
void SetSoundPlayer(std::function<void(const std::string& name)> player);
void PlaySound(const std::string& name);

/// The widget that would get a touch at the screen point, or null if the touch would reach the scene.
Ref<Widget> At(Vec2 screenPoint);

/// A screen point at which a finger reaches the widget, or the control that it is part of. There is none if it is
/// hidden, off the screen, clipped, covered or disabled.
std::optional<Vec2> FindTouchPoint(Widget& widget);

}  // namespace engine::Widgets
