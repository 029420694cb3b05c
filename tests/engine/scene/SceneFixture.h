#pragma once

#include <gtest/gtest.h>

#include "engine/resource/Resources.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Engine.h"

namespace engine {

/// A running engine, and the rule that no call-back may have thrown.
class SceneFixture : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(TakeCaughtErrors(), std::vector<std::string>{});
        Resources::Reset();
    }

    Engine engine;
};

}  // namespace engine
