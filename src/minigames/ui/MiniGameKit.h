// What the mini-games' windows share: their music, the head-up display they hide, and numbers drawn in digits.
#pragma once

#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/widgets/Sprite.h"

namespace tamsel::MiniGameKit {

/// The mini-games' own sprites: the digits "0" to "9", the box numbers "01" to "09" and the rest.
std::string Sprite(const std::string& name);

/// The games' music, and back to the location's when a game closes.
void PlayGameMusic();
void RestoreMusic();

/// The bars and the menu of the head-up display, and its notices when `notices` is set.
void HideHud(bool notices = false);
void RevealHud(bool notices = false);

/// The number's decimal digits onto the first sprites, shown in `color`; the others hidden. Returns the digits used.
int ShowDigits(const std::vector<Ref<engine::Sprite>>& sprites, int number, Color color = Color::White);

/// The place of an item among `places` for a count of digits from 1, or the last.
float ForDigits(const std::vector<float>& places, int digits);

}  // namespace tamsel::MiniGameKit
