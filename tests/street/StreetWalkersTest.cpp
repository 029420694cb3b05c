// The other players' dogs in the street: how fast they go and where they come in, how the player's walk moves them,
// how many there are, a tap on one, what they wear; and the street's lamps, windmills and weather.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/Constants.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/GameHelper.h"
#include "game/StateManager.h"
#include "game/tool/SceneTools.h"
#include "house/WeatherMgr.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "street/StreetMgr.h"
#include "street/scene/StreetCamera.h"
#include "street/scene/StreetFG.h"
#include "street/scene/StreetLight.h"
#include "street/scene/StreetPet.h"
#include "street/scene/StreetScene.h"
#include "street/scene/StreetWalkers.h"
#include "street/scene/WindMill.h"
#include "street/scene/ZoneHouse.h"
#include "street/scene/ZoneItem.h"
#include "street/scene/ZoneUnit.h"
#include "street/ui/HomeInfoAttr.h"
#include "street/ui/StreetUI.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Targets.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace StreetWalkers;

// Speed is the offset from the middle over the width: 800 gives 0.3 and 50 gives -0.45. Small
// offsets are treated apart: 570, at 0.07, is raised to 0.1, while 530, at 0.03, gives 0 with
// nobody standing and 0.1 once two stand. The sign is kept, so 480 gives -0.1, and the exact
// middle gives 0.
TEST(StreetWalkerRules, ANewWalkersSpeedComesFromTheDrawnScreenX) {
    // On a screen 1000 wide, x 530 is 0.03 of the width right of the middle.
    const struct {
        int x, standing;
        float speed;
    } cases[] = {{530, 0, 0},    {530, 2, 0.1f},  {520, 1, 0},    {520, 2, 0.1f},  {480, 2, -0.1f},
                 {570, 0, 0.1f}, {430, 0, -0.1f}, {800, 0, 0.3f}, {50, 1, -0.45f}, {500, 0, 0}};
    for (const auto& [x, standing, speed] : cases)
        EXPECT_FLOAT_EQ(PickSpeed(x, 1000, standing), speed) << x << " with " << standing << " standing";
}

// The second argument is an offset added to 700 or -700: a speed of -0.2 enters at 700 - 100 = 600
// or 700 + 99 = 799, and 0.2 with no offset at -700. A standing walker is put on the side of the
// positive speeds, at -700 + 99 = -601.
TEST(StreetWalkerRules, AWalkerComesInOnTheSideItWalksFrom) {
    EXPECT_FLOAT_EQ(StartX(-0.2f, -100), 600);
    EXPECT_FLOAT_EQ(StartX(-0.2f, 99), 799);
    EXPECT_FLOAT_EQ(StartX(0.2f, 0), -700);
    EXPECT_FLOAT_EQ(StartX(0, 99), -601);
}

// The step is measured along the walker's own way, so 0.3 and -0.3 both give 2.4 beside a standing
// player, 8 times the speed. With a moving player the factor is 10 and the speeds are set against
// each other: 0.3 beside 0.1 gives 2, and beside -0.2, the other way, 0.3 + 0.2 gives 5. A
// standing dog drifts by 10 times the player's speed, sign included. Without scrolling, the
// walker's own speed sets the size, 0.5 giving 5, but a slower dog still falls behind, hence -3.
TEST(StreetWalkerRules, AStepFollowsTheWalkersSpeedAgainstThePlayers) {
    const struct {
        float pet, mine;
        bool streetMoves;
        float step;
    } cases[] = {
        {0.3f, 0.1f, true, 2},                              // faster than the player: ahead
        {0.3f, 0.4f, true, -1},                             // slower, the same way: behind
        {0.3f, -0.2f, true, 5},                             // the other way
        {0.3f, 0, true, 2.4f},                              // the player stands: a walker walks on
        {-0.3f, 0, true, 2.4f},   {0, 0, true, 0},          // and a standing one stands
        {0, -0.2f, true, -2},                               // the player heads toward higher plates past a standing one
        {0, 0.2f, true, 2},       {0.3f, 0.4f, false, -3},  // the street's end: the walk scrolls nothing
        {-0.5f, -0.2f, false, 5},
    };
    for (const auto& [pet, mine, streetMoves, step] : cases)
        EXPECT_NEAR(Step(pet, mine, streetMoves), step, 1e-5) << pet << " beside " << mine;
}

