// The sails of a windmill on the street's hills, which turn a little every frame while the windmill is shown.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

class WindMill final : public Component {
public:
    void Bind(Binder& bind) override;

    bool isRunning = true;
    /// Degrees about the sails' own forward axis, each frame.
    float speed = -1;

private:
    void LateUpdate() override;
};

}  // namespace tamsel
