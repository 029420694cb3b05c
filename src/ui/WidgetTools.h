// The share of GameTool that works on widgets and knows nothing of the game. A missing target is passed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/WidgetTypes.h"

namespace tamsel::GameTool {

/// The range of the common ideographs.
inline constexpr char32_t ZH_MIN = 0x4E00, ZH_MAX = 0x9FA5;

// Buttons, by their nodes. Whoever holds the Button can call its SetText and SetSprite instead.

/// The label of the first direct child that has one.
Ref<Label> GetBtnLabel(Ref<Node> button);
std::string GetBtnText(Ref<Node> button);
void SetBtnText(Ref<Node> button, std::string_view text);
void SetBtnLabelColor(Ref<Node> button, Color color);
void SetUILabelText(Ref<Label> label, std::string_view text);

/// The node's own sprite, or else that of the first direct child that has one.
Ref<Sprite> GetBtnSprite(Ref<Node> button);
Ref<Sprite> GetBtnSpriteInChild(Ref<Node> button);
void SetBtnSpriteName(Ref<Node> button, std::string_view name);
/// An empty name changes nothing.
void InitBtnSprName(Ref<Node> button, std::string_view name);
/// If the sprite is a button, the name serves for all its states.
void InitBtnSprName(Ref<Sprite> sprite, std::string_view name);

/// Makes `onClick` the only click handler of each node. It is told which one was clicked.
void InitEvent(const std::function<void(Node&)>& onClick, const std::vector<Ref<Node>>& nodes);

// Texts and inputs

/// An input's limit counts double in English.
int GetLimitWordLength(int limit);
/// Whether a character is full-width.
bool IsZh(char32_t character);
float CharWidth(float fontSize, char32_t character);
/// The text, cut and ended with "..." if it is longer than the label's width and lines can hold.
std::string GetDisplayTxt(Ref<Label> content, std::string_view text);

/// These alert at the first input that is too short or too long.
bool ValidPsw(const std::vector<Ref<TextInput>>& inputs);
bool ValidAccount(bool mustLetter, const std::vector<Ref<TextInput>>& inputs);

}  // namespace tamsel::GameTool
