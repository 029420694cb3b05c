// The travel board's walk: how far a walk goes and where it stops, which check the journey then counts the dog on,
// how the dog turns, what a roll, a mark and a replay cost and when they give it back; and the boards' scenery, which
// stands clear of the path.
#include <gtest/gtest.h>

#include "client/BaseDto.h"
#include "common/JSONObject.h"
#include "engine/widgets/Sprite.h"
#include "tools/drive/Driver.h"
#include "travel/Travel.h"
#include "travel/board/RollDiceNum.h"
#include "travel/board/TravelMapScene.h"
#include "travel/ui/TravelWaitUI.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// A new player on the board of Egypt, come for bones, with its introduction ticked away.
class BoardWalk : public testing::Test {
protected:
    BoardWalk() {
        driver.Run("include parts/new-player.drive\ninclude parts/travel-go.drive");
        board = TravelMapScene::i();
    }

    /// Walks `steps` checks with every landing answered by nothing, and waits until the dog stands.
    void Walk(int steps) {
        driver.Run("sandbox travel next 0");
        board->DoStepMove(steps);
        EXPECT_TRUE(driver.WaitUntil([&] { return !board->IsMoving(); }, 20));
        driver.Wait(0.1);
    }

    Vec3 CheckAt(int index) const { return TravelMgr::i().GetSpaceDataListByType(1)->at(index)->item->vPos; }

    float Off(int index) const {
        const Vec3 at = board->Pet()->LocalPosition();
        return glm::length(Vec2(at) - Vec2(CheckAt(index)));
    }

    drive::Driver driver;
    Ref<TravelMapScene> board;
};

TEST_F(BoardWalk, AWalkStopsOnItsCheckAndCountsItAlsoBackOnTheFirst) {
    ASSERT_TRUE(board && board->Pet());
    TravelMgr& travel = TravelMgr::i();
    Walk(3);
    EXPECT_EQ(travel.journey.Position(), 3);
    EXPECT_LT(Off(3), 0.01f);
    // Back further than the board goes: the first check, which counts as 0 and not as where the dog was.
    Walk(-5);
    EXPECT_EQ(travel.journey.Position(), 0);
    EXPECT_LT(Off(0), 0.01f);
    // Walking back, the dog faces the way it goes.
    const Vec3 facing = board->Pet()->LocalEuler();
    Walk(2);
    EXPECT_EQ(travel.journey.Position(), 2);
    EXPECT_NE(board->Pet()->LocalEuler(), facing);
}

TEST_F(BoardWalk, ARollTakesTwoPowerAndWalksItsFace) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    me->SetPower(2);
    driver.Run("sandbox travel next 0");
    board->DoRand();
    EXPECT_EQ(me->Power(), 0);
    ASSERT_TRUE(board->diceComp1->IsRolling());
    const int face = board->diceComp1->Side();
    EXPECT_GE(face, 1);
    EXPECT_LE(face, 6);
    EXPECT_TRUE(driver.WaitUntil([&] { return board->IsMoving(); }, 5));
    EXPECT_TRUE(driver.WaitUntil([&] { return !board->IsMoving(); }, 20));
    EXPECT_EQ(TravelMgr::i().journey.Position(), face);
    EXPECT_FALSE(board->diceComp1->GetNode().IsActive());

    // Power 1 rolls nothing; it offers power for bones.
    driver.Wait(3);
    me->SetPower(1);
    board->DoRand();
    EXPECT_EQ(me->Power(), 1);
    EXPECT_FALSE(board->diceComp1->IsRolling());
    driver.Run("until visible TipUI\nexpect text TipUI @NO_ENERGY_PAY_4_BONE_BUY_5_ENERGY");
}

/// Egypt's camel ride, for 30 coins, on the second check: it sends the dog three checks on.
Ptr<TravelEventItemData> CamelRide() {
    const auto mark = New<TravelEventItemData>();
    mark->nCheckIndex = 1;
    mark->type = E_MAP_CHECK_EVENT_TYPE::E_YELLOW_MARK;
    mark->eventId = 3;
    return mark;
}

TEST_F(BoardWalk, ARefusedMarkGivesBackTheCoinsItCostAndSettlesItsCheck) {
    MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const int before = money.Gold();
    driver.Run("sandbox refuse 4 travel 1");
    board->CommonDoEvent(CamelRide());
    driver.Run("until visible TipUI\ntap TipUI/btnOK");
    EXPECT_TRUE(driver.WaitUntil([&] { return TravelMgr::i().journey.Waiting().size() == 0; }, 5));
    EXPECT_EQ(money.Gold(), before);
    EXPECT_FALSE(TravelMgr::i().CanDoThisEvent(1));
    EXPECT_FALSE(TravelMgr::i().journey.InLanding());
}

