// The menu button as the scene items see it: a drop target that shows the bag, or a dust-bin for droppings, and lights
// up while something is held over it.
#pragma once

#include "common/Engine.h"

namespace tamsel::ItemMenu {

/// Folds the menu's ring if it is open.
void Close();
/// The button's usual picture.
void ShowBag();
/// The bag picture, lit or not.
void ShowBag(bool lit);
/// The dust-bin picture, lit or not.
void ShowDust(bool lit);
/// Whether the pointer is over the menu's window.
bool IsPointerOverMenu();
/// Whether the pointer is over the menu's main button.
bool IsPointerOverButton();

}  // namespace tamsel::ItemMenu
