// Plugs the game's texts and sounds into the widgets.
#pragma once

namespace tamsel {

/// Once, before the first layout is built.
void SetUpWidgets();

}  // namespace tamsel
