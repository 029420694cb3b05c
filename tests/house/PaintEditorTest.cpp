// The decoration editor in the player's own house, against the sandbox.
#include <gtest/gtest.h>

#include <limits>

#include "game/AstarTool.h"

#include "bag/BagLogic.h"
#include "client/resource/EngineTools.h"
#include "common/JSONObject.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "game/FreeScreen.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/paint/PaintItemSrc.h"
#include "house/paint/PaintMgr.h"
#include "sandbox/Sandbox.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The same constants go into the sandbox's give command and into the names of the bag's buttons,
// so the item a test is given and the item it taps can't drift apart.
constexpr char Sofa[] = "40200101", Loveseat[] = "40200103", StripesPaper[] = "40900101", DotsPaper[] = "40900102";
constexpr char BreezyPaper[] = "40900106";
constexpr char Frame[] = "41b00101", DoorPaper[] = "42000101", LampShade[] = "40d00101";
constexpr char Pool[] = "42c02001", Trapeze[] = "42c01001";
constexpr char RoundClock[] = "42900101", WallClock[] = "42901001", CrystalLamp[] = "40501203";
constexpr char Armchair[] = "40200104", FloorLamp[] = "41e00101";

// GoogleTest builds a new fixture for each test, so each one runs the new-player script and stands
// in the lobby of floor 1 before its own body starts. A test about another room has to go there
// itself.
class PaintEditor : public testing::Test {
protected:
    PaintEditor() {
        driver.Run("include parts/new-player.drive");
        EXPECT_TRUE(driver.WaitUntil([] { return House::i() != nullptr; }));
        House::i()->EnterFloor1Lobby();
        driver.Wait(1);
    }

    static PaintMgr& Editor() { return PaintMgr::i(); }

    // Goes the way a real grant would: the sandbox adds the item, then the bag's data is
    // requested, and the wait gives the reply time to reach BagMgr. The list must hold the item by
    // then, as back() needs an entry. Taking the last one matters where a test is given the same
    // id twice, as with the two floor lamps.
    Ptr<BagItem> Give(const std::string& id) {
        driver.Run(fmt::format("sandbox give {}", id));
        const auto dto = GetDto<BagDto>();
        dto->tUserId = UserMgr::i().strMyUserId();
        GetLogic<BagLogic>().GetUserBagData(dto);
        driver.Wait(3);
        return BagMgr::i().GetDataListByItemId(id).back();
    }

    /// Places it as the bag would, and waits for its object.
    Ref<Node> Place(const Ptr<BagItem>& item) {
        // The editor says at once whether it takes the piece, but the object comes later, through
        // the callback. Its transform is therefore looked up only after the flag is set, or after
        // five seconds without it.
        bool placed = false;
        EXPECT_TRUE(Editor().Place(item, true, false, [&] { placed = true; }));
        EXPECT_TRUE(driver.WaitUntil([&] { return placed; }, 5));
        return Editor().GetPaintItemTransform(item);
    }

    // Contacts, tints and removed objects are checked after this pause, because they follow in
    // later frames and not within the call that causes them.
    void Settle() { driver.Wait(0.5); }

    /// Whether every corner of the piece's box shows on the screen.
    static bool ShowsWhole(Node& piece) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return false;
        const Bounds box = RenderBounds(piece);
        // The three low bits of the counter choose max or min for x, y and z, so 0 to 7 visit the
        // eight corners. Corner 5, binary 101, is max.x, min.y, max.z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                          corner & 4 ? box.max.z : box.min.z};
            const Vec3 view = camera->WorldToViewport(at);
            // Viewport x and y run from 0 to 1 across the screen. A point behind the camera can
            // still project into that range, so z has to be positive too.
            if (view.x < 0 || view.x > 1 || view.y < 0 || view.y > 1 || view.z <= 0) return false;
        }
        return true;
    }

    drive::Driver driver;
};