TEST(StreetWalkerRules, OnlyGarmentsWithAnExpiryStillToComeAreWorn) {
    // The time is passed in, so the result does not hang on the real clock. The text is id,
    // expiry, id, expiry, joined by underscores. An expiry one second before now drops its garment
    // and leaves the others; a missing id, a missing expiry or one that cannot be read drops the
    // pair too.
    const DateTime now(2026, 6, 15, 10, 0, 0);
    const struct {
        const char* clothes;
        std::vector<std::string> worn;
    } cases[] = {
        {"", {}},
        {"40a00101_2026-06-16 10:00:00", {"40a00101"}},
        {"40a00101_2026-06-15 09:59:59", {}},
        {"40a00101_2025-01-01 00:00:00_40b00102_2027-01-01 00:00:00", {"40b00102"}},
        {"40a00101_2027-01-01 00:00:00_40b00102", {"40a00101"}},  // a last id without an expiry
        {"_2027-01-01 00:00:00_40b00102_not a date", {}},
    };
    for (const auto& [clothes, worn] : cases) EXPECT_EQ(WornClothes(clothes, now), worn) << clothes;
}

/// A player in the game, for the street's lamps and windmills.
class StreetAmbience : public testing::Test {
protected:
    StreetAmbience() { driver.Run("include parts/new-player.drive"); }

    drive::Driver driver;
};

TEST_F(StreetAmbience, ALampSwitchesOnATapAndLightsAtNight) {
    const Ref<Node> post = Node::Create("streetLight");
    const Ref<Node> bulb = Node::Create("bulb", post);
    const Ref<Node> glow = Node::Create("glow", post);
    // The post is off while the component and its lights are put in, because activation is what
    // places them, and it must find both.
    post->SetActive(false);
    const Ref<StreetLight> lamp = post->AddComponent<StreetLight>();
    // The order counts: activation puts the first light at (8, 0, 0) and the second at (5, 20, 0),
    // scaled to 0.8.
    lamp->lights = {bulb, glow};
    post->SetLocalPosition({0, 4, -20});
    post->SetActive(true);
    EXPECT_EQ(post->LocalPosition(), Vec3(120, 4, -20));
    EXPECT_EQ(bulb->LocalPosition(), Vec3(8, 0, 0));
    EXPECT_EQ(glow->LocalPosition(), Vec3(5, 20, 0));
    EXPECT_EQ(glow->LocalScale(), Vec3(0.8f));

    driver.Run("clock 21:30");
    lamp->ChkDay();
    EXPECT_TRUE(lamp->isOn);
    EXPECT_TRUE(bulb->IsActive() && glow->IsActive());
    EXPECT_TRUE(lamp->CallOnTap());
    EXPECT_FALSE(lamp->isOn || bulb->IsActive() || glow->IsActive());
    EXPECT_TRUE(lamp->CallOnTap());
    EXPECT_TRUE(bulb->IsActive());
    driver.Run("clock 10:00");
    // A tap has left the lamp on at this point; the look at the hour overrides that and puts it
    // out by day.
    lamp->ChkDay();
    EXPECT_FALSE(lamp->isOn || bulb->IsActive());
}

TEST_F(StreetAmbience, WindmillsTurnADegreeAFrame) {
    const Ref<Node> sails = Node::Create("sails");
    const Ref<WindMill> mill = sails->AddComponent<WindMill>();
    // One frame runs before the angle is read, so that starting up does not count toward the ten
    // frames measured.
    driver.Step();
    const float before = sails->LocalEuler().z;
    for (int frame = 0; frame < 10; ++frame) driver.Step();
    // Folds the difference into -180 to 180, so a turn through zero still reads right: from 5 to
    // 355 is 350, which becomes -10.
    const float turned = std::remainder(sails->LocalEuler().z - before, 360.0f);
    EXPECT_NEAR(turned, -10, 0.01);
    mill->isRunning = false;
    driver.Step();
    EXPECT_NEAR(std::remainder(sails->LocalEuler().z - before, 360.0f), -10, 0.01);
}

constexpr int MyPlate = 10025;

/// A new player in the street, which the walkers, lamps and weather of these tests are put in.
class StreetWalkersTest : public testing::Test {
protected:
    // The start plate is set before the state changes, so that the street opens there. The wait
    // lasts until the scene's dog has its AI, since the tests reach for the scene's parts right
    // away.
    StreetWalkersTest() {
        driver.Run("include parts/new-player.drive\nsandbox street population 60\nsandbox set user plate 10025");
        StreetMgr::i()._nStartPlate = MyPlate;
        StateManager::GetInstance()->SetState(StateManager::SceneState::Street);
        EXPECT_TRUE(driver.WaitUntil([] { return StreetScene::i() && StreetScene::i()->m_curAI; }));
        driver.Wait(1);
        scene = StreetScene::i();
    }

