// The magical mirror: the grade stamp of a score, the score read from the outfit scorer's text, and a mirror opened
// without its dog.
#include <gtest/gtest.h>

#include "activities/Activities.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "lang/LocalLang.h"
#include "tools/drive/Driver.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Each upper bound still belongs to the lower grade: 5000 is a C and 5001 a B, 15000 an A and
// 15001 an S.
TEST(Mirror, AScoreGetsTheStampOfItsGrade) {
    const std::pair<int, const char*> stamps[] = {{0, "C"},     {5000, "C"},  {5001, "B"},  {10000, "B"},
                                                  {15000, "A"}, {15001, "S"}, {20000, "S"}, {20001, "SS"}};
    for (const auto& [score, grade] : stamps)
        EXPECT_EQ(MagicalMirrorUI::StampOf(score), std::string("Mirror/show_word_") + grade) << score;
}

TEST(Mirror, TheScoreIsTheTotalWithoutItsFraction) {
    // The total is the last of the pieces between underscores, and its fraction is cut off, not
    // rounded: 1234.9 gives 1234.
    EXPECT_EQ(MagicalMirrorUI::ScoreOf("40_2500_118.5_1234.9"), 1234);
    EXPECT_EQ(MagicalMirrorUI::ScoreOf("0_2500_0_2500"), 2500);
    EXPECT_EQ(MagicalMirrorUI::ScoreOf(""), 0) << "the scorer's text for no outfit";
}

TEST(Mirror, WithoutItsDogTheMirrorClosesAndLeavesTheCameraWhereItWas) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive");
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    ASSERT_TRUE(me);
    const Ptr<PetData> stranger = New<PetData>();  // a dog that is not in the house
    // The pet carries the player's own id, so it passes as theirs, and only its pet id matches no
    // dog in the house.
    stranger->SetUserId(me->strUserId());
    stranger->m_nPetId = 987654;
    me->SetCurSelPetData(stranger);
    const Ref<Node> camera = GlobalParameters::Instance()->ActCamera();
    ASSERT_TRUE(camera);
    // The pose is copied before the mirror opens, as the camera itself is what might move.
    const Vec3 at = camera->LocalPosition(), turned = camera->LocalEuler();

    MagicalMirrorUI::OpenUI();
    driver.Run("wait 2");
    EXPECT_FALSE(MagicalMirrorUI::i());
    EXPECT_FALSE(Modes::In(Mode::Mirror));
    EXPECT_LT(glm::distance(camera->LocalPosition(), at), 0.01f) << "no pose was kept to glide back to";
    EXPECT_LT(glm::distance(camera->LocalEuler(), turned), 0.01f);
    driver.CheckFaults();
}

TEST(Mirror, APlayPastTheFreeOnesTakesItsBoneAheadAndOneThatFailsGivesBackTheBoneAndTheCount) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nsandbox set bones 5");
    // The player is looked up again at each use instead of being held across the waits for
    // replies.
    const auto me = [] { return UserMgr::i().MyUserData(); };
    for (const char* fault : {"fail user 18", "answer 2 user 18"}) {
        SCOPED_TRACE(fault);
        MoneyData& money = *me()->moneyData;
        // With the free plays used up, the next play is the first that costs. The bound bones are
        // set to 0 so that the whole price has to show in `Bone`.
        me()->mlycPlayCount = MagicalChestMgr::FreePlays;
        money.SetBindBone(0);
        money.SetBone(5);
        // `calm` comes first, so that the fault of the round before does not mix with this one.
        driver.Run(fmt::format("sandbox calm\nsandbox {}", fault));
        int heard = 0;
        ASSERT_EQ(MagicalChestMgr::i().Play([&](BaseDto&) { ++heard; }), std::nullopt);
        // Checked before any wait: bone and count change with the call itself, not with the reply.
        EXPECT_EQ(money.Bone(), 5 - MagicalChestMgr::PlayBones);
        EXPECT_EQ(me()->mlycPlayCount, MagicalChestMgr::FreePlays + 1);
        driver.Wait(2);
        EXPECT_EQ(me()->moneyData->Bone(), 5);
        EXPECT_EQ(me()->mlycPlayCount, MagicalChestMgr::FreePlays);
        EXPECT_EQ(heard, 1);
    }
    driver.Run("sandbox calm\nforget");
    me()->mlycPlayCount = MagicalChestMgr::FreePlays;
    me()->moneyData->SetBindBone(0);
    me()->moneyData->SetBone(0);
    // With an empty purse `Play` returns the text to show instead of `nullopt`, and neither counts
    // the play nor sends a request.
    EXPECT_EQ(MagicalChestMgr::i().Play({}), LocalLang::ShowTime::MLXC_NEED_BONE());
    EXPECT_EQ(me()->mlycPlayCount, MagicalChestMgr::FreePlays);
    driver.Wait(1);
    driver.Run("expect requests 0 user 18");
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
