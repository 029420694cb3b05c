/*
 * Gives dogs commands and watches them through to the end: following, running a circuit, climbing
 * on furniture, meeting another dog, eating and carrying bowls. A command's targets are written
 * into its object from NAICmdMgr first, and NAIUtils::SetState then starts it, so the order
 * matters. Tests wait for a behaviour or action name and then compare positions on the floor, with
 * some tolerance for where a dog stops.
 */
#include "items/bowls/FoodPot.h"
#include "petai/commands/NAICmdFollow.h"
#include "petai/touch/PetFG.h"
#include "tests/petai/DogFixture.h"
#include "world/items/BagItem.h"
#include "world/items/ItemMgr.h"

namespace tamsel {
namespace {

// Helpers shared by the furniture, meeting and bowl tests below, which add their own props.
class CommandTest : public DogFixture {
protected:
    // An empty reference stands for the fixture's own dog.
    Vec3 Position(const Ref<NNPetAI>& pet = {}) const { return (pet ? pet : dog)->GetNode().Position(); }
    bool Plays(std::string_view behavior, double within = 10) {
        return driver.WaitUntil([&] { return dog->BehaviorName() == behavior; }, within);
    }
    // Removes the height before measuring, so (0, 5, 0) and (3, 0, 4) are 5 apart.
    static float Flat(Vec3 a, Vec3 b) { return Distance(a * Vec3(1, 0, 1), b * Vec3(1, 0, 1)); }
};

TEST_F(CommandTest, AFollowerCatchesUpAndThenForgetsWhomItFollowed) {
    const Ref<NNPetAI> leader = AddDog({200, 0, 50});
    // The leader is sent walking first, so the follower has to catch a target that moves.
    NAIUtils::SetState(leader, "humer", "walk");
    leader->SetTarget(Vec3(250, 0, -150));
    leader->DoMove(PetMoveType::Walk);

    NAICmdBase& follow = NAICmdMgr::i().GetAICmd(dog, "follow");
    // The object returned for a dog and a command is kept between runs, which is why the leader
    // can be read from it later. Arriving empties it, so the second run has to set it again.
    follow.tarPet = leader;
    NAIUtils::SetState(dog, "humer", "follow");
    ASSERT_TRUE(Plays("zl_ai", 15));
    EXPECT_LT(Flat(Position(), Position(leader)), 45);
    EXPECT_FALSE(follow.tarPet);

    follow.tarPet = leader;
    NAIUtils::SetState(dog, "humer", "follow");
    // Half a second is enough to be under way but not to arrive, so it is the change of state that
    // makes the command forget its leader.
    driver.Wait(0.5);
    NAIUtils::SetState(dog, "ai", "dz_ai");
    driver.Wait(1.5);
    EXPECT_FALSE(follow.tarPet) << "a follow that is called off forgets its leader too";
}

TEST_F(CommandTest, ACircuitRunsItsFourCornersAndEndsBeforeThePlayer) {
    const Vec3 start = Position();
    NAIUtils::SetState(dog, "humer", "run_circle");
    // Each action is paired with the corner where it begins, measured from the start: yd_jog, for
    // example, starts when the dog has reached (100, 0, -100). The fourth leg has no entry, as it
    // ends in goto_screen.
    const std::pair<const char*, Vec3> corners[] = {
        {"yd_jog", {100, 0, -100}}, {"yd_walk", {0, 0, -200}}, {"yd_sadwalk", {-100, 0, -100}}};
    for (const auto& [next, corner] : corners) {
        ASSERT_TRUE(driver.WaitUntil([&] { return dog->ActionName() == next; }, 10)) << next;
        EXPECT_LT(Flat(Position(), start + corner), 15) << next;
    }
    ASSERT_TRUE(Plays("goto_screen"));
    EXPECT_EQ(dog->StateName(), "humer");
}

TEST_F(CommandTest, AMoveCallsBackOnArrivalAndAgainOnARunWithoutANewOne) {
    int arrivals = 0;
    NNPetAIUtils::RunToTargetPosition(dog, {150, 0, 80}, [&] { ++arrivals; });
    ASSERT_TRUE(driver.WaitUntil([&] { return arrivals == 1; }, 10));
    EXPECT_LT(Flat(Position(), {150, 0, 80}), 10);

    // No new callback is given for this run, so the one from the first run has to fire again and
    // bring the count from 1 to 2.
    dog->SetTarget(Vec3(-150, 0, 0));
    NAIUtils::PlayBehavior(dog, "move");
    EXPECT_TRUE(driver.WaitUntil([&] { return arrivals == 2; }, 10));
}

TEST_F(CommandTest, ASickDogWithoutAMattressWalksSadlyAndLiesDownWhereItIs) {
    dog->mPetData()->SetSick(true);
    dog->SetTarget(Vec3(120, 0, 60));
    NAIUtils::SetState(dog, "stand", "sick");
    // Collects the animations on the way. The walk and the lying down must both be among them, and
    // the last being px_idle shows that the dog got there within the time.
    const Names seen = AnimsUntil("px_idle", 15);
    EXPECT_NE(std::ranges::find(seen, "yd_sadwalk"), seen.end());
    EXPECT_NE(std::ranges::find(seen, "stand2sleep"), seen.end());
    EXPECT_EQ(seen.back(), "px_idle");
    EXPECT_LT(Flat(Position(), {120, 0, 60}), 15);
}

// Puts a table in the scene where the furniture should be and describes it by a bag item, so the
// same place can serve as a sofa or a rug.
class FurnitureTest : public CommandTest {
protected:
    FurnitureTest() {
        // The seat's height is read through Std(), so the standard item is attached before any
        // test climbs.
        sofa->SetStd(ItemMgr::i().GetStdItem(sofa->sId));
        table->SetPosition({0, 0, -100});  // the seat is the bag item's, so the table stands in for a sofa
    }
    void GetOn(const Ptr<BagItem>& item) {
        // The dog first heads for a point 120 in front of the table: with the table at z -100 that
        // is (0, 0, 20).
        dog->SetTarget(table->Position() + Vec3(0, 0, 120));
        NAICmdBase& onFurn = NAICmdMgr::i().GetAICmd(dog, "on_furn");
        // targetTf says where to climb and target says on what. Both must be set before SetState
        // starts the command.
        onFurn.targetTf = table;
        onFurn.target = item;
        NAIUtils::SetState(dog, "on_furn", "on_furn", {}, item);
    }

