/*
 * Plays the dress mode and the bath in a running game and checks where the dogs, the camera and
 * the buttons end up. A driver script taps the interface, then the test reads the scene through
 * PetAICtrl and the camera. Widgets give pixels and the camera viewport fractions, so one side is
 * converted before they are compared. Both switch tests follow the controller's dog list and
 * expect the incoming and the outgoing dog to swap places.
 */
#include <cmath>

#include "bag/ui/BagUI.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/widgets/Canvas.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "pet/ui/BatheUI.h"
#include "pet/ui/DressModeUI.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tests/pet/PetFixture.h"

namespace tamsel {
namespace {

// The first test expects the bag's edge from DressModeUI's constant, so changing one width without
// the other stops the build here.
static_assert(DressModeUI::BagWidth == BagUI::Width, "the dress mode leaves the bag's width free");

class DressMode : public PetFixture {
protected:
    static Ref<Node> CameraNode() { return GlobalParameters::Instance()->ActCamera(); }

    /// The player's dog after this one in the controller's list, the first after the last, read from the list itself.
    static Ref<NNPetAI> NextOfMine(const NNPetAI& dog) {
        const Ref<PetAICtrl> pets = PetAICtrl::i();
        const auto& keys = pets->mMyPetList();
        // The dog must be in the list, as the step starts from its place there: with keys A, B, C,
        // dog C leads back to A.
        const auto at = std::ranges::find(keys, dog.mPetData()->PetKey());
        return pets->GetBind(at + 1 == keys.end() ? keys.front() : *(at + 1));
    }

    /// The dog's box as the camera sees it, in viewport fractions.
    static Rect OnScreen(Node& dog) {
        const Ref<Camera> lens = CameraNode()->GetComponentInChildren<Camera>();
        const Bounds box = RenderBounds(dog);
        Vec2 low(1e9f), high(-1e9f);
        // Bits 0, 1 and 2 of the number pick the x, y and z side, so corner 5 is max x, min y, max
        // z. Perspective can make any corner the outermost, hence all eight.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec2 at(lens->WorldToViewport(point));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        return Rect::Between(low, high);
    }
};

TEST_F(DressMode, TheCameraShowsTheWholeDogLargeBesideTheBagAndGoesBackAfter) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}, {1280, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        driver.Run(fmt::format("size {} {}\nwait 1", width, height));
        // Read after the resize and before the mode opens, because the pass ends with an exact
        // comparison against it.
        const Vec3 home = CameraNode()->LocalPosition();
        driver.Run(
            "if no visible MenuUI/btnDress then tap MenuUI/btnMain\ntap MenuUI/btnDress\nuntil visible BagUI\nwait "
            "1.5");
        const Ref<NNPetAI> dog = PetAICtrl::i()->DressPet();
        ASSERT_TRUE(dog);

        // The bag covers what the stage leaves out.
        const Rect bag = Widget::Of(*BagUI::i()->GetNode().FindDescendant("bagUIAnchor")).VisibleRect();
        // BagWidth is in canvas units, so it is divided by the canvas width and not by the
        // screen's pixels.
        const float free = 1 - DressModeUI::BagWidth / Canvas::ScreenSize().x;
        EXPECT_NEAR(bag.x / static_cast<float>(Screen::Width()), free, 0.02f);

        const Rect stage = DressModeUI::Stage(), seen = OnScreen(dog->GetNode());
        EXPECT_GE(seen.x, stage.x);
        EXPECT_LE(seen.Max().x, stage.Max().x);
        EXPECT_GE(seen.y, stage.y);
        EXPECT_LE(seen.Max().y, stage.Max().y);
        EXPECT_NEAR(seen.Center().x, stage.Center().x, stage.width / 8);
        // A long dog fills the stage's width first and a tall one its height, so the larger share
        // is the one to test.
        EXPECT_GT(std::max(seen.width / stage.width, seen.height / stage.height), 0.55f);
        // However wide the screen, the dog stands by the bag, without a stretch of empty floor between.
        EXPECT_LT(bag.x / static_cast<float>(Screen::Width()) - seen.Max().x, 0.12f);

        // The dog stands over the middle of the turning arrows.
        const auto centre = [](std::string_view button) {
            return Widget::Of(*DressModeUI::i()->GetNode().FindDescendant(button)).VisibleRect().Center().x;
        };
        const Ref<Camera> lens = CameraNode()->GetComponentInChildren<Camera>();
        // Both sides are pixels here, and the tolerance grows with the screen: about 31 pixels at
        // a width of 1024, 58 at 1920.
        EXPECT_NEAR(lens->WorldToScreen(dog->GetNode().Position()).x, (centre("leftBtn") + centre("rightBtn")) / 2,
                    0.03f * static_cast<float>(Screen::Width()));

        driver.Run("tap BagUI/btnClose\nwait 1.5");
        EXPECT_FALSE(Modes::In(Mode::Dressing));
        EXPECT_EQ(CameraNode()->LocalPosition(), home);
    }
}

