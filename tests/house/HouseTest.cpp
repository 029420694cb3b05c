/*
 * Plays through the house with a driven game and checks its rooms, cameras, doors, lamps, dogs and
 * weather. The HouseTest fixture starts a new player in the living room, and its tests reach the
 * house, the dogs and the weather through their singletons. Effects such as glides, swings and
 * walks need frames, so a test acts, waits through the driver and then reads nodes and fields. The
 * plain tests call static functions or value types and need no game. The server's weather is a
 * static value that outlives a test, so the fixture resets it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bag/BagLogic.h"
#include "client/BaseData.h"
#include "common/JSONObject.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "game/FreeScreen.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/RoomDoors.h"
#include "house/WallLampSrc.h"
#include "house/WeatherMgr.h"
#include "house/WeatherProtocol.h"
#include "house/paint/PaintMgr.h"
#include "items/bowls/Bowl.h"
#include "items/deco/DoorGift.h"
#include "pet/ui/BatheUI.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tools/drive/Driver.h"
#include "world/items/BagItem.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using enum Location;

/// A new player in the living room of the own house.
class HouseTest : public testing::Test {
protected:
    HouseTest() {
        // The script has to run first: House::i() is asked for just after it, when the game is up.
        // Entering the living room gives the tests one common starting place.
        driver.Run("include parts/new-player.drive");
        house = House::i();
        house->EnterFloor1Lobby();
        driver.Wait(0.2);
    }
    // One test sets this value to rain; left so, it would decide the weather in later tests, where
    // the server is meant to say nothing.
    ~HouseTest() override { BaseData::weather = 0; }

    /// Gives the player a wall lamp and hangs it in the bedroom.
    void HangBedroomLamp() {
        driver.Run("sandbox give 40d00101");
        const auto dto = GetDto<BagDto>();
        dto->tUserId = UserMgr::i().strMyUserId();
        // The sandbox gave the lamp on the server's side, so the bag is fetched again before the
        // lamp can be found in it.
        GetLogic<BagLogic>().GetUserBagData(dto);
        driver.Wait(3);
        house->EnterFloor1BedRoom();
        // A failed assertion returns from this helper alone, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(PaintMgr::i().Place(BagMgr::i().GetDataListByItemId("40d00101").back(), true, false));
        driver.Wait(1);
    }

    // Declared before the house, so the game is still there when the reference to the house is
    // destroyed.
    drive::Driver driver;
    Ref<House> house;
};

TEST_F(HouseTest, EachRoomMovesTheCameraAndAnswersWhereThePlayerIs) {
    struct Case {
        void (House::*enter)();
        Location at;
        Vec3 camera;
        // These are four separate answers: the bathroom is a room, yet it counts as neither the
        // first floor nor the second, and the yard is no room at all.
        bool inRoom, firstFloor, secondFloor, yard;
    };
    // The upper floor comes between the other places, so that the bedroom, the bathroom and the
    // yard are each entered from upstairs and must bring the ground floor back.
    for (const Case& room : {Case{&House::EnterFloor2Lobby, Lobby2, {130, 240, 140}, true, false, true, false},
                             Case{&House::EnterFloor1BedRoom, BedRoom, {-675, 40, 140}, true, true, false, false},
                             Case{&House::EnterFloor2Lobby, Lobby2, {130, 240, 140}, true, false, true, false},
                             Case{&House::EnterFloor1BathRoom, BathRoom, {765, 40, 140}, true, false, false, false},
                             Case{&House::EnterFloor2Lobby, Lobby2, {130, 240, 140}, true, false, true, false},
                             Case{&House::EnterYard, Yard, {-100, 50, -800}, false, false, false, true},
                             Case{&House::EnterFloor1Lobby, Lobby, {130, 40, 140}, true, true, false, false}}) {
        ((*house).*room.enter)();
        driver.Wait(0.1);
        SCOPED_TRACE(NameOf(room.at));
        EXPECT_EQ(GlobalParameters::CurLocation(), room.at);
        // The view may rise a little to show what hangs on the wall below the head-up display's bars.
        const Vec3 camera = house->roomCamera->LocalPosition();
        // The camera's own height may differ from the table, so initY stands in for it here and
        // the real height is checked separately as a lower limit.
        EXPECT_EQ(Vec3(camera.x, house->GetHouseCamera()->initY, camera.z), room.camera);
        EXPECT_GE(camera.y, room.camera.y);
        EXPECT_EQ(House::IsInRoom(), room.inRoom);
        EXPECT_EQ(House::IsFirstFloor(), room.firstFloor);
        EXPECT_EQ(House::IsSecondFloor(), room.secondFloor);
        EXPECT_EQ(House::IsInYard(), room.yard);
        EXPECT_EQ(House::GetPosY(), room.secondFloor ? 200 : 0);
        // Leaving the upper floor for any other place brings the ground floor back.
        EXPECT_EQ(house->transLobby1->ActiveSelf(), !room.secondFloor);
        EXPECT_EQ(house->transLobby2->ActiveSelf(), room.secondFloor);
        // The yard has no floor node, so a caller must expect null there.
        EXPECT_EQ(house->CurrentFloor(), room.yard ? nullptr : house->GetFloorTfByLocation(room.at));
        EXPECT_EQ(house->ActScope(), House::GetActScope(room.at));
    }
    // The last row of the table ended in the living room, which is what this line relies on.
    EXPECT_EQ(house->CurrentTempFloor(), house->LobbyTempFloor);
    house->EnterYard();
    EXPECT_EQ(house->CurrentTempFloor(), house->yardTempGround);
    EXPECT_EQ(house->GetFloorTfByLocation(Yard), nullptr);
}

// The margin of 10 is measured inwards from the edge: x -400 becomes -315 + 10 = -305, and z -500
// becomes -280 + 10 = -270. When both coordinates are outside, just x is corrected and z stays as
// it was. A point exactly on the edge counts as inside and is not pulled in by the margin, and the
// height passes through unchanged.
TEST_F(HouseTest, AValidPositionCorrectsOnlyTheFirstCoordinateOutsideTheRoom) {
    struct Case {
        Vec3 from, to;
    };
    // The living room's act scope is x -315..485 and z -280..50.
    for (const auto& [from, to] :
         {Case{{-400, 0, 90}, {-305, 0, 90}}, Case{{600, 0, -500}, {475, 0, -500}}, Case{{0, 7, -500}, {0, 7, -270}},
          Case{{0, 0, 60}, {0, 0, 40}}, Case{{-315, 0, 50}, {-315, 0, 50}}})
        EXPECT_EQ(house->GetValidPos(from.x, from.y, from.z, 10), to) << from.x << " " << from.z;
}

TEST_F(HouseTest, TheCameraOvershootsTheRoomWhileDraggedAndComesBackInside) {
    const Ref<HouseCamera> camera = house->GetHouseCamera();
    const float low = House::cameraMoveScope()[0];
    camera->MoveX(-2000);
    driver.Wait(1);
    // The second argument of ValidScopeX is how far past the edge the camera may go: 15 lets it
    // overshoot, and -10 brings it to ten units inside. The glide may stop about a unit short,
    // hence the tolerance.
    EXPECT_NEAR(camera->GetNode().Position().x, House::ValidScopeX(-2000, 15), 1.01);
    EXPECT_LT(camera->GetNode().Position().x, low);
    // Starts from the overshoot, so the camera has to cross the edge on its way back, as the
    // comparisons with low on either side show.
    camera->RevertX();
    driver.Wait(1);
    EXPECT_NEAR(camera->GetNode().Position().x, House::ValidScopeX(-2000, -10), 1.01);
    EXPECT_GT(camera->GetNode().Position().x, low);

    camera->MoveY2(camera->initY + 100);
    // A rise of 100 was asked for, and the target is held at AboveInit over the starting height.
    EXPECT_EQ(camera->moveY, camera->initY + HouseCamera::AboveInit);
    house->CamEnterBathMode(300, 0, 0);
    EXPECT_FALSE(house->mAbleDragCamera);
    EXPECT_EQ(house->roomCamera->LocalPosition().x, 300);
    house->CamExitBathMode();
    EXPECT_TRUE(house->mAbleDragCamera);
    // The room camera takes over the place where the bath left it; an old target would pull the
    // view away at the next glide.
    EXPECT_EQ(camera->moveX, 300);
}

TEST_F(HouseTest, TheCameraGlidesTheLeastWayThatShowsABoxClearOfWhatCoversTheScreen) {
    const Ref<HouseCamera> camera = house->GetHouseCamera();
    const float from = camera->GetNode().Position().x;
    const Bounds box = Bounds::Around({from, 40, -160}, {60, 80, 60});
    const std::optional<Rect> shown = camera->RoomViewRect(box, from);
    // The box as seen with the camera at this x; the result is optional and has to be checked
    // before its corners are used.
    ASSERT_TRUE(shown);
    // This clear area starts ten pixels beyond the box's upper right corner, so the two do not
    // touch, and the camera has no reason to move.
    const std::vector<Rect> clear{Rect::Between(shown->Max() + Vec2(10), shown->Max() + Vec2(400))};
    camera->ShowClearOf(box, clear);
    driver.Wait(1);
    EXPECT_EQ(camera->GetNode().Position().x, from);  // already clear: stays

    // A window over the right half of the box: the camera turns so that the box shows beside it, and no further.
    const Rect bag = Rect::Between({shown->Center().x, 0}, {100000, 100000});
    camera->ShowClearOf(box, {bag});
    driver.Wait(1);
    const float to = camera->GetNode().Position().x;
    // The direction of the last check is worked out from the two places, so they have to differ.
    ASSERT_NE(to, from);
    EXPECT_TRUE(camera->RoomViewRect(box, to)->Intersection(bag).IsEmpty());
    // Ten units back towards the start the bag covers part of the box again, so the camera went
    // less than ten units further than it had to.
    EXPECT_FALSE(camera->RoomViewRect(box, to + (from > to ? 10 : -10))->Intersection(bag).IsEmpty());
}

TEST_F(HouseTest, AfterAPutTheViewRisesAsFarAsShowsWhatElseHangsThereBelowTheTopBars) {
    const Ref<HouseCamera> camera = house->GetHouseCamera();
    const Vec3 start = camera->GetNode().Position();
    // The piece is what was just put up; the picture hangs higher and a little to the side, so
    // that a bar can cover one and not the other.
    const Bounds piece = Bounds::Around({start.x, 60, -200}, {60, 80, 20});
    const Bounds picture = Bounds::Around({start.x + 80, 150, -300}, {50, 40, 4});
    const std::optional<Rect> shown = camera->RoomViewRect(picture, start.x);
    ASSERT_TRUE(shown);
    // A bar over the picture's top ten pixels, clear of the piece.
    const Rect bar = Rect::Between({shown->Min().x - 20, shown->Max().y - 10}, {shown->Max().x + 20, 100000});
    // The two assertions guard the set-up: the bar must lie in the upper half of the screen and
    // leave the piece free, or the checks that follow would prove nothing.
    ASSERT_GT(bar.Min().y, FreeScreen::Whole().Center().y);
    ASSERT_TRUE(camera->RoomViewRect(piece, start.x)->Intersection(bar).IsEmpty());

    // With no other things named, the covered picture is no reason to move.
    camera->RiseToShow(piece, {}, {bar});
    driver.Wait(1);
    EXPECT_EQ(camera->GetNode().Position(), start) << "the piece shows whole: the view stays";

    camera->RiseToShow(piece, {picture}, {bar});
    // No higher than that: a unit lower, the picture's top is still under the bar or above the screen.
    const float risen = camera->moveY, top = std::min(bar.Min().y, FreeScreen::Whole().Max().y);
    // Tries the view one unit lower than the target that was chosen: there the picture and its gap
    // still reach past the limit, while at the target itself they fit. Raising the camera moves
    // the picture down on the screen.
    EXPECT_GT(camera->RoomViewRect(picture, camera->moveX, risen - 1)->Max().y + FreeScreen::Gap, top);
    EXPECT_LE(camera->RoomViewRect(picture, camera->moveX, risen)->Max().y + FreeScreen::Gap, top);
    driver.Wait(1);
    const Vec3 now = camera->GetNode().Position();
    EXPECT_GT(now.y, start.y);
    EXPECT_LE(now.y, camera->maxY);
    EXPECT_EQ(now.z, start.z) << "rising is enough: it does not settle back";
    // Measures again from where the camera really came to rest; the checks before the wait spoke
    // of its target.
    const std::optional<Rect> after = camera->RoomViewRect(picture, now.x);
    EXPECT_LE(after->Max().y + FreeScreen::Gap, bar.Min().y);
    EXPECT_TRUE(camera->RoomViewRect(piece, now.x)->Intersection(bar).IsEmpty());
}

/// How high on the view the dogs' heads came, and the most of its height that one took, while they ran up to it.
struct Reach {
    // Both are the greatest values over the dogs and frames added, so a single bad frame is enough
    // to fail. With nothing added they stay 0 and pass, so a test must make sure for itself that
    // there was a dog.
    float top = 0, tallest = 0;

    void Add(Node& dog) {
        const Ref<Camera> lens = Camera::Main();
        const Bounds body = RenderBounds(dog);
        // Both points share the same x and z, so their difference on the view is the dog's height
        // alone. Viewport heights run from 0 at the bottom to 1 at the top.
        const float high = lens->WorldToViewport({body.Center().x, body.max.y, body.min.z}).y;
        const float low = lens->WorldToViewport({body.Center().x, body.min.y, body.min.z}).y;
        top = std::max(top, high);
        tallest = std::max(tallest, high - low);
    }
    void ExpectWholeWithTheRoomAround() const {
        EXPECT_LT(top, 0.9f) << "below the top bars";
        EXPECT_LT(tallest, 0.6f);
    }
};

/// How far from the room camera's place in the living room the camera stands, along the room's depth.
float DrawnBack() {
    // The camera's depth in the living room, as in the table of rooms; a positive result means
    // that the view has drawn back.
    constexpr float RoomZ = 140;
    return House::i()->roomCamera->LocalPosition().z - RoomZ;
}

/// How far apart two points lie on the floor.
float ApartOnTheFloor(Vec3 a, Vec3 b) {
    // The second part of the Vec2 is z: the height is left out, so a dog's own height or a jump
    // does not count.
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

/// A dog's walk ends once it is this near to where it was sent.
constexpr float WalkEndsWithin = 10;

/// Waits until the room's view has stopped gliding along the room's depth.
void WaitForTheGlide(drive::Driver& driver) {
    const Ref<HouseCamera> camera = House::i()->GetHouseCamera();
    // Gives up after five seconds. As the assertion returns from this function alone, the checks
    // after the call still run.
    ASSERT_TRUE(driver.WaitUntil([&] { return !camera->isMoveZ; }, 5)) << "the view still glides";
}

TEST_F(HouseTest, AVisitedPlayersGrownDogsStandInTheirPlacesBeforeTheViewWhichDrawsBackToShowThemWhole) {
    driver.Run("visit 10000");
    ASSERT_TRUE(Camera::Main());
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    Reach reach;
    // Forty steps of 0.2 seconds watch eight seconds, so the highest moment is caught and not just
    // the end.
    for (int frame = 0; frame < 40; ++frame) {  // running up, pawing at the screen, and after
        driver.Wait(0.2);
        // A key may be listed before its dog is there, so a missing one is skipped in this loop;
        // after it, a missing dog is a failure.
        for (const std::string& key : pets->mPetList())
            if (const Ref<NNPetAI> dog = pets->GetBind(key)) reach.Add(dog->GetNode());
    }
    reach.ExpectWholeWithTheRoomAround();
    EXPECT_GT(DrawnBack(), 0);
    // Each in its own place of the wedge before the middle of the view, however far back the view stands.
    const Vec3 centre = pets->GetSceenCenterPos();
    const int total = static_cast<int>(pets->mPetList().size());
    ASSERT_EQ(total, 3);
    std::vector<Ref<NNPetAI>> dogs;
    for (const std::string& key : pets->mPetList()) {
        const Ref<NNPetAI> dog = pets->GetBind(key);
        ASSERT_TRUE(dog) << key;
        // The place depends on the number of dogs, the dog's own index and the middle of the view,
        // so the same centre is used for the three of them.
        const Vec3 slot = pets->GetScreenPos(total, dog->petsModIdx(), centre);
        EXPECT_EQ(dog->mMoveTargetTf->LocalPosition(), slot) << key << " is sent to its own place";
        // The target matches its place exactly, but a walk stops short of it, so the dog itself is
        // compared with a tolerance.
        EXPECT_LE(ApartOnTheFloor(dog->GetNode().LocalPosition(), slot), WalkEndsWithin) << key;
        dogs.push_back(dog);
    }
    // Left to themselves again, they no longer hold the view back.
    ASSERT_TRUE(driver.WaitUntil(
        [&] { return std::ranges::all_of(dogs, [](const auto& dog) { return Time::Real() >= dog->freshAITime; }); },
        60));
    driver.Wait(0.5);  // the next look at who still stands called
    WaitForTheGlide(driver);
    EXPECT_EQ(DrawnBack(), 0);
}

TEST_F(HouseTest, DogsLeftAloneWhileDressingHoldsTheViewLetItComeBackOnceDressingEnds) {
    driver.Run("visit 10000");
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    // The view must have drawn back before Dressing begins, or there would be nothing to hold.
    ASSERT_TRUE(driver.WaitUntil([] { return DrawnBack() > 0; }, 10));
    ModeHold dressing = Modes::Enter(Mode::Dressing);
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
            return std::ranges::all_of(pets->mPetList(), [&](const std::string& key) {
                const Ref<NNPetAI> dog = pets->GetBind(key);
                // A dog that is no longer there cannot be waited for, so it counts as left alone.
                return !dog || Time::Real() >= dog->freshAITime;
            });
        },
        60));
    driver.Wait(1);  // the next look at who still stands called, which dressing keeps from the view
    // The dogs have let go by now, so it is the mode alone that keeps the view back.
    EXPECT_GT(DrawnBack(), 0);
    // Nothing more happens to the dogs after this, so the end of the mode has to be enough to
    // bring the view home.
    dressing.Leave();
    driver.Wait(0.1);
    WaitForTheGlide(driver);
    EXPECT_EQ(DrawnBack(), 0);
}

TEST_F(HouseTest, AGrownDogBringingAGiftComesToTheMiddleOfTheViewWhichShowsItWholeBelowTheTopBars) {
    driver.Run("visit 10000");
    Ptr<PetData> grown;
    float tallest = 0;
    for (const std::string& key : PetAICtrl::i()->mPetList())
        if (const Ref<NNPetAI> dog = PetAICtrl::i()->GetBind(key)) {
            // Picks the tallest of the visited player's dogs as the grown one. Its data is kept
            // and not its node, because the node belongs to the visit that ends with "home".
            if (const float tall = RenderBounds(dog->GetNode()).Size().y; tall > tallest) {
                tallest = tall;
                grown = dog->mPetData();
            }
        }
    ASSERT_TRUE(grown);
    driver.Run("home");
    // The house is asked for again, as the player has been away to another one since the fixture
    // took its reference.
    house = House::i();
    driver.Wait(3);
    ASSERT_EQ(DrawnBack(), 0) << "the player's own puppy needs no more room";
    const Ref<Node> messenger = PetAICtrl::i()->GenerateGiftPet(grown, Ref<Node>(&house->GetNode()), {250, 0, -270});
    ASSERT_TRUE(messenger);
    const Ref<NNPetAI> dog = messenger->GetComponent<NNPetAI>();
    dog->GiftDog = true;
    NAIUtils::SetAI(dog, NAIConst::KEY_SPECIAL);
    // Puts the messenger by hand into the behaviour of walking up to the screen with its gift, in
    // place of waiting for the game to send one.
    NAIUtils::SetState(dog, NAIStateConst::STATE_HUMER, NAIBehaviorConst::BEHAVIOR_GIFT_GOTO_SCREEN);
    Reach reach;
    Vec3 last;
    float drawnBack = 0;
    // The reference turns false when the dog is destroyed, which ends the loop early; sixty steps
    // of 0.2 seconds are the limit of twelve seconds.
    for (int frame = 0; frame < 60 && messenger; ++frame) {
        reach.Add(*messenger);
        // Read before the wait, because the dog may be gone after it; the last value is where it
        // stood when it handed over the gift.
        last = messenger->LocalPosition();
        drawnBack = std::max(drawnBack, DrawnBack());
        driver.Wait(0.2);
    }
    EXPECT_FALSE(messenger) << "it hands the gift over and goes";
    reach.ExpectWholeWithTheRoomAround();
    EXPECT_GT(drawnBack, 0);
    EXPECT_LE(ApartOnTheFloor(last, PetAICtrl::i()->GetSceenCenterPos()), WalkEndsWithin)
        << "in the middle of the view";
    driver.Wait(0.5);  // the next look at who still stands called
    WaitForTheGlide(driver);
    EXPECT_EQ(DrawnBack(), 0) << "once it has gone";
}

TEST(HouseFurniture, OnlyRecordsInARoomAreGroupedAndAnEmptyListChangesNothing) {
    std::map<Location, std::vector<Ptr<BagItem>>> rooms{{Yard, {}}};
    House::SelectPaintItemToDic({}, rooms);
    // The empty list left the Yard entry in place; the same map goes into the second call.
    EXPECT_EQ(rooms.size(), 1);

    std::vector<Ptr<BagItem>> items;
    // Places 0 and 259 are no rooms and their items are dropped. The 1 stands twice, so that one
    // group has two items whose order is kept.
    for (const int at : {1, 0, 2, 259, 1, 258}) {
        items.push_back(New<BagItem>("40200101"));
        items.back()->SetLocation(static_cast<Location>(at));
    }
    House::SelectPaintItemToDic(items, rooms);
    // Three rooms and not four: a list with items replaces what the map held, so the Yard entry is
    // gone. The size is read first, because looking up a missing room with [] would add it.
    EXPECT_EQ(rooms.size(), 3);
    EXPECT_EQ(rooms[Lobby], (std::vector{items[0], items[4]}));
    EXPECT_EQ(rooms[BedRoom], std::vector{items[2]});
    EXPECT_EQ(rooms[Race], std::vector{items[5]});
}

TEST_F(HouseTest, NightFallsAtSixAndEndsAtSevenUnlessDayIsAskedFor) {
    // Night runs across midnight, so the four times stand just before and at both of its ends:
    // 18:00 is already night, and 07:00 is day again.
    for (const auto& [clock, night] : {std::pair{"17:59", false}, {"18:00", true}, {"06:59", true}, {"07:00", false}}) {
        driver.Run(fmt::format("clock {}", clock));
        house->chkBG(true);
        EXPECT_EQ(house->IsNightShown(), night) << clock;
        EXPECT_EQ(house->meteors.front()->IsActive(), night) << clock;
    }
    driver.Run("clock 21:00");
    // With false the clock is not asked: it is 21:00, and the house still shows day.
    house->chkBG(false);
    EXPECT_FALSE(house->IsNightShown());
}

TEST_F(HouseTest, TheServersRainFallsOnTheYardButNotUpstairs) {
    BaseData::weather = 2;
    house->EnterFloor2Lobby();
    WeatherMgr::i().SetWeatherEffect();
    // Upstairs there is no effect node, but the kind of weather is known all the same, so the yard
    // can show it later.
    EXPECT_FALSE(house->weatherEffect);
    EXPECT_EQ(WeatherMgr::i().currentWeather(), WeatherType::RainyDay);
    house->EnterYard();
    WeatherMgr::i().SetWeatherEffect();
    ASSERT_TRUE(house->weatherEffect);
    EXPECT_EQ(house->weatherEffect->Name(), "rain");
    EXPECT_EQ(house->weatherEffect->Parent(), house->weatherEffectParent);
}

TEST_F(HouseTest, TheGiftOnTheDoorstepOpensTheFrontDoorWithoutLeavingTheRoom) {
    ASSERT_TRUE(house->doorGift);
    const auto gift = house->doorGift->GetComponent<DoorGift>();
    ASSERT_TRUE(gift);
    ASSERT_TRUE(gift->doorSrc);
    house->doorGift->SetActive(true);
    // A true result means that the tap was used; the gift itself disappears at once, before the
    // door has moved.
    EXPECT_TRUE(gift->CallOnTap());
    EXPECT_FALSE(house->doorGift->ActiveSelf());
    // Looks in the middle of the swing; after two more seconds the door has shut again by itself.
    driver.Wait(0.35);
    EXPECT_GT(gift->doorSrc->GetNode().LocalEuler().y, 10);
    driver.Wait(2);
    EXPECT_EQ(GlobalParameters::CurLocation(), Lobby);
    EXPECT_NEAR(gift->doorSrc->GetNode().LocalEuler().y, 0, 0.01);
}

TEST_F(HouseTest, TwoDoorsOpenedTogetherBothSwing) {
    const auto bedroom = house->GetNode().GetComponentInChildren<BedRoomDoorSrc>(Search::All);
    const auto front = house->GetNode().GetComponentInChildren<YardDoorSrc>(Search::All);
    ASSERT_TRUE(bedroom && front);
    bedroom->DoOpenBedRoom();
    front->DoOpenYard(false);
    // At this moment both doors must be part of the way open with their tweens running. Were one
    // tween shared, starting the second door would stop the first.
    driver.Wait(0.35);
    EXPECT_GT(bedroom->GetNode().LocalEuler().y, 10);
    EXPECT_GT(front->GetNode().LocalEuler().y, 10);
    EXPECT_TRUE(bedroom->bedRoomDoorTweenRot->IsPlaying());
    EXPECT_TRUE(front->yardRoomDoorTweenRot->IsPlaying());
}

TEST_F(HouseTest, DogsWalkRoundThePlantOfEveryRoom) {
    // Each room's plant has a touch box in front of the wall; the ground under it is no way for a dog.
    std::vector<Bounds> plants;
    house->GetNode().ForEachNode(Search::All, [&](const Node& node) {
        // A plant's parts whose names end in "Block" are left out, and so are colliders that are
        // no triggers, which leaves one touch box for each plant.
        if (!node.Name().starts_with("plant") || node.Name().ends_with("Block")) return;
        if (const auto box = node.GetComponent<Collider>(); box && box->IsTrigger())
            plants.push_back(box->WorldBounds());
    });
    // Without the count, a renamed plant would leave the loop with less to check, and the test
    // would still pass.
    ASSERT_EQ(plants.size(), 3u) << "the living room's, the bedroom's and the bathroom's";
    for (const Bounds& plant : plants) {
        // Asks just above the ground under the middle of the box, not at the height of the box
        // itself.
        const Vec3 foot{plant.Center().x, 5, plant.Center().z};
        SCOPED_TRACE(fmt::format("{} {}", foot.x, foot.z));
        EXPECT_FALSE(Navigation::IsWalkable(foot));
    }
}

TEST_F(HouseTest, ATapSwitchesTheBedroomLampOnAndASecondOneOffAgain) {
    ASSERT_NO_FATAL_FAILURE(HangBedroomLamp());
    const auto lamp = house->BedRoomWallPot();
    ASSERT_TRUE(lamp);
    // Tells the lamp's state by the name of its texture: an underscore in it marks the lit one,
    // and the unlit one has none.
    const auto shade = [&] { return lamp->GetComponent<Renderer>()->SharedMaterial()->MainTexture()->Name(); };
    EXPECT_EQ(shade().find('_'), std::string::npos) << shade();
    // Both taps go to the same lamp, so the second round also shows that the first one's state was
    // remembered.
    for (const bool lit : {true, false}) {
        lamp->GetComponent<WallLampSrc>()->OnTapLamp();
        driver.Wait(1);
        EXPECT_EQ(shade().find('_') != std::string::npos, lit) << shade();
        ASSERT_TRUE(house->bedRoomLampGlow);
        EXPECT_EQ(house->bedRoomLampGlow->ActiveSelf(), lit);
    }
}

TEST_F(HouseTest, TheLitLampWarmsTheBedroomOnlyWhileThePlayerIsThere) {
    ASSERT_NO_FATAL_FAILURE(HangBedroomLamp());
    house->BedRoomWallPot()->GetComponent<WallLampSrc>()->OnTapLamp();
    driver.Wait(1);
    ASSERT_TRUE(house->IsBedRoomLampLit());
    const auto light = [] { return SceneLight::Current().key; };
    // The light with the lamp on, kept to compare with the light of the other room and with the
    // light after coming back.
    const Color lamp = light();
    house->EnterFloor1Lobby();
    driver.Wait(0.2);
    // The glow goes out with the player, though nobody has tapped the lamp; it stays lit, and on
    // the return the glow and the light come back without a tap.
    EXPECT_FALSE(house->bedRoomLampGlow->ActiveSelf());
    EXPECT_NE(light().g, lamp.g);
    house->EnterFloor1BedRoom();
    driver.Wait(0.2);
    EXPECT_TRUE(house->bedRoomLampGlow->ActiveSelf());
    EXPECT_EQ(light().g, lamp.g);
}

TEST(Weather, AFeedsConditionCodeNamesAKindOfWeather) {
    using enum WeatherType;
    // Neighbouring codes show where the kinds change: 12 is rain and 13 snow, 25 is sun and 26
    // cloud, and 35 is rain between two sunny codes. Codes outside the list, such as 48 and -1,
    // count as sunny.
    for (const auto& [code, type] : {std::pair{2, SunnyDay},
                                     {3, RainyDay},
                                     {12, RainyDay},
                                     {13, SnowyDay},
                                     {17, CloudyDay},
                                     {25, SunnyDay},
                                     {26, CloudyDay},
                                     {34, SunnyDay},
                                     {35, RainyDay},
                                     {36, SunnyDay},
                                     {41, SnowyDay},
                                     {44, CloudyDay},
                                     {46, SnowyDay},
                                     {47, RainyDay},
                                     {48, SunnyDay},
                                     {-1, SunnyDay}})
        EXPECT_EQ(WeatherItem{.code = code}.ToType(), type) << code;
    // The fields are given as code, temperature and description, but the text puts the description
    // before the temperature.
    EXPECT_EQ((WeatherItem{30, 21, "Partly Cloudy"}.ToString()), "code:30, desc:Partly Cloudy, temp:21");
}

TEST(Weather, TheGeoReplyNamesThePlaceAndTheFeedItsConditions) {
    const auto found = JSONObject::Parse(R"({"query":{"count":1,"results":{"Result":{"woeid":"2151330"}}}})");
    EXPECT_EQ(WeatherAction::ParseWoeid(*found), "2151330");
    // A reply that found no place has no results member at all, and gives an empty id in place of
    // an error.
    EXPECT_EQ(WeatherAction::ParseWoeid(*JSONObject::Parse(R"({"query":{"count":0}})")), "");

    // The prefix yweather is not declared in this feed, so the reader has to find the element by
    // its written name.
    const std::vector<WeatherItem> items = WeatherAction::ParseConditions(R"(<rss version="2.0">
        <channel><title>Weather</title>
          <item><yweather:condition text="Light Snow" code="14" temp="-2"/></item>
        </channel></rss>)");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].code, 14);
    EXPECT_EQ(items[0].temp, -2);
    EXPECT_EQ(items[0].desc, "Light Snow");
    EXPECT_EQ(items[0].ToType(), WeatherType::SnowyDay);
    // Text that is no XML gives an empty list, so a caller needs no error handling of its own.
    EXPECT_TRUE(WeatherAction::ParseConditions("not a feed").empty());
}

TEST_F(HouseTest, AFeedsSnowShowsWhereTheServerSaysNothingAndAnEqualConditionChangesNothing) {
    house->EnterYard();
    // The fixture leaves the server's weather at 0, so the feed's condition decides.
    WeatherMgr::i().SetWeatherItem({14, -2, "Light Snow"});
    EXPECT_EQ(WeatherMgr::i().currentWeather(), WeatherType::SnowyDay);
    ASSERT_TRUE(house->weatherEffect);
    const Ref<Node> first = house->weatherEffect;
    // The code is the same and the other two fields differ. That counts as equal: the effect node
    // is not made anew, and the old description stays.
    WeatherMgr::i().SetWeatherItem({14, -5, "Snow again"});
    EXPECT_EQ(house->weatherEffect, first);
    EXPECT_EQ(WeatherMgr::i().weatherItem()->desc, "Light Snow");
}

TEST_F(HouseTest, WhileTheBathIsOpenAFingerDownReachesNoItem) {
    driver.Run("sandbox give 20601001\nsandbox give 20701001");
    // Fetches the bag again, since the things that the sandbox gave are so far known to the server
    // alone.
    const auto dto = GetDto<BagDto>();
    dto->tUserId = UserMgr::i().strMyUserId();
    GetLogic<BagLogic>().GetUserBagData(dto);
    driver.Run("wait 3\nroom bathroom\nput 20100101\nwait 3");
    const auto bowls = GlobalParameters::Instance()->itemTier->GetComponentsInChildren<FoodPot>();
    ASSERT_EQ(bowls.size(), 1u);
    Node& bowl = bowls.front()->GetNode();
    // A bowl rises a little under a finger that comes down on it.
    const auto lift = [&] {
        // Returns how far the bowl rose while pressed. The release and the two seconds let it sink
        // back, so that the next measurement starts from rest.
        const float before = bowl.LocalPosition().y;
        driver.Run("toy 20100101 press\nwait 0.1");
        const float during = bowl.LocalPosition().y;
        driver.Run("release\nwait 2");
        return during - before;
    };
    // Shows that a press does lift the bowl; without it, the zero under the open bath would prove
    // nothing.
    EXPECT_GT(lift(), 0);
    BatheUI::OpenUI();
    driver.Wait(1);
    ASSERT_TRUE(BatheUI::i());
    EXPECT_EQ(lift(), 0);
}

}  // namespace
}  // namespace tamsel
