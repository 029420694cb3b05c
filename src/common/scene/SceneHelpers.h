// Small components that any scene may carry.
#pragma once

#include <any>

#include "common/Delegates.h"
#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

/// Runs routines and delayed calls for an object that is no component itself.
class EngineHost final : public Component {};

/// Destroys its node some time after it starts; with no time set, never.
class WaitToDestroy final : public Component {
public:
    void Bind(Binder& bind) override;

    float waitSecond = 0;
    SimpleCall callback;  ///< gets `param`, just before the end
    std::any param;

private:
    void Start() override;
    Routine DestroyLater();
};

/// Marks the one node that holds the helpers which outlive scenes. A second one destroys itself.
class ImmortalObjects final : public Component {
public:
    static inline Ref<ImmortalObjects> ins;

private:
    void Awake() override;
};

}  // namespace tamsel