TEST_F(PaintEditor, NewSofaShowsWholeOnTheFloorAndStopsAtTheRoomsFront) {
    const auto sofa = Give(Sofa);
    const Ref<Node> tf = Place(sofa);
    ASSERT_TRUE(tf);
    EXPECT_EQ(tf->Name(), sofa->key);
    // A piece that stands on the floor rests at the local height of 0.5.
    EXPECT_FLOAT_EQ(tf->LocalPosition().y, 0.5f);
    Settle();
    EXPECT_TRUE(ShowsWhole(*tf));
    EXPECT_EQ(sofa->GetLocation(), GlobalParameters::CurLocation());
    EXPECT_EQ(Editor().TargetTf(), tf);

    // Back raises z, away from the back wall. 500 is more than the room has left, so the move
    // still counts as done but ends exactly at the limit.
    EXPECT_TRUE(Editor().MovePaintItem(MoveDirection::Back, 500));
    EXPECT_FLOAT_EQ(tf->LocalPosition().z, PaintMgr::HousePaintMaxZ);
    const float x = tf->LocalPosition().x;
    // Left raises x. The item's own stored position has to follow the node, since it is checked
    // against the same sum below.
    EXPECT_TRUE(Editor().MovePaintItem(MoveDirection::Left, 10));
    EXPECT_FLOAT_EQ(tf->LocalPosition().x, x + 10);
    EXPECT_FLOAT_EQ(sofa->paintItemLocalPosition.x, x + 10);

    Editor().Rotate(20, RotateType::Left);
    EXPECT_NEAR(Editor().GetRotateAngle(), 20, 1e-3);
    EXPECT_TRUE(Editor().CommitPlace());
}

/// The share of the screen's width that the piece's box takes.
float WidthOnScreen(Node& piece) {
    const Bounds box = RenderBounds(piece);
    // Both start far outside what a viewport x can be, so the first corner replaces them. Corners
    // between 0.2 and 0.7 give 0.5. Nothing is clamped, so a box running off the screen's sides
    // can give more than 1.
    float low = 1e9f, high = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                      corner & 4 ? box.max.z : box.min.z};
        const float x = Camera::Main()->WorldToViewport(at).x;
        low = std::min(low, x);
        high = std::max(high, x);
    }
    return high - low;
}

// Uses the menus and the bag instead of Place(), so that the camera's moves on opening and closing
// the editor are part of what is checked.
TEST_F(PaintEditor, NewPiecesArriveSmallEnoughToPlaceClearOfTheOthersAndTheCameraComesBackAfter) {
    Give(Sofa);
    Give(Loveseat);
    // The camera's depth before any editing. Each later check of how far it has pulled back or
    // come in again is measured from here.
    const float home = House::i()->GetHouseCamera()->GetNode().Position().z;
    std::vector<float> depths;
    for (const char* id : {Sofa, Loveseat}) {
        SCOPED_TRACE(id);
        driver.Run(fmt::format(
            "tap MenuUI/btnMain\ntap MenuUI/btnPaint\nuntil visible BagUI\ntap BagUI/item:{}\nuntil visible "
            "PaintUI\nwait 1.5",
            id));
        const Ref<Node> piece = Editor().TargetTf();
        ASSERT_TRUE(piece);
        EXPECT_TRUE(ShowsWhole(*piece));
        // Against the wall a sofa takes about half the screen; the next, before it, a little more.
        EXPECT_LT(WidthOnScreen(*piece), depths.empty() ? 0.55f : 0.7f);
        EXPECT_FALSE(Editor().hasPaintInCollision());
        EXPECT_GT(House::i()->GetHouseCamera()->GetNode().Position().z, home + 50);
        depths.push_back(piece->LocalPosition().z);
        // The first piece has to be committed and left standing, as the second is then placed with
        // it in the room.
        driver.Run("tap PaintUI/commit\nuntil no visible PaintUI\ntap BagUI/btnClose\nwait 1.5");
        // It comes in again, but where a piece just put shows whole only from a little further back.
        const float z = House::i()->GetHouseCamera()->GetNode().Position().z;
        EXPECT_GE(z, home);
        EXPECT_LE(z, home + HouseCamera::SettleBackDistance);
    }
    // The second stands before the first, which it would otherwise hide behind.
    EXPECT_GT(depths[1], depths[0]);
}

TEST_F(PaintEditor, ANewPieceUnderTheScreensCentreArrivesBesideTheFrontDoorAndTheStairs) {
    const Ref<House> house = House::i();
    const auto boxOf = [](const Ref<Node>& node) { return node->GetComponentInChildren<Collider>()->WorldBounds(); };
    // Collider boxes are compared here, not drawn ones, for what counts is the space that each
    // thing takes up.
    const Bounds door = boxOf(house->lobbyDoor), stairs = boxOf(house->GetNode().FindDescendant("stairsBlock"));
    for (const float towards : {door.Center().x, stairs.Center().x}) {
        SCOPED_TRACE(towards);
        house->GetHouseCamera()->MoveX2(towards);
        driver.Wait(1);
        const Ref<Node> tf = Place(Give(Sofa));
        ASSERT_TRUE(tf);
        const Bounds sofa = boxOf(tf);
        // Only two stretches pass: wholly below the door in x, or wholly above the stairs. A sofa
        // in a gap between the two would fail.
        EXPECT_TRUE(sofa.max.x < door.min.x || sofa.min.x > stairs.max.x);
        driver.Wait(2);  // the camera glides after it
        EXPECT_TRUE(ShowsWhole(*tf));
        // The sofa goes back to the bag so that the next round again finds the room without it.
        EXPECT_TRUE(Editor().BackCurPaintItem());
        Settle();
    }
}