    Ref<Node> table = Node::FindInScene("table");
    Ptr<BagItem> sofa = New<BagItem>("40200101");
};

TEST_F(FurnitureTest, ADogClimbsOntoASofaStaysAWhileAndJumpsDownToThePlayer) {
    // With a height of zero, the check of the dog's y further down would pass for a dog that
    // stayed on the floor.
    ASSERT_GT(sofa->Std()->paintHeight, 0);
    GetOn(sofa);
    ASSERT_TRUE(Plays("stay_furn", 15));
    EXPECT_EQ(dog->mCurAIKey(), "on_furn");
    EXPECT_EQ(dog->StateName(), "on_furn");
    EXPECT_NEAR(Position().y, sofa->Std()->paintHeight, 1);
    EXPECT_LT(Flat(Position(), table->Position()), 5);

    // The limit is one second more than the longest stay.
    ASSERT_TRUE(Plays("off_furn", 18)) << "it stays 9 to 17 seconds";
    ASSERT_TRUE(Plays("goto_screen", 3));
    EXPECT_EQ(dog->mCurAIKey(), "room");
    EXPECT_EQ(dog->StateName(), "humer");
    EXPECT_NEAR(Position().y, 0, 0.5);
}

TEST_F(FurnitureTest, OnARugItDigsOrRollsWhereItStands) {
    const auto rug = New<BagItem>("40600101");
    GetOn(rug);
    // Either behaviour is a right choice on a rug. In both the dog stays at floor height, and it
    // goes back to zl_ai afterwards.
    ASSERT_TRUE(
        driver.WaitUntil([&] { return dog->BehaviorName() == "zl_paokeng" || dog->BehaviorName() == "roll"; }, 15));
    EXPECT_NEAR(Position().y, 0, 0.5);
    EXPECT_TRUE(Plays("zl_ai", 10));
}

// Sets up a second dog to be met. The meeting is started on the first dog alone, and the command
// has to bring the partner in.
class MeetingTest : public CommandTest {
protected:
    void Begin(std::string_view initiator) {
        // The partner is written into the command before the state changes, because the command
        // needs it as soon as it starts.
        NAICmdMgr::i().GetAICmd(dog, initiator).tarPet = other;
        NAIUtils::SetState(dog, "humer", initiator);
    }

