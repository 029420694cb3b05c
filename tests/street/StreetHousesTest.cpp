/*
 * Opens the street at noon through the driver and checks how its houses are dressed, how they
 * change at night and under the editor, and how the night's meteors fly. A test files a
 * neighbour's card under a plate, has SetZoneInfo fill the zone's first place from it, and reads
 * the result back as node names, texts and textures. Night and day take two steps: the clock
 * command sets the hour, and the street follows when DoMoveScene runs. Several tests hold a Ref to
 * an old model or fence, which turns false once that object is destroyed, to tell a kept one from
 * a replaced one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/resource/EngineTools.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "game/StateManager.h"
#include "game/tool/ItemPaths.h"
#include "house/Meteor.h"
#include "house/paint/PaintMgr.h"
#include "street/HomeInfoData.h"
#include "street/StreetMgr.h"
#include "street/scene/StreetCamera.h"
#include "street/scene/StreetLight.h"
#include "street/scene/StreetScene.h"
#include "street/scene/ZoneHouse.h"
#include "street/scene/ZoneItem.h"
#include "street/scene/ZoneUnit.h"
#include "tools/drive/Driver.h"
#include "world/items/BagItem.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// RoundWindow and RedDoor are not the brick house's own parts, which are 41600102 and 41500102, so
// seeing them on it proves that they came from the card.
constexpr char Cottage[] = "41700101", BrickHouse[] = "41700102", Pickets[] = "41800101", Hedge[] = "41800102";
constexpr char CottageWindow[] = "41600101", RoundWindow[] = "41600104", RedDoor[] = "41500103";

/// The street at noon, with the cards that a test files itself.
class StreetHousesTest : public testing::Test {
protected:
    // The clock is set before the street opens, so that it opens by day. The zone can be read only
    // once the scene exists, hence the wait before the last two lines.
    StreetHousesTest() {
        driver.Run("include parts/new-player.drive");
        driver.Run("clock 12:00");
        me = UserMgr::i().MyUserData();
        StreetMgr::i()._nStartPlate = me->nPlate;
        StateManager::GetInstance()->SetState(StateManager::SceneState::Street);
        EXPECT_TRUE(driver.WaitUntil([] { return StreetScene::i() && StreetScene::i()->m_curAI; }));
        driver.Wait(1);
        zone = StreetScene::i()->m_zoneUnit;
        place = zone->house1[0];
    }

    /// A neighbour's card at the plate, of that house type and with those parts.
    Ptr<HomeInfoData> File(int plate, const std::string& house, std::vector<std::string> parts = {}) {
        const auto user = New<UserData>();
        user->nPlate = plate;
        user->streetHouse.itemId = house;
        for (const std::string& id : parts) user->ResetStreet(BagItem(id));
        auto card = New<HomeInfoData>(user);
        // Cards are kept by record number and then by plate, so filing a plate again replaces its
        // card. File before calling SetZoneInfo for that plate, or the place is filled without it.
        StreetMgr::i().mDictStreet[StreetMgr::GetRecordNo(plate)][plate] = card;
        return card;
    }

    static Ptr<BagItem> Owned(const std::string& itemId) {
        auto item = New<BagItem>(itemId);
        item->key = BagItem::MakeKey(itemId, 1);
        return item;
    }
    // The suffix "_1" names the lit picture of a window or door. Tests compare textures as
    // pointers, which relies on the same path giving the same object each time.
    static Ptr<Texture> Picture(const std::string& itemId, const std::string& suffix = "") {
        return EngineTools::GetResources<Texture>(GameTool::GetTexturePathByItemId(itemId) + suffix);
    }
    static Ptr<Material> MaterialOf(const Ref<Node>& part) {
        return part->GetComponentInChildren<Renderer>(Search::All)->SharedMaterial();
    }

    /// A meteor's model is a streak this long, with its glow, either side of its middle.
    static constexpr float MeteorHalfLength = 34;

    /// The street's flight: from high on the left of its end, at the same slant each time, to the horizon.
    static void ExpectAFlightOfTheStreet(const Meteor& meteor) {
        // The end's x is a whole number from 0 to 499, and the start lies Slant to the left of it.
        // As one is derived from the other, the slant is the same wherever the flight ends.
        EXPECT_GE(meteor.to.x, 0);
        EXPECT_LT(meteor.to.x, 500);
        EXPECT_EQ(meteor.to.x, std::floor(meteor.to.x));
        EXPECT_FLOAT_EQ(meteor.from.x, meteor.to.x - Meteor::Slant);
        EXPECT_EQ(meteor.from.y, 1000);
        EXPECT_EQ(meteor.to.y, 0);
        EXPECT_EQ(meteor.from.z, -850);
        EXPECT_EQ(meteor.to.z, -850);
    }

    /// Whether a hill stands in front of a point of the sky: the camera's ray through it meets an opaque pixel of a
    /// hill tile's picture.
    bool BehindTheHills(const Camera& camera, Vec3 point) const {
        const Ray ray = camera.ScreenRay(Vec2(camera.WorldToScreen(point)));
        for (const Ref<Node>& tile : {zone->mount1, zone->mount2}) {
            const Ref<Renderer> picture = tile->GetComponentInChildren<Renderer>(Search::All);
            const Node& quad = picture->GetNode();
            // How far along the ray the tile's plane lies, taking the tile to stand at one depth:
            // from z 0 to a tile at z 900, with a direction whose z is 0.9, it is 1000.
            const float along = (quad.Position().z - ray.origin.z) / ray.direction.z;
            const Vec3 local = quad.InverseTransformPoint(ray.origin + ray.direction * along);
            // In its own space the tile reaches from -0.5 to 0.5 both ways. Beyond that the ray
            // misses this tile, and the other one is tried.
            if (std::abs(local.x) > 0.5f || std::abs(local.y) > 0.5f) continue;
            const Image& image = picture->SharedMaterial()->MainTexture()->GetImage();
            const int x = static_cast<int>((local.x + 0.5f) * static_cast<float>(image.Width() - 1));
            // Rows count from the top while y grows upwards, so y is turned over: 0.5 gives row 0
            // and -0.5 the last row.
            const int y = static_cast<int>((0.5f - local.y) * static_cast<float>(image.Height() - 1));
            // The first tile that the ray meets gives the answer, even where its picture is clear.
            return image.At(x, y).a > 200;
        }
        return false;
    }

    // Declared first and so destroyed last, after the handles below have let go of the scene.
    drive::Driver driver;
    Ptr<UserData> me;
    Ref<ZoneUnit> zone;
    Ref<ZoneItem> place;
};

TEST_F(StreetHousesTest, APlateIsDressedFromItsCardOrWithTheCottage) {
    File(10300, BrickHouse, {RoundWindow, RedDoor, Hedge});
    place->SetZoneInfo(10300, false);
    ASSERT_TRUE(place->zoneHouse);
    // Kept to compare with later: the next plate must leave this same model standing, and the one
    // after must destroy it.
    const Ref<ZoneHouse> brick = place->zoneHouse;
    EXPECT_EQ(brick->GetNode().Name(), BrickHouse);
    EXPECT_EQ(brick->m_txtPostCode->Text(), "10300");
    EXPECT_EQ(brick->tfFence->Name(), Hedge);
    EXPECT_FLOAT_EQ(brick->tfFence->LocalPosition().z, -173);
    EXPECT_EQ(MaterialOf(brick->tfWindow)->MainTexture(), Picture(RoundWindow));
    EXPECT_EQ(MaterialOf(brick->tfDoor)->MainTexture(), Picture(RedDoor));
    EXPECT_FLOAT_EQ(brick->m_txtPostCode->GetNode().LocalScale().x, 0.3f);
    const Ref<BoxCollider> lamp = brick->streetLight->GetNode().GetComponent<BoxCollider>();
    ASSERT_TRUE(lamp) << "the light takes taps";
    EXPECT_EQ(lamp->Size(), ZoneHouse::LightColliderSize);
    EXPECT_EQ(lamp->Center(), ZoneHouse::LightColliderCenter);

    // The same house type keeps its model; another type, or one the catalogue does not hold, is rebuilt.
    File(10301, BrickHouse);
    place->SetZoneInfo(10301, false);
    EXPECT_EQ(place->zoneHouse, brick);
    EXPECT_EQ(brick->m_txtPostCode->Text(), "10301");
    File(10302, "41799999");
    place->SetZoneInfo(10302, false);
    // Gives the old model time to go before its Ref is read.
    driver.Wait(0.1);
    EXPECT_FALSE(brick);
    ASSERT_TRUE(place->zoneHouse);
    EXPECT_EQ(place->zoneHouse->GetNode().Name(), Cottage);

    // Below the first plate there is no card, and the cottage is rebuilt every time.
    const Ref<ZoneHouse> cottage = place->zoneHouse;
    place->SetZoneInfo(9998, false);
    driver.Wait(0.1);
    EXPECT_FALSE(place->mData());
    EXPECT_FALSE(cottage);
    EXPECT_EQ(place->zoneHouse->GetNode().Name(), Cottage);
    EXPECT_EQ(place->zoneHouse->m_txtPostCode->Text(), "9998");
}

TEST_F(StreetHousesTest, AFenceOfTheSameKindIsOnlyRepaintedAnotherOneReplacesIt) {
    File(10300, Cottage, {Pickets});
    place->SetZoneInfo(10300, false);
    const Ref<Node> fence = place->zoneHouse->tfFence;
    EXPECT_EQ(fence->Name(), Pickets);
    // Setting the fence that already stands there must leave its node alone, which is why the
    // comparison is of nodes and not of names.
    place->zoneHouse->SetItem(Pickets);
    EXPECT_EQ(place->zoneHouse->tfFence, fence);
    place->zoneHouse->SetItem(Hedge);
    driver.Wait(0.1);
    EXPECT_FALSE(fence);
    EXPECT_EQ(place->zoneHouse->tfFence->Name(), Hedge);
    EXPECT_EQ(place->zoneHouse->tfFence->Parent(), &place->zoneHouse->GetNode());

    // Ids that are empty or unknown change nothing.
    place->zoneHouse->SetItem("");
    place->zoneHouse->SetItem("41899999");
    EXPECT_EQ(place->zoneHouse->tfFence->Name(), Hedge);
}

TEST_F(StreetHousesTest, ARefilledPlaceShowsOnlyWhatItsNewOwnerPutOutside) {
    // Sign, lawn, lamp and plant that are not the first of their kind.
    const std::vector<std::string> dressed{Hedge, "41a00102", "42600102", "41900102", "42500102"};
    File(10300, Cottage, dressed);
    place->SetZoneInfo(10300, false);
    const Ref<ZoneHouse> house = place->zoneHouse;
    ASSERT_EQ(house->tfFence->Name(), Hedge);
    const auto shows = [&](const Ref<Node>& part, const std::string& itemId) {
        return MaterialOf(part)->MainTexture() == Picture(itemId);
    };
    // Makes sure that the first owner's plant really shows; otherwise finding the default one
    // later would prove nothing.
    ASSERT_TRUE(shows(house->tfPlant, "42500102"));

    // The next owner keeps the model, but shows none of the last one's things: the first of each kind stands there.
    File(10301, Cottage);
    File(10302, Cottage, {"42500103"});
    // Three kinds of next owner: 10301 has a card without parts, 10302 one with a plant only, and
    // for 10303 the test files no card. The order matters, as the plant of 10302 must be gone
    // again at 10303.
    for (const int plate : {10301, 10302, 10303}) {
        place->SetZoneInfo(plate, false);
        driver.Wait(0.1);
        EXPECT_EQ(place->zoneHouse, house) << plate;
        EXPECT_EQ(house->tfFence->Name(), ZoneHouse::DftFence) << plate;
        EXPECT_EQ(house->tfFence->Parent(), &house->GetNode());
        EXPECT_TRUE(shows(house->tfPlate, ZoneHouse::DftPlate)) << plate;
        EXPECT_TRUE(shows(house->tfFloor, ZoneHouse::DftFloor)) << plate;
        EXPECT_TRUE(shows(house->streetLight->rod, ZoneHouse::DftLamp)) << plate;
        EXPECT_TRUE(shows(house->tfPlant, plate == 10302 ? "42500103" : ZoneHouse::DftPlant)) << plate;
    }
}

TEST_F(StreetHousesTest, TheOwnPlateStaysTheOwnPlaceAfterARefill) {
    place->SetZoneInfo(me->nPlate, false);
    EXPECT_EQ(zone->myZoneItem, place);
    // The place now shows a plate that is not the player's, yet it is still the one Mine()
    // returns. Code that uses Mine() cannot take its plate to be the player's own.
    place->SetZoneInfo(me->nPlate + 7, false);
    EXPECT_EQ(zone->myZoneItem, place);
    EXPECT_EQ(ZoneItem::Mine(), place);
}

TEST_F(StreetHousesTest, AtNightTheStreetDimsAtItsNextStepAndTheWindowsAreLit) {
    File(10300, BrickHouse);
    place->SetZoneInfo(10300, false);
    // Plate 9999 has no card, so this cottage stands beside the brick house as the one that is
    // dimmed without being lit.
    const Ref<ZoneItem> empty = zone->house1[1];
    empty->SetZoneInfo(9999, false);
    ASSERT_TRUE(zone->bIsDay);

    driver.Run("clock 21:30");
    EXPECT_TRUE(zone->bIsDay) << "the street turns at its next step, not before";
    zone->DoMoveScene(1);
    EXPECT_FALSE(zone->bIsDay);
    for (const Ref<Node>& meteor : zone->meteors) {
        EXPECT_TRUE(meteor->IsActive());
        EXPECT_EQ(meteor->GetComponent<Meteor>()->randomMaxX, 500);
    }
    for (const Ref<Node>& sails : zone->windMills) EXPECT_FALSE(sails->IsActive());

    // A house with a card shows its type's own window and door, lit; one without is only dimmed.
    const Ref<ZoneHouse> lit = place->zoneHouse;
    EXPECT_EQ(MaterialOf(lit->tfWindow)->MainTexture(), Picture("41600102", "_1"));
    EXPECT_EQ(MaterialOf(lit->tfDoor)->MainTexture(), Picture("41500102", "_1"));
    // The two houses turn to night differently. The lit one changes its picture and keeps the full
    // colour of 1; the dark one keeps its day picture and has its colour brought down to
    // NightShade.
    EXPECT_FLOAT_EQ(MaterialOf(lit->tfWindow)->GetColor("_MainColor").r, 1);
    const Ref<ZoneHouse> dark = empty->zoneHouse;
    EXPECT_EQ(MaterialOf(dark->tfWindow)->MainTexture(), Picture(CottageWindow));
    EXPECT_NEAR(MaterialOf(dark->tfWindow)->GetColor("_MainColor").r, ZoneHouse::NightShade, 1e-6);
    EXPECT_NEAR(MaterialOf(dark->tfFloor)->GetColor("_MainColor").r, ZoneHouse::NightShade, 1e-6);

    driver.Run("clock 08:00");
    // The way back must undo both: the lit picture gives way to the plain one, and the dimmed
    // colour returns to 1.
    zone->DoMoveScene(1);
    EXPECT_TRUE(zone->bIsDay);
    EXPECT_EQ(MaterialOf(lit->tfWindow)->MainTexture(), Picture("41600102"));
    EXPECT_FLOAT_EQ(MaterialOf(dark->tfFloor)->GetColor("_MainColor").r, 1);
}

TEST_F(StreetHousesTest, AtNightMeteorsCrossTheSkyEveryFifteenSecondsAndComeToRestBehindTheHills) {
    driver.Run("clock 21:30");
    zone->DoMoveScene(1);
    ASSERT_FALSE(zone->meteors.empty());
    const Camera& camera = *StreetScene::i()->mainCamera->GetNode().GetComponent<Camera>();
    // Where each meteor waits for its next flight, and where that flight ends.
    std::vector<Vec3> waiting, ends;
    for (const Ref<Node>& node : zone->meteors) {
        const Meteor& meteor = *node->GetComponent<Meteor>();
        EXPECT_EQ(node->LocalPosition(), meteor.from);
        // An angle may be given as 330 or as -30; the remainder brings both to -30.
        EXPECT_NEAR(std::remainder(node->LocalEuler().z, 360.0f), -30, 1e-3);
        ExpectAFlightOfTheStreet(meteor);
        waiting.push_back(meteor.from);
        ends.push_back(meteor.to);
    }

    // Each flight sets off 15 s after the one before.
    for (int flight = 0; flight < 2; ++flight) {
        // Counted from nightfall, the first flight leaves at 15 s and takes about 5 s. The waits
        // look at 14.8 s, just before it, at 17.5 s, half way, and at 20.1 s, after it has ended.
        // The second round adds 9.8 s and looks at 29.9, 32.6 and 35.2 s, around the flight that
        // leaves at 30 s. A change to one wait shifts all the later ones.
        driver.Wait(flight == 0 ? 14.8f : 9.8f);
        for (size_t i = 0; i < waiting.size(); ++i)
            EXPECT_EQ(zone->meteors[i]->LocalPosition(), waiting[i]) << "flight " << flight;
        driver.Wait(2.7f);
        for (size_t i = 0; i < waiting.size(); ++i) {
            const Vec3 viewport = camera.WorldToViewport(zone->meteors[i]->Position());
            EXPECT_TRUE(viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1)
                << "half way, meteor " << i << " is in the sky that the street shows: " << viewport.x << " "
                << viewport.y;
        }
        driver.Wait(2.6f);
        for (size_t i = 0; i < waiting.size(); ++i) {
            const Ref<Node>& node = zone->meteors[i];
            EXPECT_EQ(node->LocalPosition(), ends[i]);
            // Both tips are tried, since a streak whose middle is hidden could still show an end.
            // The points are given in the meteor's own space and so turn with its slant.
            for (const float tip : {-MeteorHalfLength, MeteorHalfLength})
                EXPECT_TRUE(BehindTheHills(camera, node->TransformPoint({tip, 0, 0})))
                    << "meteor " << i << " waits for its next flight out of sight";
            // The next flight goes to a new end.
            const Meteor& meteor = *node->GetComponent<Meteor>();
            ExpectAFlightOfTheStreet(meteor);
            // A meteor stays where it landed until it next sets off, although its from and to
            // already describe the coming flight. The next round therefore expects it at the old
            // end, not at meteor.from.
            waiting[i] = ends[i];
            ends[i] = meteor.to;
        }
    }

    // Daybreak hides them, and they fly no more.
    driver.Run("clock 08:00");
    zone->DoMoveScene(1);
    const Vec3 resting = zone->meteors[0]->LocalPosition();
    // Longer than the 15 s between flights, so a meteor that still flew would have moved by now.
    driver.Wait(20);
    EXPECT_FALSE(zone->meteors[0]->IsActive());
    EXPECT_EQ(zone->meteors[0]->LocalPosition(), resting);
}

TEST_F(StreetHousesTest, TheEditorDressesTheOwnHouseAndANewHouseBringsItsOwnDoor) {
    // The editor's changes are looked for on the player's own place, so this place must become
    // that one first.
    place->SetZoneInfo(me->nPlate, false);
    ASSERT_EQ(ZoneItem::Mine(), place);
    PaintMgr::i().PlaceHouseItem(Owned(Hedge));
    driver.Wait(0.1);
    EXPECT_EQ(place->zoneHouse->tfFence->Name(), Hedge);
    // Each placing is checked twice, on the model in the street and in the player's data, as one
    // could change without the other.
    EXPECT_EQ(me->fenceItemId(), Hedge);

    PaintMgr::i().PlaceHouseItem(Owned(RedDoor));
    EXPECT_EQ(me->doorItemId(), RedDoor);
    EXPECT_EQ(MaterialOf(place->zoneHouse->tfDoor)->MainTexture(), Picture(RedDoor));

    PaintMgr::i().PlaceHouseItem(Owned(BrickHouse));
    driver.Wait(0.1);
    EXPECT_EQ(place->zoneHouse->GetNode().Name(), BrickHouse);
    EXPECT_EQ(me->houseItemId(), BrickHouse);
    // The new house clears the door the player had chosen, and with none chosen the type's own
    // door, 41500102, is shown. The fence is not tied to the house type and stays the hedge.
    EXPECT_EQ(me->doorItemId(), "");
    EXPECT_EQ(MaterialOf(place->zoneHouse->tfDoor)->MainTexture(), Picture("41500102"));
    EXPECT_EQ(place->zoneHouse->tfFence->Name(), Hedge);
    EXPECT_FALSE(PaintMgr::i().GetStreetUsedItem(RedDoor)) << "the old door has gone back to the bag";
}

}  // namespace
}  // namespace tamsel
