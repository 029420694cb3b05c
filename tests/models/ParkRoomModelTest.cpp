// The park room's model on its own, fed as the park's action feeds it, with no scene, window or manager: who
// arrives and leaves, where the others' dogs run, what they wear, the rides and props they use, who rides which
// facility, and the fireworks.
#include <gtest/gtest.h>

#include <map>

#include "park/ParkRoom.h"
#include "tests/models/ParkRoomRecords.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"

namespace tamsel {
namespace {

constexpr int Me = 20001, Ann = 20002, Bob = 20003, Carl = 20004, Stranger = 20009;

using park_records::Dog;
using park_records::Player;

/// The player is Me; Carl is known outside the park.
class Game final : public ParkRoomAsks {
public:
    int MyUserId() const override { return Me; }
    bool IsMyBlock(int) const override { return false; }
    Ptr<UserData> KnownUser(int userId) const override { return userId == Carl ? carl : nullptr; }

    Ptr<UserData> carl = Player(Carl, 5);
};

class ParkRoomModel : public testing::Test {
protected:
    ParkRoomModel() {
        room.Arrived.Add([this](const std::vector<int>& petIds) { arrived.push_back(petIds); });
        room.Left.Add([this](const std::string& id) { told.push_back("left " + id); });
        room.Ran.Add([this](const std::string& id, Vec3 to) {
            told.push_back(fmt::format("ran {} {},{},{}", id, to.x, to.y, to.z));
        });
        room.Dressed.Add([this](const std::string& id) { told.push_back("dressed " + id); });
        const auto use = [this](const char* what) {
            return [this, what](const ParkUse& use) {
                told.push_back(fmt::format("{} {} {} {}", what, use.userId, use.tUserId, use.id));
            };
        };
        room.RideStarted.Add(use("rides"));
        room.RideEnded.Add(use("gets off"));
        room.ItemUsed.Add(use("throws"));
    }

    /// Me, Ann and Bob, Ann's and Bob's dogs being the same pet.
    void SyncAll() { room.Sync({Player(Me, 9), Player(Ann, 7), Player(Bob, 7)}); }
    Game game;
    ParkRoom room{game};
    std::vector<std::vector<int>> arrived;
    std::vector<std::string> told;
};

TEST_F(ParkRoomModel, ASyncBringsEachDogOnceAndThoseMetStayKnownAfterTheyAreGone) {
    SyncAll();
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0], (std::vector<int>{9, 7}));
    EXPECT_EQ(room.Present().size(), 3u);

    room.Sync({Player(Ann, 8)});
    EXPECT_EQ(arrived.back(), std::vector<int>{8});
    ASSERT_EQ(room.Present().size(), 1u);
    EXPECT_EQ(room.Users().size(), 3u);
    EXPECT_EQ(room.Users().Get(std::to_string(Ann))->parkCurSelPetId, 8);  // the newer record stands

    room.Enter();
    EXPECT_TRUE(room.Present().empty());
    EXPECT_TRUE(room.Users().contains(std::to_string(Bob)));
    // Somebody never met here is the game's record, or nobody.
    EXPECT_EQ(room.User(std::to_string(Bob))->parkCurSelPetId, 7);
    EXPECT_EQ(room.User(std::to_string(Carl)), game.carl);
    EXPECT_FALSE(room.User(std::to_string(Stranger)));
}

TEST_F(ParkRoomModel, OnlyAPlayerMetInTheRoomLeavesItAndHisDogGoesWithHim) {
    SyncAll();
    room.TakeDogs({Dog(Ann, 7), Dog(Bob, 8), nullptr});
    EXPECT_EQ(room.Dog(std::to_string(Ann))->m_nPetId, 7);
    EXPECT_FALSE(room.Leave(std::to_string(Stranger)));
    EXPECT_TRUE(room.Leave(std::to_string(Ann)));
    EXPECT_EQ(told, std::vector<std::string>{"left 20002"});
    EXPECT_FALSE(room.Dog(std::to_string(Ann)));
    EXPECT_TRUE(room.Dog(std::to_string(Bob)));
    room.Enter();  // another room: its dogs come anew
    EXPECT_FALSE(room.Dog(std::to_string(Bob)));
}