    Ref<NNPetAI> other = AddDog({200, 0, -60});
};

TEST_F(MeetingTest, TwoDogsGreetFaceToFaceAndThenComeToThePlayer) {
    Begin("ia_hello");
    ASSERT_TRUE(driver.WaitUntil([&] { return other->BehaviorName() == "ia_hello_to"; }, 2));
    ASSERT_TRUE(driver.WaitUntil([&] { return dog->ActionName() == "zl_bark"; }, 10));
    // Accepts a gap of 28 to 52 between the two dogs.
    EXPECT_NEAR(Flat(Position(), Position(other)), 40, 12);
    EXPECT_TRUE(Plays("goto_screen", 5));
    // Checked without another wait, so both dogs must leave the meeting together.
    EXPECT_EQ(other->BehaviorName(), "goto_screen");
}

TEST_F(MeetingTest, SniffingEndsSomeSecondsAfterItBegins) {
    Begin("ia_smell");
    ASSERT_TRUE(driver.WaitUntil([&] { return dog->ActionName() == "hd_xiuxiu"; }, 10));
    EXPECT_EQ(other->BehaviorName(), "ia_smell_to");
    EXPECT_TRUE(Plays("goto_screen", 12));
    EXPECT_EQ(other->BehaviorName(), "goto_screen");
}

TEST_F(MeetingTest, ALateTimerLeavesTheDogAloneButFreesItsPartnerAndCallsBackOnce) {
    int calls = 0;
    dog->callBack = [&](NAICallbackDelegateParam&) { ++calls; };
    Begin("ia_lick");
    ASSERT_TRUE(driver.WaitUntil([&] { return dog->ActionName() == "hd_tiantian"; }, 10));
    // The dog is taken out of the lick while its timer is still running. Five seconds later the
    // timer must not have disturbed the new behaviour, yet the partner has to be released and the
    // callback must have run exactly once.
    NAIUtils::SetState(dog, "humer", "dz_ai");
    driver.Wait(5);
    EXPECT_EQ(dog->BehaviorName(), "dz_ai");
    EXPECT_NE(other->BehaviorName(), "ia_lick_to");
    EXPECT_EQ(calls, 1);
}

TEST_F(MeetingTest, TheStandingPairTurnsToFaceEachOther) {
    // Turned to the side beforehand, so the partner has to turn for the check to hold.
    other->GetNode().SetEuler({0, 90, 0});
    Begin("ia_renli");
    ASSERT_TRUE(driver.WaitUntil([&] { return dog->ActionName() == "hd_renli_loop"; }, 12));
    driver.Wait(0.5);
    for (const auto& [from, to] : {std::pair{dog, other}, {other, dog}}) {
        const Vec3 toward = Normalized((Position(to) - Position(from)) * Vec3(1, 0, 1));
        // Both directions have length one, so 0.95 allows the dog to be about 18 degrees off.
        EXPECT_GT(glm::dot(from->GetNode().Forward(), toward), 0.95f);
    }
}

}  // namespace
}  // namespace tamsel

namespace tamsel {
namespace {

// Provides a filled food bowl at (150, 0, 60) that belongs to the player. A test decides whether
// the dog is sent to it, carries it or sees it dragged away.
class BowlTest : public CommandTest {
protected:
    BowlTest() {
        kibble->SetStd(ItemMgr::i().GetStdItem(kibble->sId));
        kibble->isMy = true;
        kibble->key = BagItem::MakeKey(kibble->sId, 1);
        bowl->mData = kibble;
        bowl->GetNode().SetPosition({150, 0, 60});
    }
    // Eating and drinking share the action zl_chishi_loop, so this serves for a water bowl too.
    bool Eats(const Ref<NNPetAI>& pet, double within = 10) {
        return driver.WaitUntil([&] { return pet->ActionName() == "zl_chishi_loop"; }, within);
    }