/// Degrees about the up axis, from +z towards +x.
float Yaw(const Node& node) {
    // (0, 0, 1) gives 0 and (1, 0, 0) gives 90. The result jumps between 180 and -180, so two
    // readings may be subtracted only if the turn does not cross that seam.
    const Vec3 ahead = node.Forward();
    return glm::degrees(std::atan2(ahead.x, ahead.z));
}

TEST_F(DressMode, TheArrowsTurnTheDogWhileHeldAndTheSwitchBringsEachDogInTurn) {
    const std::string open =
        "if no visible MenuUI/btnDress then tap MenuUI/btnMain\ntap MenuUI/btnDress\nuntil visible BagUI";
    // With a single dog there is nothing to switch to, so the button stays hidden.
    driver.Run(open + "\nwait 1.5\nexpect no visible DressModeUI/switchBtn");
    Node& alone = PetAICtrl::i()->DressPet()->GetNode();
    const float before = Yaw(alone);
    driver.Run("hold DressModeUI/leftBtn 0.5");
    const float turned = Yaw(alone);
    // 50 degrees in half a second is a pace of 100 degrees a second; the 3 degrees allow for frame
    // timing.
    EXPECT_NEAR(turned - before, -50, 3);
    driver.Wait(0.5);
    EXPECT_NEAR(Yaw(alone), turned, 0.5f);
    driver.Run("tap BagUI/btnClose\nwait 1.5");

    for (const char* breed : {"husky", "beagle"}) PetAICtrl::i()->GenPetAtMySittingRoom(AddDog(breed));
    driver.Run(open + "\nwait 1.5\nexpect visible DressModeUI/switchBtn");
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ref<NNPetAI> first = pets->DressPet();
    const Vec3 stage = first->GetNode().Position();
    Ref<NNPetAI> dressed = first;
    for (int turn = 0; turn < 3; ++turn) {
        const Ref<NNPetAI> next = NextOfMine(*dressed);
        // Read before the tap, since the former dog is expected to take over this place.
        const Vec3 place = next->GetNode().Position();
        driver.Run("tap DressModeUI/switchBtn 0");
        EXPECT_EQ(pets->DressPet(), next) << turn;
        EXPECT_EQ(next->GetNode().Position(), stage) << turn;
        EXPECT_EQ(dressed->GetNode().Position(), place) << turn;
        EXPECT_EQ(UserMgr::i().MyUserData()->CurSelPetData(), next->mPetData()) << turn;
        dressed = next;
        driver.Wait(1);
    }
    // Three dogs and three switches: the round ends where it began.
    EXPECT_EQ(dressed, first);
}

using Bath = DressMode;

TEST_F(Bath, TheSwitchBringsEachDogInTurnIntoTheTubWhereTheFormerOneStood) {
    for (const char* breed : {"husky", "beagle"}) PetAICtrl::i()->GenPetAtMySittingRoom(AddDog(breed));
    driver.Run("room bathroom\nwait 2");
    BatheUI::OpenUI();
    driver.Run("until visible BatheUI\nwait 1");
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ref<NNPetAI> first = pets->CurBathPet;
    ASSERT_TRUE(first);
    const Vec3 tub = first->GetNode().Position();
    Ref<NNPetAI> bathed = first;
    for (int turn = 0; turn < 3; ++turn) {
        const Ref<NNPetAI> next = NextOfMine(*bathed);
        const Vec3 place = next->GetNode().Position();
        driver.Run("tap BatheUI/btnSwitchPet 0");
        EXPECT_EQ(pets->CurBathPet, next) << turn;
        // The window keeps the dog's node in a static of its own, which must change together with
        // the controller's CurBathPet.
        EXPECT_EQ(BatheUI::bathPet, Ref<Node>(next->GetNode())) << turn;
        EXPECT_EQ(next->GetNode().Position(), tub) << turn;
        EXPECT_EQ(bathed->GetNode().Position(), place) << turn;
        bathed = next;
        driver.Wait(1);
    }
    EXPECT_EQ(bathed, first);
}

}  // namespace
}  // namespace tamsel