    static StreetMgr& Street() { return StreetMgr::i(); }

    // The ids are predictable, and the tests spell them out: plate 10030 gives user 30030 with pet
    // 7, so the dog's node is street_30030_7 and its bubble StreetPetInfoUI30030.
    static Ptr<UserData> Owner(int plate) {
        const auto user = New<UserData>();
        user->userId = 20000 + plate;
        user->nPlate = plate;
        user->m_nMainPetId = 7;
        return user;
    }

    /// Makes a walker of a new owner at the plate, and gives it.
    Ref<StreetPet> Walker(int plate) {
        // The owner goes to the head of the queue, ahead of anyone waiting there, so the next
        // walker made is this one. Calling GenSteetPets directly does not wait for the pause
        // between walkers. A failed count is reported without stopping, and an empty list gives
        // null, which the tests assert against before they use the dog.
        Street().AddStreetUserFirst(Owner(plate));
        const size_t before = Street().streetPetsList.size();
        Street().GenSteetPets();
        EXPECT_EQ(Street().streetPetsList.size(), before + 1);
        return Street().streetPetsList.empty() ? nullptr : Street().streetPetsList.back();
    }

    Ref<ZoneItem> PlaceOf(int plate) const {
        for (const auto* places : {&scene->m_zoneUnit->house1, &scene->m_zoneUnit->house2})
            for (const Ref<ZoneItem>& place : *places)
                if (place && place->m_nPlate == plate) return place;
        return nullptr;
    }

    int Walkers() const {
        const Ref<ZoneUnit> zone = scene->m_zoneUnit;
        int count = 0;
        for (const Ref<Node>& child : zone->tfMove->Children()) count += child->Name().starts_with("street_");
        return count;
    }

    drive::Driver driver;
    Ref<StreetScene> scene;
};

TEST_F(StreetWalkersTest, AWalkerComesInAtTheSideOfTheStreetBoundByItsOwner) {
    const Ref<StreetPet> walker = Walker(10030);
    ASSERT_TRUE(walker);
    const Node& dog = walker->GetNode();
    EXPECT_EQ(dog.Name(), "street_30030_7");
    EXPECT_TRUE(dog.Parent() == scene->m_zoneUnit->tfMove);
    const Vec3 at = dog.LocalPosition();
    // Where a walker comes in varies, so the test holds it to ranges and ties the side to the
    // speed: a positive x goes with a negative speed.
    EXPECT_GE(std::abs(at.x), 600);
    EXPECT_LT(std::abs(at.x), 800);
    EXPECT_GE(at.z, -30);
    EXPECT_LE(at.z, -23);
    EXPECT_EQ(at.x > 0, walker->m_Speed() < 0) << "a dog heading for higher plates comes in on their side";
    EXPECT_TRUE(PetAICtrl::i()->GetBind("30030") == dog.GetComponent<NNPetAI>());
    EXPECT_EQ(dog.Layer(), LayerTool::GetLayerId("Street"));
    driver.Run("expect count StreetPetInfoUI30030 1");
}

/// The box around a dog's body, its shadow left out.
Bounds BodyOf(Node& dog) {
    // Taking skinned parts alone is what keeps the shadow out. The box starts from the first part,
    // because growing a default box would take that box in as well. A dog without parts gives the
    // default box, so the test asserts a depth above 0 before it compares.
    const auto parts = dog.GetComponentsInChildren<SkinnedMeshRenderer>();
    Bounds body = parts.empty() ? Bounds{} : parts.front()->WorldBounds();
    for (const auto& part : parts) body.Include(part->WorldBounds());
    return body;
}