TEST_F(BoardWalk, AMarkWhoseAnswerIsLostStaysPaidOnceThroughItsResend) {
    MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const int before = money.Gold();
    // The server's journey has the ride there too, and nothing where it leads.
    driver.Run("sandbox travel event 1 5 0 0 3\nsandbox travel event 4 0\nsandbox drop travel 1");
    board->CommonDoEvent(CamelRide());
    driver.Run("until visible TipUI\ntap TipUI/btnOK");
    EXPECT_EQ(money.Gold(), before - 30);
    EXPECT_EQ(TravelMgr::i().journey.Waiting().size(), 1u);
    // The resend brings the server's answer; the lost one ends without network later and gives nothing back.
    EXPECT_TRUE(driver.WaitUntil([&] { return TravelMgr::i().journey.Waiting().size() == 0; }, 15));
    driver.Wait(30);
    EXPECT_EQ(money.Gold(), before - 30);
    // The resend went under the first send's stamp, so the server charged the ride once and the purse agrees.
    std::vector<std::string> stamps;
    for (const auto& sent : driver.Server().Requests())
        if (sent.module == "travel" && sent.command == "1" && sent.Field("check_index") == "1")
            stamps.push_back(sent.Field("spend_id").value_or(""));
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_FALSE(stamps[0].empty());
    EXPECT_EQ(stamps[1], stamps[0]);
    const JsonTable server = JSONObject::Parse(driver.Server().Control({"show", "user"}))->Recd().Table("money_data");
    EXPECT_EQ(server.Int("game_money"), money.Gold());
}

TEST_F(BoardWalk, AReplayForBonesTakesThemAsItLeavesAndARefusalGivesThemBack) {
    MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    constexpr int bones = 50;
    driver.Run("sandbox set bones 50\nsandbox refuse 4 travel 2");
    money.SetBone(bones);
    const int price = board->Country()->nNeedBoneNum;
    board->ConfirmEnter();
    EXPECT_EQ(money.TotalBone(), bones - price);
    EXPECT_TRUE(driver.WaitUntil([] { return !TravelWaitUI::i(); }, 5));
    driver.Wait(0.5);
    EXPECT_EQ(money.TotalBone(), bones);
    EXPECT_EQ(TravelMapScene::i(), board);
}

/// Where a picture of the board lies on it.
Rect OnBoard(Node& node) {
    const Rect own = node.GetComponent<Picture>()->LocalRect();
    const Vec3 at = node.LocalPosition(), scale = node.LocalScale();
    return {at.x + own.x * scale.x, at.y + own.y * scale.y, own.width * scale.x, own.height * scale.y};
}

TEST_F(BoardWalk, EveryBoardsSceneryStandsClearOfItsChecks) {
    for (const int map : {1, 3}) {
        TravelMgr::i().m_nCurrentMapId = map;
        board->InitScene();
        std::vector<Ref<Node>> path, scenery;
        for (const Ref<Node>& child : board->rootTrans->GetNode().Children()) {
            if (child->IsDoomed() || !child->GetComponent<Picture>()) continue;
            (child->Name() == "pad" || child->Name() == "icon" ? path : scenery).push_back(child);
        }
        ASSERT_EQ(path.size(), 2 * TravelMgr::i().GetSpaceDataListByType(map)->size()) << map;
        ASSERT_FALSE(scenery.empty()) << map;
        for (const Ref<Node>& picture : scenery)
            for (const Ref<Node>& check : path)
                EXPECT_TRUE(OnBoard(*picture).Intersection(OnBoard(*check)).IsEmpty())
                    << picture->Name() << " of map " << map << " stands on a check at " << check->LocalPosition().x
                    << "," << check->LocalPosition().y;
    }
}

TEST_F(BoardWalk, OpenedAgainTheBoardIsBuiltAfreshAtItsFirstCheck) {
    Walk(2);
    TravelMapScene::OpenScene();
    EXPECT_TRUE(driver.WaitUntil([&] { return TravelMapScene::i() && TravelMapScene::i() != board; }, 20));
    EXPECT_EQ(TravelMgr::i().journey.Position(), 0);
}

}  // namespace
}  // namespace tamsel
