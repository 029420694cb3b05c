// The base of all components that show something, and what decides their order inside a window.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

/// While it is enabled and its node is active, every camera that shows the node's layer asks it to draw.
class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;

    /// Must not create or destroy nodes. It is only called for frames that are drawn, so no game state may depend on
    /// it.
    virtual void Draw(DrawList& list) = 0;

    /// Lets all that the list's camera shows draw, oldest first.
    static void DrawAll(DrawList& list);
};

/// Implemented by a component (a panel) that orders and clips what lies under its node.
class DrawScope {
public:
    virtual Placement Place(int depth) const = 0;

protected:
    ~DrawScope() = default;
};

/// Gives all renderers on and under its node a depth among the widgets of their panel: `<With.SortDepth depth="5"/>`.
class SortDepth final : public Component {
public:
    void Bind(Binder& bind) override;

    int depth = 0;
};

}  // namespace engine