TEST_F(StreetWalkersTest, EvenTheLargestWalkerPassesBehindThePlayersDog) {
    const Bounds mine = BodyOf(scene->m_curPet->GetNode());
    ASSERT_GT(mine.Size().z, 0);
    for (const int breed : {1, 4, 7, 12, 18, 19}) {
        for (int plate = 0; plate < 4; ++plate) {
            const Ptr<UserData> owner = Owner(10030 + 10 * breed + plate);
            owner->m_nMainPetType = breed;
            Street().AddStreetUserFirst(owner);
            Street().GenSteetPets();
            ASSERT_FALSE(Street().streetPetsList.empty());
            const Bounds walker = BodyOf(Street().streetPetsList.back()->GetNode());
            ASSERT_GT(walker.Size().z, 0);
            // Larger z is nearer to the camera, so the walker's nearest point must lie behind the
            // farthest point of the player's dog.
            EXPECT_LT(walker.max.z, mine.min.z) << "breed " << breed << " comes in front of the player's dog";
            EXPECT_GT(walker.min.z, -60) << "breed " << breed << " walks into the gardens' fence";
            // Empties the street, so the 24 walkers of this test do not pile up against the limit
            // of ten.
            Street().LeaveStreet();
        }
    }
}

TEST_F(StreetWalkersTest, NoWalkerForThePlayerNorWithoutAnyoneToCome) {
    // Whoever is already waiting is dropped, so the player is alone in the queue. GenSteetPets
    // takes that entry out without making a walker, and the next call finds the queue empty and
    // asks the server.
    Street().streetUserList.clear();
    Street().AddStreetUserFirst(UserMgr::i().MyUserData());
    Street().GenSteetPets();
    EXPECT_TRUE(Street().streetPetsList.empty());
    EXPECT_TRUE(Street().streetUserList.empty());
    // Clears the requests made so far, so that the one expected at the end must come from the call
    // below.
    driver.Run("forget");
    Street().GenSteetPets();
    EXPECT_TRUE(Street().streetPetsList.empty());
    driver.Run("expect request street 2");
}

TEST_F(StreetWalkersTest, AWalkerThatReachesTheEdgeIsGoneAndLetGo) {
    const Ref<StreetPet> walker = Walker(10031);
    ASSERT_TRUE(walker);
    // Keeps the walker's direction, so it crosses the street instead of turning back; one that was
    // standing now moves too, at 0.4.
    walker->Run1(walker->m_Speed() < 0 ? -0.4f : 0.4f);
    EXPECT_TRUE(driver.WaitUntil([&] { return !walker; }, 20));
    EXPECT_TRUE(std::ranges::all_of(Street().streetPetsList, [](const Ref<StreetPet>& pet) { return bool(pet); }));
    EXPECT_FALSE(PetAICtrl::i()->HasBind("30031"));
}

TEST_F(StreetWalkersTest, NeverMoreThanTenAndANewOneAtMostEveryFiveSeconds) {
    Street().streetUserList.clear();
    for (int plate = 10000; plate < 10040; ++plate)
        if (plate != MyPlate) Street().AddStreetUserLast(Owner(plate));
    // Stopped walkers stay, so the street fills up.
    int seen = Walkers();
    // Set one interval back, so that a walker at clock 0 is not judged too early: 0 - (-5) = 5.
    double lastNew = -GenerateSeconds, clock = 0;
    for (; clock < 120; clock += 0.25) {
        for (const Ref<StreetPet>& pet : Street().streetPetsList)
            if (pet) pet->m_bStop = true;
        driver.Wait(0.25);
        const int now = Walkers();
        ASSERT_LE(now, MaxWalkers) << "at " << clock << " s";
        if (now > seen) {
            EXPECT_EQ(now, seen + 1);
            // The street is looked at every quarter second, so a gap can read short by about that
            // much; half a second is allowed.
            EXPECT_GE(clock - lastNew, GenerateSeconds - 0.5) << "at " << clock << " s";
            lastNew = clock;
        }
        seen = now;
    }
    EXPECT_EQ(seen, MaxWalkers);

    // One that walks off makes room for the next.
    const Ref<StreetPet> leaving = Street().streetPetsList.front();
    leaving->m_bStop = false;
    // Puts the dog 50 past the point where walkers are removed, so it need not walk there. It has
    // to be released first, or it would stay put as the stopped ones do.
    leaving->GetNode().SetLocalPosition({StreetMgr::destroyX + 50, 0, 12});
    driver.Wait(GenerateSeconds + 0.5);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(Walkers(), MaxWalkers);
}

