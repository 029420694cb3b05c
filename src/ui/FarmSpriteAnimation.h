// Plays the sprites whose names begin alike as the frames of an animation, and then destroys its node.
#pragma once

#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class FarmSpriteAnimation final : public Component {
public:
    void Bind(Binder& bind) override;

    const std::string& NamePrefix() const { return namePrefix; }
    void SetNamePrefix(std::string prefix);
    /// Looks through the atlas of the sprite that the node shows.
    void RebuildSpriteList();

    /// Below 1, it advances with every frame of the game.
    int framesPerSecond = 30;
    int maxLoopCounts = 1;

private:
    void Start() override { RebuildSpriteList(); }
    void Update() override;
    void Advance();

    std::string namePrefix;
    std::vector<std::string> mSpriteNames;
    Ref<Sprite> mSprite;
    float mDelta = 0;
    size_t mIndex = 0;
    int loopCount = 0;
};

}  // namespace tamsel
