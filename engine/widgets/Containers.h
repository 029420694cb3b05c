// The widgets that are there to hold others. Each may have a sprite for a background.
#pragma once

#include "engine/widgets/Sprite.h"

namespace engine {

class Row : public Sprite {
public:
    Row();
};

class Column : public Sprite {
public:
    Column();
};

class Grid : public Sprite {
public:
    Grid();
};

/// A stack that keeps touches from what lies behind it.
class Panel : public Sprite {
protected:
    bool IsSolid() const override { return true; }
};

/// Covers the whole screen, wherever its window is and however that is scaled, and takes all touches that reach it.
class Blocker : public Sprite {
public:
    Blocker();

protected:
    void Paint(Brush& brush) override;
    bool IsSolid() const override { return true; }
    bool CoversScreen() const override { return true; }
};

}  // namespace engine
