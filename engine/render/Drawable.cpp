/*
 * Drawables enter a roster when built and leave it when destroyed, so DrawAll finds them without
 * walking the scene.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Roster.h"
#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(SortDepth);

Drawable::Drawable() {
    Roster<Drawable>::Add(this);
}

Drawable::~Drawable() {
    Roster<Drawable>::Remove(this);
}

void Drawable::DrawAll(DrawList& list) {
    const auto& all = Roster<Drawable>::All();
    for (size_t i = 0; i < all.size(); ++i) {
        Drawable& drawable = *all[i];
        // One that is not running or whose layer the list does not show is passed over before
        // Guard.
        if (drawable.IsRunning() && list.Shows(drawable.GetNode().Layer()))
            drawable.Guard([&] { drawable.Draw(list); });
    }
}

void SortDepth::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, depth);
}

}  // namespace engine
