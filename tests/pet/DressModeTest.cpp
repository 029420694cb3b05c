// Dress mode in the player's own house, against the sandbox.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/GameHelper.h"
#include "pet/ui/DressModeUI.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tools/drive/Driver.h"

namespace tamsel {
namespace {

TEST(DressMode, TheDressedDogStandsOverTheArrowsBesideTheBagOnEveryScreen) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    for (const char* size : {"1024 768", "1920 1080"}) {
        driver.Run(fmt::format("size {}", size));
        driver.Run("tap MenuUI/btnMain\ntap MenuUI/btnDress\nuntil visible BagUI\nwait 1.5");
        const Ref<DressModeUI> ui = DressModeUI::i();
        const Ref<NNPetAI> dog = PetAICtrl::i() ? PetAICtrl::i()->DressPet() : nullptr;
        ASSERT_TRUE(ui && dog);
        const std::optional<float> standX = ui->StandX();
        ASSERT_TRUE(standX);
        EXPECT_NEAR(GameUtils::ActiveCamera()->WorldToScreen(dog->GetNode().Position()).x, *standX, 4) << size;
        driver.Run("tap BagUI/btnClose\ntap MenuUI/btnMain\nwait 1");
    }
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
