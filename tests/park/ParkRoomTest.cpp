// The park room in the game: the player's blocks reach its chat, and a logout forgets it.
#include <gtest/gtest.h>

#include "game/start/Wiring.h"
#include "park/ParkMgr.h"
#include "park/ParkRoom.h"
#include "social/Social.h"
#include "tests/models/ParkRoomRecords.h"
#include "tools/drive/Driver.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int Me = 20001, Ann = 20002, Bob = 20003;

using park_records::Dog;
using park_records::Player;

class ParkRoomModel : public testing::Test {
protected:
    ParkRoomModel() {
        UserMgr::i().SetMyUserId(Me);
        ParkMgr::i().Reset();
        const auto line = [this](const char* what) {
            return [this, what](ChatDto& dto) { told.push_back(fmt::format("{} {} {}", what, dto.userId, dto.txt)); };
        };
        room.Said.Add(line("says"));
        room.Faced.Add(line("pulls a face"));
        room.Recorded.Add(line("records"));
    }
    ~ParkRoomModel() override { Managers::DropAll(); }

    /// Me, Ann and Bob, Ann's and Bob's dogs being the same pet.
    void SyncAll() { room.Sync({Player(Me, 9), Player(Ann, 7), Player(Bob, 7)}); }
    static ChatDto Line(int userId, std::string text) {
        ChatDto dto;
        dto.userId = userId;
        dto.txt = std::move(text);
        return dto;
    }

    ParkRoom room;
    std::vector<std::string> told;
};

// A logout forgets the rooms met, so that the next player to log in finds the park empty.
TEST(ParkRoomLogout, TheNextPlayerMeetsNobody) {
    drive::Driver driver;
    driver.setup.launch.scene = "";
    driver.Start();
    ParkRoom::i().Sync({Player(Ann, 7)});
    ParkRoom::i().TakeDogs({Dog(Ann, 7)});
    Wiring::ClearPlayerData();
    EXPECT_TRUE(ParkRoom::i().Users().empty());
    EXPECT_TRUE(ParkRoom::i().Present().empty());
    EXPECT_FALSE(ParkRoom::i().Dog(std::to_string(Ann)));
}

TEST_F(ParkRoomModel, TheChatTellsEveryLineButThoseOfAPlayerBlocked) {
    SyncAll();
    ParkMgr::i().AddMyBlock(Bob);
    for (int speaker : {Me, Ann, Bob}) {
        ChatDto line = Line(speaker, "hi"), face = Line(speaker, ""), voice = Line(speaker, "");
        room.Say(speaker, line);
        room.Face(face);
        room.Record(voice);
    }
    EXPECT_EQ(told, (std::vector<std::string>{"says 20001 hi", "pulls a face 20001 ", "records 20001 ", "says 20002 hi",
                                              "pulls a face 20002 ", "records 20002 ", "pulls a face 20003 ",
                                              "records 20003 "}));
}

}  // namespace
}  // namespace tamsel
