// The bubble over another player's dog in the street: whose dogs have one, and how far away it says their owner is.
#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "game/GlobalParameters.h"
#include "street/Street.h"
#include "street/scene/StreetPet.h"
#include "street/ui/StreetPetInfoUI.h"
#include "tools/drive/Driver.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

TEST(StreetBubbleDistance, UpToAKilometreIsInMetresAndBeyondInWholeKilometres) {
    const struct {
        double metres;
        const char* shown;
    } cases[] = {{0.4, "0m"}, {999.9, "999m"}, {1000, "1000m"}, {1000.7, "1000m"}, {1001, "1km"}, {2999, "2km"}};
    for (const auto& [metres, shown] : cases) EXPECT_EQ(StreetPetInfoUI::DistanceText(metres), shown) << metres;
}

/// A player in the house, and a walker whose owner lives at plate 10030.
class StreetBubble : public testing::Test {
protected:
    StreetBubble() { driver.Run("include parts/new-player.drive\nforget"); }

    static UserData& Me() { return *UserMgr::i().MyUserData(); }

    static Ptr<UserData> Owner() {
        const auto user = New<UserData>();
        user->userId = 90000 + 10030;
        user->nPlate = 10030;
        return user;
    }

    drive::Driver driver;
};

TEST_F(StreetBubble, NoBubbleOverThePlayersOwnDogOrWithoutAWalker) {
    const Ref<Node> dog = Node::Create("dog");
    const Ref<StreetPet> walker = dog->AddComponent<StreetPet>();
    walker->m_user = UserMgr::i().MyUserData();
    EXPECT_FALSE(StreetPetInfoUI::OpenUI(walker, dog));
    EXPECT_FALSE(StreetPetInfoUI::OpenUI(nullptr, dog));
    walker->m_user = Owner();
    EXPECT_FALSE(StreetPetInfoUI::OpenUI(walker, nullptr));
    const Ref<StreetPetInfoUI> bubble = StreetPetInfoUI::OpenUI(walker, dog);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->GetNode().Name(), "StreetPetInfoUI" + walker->m_user->strUserId());
}

TEST_F(StreetBubble, TheBubbleTellsHowFarTheOwnerIs) {
    const Ref<Node> dog = Node::Create("dog");
    const Ref<StreetPet> walker = dog->AddComponent<StreetPet>();
    Me().m_nPosX = 30;
    Me().m_nPosY = 120;
    // A degree of latitude is some 111 km: these are 2,999 m, 1,000 m and nowhere known.
    const struct {
        double dLat;
        double x, y;
        const char* shown;
    } cases[] = {{0.026945, 30.026945, 120, "2km"}, {0.0089876, 30.0089876, 120, "1000m"}, {0, 0, 0, nullptr}};
    for (const auto& [dLat, x, y, shown] : cases) {
        walker->m_user = Owner();
        walker->m_user->m_nPosX = x;
        walker->m_user->m_nPosY = y;
        const Ref<StreetPetInfoUI> bubble = StreetPetInfoUI::OpenUI(walker, dog);
        driver.Wait(0.1f);
        EXPECT_EQ(bubble->objLocation->ActiveSelf(), shown != nullptr) << dLat;
        if (shown) {
            EXPECT_EQ(bubble->lbLocation->Text(), shown) << dLat;
        }
        bubble->GetNode().Destroy();
    }
}

}  // namespace
}  // namespace tamsel