TEST_F(StreetWalkersTest, ATapStopsAWalkerAndShowsItsOwnersCard) {
    const Ref<StreetPet> first = Walker(10032);
    const Ref<StreetPet> second = Walker(10033);
    ASSERT_TRUE(first && second);
    first->OnClickPet();
    EXPECT_TRUE(first->m_bStop);
    EXPECT_TRUE(Street().nowClickStreetPet == first);
    EXPECT_EQ(Street().m_nCurrPlate, 10032);
    const Vec3 stoppedAt = first->GetNode().LocalPosition();
    driver.Wait(1);
    EXPECT_EQ(first->GetNode().LocalPosition(), stoppedAt);
    driver.Run("expect clip street_30032_7 zl_idle");
    // The card hangs below the dog, over no house and clear of every plate, wholly on the screen.
    const Rect card = StreetUI::i()->mHomeInfoAttr->m_spBg->VisibleRect();
    ASSERT_FALSE(card.IsEmpty());
    const Ref<Camera> camera = scene->mainCamera->GetNode().GetComponent<Camera>();
    // Counts the parts compared below, so that the test fails when no house is in view and the
    // loop had nothing to compare.
    int housesSeen = 0;
    for (const auto* places : {&scene->m_zoneUnit->house1, &scene->m_zoneUnit->house2})
        for (const Ref<ZoneItem>& place : *places)
            if (place && place->zoneHouse) {
                EXPECT_TRUE(place->zoneHouse->m_txtPostCode->VisibleRect().Intersection(card).IsEmpty())
                    << place->m_nPlate;
                for (const auto& part : place->zoneHouse->GetNode().GetComponentsInChildren<Renderer>())
                    if (const auto seen = camera->ScreenRectOf(part->WorldBounds());
                        seen && !seen->Intersection(camera->ScreenRect()).IsEmpty()) {
                        ++housesSeen;
                        EXPECT_TRUE(seen->Intersection(card).IsEmpty())
                            << place->m_nPlate << " " << part->GetNode().Path();
                    }
            }
    EXPECT_GT(housesSeen, 0);
    EXPECT_EQ(card.Intersection(camera->ScreenRect()), card);

    // The same dog again changes nothing; another walks the first on.
    Street().m_nCurrPlate = 10010;
    // 10010 is a mark: a second click that did its work again would put 10032 back.
    first->OnClickPet();
    EXPECT_EQ(Street().m_nCurrPlate, 10010);
    second->OnClickPet();
    EXPECT_FALSE(first->m_bStop);
    EXPECT_TRUE(second->m_bStop);
    EXPECT_TRUE(Street().nowClickStreetPet == second);
    EXPECT_EQ(Street().m_nCurrPlate, 10033);

    // The player's own dog takes no such tap.
    scene->m_curPet->OnClickPet();
    EXPECT_TRUE(Street().nowClickStreetPet == second);
    EXPECT_FALSE(scene->m_curPet->m_bStop);
}

/// A dog stopped at a local x of the street, where it stays.
void StopAt(StreetPet& walker, float x) {
    // Stopped before it is moved, so that its own walk does not carry it off again. The depth is
    // kept, which lets a caller choose it beforehand.
    walker.m_bStop = true;
    Node& dog = walker.GetNode();
    dog.SetLocalPosition({x, 0, dog.LocalPosition().z});
}

float ScreenX(StreetPet& walker) {
    return drive::CenterOf(walker.GetNode()).value_or(Vec2(-1)).x;
}

/// Stops the dog where it stands in front of that point of the screen, nearer than the houses.
void StopBefore(StreetPet& walker, Vec2 point) {
    // Closes in on the point by measuring and correcting: a dog 40 to the right of it has its x
    // raised by 20, which moves it left, and is measured again. This ends within 1 of the point or
    // after 100 rounds, and the point's y plays no part.
    float x = 0;
    StopAt(walker, x);
    for (int step = 0; step < 100 && std::abs(ScreenX(walker) - point.x) > 1; ++step)
        StopAt(walker, x += (ScreenX(walker) - point.x) / 2);
}

TEST_F(StreetWalkersTest, ABubbleShowsOverTheOpenStreetAboveThePlatesAndNotUnderTheSideButtons) {
    const Ref<StreetPet> walker = Walker(10035);
    ASSERT_TRUE(walker);
    // Before the house in the middle, right in front of its plate sign.
    const Ref<ZoneItem> mine = PlaceOf(MyPlate);
    ASSERT_TRUE(mine && mine->zoneHouse && mine->zoneHouse->tfPlate);
    const Rect plate = mine->zoneHouse->m_txtPostCode->VisibleRect();
    ASSERT_FALSE(plate.IsEmpty());
    StopBefore(*walker, plate.Center());
    driver.Wait(0.5);
    driver.Run("expect visible StreetPetInfoUI30035/bubble");
    for (const auto& part : drive::Find("StreetPetInfoUI30035/bubble").GetComponentsInChildren<Widget>())
        EXPECT_TRUE(part->VisibleRect().Intersection(plate).IsEmpty()) << part->GetNode().Path();

    // Under the buttons down the sides, or off the screen, it hides.
    for (const float step : {10.0f, -10.0f}) {
        for (float x = 0;
             ScreenX(*walker) > 40 && ScreenX(*walker) < Constants::screenWidth() - 40 && std::abs(x) < 900; x += step)
            StopAt(*walker, x);
        driver.Wait(0.2);
        driver.Run("expect no visible StreetPetInfoUI30035/bubble");
    }
    // Back in the middle the bubble returns, so hiding is not for good.
    StopAt(*walker, 0);
    driver.Wait(0.2);
    driver.Run("expect visible StreetPetInfoUI30035/bubble");
}