TEST_F(PaintEditor, ANewPieceUnderTheScreensCentreArrivesBesideWhatStandsOutOfTheWallInsteadOfBeforeIt) {
    struct Case {
        const char* what;
        // A pointer to a member function, so that each case can name the room it enters and one
        // loop body serves both.
        void (House::*enter)();
        float x, reach;  // the middle and half the width of what stands out of the wall
        const char* piece;
    };
    // The tub covers x from 890 to 1040, so the lamp must end at 890 or less or begin at 1040 or
    // more. The sconce covers -550 to -510 in the same way.
    for (const Case& at : {Case{"the tub", &House::EnterFloor1BathRoom, 965, 75, CrystalLamp},
                           Case{"the bedroom's sconce", &House::EnterFloor1BedRoom, -530, 20, Armchair}}) {
        SCOPED_TRACE(at.what);
        (*House::i().*at.enter)();
        driver.Wait(1);
        const Ref<HouseCamera> camera = House::i()->GetHouseCamera();
        // The distance is measured anew in each step from what the screen's centre shows by then,
        // so later steps make up what the earlier ones left over.
        for (int step = 0; step < 3; ++step) {  // the view's centre to it, as far as the room lets the camera go
            camera->MoveX(at.x - GameUtils::GetWorldPosNearScreenCenter().x);
            driver.Wait(1);
        }
        const Ref<Node> tf = Place(Give(at.piece));
        ASSERT_TRUE(tf);
        const Bounds box = tf->GetComponentInChildren<Collider>()->WorldBounds();
        EXPECT_TRUE(box.max.x <= at.x - at.reach || box.min.x >= at.x + at.reach) << "beside it";
        // The box's back may stand at most 20 in front of the wall, which is too little for it to
        // have been put before the obstacle instead of beside it.
        EXPECT_LT(box.min.z, House::wallWorldPosZ + 20) << "its back to the wall, with nothing between";
        driver.Wait(2);  // the camera glides after it
        EXPECT_TRUE(ShowsWhole(*tf));
        EXPECT_FALSE(Editor().hasPaintInCollision());
        EXPECT_TRUE(Editor().BackCurPaintItem());
    }
}

TEST_F(PaintEditor, TallLampsArriveAgainstTheWallBesideTheShelfUnderTheViewAndBesideEachOther) {
    // The living room's first view looks at the shelf; no place lets the room's close view show a lamp this tall
    // whole, but one beside the shelf shows it across its width.
    std::vector<Bounds> standing;
    // The first lamp is committed and stays, so the second has to keep clear of it as well as of
    // the shelf.
    for (int lamp = 0; lamp < 2; ++lamp) {
        SCOPED_TRACE(lamp);
        const Ref<Node> tf = Place(Give(FloorLamp));
        ASSERT_TRUE(tf);
        const Bounds box = tf->GetComponentInChildren<Collider>()->WorldBounds();
        EXPECT_LT(box.min.z, House::wallWorldPosZ + 20) << "its back to the wall, with nothing between";
        // In the first round nothing is standing yet, so this checks nothing; in the second it
        // requires a gap in x from the first lamp.
        for (const Bounds& other : standing) EXPECT_TRUE(box.max.x < other.min.x || box.min.x > other.max.x);
        EXPECT_FALSE(Editor().hasPaintInCollision());
        ASSERT_TRUE(Editor().CommitPlace());
        standing.push_back(box);
        Settle();
    }
}

TEST_F(PaintEditor, NewYardPiecesArriveWholeAndClearOfTheOthers) {
    Give(Trapeze);
    Give(Pool);
    // Both pieces are given before going out, and the yard has a paint button of its own in the
    // menu. The trapeze is committed first, so the pool has to find room beside it.
    driver.Run("room yard\nwait 1");
    for (const char* id : {Trapeze, Pool}) {
        SCOPED_TRACE(id);
        driver.Run(fmt::format(
            "tap MenuUI/btnMain\ntap MenuUI/btnYardPaint\nuntil visible BagUI\ntap BagUI/toggle[1]\ntap BagUI/item:{}\n"
            "until visible PaintUI\nwait 1.5",
            id));
        const Ref<Node> piece = Editor().TargetTf();
        ASSERT_TRUE(piece);
        EXPECT_TRUE(ShowsWhole(*piece));
        EXPECT_LT(WidthOnScreen(*piece), 0.45f);
        EXPECT_FALSE(Editor().hasPaintInCollision());
        driver.Run("tap PaintUI/commit\nuntil no visible PaintUI\ntap BagUI/btnClose\nwait 1.5");
    }
}

