/*
 * Drives a new player through putting out two items, then checks that the blob shadows under the
 * item tier keep a see-through texture.
 */
#include <gtest/gtest.h>

#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/GlobalParameters.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

TEST(ToyScene, ABowlPaintedWithItsPictureKeepsASoftShadow) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nput 20100101\nput 20200101\nwait 1");
    const auto shadows = GlobalParameters::Instance()->itemTier->GetComponentsInChildren<BlobShadow>();
    // With no shadows found, the loop below would pass without checking anything, so their number
    // is asserted first.
    ASSERT_GE(shadows.size(), 2u);
    for (const Ref<BlobShadow>& shadow : shadows) {
        const Ptr<Texture> blob = shadow->SharedMaterial()->MainTexture();
        ASSERT_TRUE(blob) << shadow->GetNode().Path();
        EXPECT_FALSE(blob->IsOpaque()) << shadow->GetNode().Path() << " would draw as a dark square";
    }
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
