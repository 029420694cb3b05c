// The base of every window, of every row of a list, and of the larger parts of windows.
#pragma once

#include <functional>

#include "common/Engine.h"
#include "engine/scene/Node.h"

namespace tamsel {

class BaseDto;

/// A window that exists at most once derives from TsWindow instead, which adds `i()`, opening and closing.
class TsBaseUI : public Component {
public:
    /// A request that it sent has been answered and handled.
    virtual void FreshUI(BaseDto& /*dto*/) {}
    /// Closes it and cleans up.
    virtual void GC() {}
    /// Sets the texts that code, not the layout, puts on its widgets.
    virtual void FreshLanguage() {}

    /// Given while it shows, `closed` runs once as it closes, whichever way: its own button, its opener, a layer
    /// cleared under it, or its scene going. It replaces what an earlier call gave, and asks nothing of the window.
    void WhenClosed(std::function<void()> closed);

    /// The window sets these itself. An open call-back waits for `IsStarted`.
    bool IsAwaked = false, IsStarted = false;
};

}  // namespace tamsel