// Only the question is asked, and nothing is placed. The answer depends on the scene the player is
// in, so the move upstairs has to come before the loop.
TEST_F(PaintEditor, UpstairsTakesTheLivingRoomsPiecesButNotItsDoorPapersOrLamps) {
    struct Case {
        const char* id;
        bool upstairs;
    };
    House::i()->EnterFloor2Lobby();
    Settle();
    for (const Case& piece : {Case{Sofa, true}, Case{DoorPaper, false}, Case{LampShade, false}, Case{Frame, true}}) {
        SCOPED_TRACE(piece.id);
        EXPECT_EQ(Editor().CanPlaceAtCurScene(*Give(piece.id)), piece.upstairs);
    }
}

TEST_F(PaintEditor, ResettingOrTakingBackANewPieceReturnsItToTheBag) {
    // A new sofa is given in each round, and both ways out must end alike: no object for the item
    // and no target left in the editor.
    for (const bool reset : {true, false}) {
        const auto sofa = Give(Sofa);
        ASSERT_TRUE(Place(sofa));
        EXPECT_TRUE(reset ? Editor().ResetCurPaintItem() : Editor().BackCurPaintItem());
        EXPECT_FALSE(Editor().GetPaintItemTransform(sofa));
        EXPECT_FALSE(Editor().TargetItem());
        driver.CheckFaults();
    }
}

TEST_F(PaintEditor, APieceTakenBackLeavesTheRoomEvenWhileTheDogsWaysAreNotUpdated) {
    // The flag is a static of AstarTool and not part of the fixture, which is why it is turned on
    // again at the end.
    AstarTool::issueGUOs = false;
    const auto sofa = Give(Sofa);
    const Ref<Node> tf = Place(sofa);
    ASSERT_TRUE(tf);
    EXPECT_TRUE(Editor().BackCurPaintItem());
    Settle();
    // The reference taken before the removal is tested, not a new lookup: it turns false only once
    // the node itself is gone.
    EXPECT_FALSE(tf);
    AstarTool::issueGUOs = true;
}

TEST_F(PaintEditor, DogsWalkRoundAPlacedSofa) {
    const Ref<Node> tf = Place(Give(Sofa));
    ASSERT_TRUE(tf);
    Editor().MovePaintItem(MoveDirection::Forward, 100);
    ASSERT_TRUE(Editor().CommitPlace());
    Settle();
    // Raised by 5 from the sofa's own position, and the path's two ends are set 150 to either side
    // at the same height and depth. The straight line between them runs through the sofa.
    const Vec3 middle = tf->Position() + Vec3(0, 5, 0);
    EXPECT_FALSE(Navigation::IsWalkable(middle));
    const Path way = Navigation::FindPath(middle + Vec3(-150, 0, 0), middle + Vec3(150, 0, 0));
    ASSERT_FALSE(way.IsError());
    // A straight way has just its start and its end, so a third point shows a detour.
    EXPECT_GT(way.points.size(), 2u) << "the way bends round the sofa";
}

TEST_F(PaintEditor, TouchingPiecesAreTintedAndCannotBeCommitted) {
    const auto first = Give(Sofa), second = Give(Loveseat);
    const Ref<Node> a = Place(first);
    Editor().SetInPaintState(true);
    const Ref<Node> b = Place(second);  // before the first, clear of it
    ASSERT_TRUE(a && b);
    Settle();
    EXPECT_FALSE(Editor().hasPaintInCollision());
    // Forward lowers z, so a push by the difference in depth brings the second piece to the first
    // one's depth. With depths of 80 and 20 that is a push of 60.
    EXPECT_TRUE(Editor().MovePaintItem(MoveDirection::Forward, b->LocalPosition().z - a->LocalPosition().z));
    Settle();
    EXPECT_TRUE(Editor().hasPaintInCollision());
    EXPECT_FALSE(Editor().CommitPlace());
    const auto renderer = b->GetComponentInChildren<Renderer>(Search::All);
    ASSERT_TRUE(renderer);
    // White is the colour of an untinted material, so the check asks only for some tint and not
    // for a certain one.
    EXPECT_NE(renderer->SharedMaterial()->GetColor(), Color(1, 1, 1, 1)) << "the touching piece is tinted";

    // Apart again, the tint goes.
    EXPECT_TRUE(Editor().MovePaintItem(MoveDirection::Back, 100));
    Settle();
    EXPECT_FALSE(Editor().hasPaintInCollision());
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(), Color(1, 1, 1, 1));
    // The same distance as the move back, so the pieces touch again and the next part starts from
    // a real contact.
    EXPECT_TRUE(Editor().MovePaintItem(MoveDirection::Forward, 100));
    Settle();
    ASSERT_TRUE(Editor().hasPaintInCollision());

    // Taking the other piece away ends the contact it had, so that the rest can be committed.
    Editor().UnPlace(first);
    Settle();
    EXPECT_FALSE(Editor().hasPaintInCollision());
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(), Color(1, 1, 1, 1)) << "and its tint";
    // The other piece has just been taken away, so this names the remaining one and its node as
    // the target before the commit.
    Editor().Select(second, b);
    EXPECT_TRUE(Editor().CommitPlace());
}