    Ptr<BagItem> kibble = New<BagItem>("20100101");
    Ref<FoodPot> bowl = Node::Create("bowl")->AddComponent<FoodPot>();
};

TEST_F(BowlTest, ADogRunsToItsBowlEatsAndATapEndsOnlyItsOwnMeal) {
    const Ref<NNPetAI> other = AddDog({250, 0, -50});
    dog->StartEat(bowl);
    other->StartEat(bowl);
    ASSERT_TRUE(Eats(dog));
    ASSERT_TRUE(Eats(other));
    EXPECT_LT(Flat(Position(), bowl->GetNode().Position()), 25);

    // The tap goes to the PetFG on the dog's body, as a player's touch would. The results are read
    // at once: the bowl has dropped this dog from its list, while the other dog goes on eating.
    dog->GetNode().FindDescendant("Body")->GetComponent<PetFG>()->CallOnTap();
    EXPECT_EQ(bowl->GetPets(), std::vector<Ref<NNPetAI>>{other});
    EXPECT_NE(dog->BehaviorName(), "feed");
    EXPECT_EQ(other->BehaviorName(), "feed");
}

TEST_F(BowlTest, ABowlIsFoundOnItsNodeAndReadsAsGoneOnceItIsDestroyed) {
    const Ref<WaterPot> pot = Node::Create("water")->AddComponent<WaterPot>();
    // A BowlRef is found from the node alone, whichever kind of bowl sits there, and IsWater tells
    // them apart. A node without a bowl gives an empty reference.
    const BowlRef food = BowlRef::On(bowl->GetNode()), water = BowlRef::On(pot->GetNode());
    ASSERT_TRUE(food);
    ASSERT_TRUE(water);
    EXPECT_FALSE(food->IsWater());
    EXPECT_TRUE(water->IsWater());
    EXPECT_EQ(food, BowlRef(bowl));
    EXPECT_FALSE(BowlRef::On(dog->GetNode())) << "a dog is no bowl";

    // After the destruction the reference must read as empty, and using it must throw instead of
    // reaching the dead bowl.
    pot->GetNode().DestroyNow();
    EXPECT_FALSE(water);
    EXPECT_THROW(water->IsWater(), std::exception);
}

TEST_F(BowlTest, ADogSentToItsWaterRunsToItAndDrinks) {
    const Ptr<BagItem> water = New<BagItem>("20200101");
    water->SetStd(ItemMgr::i().GetStdItem(water->sId));
    water->isMy = true;
    water->key = BagItem::MakeKey(water->sId, 1);
    const Ref<WaterPot> pot = Node::Create("water")->AddComponent<WaterPot>();
    pot->mData = water;
    // Placed 300 away from the food bowl, so ending within 25 of it shows that the dog went to the
    // water.
    pot->GetNode().SetPosition({-150, 0, 60});

    dog->StartDrink(pot);
    ASSERT_TRUE(Eats(dog));
    EXPECT_LT(Flat(Position(), pot->GetNode().Position()), 25);
    EXPECT_EQ(pot->GetPets(), std::vector<Ref<NNPetAI>>{dog});
}

TEST_F(BowlTest, ABowlDraggedAwayIsChasedAndEatenFromWhereItIsPutDown) {
    dog->StartEat(bowl);
    // The dog is still on its way when the bowl is moved to the other side of the room. While
    // isDraged is set it just keeps near the bowl, and it eats once the flag is cleared.
    driver.Wait(0.3);
    bowl->isDraged = true;
    bowl->GetNode().SetPosition({-150, 0, 0});
    ASSERT_TRUE(Plays("follow_item_ai", 10));
    EXPECT_LT(Flat(Position(), bowl->GetNode().Position()), 45);

    bowl->isDraged = false;
    ASSERT_TRUE(Eats(dog));
    EXPECT_LT(Flat(Position(), bowl->GetNode().Position()), 25);
}

TEST_F(BowlTest, ATapOnADogThatCarriesABowlPutsItDownWhereItStands) {
    bowl->isTake = true;
    NAICmdMgr::i().GetAICmd(dog, "take").targetTf = &bowl->GetNode();
    NAIUtils::SetState(dog, "humer", "take");
    // The bowl becoming a child of the dog's carrying node marks the moment it is picked up. A tap
    // before that would reach a dog that holds nothing.
    ASSERT_TRUE(driver.WaitUntil([&] { return bowl->GetNode().Parent() == dog->tfTakeParent(); }, 10));
    dog->GetNode().FindDescendant("Body")->GetComponent<PetFG>()->CallOnTap();
    EXPECT_FALSE(bowl->isTake);
    EXPECT_NEAR(bowl->GetNode().Position().y, 0, 0.5);
    EXPECT_LT(Flat(bowl->GetNode().Position(), Position()), 45);
}

TEST_F(BowlTest, ADogCarriesABowlItDoesNotNeedAndPutsItDownOnTheFloor) {
    bowl->isTake = true;
    NAICmdMgr::i().GetAICmd(dog, "take").targetTf = &bowl->GetNode();
    NAIUtils::SetState(dog, "humer", "take");
    ASSERT_TRUE(driver.WaitUntil([&] { return bowl->GetNode().Parent() == dog->tfTakeParent(); }, 10));
    driver.Wait(0.5);
    EXPECT_GT(bowl->GetNode().Position().y, 5) << "held up in the mouth";
    // No tap this time: the command itself has to let go, detach the bowl from the dog and leave
    // it at floor height.
    ASSERT_TRUE(driver.WaitUntil([&] { return !bowl->isTake; }, 10));
    EXPECT_NE(bowl->GetNode().Parent(), dog->tfTakeParent());
    EXPECT_NEAR(bowl->GetNode().Position().y, 0, 0.5);
    EXPECT_LT(Flat(bowl->GetNode().Position(), Position()), 45) << "where the dog stands";
}

}  // namespace
}  // namespace tamsel
