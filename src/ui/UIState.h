// Where a panel that slides or fades in and out stands, for the windows that have such a part.
#pragma once

namespace tamsel {

/// Waiting: open, and waiting for the replies to what was asked from it.
enum class UIState { Open = 0, Closing = 1, Close = 2, Opening = 3, Waiting = 4 };

}  // namespace tamsel