TEST_F(PaintEditor, OnlyChangedPiecesAreSent) {
    const auto sofa = Give(Sofa);
    // Takes the snapshot that all the later comparisons in this test are made against. Without a
    // change in between, the difference is empty.
    Editor().PrePlacePaintItem();
    EXPECT_TRUE(Editor().AfterPlacePaintItem().empty());

    // Out of the bag and back within one edit: it was not in the snapshot and is not shown, so nothing to send.
    Place(sofa);
    Editor().UnPlace(sofa);
    EXPECT_TRUE(Editor().AfterPlacePaintItem().empty());

    Place(sofa);
    ASSERT_TRUE(Editor().CommitPlace());
    // Asking for the changes doesn't use them up: the submit below still has the sofa to send.
    EXPECT_EQ(Editor().AfterPlacePaintItem(), BagItems{sofa});
    // Giving the sofa has already caused bag traffic, so the count is cleared first and then
    // covers the submit alone.
    driver.Run("forget");
    Editor().SubmitPlaceData();
    driver.Run("expect requests 1 bag 6");
}

TEST_F(PaintEditor, ANewWallpaperTakesTheSlotOfTheOld) {
    const auto stripes = Give(StripesPaper), dots = Give(DotsPaper);
    Editor().Place(stripes, true);
    Settle();
    EXPECT_EQ(stripes->GetLocation(), GlobalParameters::CurLocation());
    // The snapshot has to come after the first paper is up. Taken earlier, it would hold the
    // stripes outside the room both before and after, and only the dots would count as changed.
    Editor().PrePlacePaintItem();
    Editor().Place(dots, true);
    Settle();
    EXPECT_EQ(stripes->GetLocation(), Location::None);
    EXPECT_EQ(dots->GetLocation(), GlobalParameters::CurLocation());
    const BagItems changed = Editor().AfterPlacePaintItem();
    EXPECT_EQ(changed.size(), 2u);
    // The order of the list is left open. With a size of two and each paper found in it, both are
    // there exactly once.
    EXPECT_TRUE(std::ranges::count(changed, stripes) && std::ranges::count(changed, dots));
}

TEST_F(PaintEditor, ARipplingWallpaperWavesAndAPlainOneAfterItLiesStill) {
    const auto breezy = Give(BreezyPaper), stripes = Give(StripesPaper);
    const Ref<Node> wall = House::i()->GetWallPaperTfByLocation(GlobalParameters::CurLocation());
    ASSERT_TRUE(wall);
    // Fetches the material anew on each call, since placing a paper may give the wall another one;
    // a pointer kept from before would be checked in its place.
    const auto material = [&] { return wall->GetComponent<Renderer>()->SharedMaterial(); };
    Editor().Place(breezy, true);
    Settle();
    ASSERT_EQ(material()->GetShader()->Name(), "Unlit/FlagWall");
    // What makes the paper ripple are these values on the wall's material, read back by their
    // property names.
    const std::pair<const char*, float> expected[] = {{"_Speed", 0.35f},       {"_Wave", 1.5f},   {"_Strength", 0.4f},
                                                      {"_UVScrollSpeed", 0.f}, {"_BeginOn", 1.f}, {"_HorOrVer", 1.f}};
    for (const auto& [name, value] : expected) EXPECT_FLOAT_EQ(material()->GetFloat(name), value) << name;

    Editor().PrePlacePaintItem();
    Editor().Place(stripes, true);
    Settle();
    // The waving came from the other shader, so a plain paper has to change the shader too and not
    // only the picture.
    EXPECT_EQ(material()->GetShader()->Name(), "Unlit/Texture");
}