TEST_F(StreetWalkersTest, ADogWalkingPastACaseLeavesTheTapToTheCase) {
    Street().treasureCaseAppearDict = {{MyPlate, true}};
    scene->UpdateZone();
    driver.Run("until visible TreasureCase");
    const Ref<Node> box = &drive::Find("TreasureCase");
    const Ref<StreetPet> walker = Walker(10036);
    ASSERT_TRUE(box && walker);
    // A dog stands where the finger taps the case, in front of it, as the player's own may.
    const Vec2 middle = *drive::CenterOf(*box);
    Node& dog = walker->GetNode();
    // Brings the walker forward to the depth of the player's dog. This comes before StopBefore,
    // which keeps the depth and fits x to it.
    dog.SetLocalPosition({dog.LocalPosition().x, 0, StreetScene::PetPosition.z});
    StopBefore(*walker, middle);
    driver.Wait(0.2);
    // Makes sure that the dog is the first thing hit at that point; otherwise the tap would reach
    // the case anyway and the test would show nothing.
    const ScreenRaycaster& picker = *scene->m_StreetFG->GetNode().GetComponent<ScreenRaycaster>();
    const Pick front = picker.PickAt(middle);
    ASSERT_TRUE(front.node && front.node->IsUnder(walker->GetNode())) << (front.node ? front.node->Path() : "");

    driver.Run("forget\ntap TreasureCase\nwait 1\nexpect request user 16");
    EXPECT_FALSE(Street().nowClickStreetPet);
}

TEST_F(StreetWalkersTest, LeavingTheStreetLetsEveryWalkerGo) {
    const Ref<StreetPet> walker = Walker(10034);
    ASSERT_TRUE(walker);
    // Clicked first, so that there is a current dog for leaving to clear.
    walker->OnClickPet();
    Street().LeaveStreet();
    EXPECT_TRUE(Street().streetPetsList.empty());
    EXPECT_FALSE(Street().nowClickStreetPet);
    EXPECT_FALSE(PetAICtrl::i()->HasBind("30034"));
}

TEST_F(StreetWalkersTest, RainAndSnowStandOverTheHouseInViewAndTheSunLeavesThem) {
    const Ref<Node> house = Node::Create("house");
    const Ref<Node> next = Node::Create("next");
    scene->SetEffectParent(nullptr);
    scene->SetEffectParent(house);
    scene->SetRainyDayEffect(WeatherType::RainyDay);
    Ref<Node> rain = scene->weatherEffect;
    ASSERT_TRUE(rain);
    EXPECT_TRUE(rain->Parent() == house);
    EXPECT_EQ(rain->LocalPosition(), StreetScene::rainyEffectPos);
    EXPECT_FALSE(scene->m_zoneUnit->sun->IsActive());

    scene->SetSunnyDayEffect();
    // Sunshine brings back the sun and leaves the rain standing; the snow below is what replaces
    // it.
    EXPECT_TRUE(rain);
    EXPECT_TRUE(scene->m_zoneUnit->sun->IsActive());

    scene->SetSnowyDayEffect(WeatherType::SnowyDay);
    driver.Wait(0.1);
    EXPECT_FALSE(rain);
    const Ref<Node> snow = scene->weatherEffect;
    ASSERT_TRUE(snow);
    scene->SetEffectParent(nullptr);
    // A null parent is passed over: the snow stays where it hangs until a real one comes.
    EXPECT_TRUE(snow->Parent() == house);
    scene->SetEffectParent(next);
    EXPECT_TRUE(snow->Parent() == next);
    EXPECT_EQ(snow->LocalPosition(), StreetScene::snowyEffectPos);
}

}  // namespace
}  // namespace tamsel
