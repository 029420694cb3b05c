/*
 * Turns its own node about z by a fixed step in LateUpdate while isRunning holds.
 */
#include "street/scene/WindMill.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

namespace tamsel {

REGISTER_COMPONENT(WindMill);

void WindMill::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, isRunning, speed);
}

void WindMill::LateUpdate() {
    if (isRunning) GetNode().Rotate({0, 0, speed});
}

}  // namespace tamsel