TEST_F(PaintEditor, TakingARipplingWallpaperBackLeavesTheWallsOwnPaperStill) {
    const Ref<Node> wall = House::i()->GetWallPaperTfByLocation(GlobalParameters::CurLocation());
    ASSERT_TRUE(wall);
    const auto material = [&] { return wall->GetComponent<Renderer>()->SharedMaterial(); };
    // The wall's own shader and picture are noted before any paper is placed, as they can't be
    // read from the wall while the rippling one is up.
    const Ptr<Shader> own = material()->GetShader();
    const Ptr<Texture> ownPicture = material()->MainTexture();
    ASSERT_TRUE(own);
    const auto breezy = Give(BreezyPaper);
    Editor().Place(breezy, true);
    Settle();
    ASSERT_EQ(material()->GetShader()->Name(), "Unlit/FlagWall");
    Editor().UnPlace(breezy);
    Settle();
    EXPECT_EQ(material()->GetShader(), own);
    // The wall may have no picture to begin with; then only the shader is compared.
    if (ownPicture) {
        EXPECT_EQ(material()->MainTexture(), ownPicture);
    }
}

TEST_F(PaintEditor, AFrameHangsOnTheBackWall) {
    const Ref<Node> tf = Place(Give(Frame));
    ASSERT_TRUE(tf);
    // In these edges z is the height of the wall's foot and w that of its top. With 10 and 110,
    // halfway up would be 60.
    const Vec4& wall = House::Wall1LobbyEdges;
    // Halfway up the wall, or lower where the head-up display would cover it in the room's view.
    EXPECT_LE(tf->LocalPosition().y, (wall.z + wall.w) / 2);
    EXPECT_GT(tf->LocalPosition().y, wall.z);
    // Hung pieces sit 3 in front of the wall's plane, whatever their height.
    EXPECT_FLOAT_EQ(tf->LocalPosition().z, House::wallWorldPosZ + 3);
    const float z = tf->LocalPosition().z;
    // The move succeeds although the depth stays as it was, because forward means up for a piece
    // on the wall.
    EXPECT_TRUE(Editor().MovePaintItem(MoveDirection::Forward, 10));
    EXPECT_FLOAT_EQ(tf->LocalPosition().z, z) << "a hung piece moves up and down instead";
    EXPECT_FALSE(Editor().CanRotate(RotateType::Left));
}

TEST_F(PaintEditor, ClocksInTheCrowdedBathroomHangWhereTheRoomsOwnViewShowsThem) {
    const auto first = Give(RoundClock), second = Give(WallClock);
    House::i()->EnterFloor1BathRoom();
    driver.Wait(1);
    Editor().SetInPaintState(true);
    const Ref<HouseCamera> camera = House::i()->GetHouseCamera();
    for (const auto& clock : {first, second}) {
        SCOPED_TRACE(clock->sId);
        const Ref<Node> tf = Place(clock);
        ASSERT_TRUE(tf);
        Settle();
        const Bounds drawn = RenderBounds(*tf);
        // The editor's camera may stand elsewhere, so the drawn box is projected as the room's own
        // view would show it when centred on the clock. There may be no such rectangle, hence the
        // check before it is used.
        const std::optional<Rect> shown = camera->RoomViewRect(drawn, drawn.Center().x);
        ASSERT_TRUE(shown);
        // Up to a quarter may be covered: of a clock shown 40 by 40 pixels, 400 of its 1600.
        EXPECT_LE(FreeScreen::HiddenArea(shown, FreeScreen::Covered()), shown->width * shown->height / 4)
            << "the room's view shows most of it, clear of the top bars";
        // The wall has a free spot in view for the first; the second arrives where the player sees it, to move it.
        if (clock == first) {
            EXPECT_FALSE(Editor().hasPaintInCollision());
        }
        // The second clock may arrive touching something, and then the commit is refused. Taking
        // it back leaves no piece in hand at the end of the round.
        if (!Editor().CommitPlace()) {
            EXPECT_TRUE(Editor().BackCurPaintItem());
        }
        Settle();
    }
}