TEST_F(ParkRoomModel, TheOthersRunAndDressButThePlayersOwnMessagesAndStrangersChangeNothing) {
    SyncAll();
    const Ptr<UserData> ann = room.Users().Get(std::to_string(Ann)), me = room.Users().Get(std::to_string(Me));
    room.Run(Ann, Vec3(-150, 0, 160));
    room.Run(Me, Vec3(5, 0, 5));
    room.Run(Stranger, Vec3(1, 0, 1));
    room.Dress(Ann, "301,302");
    room.Dress(Me, "401");
    room.Dress(Stranger, "501");
    EXPECT_EQ(told, (std::vector<std::string>{"ran 20002 -150,0,160", "dressed 20002"}));
    EXPECT_EQ(ann->parkPostion, Vec3(-150, 0, 160));
    EXPECT_EQ(ann->cloth, "301,302");
    EXPECT_EQ(me->parkPostion, Vec3(0));
    EXPECT_EQ(me->cloth, "");

    room.SetBubble(Me, 3);
    room.SetBubble(Ann, 2);
    EXPECT_EQ(me->mChatBubbleType, 3);
    EXPECT_EQ(ann->mChatBubbleType, 2);
}

TEST_F(ParkRoomModel, RidesAreTheOthersAndPropsEveryonesIncludingThePlayers) {
    SyncAll();
    room.UseFacility({Ann, Ann, 3});
    room.EndUseFacility({Ann, Ann, 3});
    room.UseFacility({Me, Me, 3});
    room.EndUseFacility({Me, Me, 3});
    room.UseItem({Me, Ann, 12});
    room.UseItem({Ann, Bob, 4});
    EXPECT_EQ(told, (std::vector<std::string>{"rides 20002 20002 3", "gets off 20002 20002 3", "throws 20001 20002 12",
                                              "throws 20002 20003 4"}));
}

TEST_F(ParkRoomModel, AFacilityHasOneRiderAtATimeWhoGetsOffOrLeavesAndANewRoomHasNone) {
    SyncAll();
    EXPECT_TRUE(room.TakeRide(3, Ann));
    EXPECT_TRUE(room.TakeRide(3, Ann));  // already hers
    EXPECT_FALSE(room.TakeRide(3, Bob));
    EXPECT_TRUE(room.TakeRide(4, Me));
    room.FreeRide(3, Bob);  // not his to end
    EXPECT_EQ(room.Rider(3), Ann);
    room.FreeRide(3, Ann);
    EXPECT_FALSE(room.IsRideTaken(3));
    EXPECT_TRUE(room.TakeRide(3, Bob));
    // Bob leaves with his dog, and the facility is free; the next room knows no rider.
    room.Leave(std::to_string(Bob));
    EXPECT_FALSE(room.IsRideTaken(3));
    EXPECT_EQ(room.Rider(4), Me);
    room.Enter();
    EXPECT_FALSE(room.IsRideTaken(4));
}

TEST_F(ParkRoomModel, EveryFireworkIsToldWithItsKindAndPlaceThePlayersOwnToo) {
    std::vector<std::string> lit;
    room.FireworkLit.Add([&](const ParkFirework& firework) {
        lit.push_back(
            fmt::format("{} {} {},{},{}", firework.userId, firework.kind, firework.at.x, firework.at.y, firework.at.z));
    });
    room.Firework({.userId = Ann, .kind = 2, .at = {1, 0, 3}});
    room.Firework({.userId = Me, .kind = 4});
    EXPECT_EQ(lit, (std::vector<std::string>{"20002 2 1,0,3", "20001 4 0,0,0"}));
}

}  // namespace
}  // namespace tamsel
