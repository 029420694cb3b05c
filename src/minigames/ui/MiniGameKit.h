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

/// The parts of the head-up display that a game's window hid because they were showing.
struct HiddenHud {
    bool bars = false, menu = false;
};

/// Hides the bars and the menu; closing shows again only what showed before, as the street keeps its menu hidden.
HiddenHud HideHud();
void RevealHud(HiddenHud hidden);

/// A game with a scene of its own hides the whole display, notices too, and shows all of it wherever it ends.
void HideWholeHud();
void RevealWholeHud();

/// The number's decimal digits onto the first sprites, shown in `color`; the others hidden. Returns the digits used.
int ShowDigits(const std::vector<Ref<engine::Sprite>>& sprites, int number, Color color = Color::White);

/// The place of an item among `places` for a count of digits from 1, or the last.
float ForDigits(const std::vector<float>& places, int digits);

}  // namespace tamsel::MiniGameKit