TEST_F(PaintEditor, AClockInTheBedroomHangsClearOfTheCurtainsDrapesAndMovesPastThemAlongTheWall) {
    const auto clock = Give(RoundClock);
    House::i()->EnterFloor1BedRoom();
    driver.Wait(1);
    const Ref<Node> tf = Place(clock);
    ASSERT_TRUE(tf);
    const Bounds window = RenderBounds(*House::i()->GetCurtain(Location::BedRoom));
    const Bounds hung = RenderBounds(*tf);
    // Left of the window, right of it or above it will do; below it will not.
    EXPECT_TRUE(hung.max.x < window.min.x || hung.min.x > window.max.x || hung.min.y > window.max.y)
        << "it hangs beside the drapes";
    std::vector<Bounds> ends;
    for (const MoveDirection way : {MoveDirection::Left, MoveDirection::Right}) {
        // 150 steps of 10 are up to 1500 each way, and the clock stops where it can go no further.
        // The second run starts from the end of the first, so it has to get past the window.
        for (int step = 0; step < 150; ++step) {
            Editor().MovePaintItem(way, 10);
            driver.Step();  // so that what it touches is known before the next step
        }
        ends.push_back(RenderBounds(*tf));
    }
    // Sorted by x, so the checks don't depend on which of the two directions raises it.
    const auto [low, high] = std::minmax(ends[0].min.x, ends[1].min.x);
    // The lowest left edge plus the clock's width gives its right edge there: 100 and a width of
    // 40 give 140, which has to lie left of the window.
    EXPECT_LT(low + (ends[0].max.x - ends[0].min.x), window.min.x) << "it reaches the wall beside the window's left";
    EXPECT_GT(high, window.max.x) << "and beside its right";
}

TEST_F(PaintEditor, ATallLampPutInTheBedroomShowsWholeBelowTheTopBarsAsTheEditorCloses) {
    const auto lamp = Give(FloorLamp);
    driver.Run(fmt::format(R"(room bedroom
tap MenuUI/btnMain
tap MenuUI/btnPaint
until visible BagUI
tap BagUI/toggle[2]
tap BagUI/item:{}
until visible PaintUI
tap PaintUI/commit
until no visible PaintUI
tap BagUI/btnClose
wait 2
)",
                           FloorLamp));
    const Ref<Node> tf = Editor().GetPaintItemTransform(lamp);
    ASSERT_TRUE(tf);
    const Ref<Camera> camera = Camera::Main();
    const Bounds box = RenderBounds(*tf);
    // lowest() is needed for the upper bound, as min() of a float is the smallest positive number
    // and not the most negative one.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Screen pixels this time, not viewport shares, because the bars of the display are given
        // as pixel rectangles too.
        const Vec3 to = camera->WorldToScreen({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                               corner & 4 ? box.max.z : box.min.z});
        low = glm::min(low, Vec2(to));
        high = glm::max(high, Vec2(to));
    }
    const Rect shown = Rect::Between(low, high);
    // Screen y grows upwards, so this holds the top of the lamp's rectangle to the top of the
    // screen.
    EXPECT_LE(shown.Max().y, FreeScreen::Whole().Max().y) << "its shade on the screen";
    // No height that a drag could reach clears the shade at this size: the view also settles back a little.
    for (const Rect& bar : FreeScreen::HudCovered()) {
        const Rect under = shown.Intersection(bar);
        EXPECT_TRUE(under.IsEmpty()) << "its shade " << under.height << " pixels deep under the top bars";
    }
}

TEST_F(PaintEditor, AFramePushedUpOrDownTheWallStopsWhereTheRoomsViewShowsItBelowTheTopBars) {
    // The two halves of a visit to the editor, kept apart so that pushes can be made between
    // opening and committing.
    constexpr char OpenEditor[] = "tap MenuUI/btnMain\ntap MenuUI/btnPaint\nuntil visible BagUI\ntap BagUI/toggle[2]\n";
    constexpr char Put[] = "tap PaintUI/commit\nuntil no visible PaintUI\ntap BagUI/btnClose\nwait 2\n";
    const Vec4& wall = House::Wall1LobbyEdges;
    const auto frame = Give(Frame);
    // One 4:3 screen and one 16:9, since the place of the top bars against the wall depends on the
    // screen's shape.
    for (const char* size : {"1024 768", "1920 1080"}) {
        SCOPED_TRACE(size);
        driver.Run(fmt::format("size {}\n{}tap BagUI/item:{}\nuntil visible PaintUI", size, OpenEditor, Frame));
        const Ref<Node> tf = Editor().GetPaintItemTransform(frame);
        ASSERT_TRUE(tf);
        // 30 pushes of 10 ask for 300 upwards. One more push then shows that a limit was reached
        // and not merely that the pushes ran out.
        for (int push = 0; push < 30; ++push) Editor().MovePaintItem(MoveDirection::Forward, 10);
        const float highest = tf->LocalPosition().y;
        Editor().MovePaintItem(MoveDirection::Forward, 10);
        EXPECT_NEAR(tf->LocalPosition().y, highest, 0.5f) << "it stops";
        EXPECT_LT(RenderBounds(*tf).max.y, wall.w) << "on the wall";
        // The commit and the closing of the bag come first in this script, so the frame is
        // compared with the top bars in the room's normal view.
        driver.Run(
            fmt::format("{0}expect apart item:{1} LeftTopAnchor\nexpect apart item:{1} RightTopAnchor\n"
                        "expect apart item:{1} buffNode",
                        Put, Frame));

        driver.Run(OpenEditor);
        // The frame is on the wall by now and no longer in the bag, so it is picked up through its
        // own component.
        Editor().GotoPaintEditor(*tf->GetComponent<PaintItemSrc>());
        for (int push = 0; push < 30; ++push) Editor().MovePaintItem(MoveDirection::Back, 10);
        // The 0.01 allows for rounding where the lower edge comes to rest right on the wall's
        // foot.
        EXPECT_GE(RenderBounds(*tf).min.y, wall.z - 0.01f) << "above the wall's foot, not in the floor";
        // The frame is given only once, so it has to go back to the bag here for the next screen
        // size to tap it there.
        driver.Run("tap PaintUI/@PAINT_BACK\nuntil no visible PaintUI\ntap BagUI/btnClose");
    }
}

TEST_F(PaintEditor, ThePoolsWaterHasAPictureOfItsOwn) {
    House::i()->EnterYard();
    driver.Wait(1);
    const Ref<Node> tf = Place(Give(Pool));
    ASSERT_TRUE(tf);
    const Ref<Node> water = tf->FindDescendant("water");
    ASSERT_TRUE(water && water->GetComponent<Renderer>());
    const Ptr<Texture> ripples = EngineTools::GetResources<Texture>("ItemRes/Paint/Textures/42c02001_water");
    ASSERT_TRUE(ripples);
    // Compared by identity: the water has to use the very texture that the resource path yields,
    // and the pool's body a different one.
    EXPECT_EQ(water->GetComponent<Renderer>()->SharedMaterials().at(0)->MainTexture(), ripples);
    EXPECT_NE(tf->GetComponent<Renderer>()->SharedMaterials().at(0)->MainTexture(), ripples);
}

TEST_F(PaintEditor, ARefusedHarvestGivesBackPowerAndSearch) {
    const auto sofa = Give(Sofa);
    Editor().PrePlacePaintItem();
    const Ref<Node> tf = Place(sofa);
    ASSERT_TRUE(Editor().CommitPlace());
    Editor().SubmitPlaceData();
    GetLogic<BagLogic>().ReqFindPaintItem(sofa, 1);
    driver.Wait(3);
    // Without something to find on the sofa there would be no harvest to refuse, so the test stops
    // here if the id is 0.
    ASSERT_NE(sofa->FindId(), 0);
    // The failure is set up only now, after the requests that had to succeed, so that it meets the
    // harvest.
    driver.Run("skip 10m\nsandbox fail bag 8");
    UserData& me = *UserMgr::i().MyUserData();
    const int power = me.Power();
    tf->GetComponent<PaintItemSrc>()->ToHarvestPaint();
    // The id is cleared before any answer can come; the power and the id are compared again after
    // the wait, when the refusal has arrived.
    EXPECT_EQ(sofa->FindId(), 0) << "taken at once";
    driver.Wait(3);
    EXPECT_EQ(me.Power(), power);
    EXPECT_NE(sofa->FindId(), 0);
}

TEST_F(PaintEditor, AnotherPlayersPicturePathStaysInTheGamesFolder) {
    const auto read = [](std::string_view path) {
        // The doubled braces are fmt's way of writing single ones, so only the empty pair takes
        // the path.
        const auto json = JSONObject::Parse(fmt::format(R"({{"item_id":"41b00101","idx":7,"album_img_path":"{}",
            "album_img_ver":2}})",
                                                        path));
        const auto frame = BagMgr::ParseBagItem(json->Recd(), "20002");
        // A missing item reads differently from an empty path, so the last two checks prove that
        // the item is still parsed and only its path is dropped.
        return frame ? frame->photoAlbumImgPath : "no frame";
    };
    // The path comes percent-encoded: %2F turns into a slash, and a plain path below paint is kept
    // whole.
    EXPECT_EQ(read("paint%2F41b00101%2F0%2F7%2F2%2F41b00101_7.jpg"), "paint/41b00101/0/7/2/41b00101_7.jpg");
    EXPECT_EQ(read("..%2F..%2Fsecrets"), "");
    // This one does start with paint but climbs out again once decoded, as paint/../../../home, so
    // the right beginning alone is not enough.
    EXPECT_EQ(read("paint%2F..%2F..%2F..%2Fhome"), "");
}

}  // namespace
}  // namespace tamsel
