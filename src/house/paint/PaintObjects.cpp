// Decoration objects: a piece with a model gets its own object, a paper dresses a surface that the house has. Also the
// door papers, a photo frame's picture, the grey of worn-out pieces, the surfaces' own textures, and destruction.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <tuple>

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DateTime.h"
#include "common/DebugTool.h"
#include "common/Guards.h"
#include "common/Text.h"
#include "common/audio/AudioFactory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Layers.h"
#include "game/AstarTool.h"
#include "game/FreeScreen.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "game/LayerDef.h"
#include "game/tool/ItemPaths.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/RoomDoors.h"
#include "house/paint/PaintItemSrc.h"
#include "house/paint/PaintMgr.h"
#include "house/paint/PaintSubTypes.h"
#include "house/paint/PaintUI.h"
#include "items/Items.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {

using namespace PaintSubTypes;

namespace {

/// Where a new object waits until it is placed.
constexpr Vec3 Parked{100000};
/// Of a worn-out piece's colour.
constexpr float ExpiredShade = 122.f / 255;
/// The two crystals that sparkle.
constexpr char CrystalBall[] = "40501202", CrystalLamp[] = "40501203", FuwaFigure[] = "40501201";
/// Where a bought front door stands in the room.
constexpr Vec3 LobbyDoorAt{250, 0, -315};
/// A front door is wider than the doors between the rooms.
constexpr float RoomDoorWidth = 78, FrontDoorWidth = 88;
/// What a new piece keeps between its back and the back wall or what stands there. It comes no further forward than
/// this share of the room's depth.
constexpr float NewPieceGap = 12, NewPieceDepth = 0.5f;
/// The stretch of the lobbies' back wall, from x to x, that dogs and players go through: the front door (upstairs,
/// the balcony door above it), bought or built-in, and the stairs beside it. A new piece arrives clear of it.
constexpr float WaysFromX = 196, WaysToX = 547;
/// The step by which a new piece looks along the room for a free place.
constexpr float NewPieceStep = 4;
/// What stands out of the back wall less than this, such as a window, lies flat against it.
constexpr float FlatOnTheWall = 4;
/// The yard has no wall, and its camera stands close: a new piece there stands between these depths, where it shows
/// whole and at about the size of the yard's toys.
constexpr float YardPieceBack = -1600, YardPieceFront = -1250;

/// The depths between which a new piece stands in a place: the back, and how far forward it may come.
std::pair<float, float> NewPieceRange(Location here) {
    if (here == Location::Yard) return {YardPieceBack, YardPieceFront};
    const Scope& scope = House::GetActScope(here);
    return {House::wallWorldPosZ, scope[2] + (scope[3] - scope[2]) * NewPieceDepth};
}

/// The front of whatever the editor would show as a contact within a column of the place, or the column's back.
float FrontOfOthers(const Bounds& column, const Node& piece) {
    float front = column.min.z;
    for (const Ref<Collider>& collider : Physics::CollidersNear(column)) {
        const Node& other = collider->GetNode();
        if (&other == &piece || other.IsUnder(piece) || other.Tag() == "floor" ||
            PaintItemSrc::OverlapsFreely(other.Tag()))
            continue;
        front = std::max(front, collider->WorldBounds().max.z);
    }
    return front;
}

/// The box that a piece touches others with: its own collider where it has one.
Bounds TouchBox(Node& piece) {
    const Ref<Collider> own = piece.GetComponentInChildren<Collider>();
    return own ? own->WorldBounds() : RenderBounds(piece);
}

/// Whether a new piece that stands at an x would stand before the doors and the stairs of a lobby.
bool BeforeTheWays(Location here, const Bounds& box) {
    if (here != Location::Lobby && here != Location::Lobby2) return false;
    return box.max.x + NewPieceGap > WaysFromX && box.min.x - NewPieceGap < WaysToX;
}

/// An x under which a new piece does not stand before the doors and the stairs of a lobby: the x itself, or beside
/// them, on the nearer side where the room has space for it.
float BesideTheWays(Location here, Node& piece, float x) {
    if (here != Location::Lobby && here != Location::Lobby2) return x;
    const Bounds box = TouchBox(piece);
    const float offset = box.Center().x - piece.Position().x, reach = box.Size().x / 2 + NewPieceGap;
    const float below = WaysFromX - reach - offset, above = WaysToX + reach - offset;
    if (x <= below || x >= above) return x;
    const Scope& scope = House::GetActScope(here);
    const bool belowFits = below >= scope[0], aboveFits = above <= scope[1];
    if (belowFits && (!aboveFits || x - below <= above - x)) return below;
    return aboveFits ? above : x;
}

/// Where a new piece of free furniture stands across the room: under the screen's centre, where nothing stands
/// between it and the back wall (neither the room's own pieces, such as the tub, nor furniture placed before) and it
/// is not before the doors and the stairs of a lobby; otherwise at the nearest x where that holds and the room's
/// view, turned to the piece, shows it whole, or, for a piece too tall for the view, whole across its width. Where the
/// room has no such place, it stands before what stands there, under the centre or beside the doors and the stairs.
/// The yard has no wall: there a piece stands under the centre.
float NewPieceX(Location here, Node& piece, float x, float y) {
    const auto house = House::i();
    const Ref<HouseCamera> camera = house ? house->GetHouseCamera() : nullptr;
    if (here == Location::Yard || !camera) return x;
    const auto [backmost, limit] = NewPieceRange(here);
    const Bounds box = TouchBox(piece), drawn = RenderBounds(piece);
    const Vec3 size = box.Size(), offset = box.Center() - piece.Position();
    const Vec3 drawnLow = drawn.min - piece.Position(), drawnHigh = drawn.max - piece.Position();
    const Rect screen = FreeScreen::Whole();
    // How the room's view shows it there, or none where something stands behind it.
    const auto shown = [&](float at) -> std::optional<Rect> {
        Bounds column = Bounds::Around(Vec3(at, y, 0) + offset, size + Vec3(2 * NewPieceGap, 0, 0));
        column.min.z = backmost;
        column.max.z = limit;
        // What lies flat against the wall, such as a window, leaves room before it.
        if (BeforeTheWays(here, column) || FrontOfOthers(column, piece) > backmost + FlatOnTheWall) return std::nullopt;
        const Vec3 spot{at, y, backmost + NewPieceGap + size.z / 2 - offset.z};
        return camera->RoomViewRect({spot + drawnLow, spot + drawnHigh}, at + offset.x);
    };
    const auto whole = [&](float at) {
        const std::optional<Rect> rect = shown(at);
        return rect && rect->Intersection(screen) == *rect;
    };
    const auto across = [&](float at) {
        const std::optional<Rect> rect = shown(at);
        return rect && rect->Min().x >= screen.Min().x && rect->Max().x <= screen.Max().x;
    };
    const Scope& scope = House::GetActScope(here);
    std::vector<float> places{x};
    for (float at = scope[0] + size.x / 2 - offset.x; at <= scope[1] - size.x / 2 - offset.x; at += NewPieceStep)
        places.push_back(at);
    std::sort(places.begin() + 1, places.end(), [x](float a, float b) { return std::abs(a - x) < std::abs(b - x); });
    for (const auto& fits : {std::function<bool(float)>(whole), std::function<bool(float)>(across)})
        if (const auto found = std::ranges::find_if(places, fits); found != places.end()) return *found;
    return BesideTheWays(here, piece, x);
}

/// Where a new piece of free furniture stands in depth: its back to the back wall (in the yard, to the back of its
/// range), or in front of what stands there, as far from the close camera as the place allows. So it arrives whole,
/// clear of the others and in sight.
float NewPieceZ(Location here, Node& piece, Vec3 at) {
    const auto [backmost, limit] = NewPieceRange(here);
    // Contacts are between colliders, so the piece's own stands for it where it has one.
    const Bounds box = TouchBox(piece);
    if (box.Size().z <= 0) return limit;
    const Vec3 offset = box.Center() - piece.Position(), size = box.Size();
    Bounds column = Bounds::Around(Vec3(at.x, at.y, 0) + offset, size);
    column.min.z = backmost;
    column.max.z = limit;
    const float back = FrontOfOthers(column, piece) + NewPieceGap;
    return std::min(back + size.z / 2 - offset.z, limit);
}

/// The steps by which a wall piece looks for a free spot around where it would hang, and the room that it leaves
/// around what stands or hangs beside it, on the wall and on the screen.
constexpr float HangStepX = 4, HangStepY = 2, HangGap = 4, HangGapOnScreen = 6;
/// The share of a wall piece that the room's view may leave off the screen or under the display where it hangs.
constexpr float MostlyHidden = 0.25f;

/// From where to where along the room a wall piece may hang: as far as the room's floor, and so its back wall, runs,
/// which in a small room reaches past where the dogs go.
std::pair<float, float> WallStretch(const Scope& scope) {
    std::pair<float, float> stretch{scope[0], scope[1]};
    const float floorY = House::GetPosY();
    const Bounds under{{scope[0], floorY - 15, float(scope[2])}, {scope[1], floorY - 5, float(scope[3])}};
    for (const Ref<Collider>& collider : Physics::CollidersNear(under)) {
        if (collider->IsTrigger() || collider->GetNode().Tag() != "floor") continue;
        const Bounds floor = collider->WorldBounds();
        stretch = {std::min(stretch.first, floor.min.x), std::max(stretch.second, floor.max.x)};
    }
    return stretch;
}

/// What stands or hangs in a room in front of its back wall, by the boxes that it touches with.
std::vector<Bounds> OthersInRoom(const Scope& scope, const Node& piece) {
    const auto [from, to] = WallStretch(scope);
    const Bounds room{{from - 200, -1000, House::wallWorldPosZ + 1}, {to + 200, 1000, float(scope[3])}};
    std::vector<Bounds> others;
    for (const Ref<Collider>& collider : Physics::CollidersNear(room)) {
        const Node& other = collider->GetNode();
        if (&other == &piece || other.IsUnder(piece) || other.Tag() == "floor" ||
            PaintItemSrc::OverlapsFreely(other.Tag()))
            continue;
        if (const Bounds bounds = collider->WorldBounds(); bounds.max.z > room.min.z) others.push_back(bounds);
    }
    return others;
}

Rect Grown(const Rect& rect, float by) {
    return Rect::Between(rect.Min() - Vec2(by), rect.Max() + Vec2(by));
}

/// Where a new wall piece hangs, and the height to which the room's camera rises to show it there, if it must.
struct Hanging {
    Vec3 at;
    std::optional<float> cameraY;
};

/// Where a new wall piece hangs: where the editor puts it, when the room's view shows it there whole, clear of the
/// head-up display and of what stands in front; otherwise at the nearest spot on the wall that the room's view shows
/// most of, that what stands in front hides least and, of those, the display covers least, so that it never hangs
/// behind furniture where the wall has room above or beside it. When no spot is clear of all three, the camera may
/// rise as far as a drag would take it, which shows more of the wall below the display. It touches nothing: only
/// where the wall has no free spot that the room's view shows most of, where the editor puts it, and it shows red
/// there, in sight, for the player to move.
Hanging HangingSpot(Location here, Node& piece, Vec3 at, const Vec4& edges) {
    const auto house = House::i();
    const Ref<HouseCamera> camera = house ? house->GetHouseCamera() : nullptr;
    const Ref<Collider> own = piece.GetComponentInChildren<Collider>();
    if (!camera || !own) return {at};
    // Contacts are between the boxes that pieces touch with; what shows may stand out of them.
    const Bounds box = own->WorldBounds(), drawn = RenderBounds(piece);
    const Vec3 touches = box.Center() - piece.Position(), half = box.Size() / 2.f;
    const Bounds looks{glm::min(box.min, drawn.min) - piece.Position(),
                       glm::max(box.max, drawn.max) - piece.Position()};
    const Scope& scope = House::GetActScope(here);
    const std::vector<Bounds> others = OthersInRoom(scope, piece);
    // A curtain's drapes hang before the wall beside its window: nothing hangs behind them, though a piece moved along
    // the wall passes them, so they are no contact.
    std::vector<Bounds> before;
    if (const Ref<Node> curtain = house->GetCurtain(here); curtain && curtain->IsActive())
        before.push_back(RenderBounds(*curtain));
    // The room's own view: the bag and the editor close once the piece is put.
    const Ref<PaintUI> editor = PaintUI::i();
    const std::vector<Rect> covered =
        FreeScreen::Covered({FreeScreen::OpenBag(), editor ? &editor->GetNode() : nullptr});
    const Rect screen = FreeScreen::Whole();
    using Hidden = std::tuple<float, float, float>;
    // How much of the piece lies off the screen in the room's view, how much what stands in front hides, and how much
    // the head-up display covers; none when part of it would lie behind the camera or it would touch something.
    const auto hidden = [&](Vec3 spot, std::optional<float> cameraY) -> std::optional<Hidden> {
        Bounds there = Bounds::Around(spot + touches, box.Size());
        there.min -= Vec3(HangGap, HangGap, 0);
        there.max += Vec3(HangGap, HangGap, 0);
        there.min.z = std::max(there.min.z, House::wallWorldPosZ + 1);  // against the wall, not in it
        const float towardX = spot.x + touches.x;
        const std::optional<Rect> shown = camera->RoomViewRect({spot + looks.min, spot + looks.max}, towardX, cameraY);
        if (!shown) return std::nullopt;
        const float off = FreeScreen::Area(*shown) - FreeScreen::Area(shown->Intersection(screen));
        const Rect roomy = Grown(*shown, HangGapOnScreen);
        float behind = 0;
        const auto hiddenBy = [&](const Bounds& other) {
            const std::optional<Rect> shownBefore = camera->RoomViewRect(other, towardX, cameraY);
            return shownBefore ? FreeScreen::Area(roomy.Intersection(*shownBefore)) : 0.f;
        };
        for (const Bounds& other : others) {
            if (other.Intersects(there)) return std::nullopt;
            if (other.Center().z > there.max.z) behind += hiddenBy(other);
        }
        for (const Bounds& drapes : before) behind += hiddenBy(drapes);
        float under = 0;
        for (const Rect& cover : covered) under += FreeScreen::Area(roomy.Intersection(cover));
        // A spot that the room's view leaves mostly off the screen or under the display is no place to find it.
        if (off + under > MostlyHidden * FreeScreen::Area(roomy)) return std::nullopt;
        return Hidden(off, behind, under);
    };
    std::vector<Vec3> spots{at};
    const auto [wallFrom, wallTo] = WallStretch(scope);
    for (float x = wallFrom + half.x - touches.x; x <= wallTo - half.x - touches.x; x += HangStepX)
        for (float y = edges.z + half.y - touches.y; y <= edges.w - half.y - touches.y; y += HangStepY)
            spots.push_back({x, y, at.z});
    std::sort(spots.begin() + 1, spots.end(),
              [&](Vec3 a, Vec3 b) { return glm::length(Vec2(a - at)) < glm::length(Vec2(b - at)); });
    Hanging best{at};
    Hidden least{std::numeric_limits<float>::max(), 0, 0};
    for (const std::optional<float> cameraY : {std::optional<float>(), std::optional(camera->maxY)}) {
        for (const Vec3 spot : spots) {
            const auto covers = hidden(spot, cameraY);
            if (!covers || *covers >= least) continue;
            best = {spot, cameraY};
            least = *covers;
            if (least == Hidden(0, 0, 0)) return best;
        }
    }
    return best;
}

Ref<Renderer> RendererOf(Node& node) {
    if (const auto own = node.GetComponent<Renderer>()) return own;
    return node.GetComponentInChildren<Renderer>(Search::All);
}

void SetMainTexture(Node& node, const Ptr<Texture>& texture, size_t slot = 0) {
    const auto renderer = RendererOf(node);
    if (!renderer || renderer->SharedMaterials().size() <= slot) return;
    renderer->OwnMaterial(slot)->SetMainTexture(texture);
}

/// A yard toy's moving or see-through part has a material of its own.
void SetPieceTextures(Node& tf, const BagItem& item, const Ptr<Texture>& texture) {
    SetMainTexture(tf, texture);
    if (item.sId == ItemConstants::ITEM_ID_42c01001)
        if (const auto swing = tf.FindDescendant("trapeze_swing")) SetMainTexture(*swing, texture);
    if (item.sId == ItemConstants::ITEM_ID_42c02001)
        if (const auto water = tf.FindDescendant("water"))
            SetMainTexture(*water,
                           EngineTools::GetResources<Texture>(GameTool::GetTexturePathByItemId(item.sId) + "_water"));
}

/// The box collider that a piece touches with: its own, made a trigger, sized by its catalogue if that says so.
void FitCollider(Node& tf, const BagItem& item) {
    if (item.Sub() == Bed) {
        if (!tf.GetComponent<Collider>()) tf.AddComponent<MeshCollider>();
        return;
    }
    const auto box = tf.GetOrAddComponent<BoxCollider>();
    box->SetTrigger(true);
    if (item.Sub() == Nianshou) return;
    const std::vector<std::string> size = text::Split(item.Std()->spineCollider, '_');
    if (size.size() >= 2) box->SetSize({CommonUtils::ParseFloat(size[0]), CommonUtils::ParseFloat(size[1]), 1});
}

/// The scripts of the pieces that move by themselves.
void AddScripts(Node& tf, const Ptr<BagItem>& item, bool focus) {
    if (item->sId == CrystalBall || item->sId == CrystalLamp) tf.GetOrAddComponent<Crystal>();
    if (item->sId == FuwaFigure) tf.GetOrAddComponent<Fuwa>();
    if (item->Std()->isFly)
        tf.AddComponent<FlyItem>([&](FlyItem& fly) {
            fly.SetData(item);
            fly.focus = focus;
        });
}

}  // namespace

void PaintMgr::CreatePaintItem(const Ptr<BagItem>& item, bool focus, Placed placed) {
    DebugTool::Log("[PaintMgr.CreatePaintItem] start .");
    const std::string path = GameTool::GetFbxPathByItemId(item->sId);
    DebugTool::Log("[PaintMgr.CreatePaintItem] {}", path);
    EngineTools::GetRes<Node>(
        path, item->key,
        Callback([this, item, focus, placed](const std::string&, const std::string&, const Ref<Node>& tf) {
            if (!tf) return;
            const auto piece = tf->GetOrAddComponent<PaintItemSrc>();
            piece->SetData(item);
            AddScripts(*tf, item, focus);
            FitCollider(*tf, *item);
            const auto body = tf->GetOrAddComponent<Rigidbody>();
            body->SetUseGravity(false);
            body->SetKinematic(true);
            body->SetMass(1);
            CreateItemCallbackInit(item, focus, placed, tf);
        }));
}

namespace {

/// The layer of the floor on which a stored piece stands; a new one goes to the current floor's.
Ref<Node> TierOf(const House& house, const BagItem& item) {
    switch (item.GetLocation()) {
        case Location::None: return house.paintTier();
        case Location::Yard: return house.yardPaintTier;
        case Location::Lobby2: return house.lobby2PaintTier;
        default: return house.lobbyPaintTier;
    }
}

}  // namespace

void PaintMgr::CreateItemCallbackInit(const Ptr<BagItem>& item, bool focus, Placed placed, const Tf& tf) {
    const auto house = House::i();
    if (!tf || !house) return DebugTool::LogError("item.std.fbxId not find!");
    tf->SetParent(TierOf(*house, *item), Keep::LocalPose);
    if (IsRug(item->Sub()))
        tf->SetTag("rug");
    else
        tf->SetLayer(Layers::Index(LayerDef::LAYER_OBSTACLE));
    tf->SetName(item->key);
    const StdItem& std = *item->Std();
    tf->SetLocalScale(item->Sub() == PhotoAlbum ? Vec3(std.scaleAlbumFbx * std.FbxScaleValue(), std.scaleAlbumFbx, 1)
                                                : Vec3(std.fbxScale));
    tf->SetLocalPosition(Parked);
    SetExpire(tf, item->IsExpire());
    bagItemsDic[item->key] = item;
    bagItemTransformDic[item->key] = tf;
    if (item->IsMutexPaintItem()) FileInSlot(item, SlotLocation(*item));
    if (const auto piece = tf->GetComponent<PaintItemSrc>()) piece->SetData(item);

    GenItemTextures(item, tf, focus, std::move(placed));
}

void PaintMgr::GenItemTextures(const Ptr<BagItem>& item, const Tf& tf, bool focus, Placed placed) {
    const std::string& id = item->sId;
    EngineTools::GetRes<Texture>(
        GameTool::GetTexturePathByItemId(id), id,
        Callback([this, item, tf, focus, placed](const std::string&, const std::string&, const Ptr<Texture>& texture) {
            LoadTextureCallBack(item, tf, texture, focus, placed);
        }));
}

void PaintMgr::LoadTextureCallBack(const Ptr<BagItem>& item, const Tf& tf, const Ptr<Texture>& texture, bool focus,
                                   const Placed& placed) {
    if (!tf) return;
    // A frame or a front door without its picture would show blank: it stays parked.
    if (!texture && IsAmong(item->Sub(), {PhotoAlbum, LobbyDoor})) return;
    if (item->Sub() == PhotoAlbum)
        LoadPhoto(tf, item, texture);
    else if (item->Sub() == LobbyDoor)
        for (const char* leaf : {"doorA", "doorB"}) {
            if (const Tf part = tf->Find(leaf)) SetMainTexture(*part, texture);
        }
    else if (texture)
        SetPieceTextures(*tf, *item, texture);
    if (!CommonUtils::IsDay())
        if (const auto piece = tf->GetComponent<PaintItemSrc>()) piece->ChangePaintTexture();
    GenItemTexturesEndCall(item, tf, focus, placed);
}

void PaintMgr::GenItemTexturesEndCall(const Ptr<BagItem>& item, const Tf& tf, bool focus, const Placed& placed) {
    const bool ok = CreatePaintItemCallback(tf, item, focus);
    if (!IsRug(item->Sub())) AstarTool::PlaceObject(tf);
    if (ok && placed) placed();
}

void PaintMgr::FileInSlot(const Ptr<BagItem>& item, Location at) {
    auto& slots = mutexPaintItemDic[static_cast<int>(item->Type())][at];
    if (item->IsMutexPaintItem()) slots[item->Sub()] = item;
}

bool PaintMgr::CreatePaintItemCallback(const Tf& tf, const Ptr<BagItem>& item, bool focus) {
    const auto house = House::i();
    if (!tf || !house) return false;
    tf->SetParent(TierOf(*house, *item), Keep::LocalPose);
    const int sub = item->Sub();
    if (sub == DoorPaper) {
        currentDoorPaper = tf;
        currentBathDoorPaper = tf->Clone(house->paintTier());
        currentBedDoorPaper = tf->Clone(house->paintTier());
        const auto pick = [](const Tf& builtIn, const Tf& copy) -> Tf {
            return builtIn && builtIn->IsActive() ? builtIn : copy && copy->IsActive() ? copy : nullptr;
        };
        SetDoorPaper(pick(house->lobbyDoor, house->newLobbyDoor), pick(house->BathDoor, house->newBathDoor),
                     pick(house->BedDoor, house->newBedDoor));
    }
    if (sub == LobbyDoor) HangLobbyDoor(tf);
    if (item->GetLocation() == Location::None)
        PlaceNew(tf, item, focus);
    else
        PlaceStored(tf, item);
    if (HasDepthRange(sub) || sub == Nianshou) {
        const StdItem& std = *item->Std();
        if (std.minZPosition != 0 || std.maxZPosition != 0) {
            Vec3 at = tf->LocalPosition();
            at.z = std::clamp(at.z, float(std.minZPosition), float(std::max(std.minZPosition, std.maxZPosition)));
            if (sub == YardRug) at.y = 0.1f;
            tf->SetLocalPosition(at);
        }
    }
    return true;
}

void PaintMgr::PlaceNew(const Tf& tf, const Ptr<BagItem>& item, bool focus) {
    const auto house = House::i();
    const int sub = item->Sub();
    const Location here = GlobalParameters::CurLocation();
    const float floorY = GlobalParameters::CurPaintPositionY();
    Vec3 at{0, floorY, 0};
    const bool isFree = !item->IsMutexPaintItem() && !item->IsHousePaintItem();
    if (isFree && !IsWallHung(sub)) {
        at.x = house->paintTier()->InverseTransformPoint(GameUtils::GetWorldPosNearScreenCenter()).x;
        at.y = floorY + (IsAmong(sub, {Flower, Rug, Sofa}) ? 0.5f : 0);
        if (sub != Rug) at.x = NewPieceX(here, *tf, at.x, at.y);
        at.z = NewPieceZ(here, *tf, at);
    } else if (IsWallHung(sub) && here != Location::Yard) {
        at.x = house->paintTier()->InverseTransformPoint(GameUtils::GetWorldPosNearScreenCenter()).x;
        const Vec4& edges = House::WallEdges(here);
        at.y = (edges.z + edges.w) / 2;
        at.z = House::wallWorldPosZ + 3;
        if (const auto box = tf->GetComponent<BoxCollider>()) box->SetSize({box->Size().x, box->Size().y, 10});
        const Hanging hanging = HangingSpot(here, *tf, at, edges);
        at = hanging.at;
        if (hanging.cameraY && focus) house->GetHouseCamera()->MoveY2(*hanging.cameraY);
    }
    if (!IsAmong(sub, {DoorPaper, LobbyDoor})) {
        tf->SetLocalPosition(at);
        tf->SetLocalEuler(Vec3(0));
        item->paintItemLocalPosition = at;
        item->paintItemLocalEulerAngles = Vec3(0);
    }
    if (!item->IsMutexPaintItem()) {
        curSelectedItem = tf;
        if (const auto piece = tf->GetComponent<PaintItemSrc>()) piece->SetCommited(false);
    }
    RememberMaterials(tf);
    AddMarkersAtCreation(tf, item);
    item->SetLocation(SlotLocation(*item));
    if (sub == Bureau) AddFindHanger(tf, item);
    Select(item, tf);
    if (!focus) return;
    if (!IsAmong(sub, {Couplet, DoorPaper, LobbyDoor}))
        CameraToTarget();
    else if (house->GetHouseCamera())
        house->GetHouseCamera()->MoveX2(250);
}

// A front door of one's own.

namespace {

/// A copy of a bought front door that stands in a side doorway: its leaf turns about that doorway's hinge, with the
/// built-in door's pose, and swings like that door.
template <class Script>
Ref<Node> CopyForDoorway(const Ref<Node>& door, const Ref<Node>& builtIn, const char* name) {
    if (!builtIn || !builtIn->Parent()) return nullptr;
    builtIn->SetActive(false);
    const Ref<Node> copy = door->Clone(builtIn->Parent());
    copy->SetName(name);
    copy->SetTag("wall");
    if (const auto piece = copy->GetComponent<PaintItemSrc>()) piece->RemoveNow();
    const Ref<Node> leaf = copy->Find("doorA");
    const Vec3 hinge = leaf ? leaf->LocalPosition() : Vec3(0);
    const Vec3 scale{RoomDoorWidth / FrontDoorWidth, 1, 1};
    copy->SetLocalRotation(builtIn->LocalRotation());
    copy->SetLocalScale(scale);
    copy->SetLocalPosition(builtIn->LocalPosition() - builtIn->LocalRotation() * (hinge * scale));
    if (leaf) {
        ItemFactory::FitCollider(*leaf);
        leaf->GetOrAddComponent<Script>();
    }
    return copy;
}

}  // namespace

void PaintMgr::HangLobbyDoor(const Tf& door) {
    const auto house = House::i();
    door->SetTag("wall");
    door->SetLocalPosition(LobbyDoorAt + Vec3(0, GlobalParameters::CurPaintPositionY(), 0));
    door->SetLocalEuler(Vec3(0));
    door->SetLocalScale(Vec3(1));
    // A finger finds the leaf and the frame themselves, not a box round the whole door.
    if (const auto box = door->GetComponent<BoxCollider>()) box->SetEnabled(false);
    const Tf leaf = door->Find("doorA");
    if (leaf) ItemFactory::FitCollider(*leaf);
    if (GlobalParameters::CurLocation() == Location::Lobby2) {
        // Upstairs the door stands open onto the balcony.
        SetActive(house->lobby2Door, false);
        SetActive(leaf, false);
        if (const Tf frame = door->Find("doorB")) ItemFactory::FitCollider(*frame);
        house->newLobby2Door = door;
        return;
    }
    SetActive(house->lobbyDoor, false);
    house->newLobbyDoor = door;
    house->newBathDoor = CopyForDoorway<BathRoomDoorSrc>(door, house->BathDoor, "newBathDoor");
    house->newBedDoor = CopyForDoorway<BedRoomDoorSrc>(door, house->BedDoor, "newBedDoor");
    for (const Tf& copy : {house->newBathDoor, house->newBedDoor}) RememberMaterials(copy);
    if (leaf) MoveDoorGiftTo(*leaf);
    SetDoorPaper(house->newLobbyDoor, house->newBathDoor, house->newBedDoor);
}

/// The gift that waits at the front door waits at the new one, which opens for its messenger.
void PaintMgr::MoveDoorGiftTo(Node& leaf) {
    const auto house = House::i();
    const Tf gift = house->lobbyDoor ? house->lobbyDoor->Find("doorA/Gift") : nullptr;
    const auto opener = leaf.GetOrAddComponent<YardDoorSrc>();
    if (!gift) return;
    const bool waiting = house->doorGift && house->doorGift->IsActive();
    const Tf copy = gift->Clone(Ref<Node>(&leaf));
    copy->SetLocalPosition(gift->LocalPosition());
    copy->SetLocalRotation(gift->LocalRotation());
    copy->SetLocalScale(gift->LocalScale());
    copy->SetActive(waiting);
    if (const auto script = copy->GetComponent<DoorGift>()) script->doorSrc = opener;
    house->doorGift = copy;
}

void PaintMgr::PlaceStored(const Tf& tf, const Ptr<BagItem>& item) {
    if (item->Sub() != LobbyDoor) {
        tf->SetLocalPosition(item->paintItemLocalPosition);
        tf->SetLocalEuler(item->paintItemLocalEulerAngles);
    }
    RememberMaterials(tf);
    lastCommitPlaceInfo[item->key] = item->Clone();
    AddMarkersAtCreation(tf, item);
    if (item->Sub() == Bureau) AddFindHanger(tf, item);
}

void PaintMgr::AddMarkersAtCreation(const Tf& tf, const Ptr<BagItem>& item) {
    if (!item->Std()->paintCanFind) return;
    if (item->FindId() == 0) return AddFindCoin(tf, item);
    if (item->PaintIsFindFinished() && (item->isMy || item->findUserId.empty())) AddFindFinishTf(tf, item);
}

// Papers.

PaintMgr::Tf PaintMgr::SurfaceOf(int sub, Location at) const {
    const auto house = House::i();
    if (!house) return nullptr;
    switch (sub) {
        case Curtain: return house->GetCurtain(at);
        case Wallpaper: return house->GetWallPaperTfByLocation(at);
        case Floor: return house->GetFloorTfByLocation(at);
        case WallLamp: return house->bedRoomWallLamp;
        case MsgBoard: return house->msgBoard;
        case LobbyWindow:
        case BedRoomWindow: return house->GetWindow(at);
        case YardFence: return house->yardFenceTf;
        case StaircaseWallpaper: return house->floor2StaircaseWallpaper;
        case Balcony: return house->floor2Balcony;
        default: return StreetHouseSurface(sub);
    }
}

void PaintMgr::TextureLoadedCall(const Ptr<BagItem>& item, const Ptr<Texture>& texture) {
    const std::string path = GameTool::GetTexturePathByItemId(item->sId);
    if (!texture) return DebugTool::LogError("texture : {} can not loaded!", path);
    const Location here = GlobalParameters::CurLocation();
    const int sub = item->Sub();
    if (const Tf surface = SurfaceOf(sub, here)) {
        surface->SetActive(true);
        SetMainTexture(*surface, texture);
        if (sub == WallLamp) {
            currentPotItem = item;
            if (const auto house = House::i()) house->ShowBedRoomLampLight();
        }
        if (sub == Wallpaper && m_isInPaintState) AudioFactory::i()->PlaySound("Audio/Sound/place_wall");
        if (IsAmong(sub, {Wallpaper, Floor})) ApplyWave(*surface, item->Std()->dyncVals);
    } else {
        DebugTool::LogError("the tf is null texture path is :{}", path);
    }
    FileInSlot(item, here);
}

void PaintMgr::ApplyWave(Node& surface, const std::vector<int>& values) {
    const auto renderer = RendererOf(surface);
    if (!renderer || renderer->SharedMaterials().empty()) return;
    const Ptr<Material> material = renderer->SharedMaterial();
    material->SetShader(values.empty() ? "Unlit/Texture" : "Unlit/FlagWall");
    static constexpr const char* Names[] = {"_Speed", "_Wave", "_Obverse", "_Strength", "_UVScrollSpeed"};
    for (size_t i = 0; i < values.size() && i < std::size(Names); ++i) material->SetFloat(Names[i], values[i] / 100.f);
    static constexpr const char* Switches[] = {"_BeginOn", "_HorOrVer", "_UVMoveHorOrVer"};
    for (size_t i = 0; i + 5 < values.size() && i < std::size(Switches); ++i)
        material->SetFloat(Switches[i], float(values[i + 5]));
}

void PaintMgr::SetDoorPaper(const Tf& front, const Tf& bath, const Tf& bed) {
    const std::pair<Tf, Tf> pairs[] = {
        {front, currentDoorPaper}, {bath, currentBathDoorPaper}, {bed, currentBedDoorPaper}};
    for (const auto& [door, paper] : pairs) {
        if (!door || !paper) continue;
        // A door that is one leaf, without a "doorA" of its own, takes the paper itself.
        const Tf found = door->Find("doorA"), leaf = found ? found : door;
        paper->SetParent(leaf, Keep::LocalPose);
        paper->SetLocalPosition(found ? -leaf->LocalPosition() : Vec3(0));
        paper->SetLocalEuler(paper == currentBathDoorPaper && found ? Vec3(0, 180, 0) : Vec3(0));
        paper->SetLocalScale(Vec3(1));
    }
}

void PaintMgr::SetWallFloorTFTextures(const std::vector<Tf>& surfaces) {
    if (surfaces.empty() || IsWallFloorInited) return;
    IsWallFloorInited = true;
    for (const Tf& surface : surfaces) {
        if (!surface) continue;
        const auto renderer = RendererOf(*surface);
        const Ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
        const Ptr<Texture> own = material ? material->MainTexture() : nullptr;
        if (material && !own) surface->SetActive(false);
        onlyReplaceTextureDefault[surface.Get()] = {surface, own, material ? material->GetShader() : nullptr};
    }
}

void PaintMgr::ResetOnlyChangeTextureTransToDefault(const Tf& surface) {
    if (!surface) return;
    const auto found = onlyReplaceTextureDefault.find(surface.Get());
    if (found == onlyReplaceTextureDefault.end() || !found->second.texture) return surface->SetActive(false);
    SetMainTexture(*surface, found->second.texture);
    // A rippling paper leaves its shader on the surface's material: the surface's own picture lies still again.
    const auto renderer = RendererOf(*surface);
    if (found->second.shader && renderer && !renderer->SharedMaterials().empty())
        renderer->SharedMaterial()->SetShader(found->second.shader);
}

void PaintMgr::SetExpire(const Tf& tf, bool expired) {
    if (!tf) return;
    const float shade = expired ? ExpiredShade : 1;
    if (const auto renderer = RendererOf(*tf); renderer && !renderer->SharedMaterials().empty())
        renderer->OwnMaterial()->SetColor("_MainColor", Color(shade, shade, shade, 1));
}

// Photo frames.

void PaintMgr::LoadPhoto(const Tf& tf, const Ptr<BagItem>& item, const Ptr<Texture>& frame) {
    SetMainTexture(*tf, frame);
    const auto show = [piece = tf->GetComponent<PaintItemSrc>()](const std::string&, const std::string&,
                                                                 const Ptr<Texture>& picture) {
        OnPhotoImageLoaded(piece, picture);
    };
    if (item->photoAlbumImgPath.empty()) {
        SetMainTexture(*tf, frame, 1);
        const std::string dft = BagItem::PaintDefaultPicPath();
        return EngineTools::GetRes<Texture>(dft, dft, show);
    }
    DeleteOutdatedPhotos(*item);
    EngineTools::GetRes<Texture>(item->photoAlbumImgPath, item->photoAlbumImgPath, item->photoVer, show);
}

void PaintMgr::OnPhotoImageLoaded(const Ref<PaintItemSrc>& piece, const Ptr<Texture>& picture) {
    if (piece && picture) piece->ShowPhoto(picture);
}

void PaintMgr::DeleteOutdatedPhotos(const BagItem& item) {
    const std::optional<std::string> folder = ConfinedPath(TsPlat::rwPath, item.PaintConcatDirPath());
    std::error_code failed;
    if (!folder || !std::filesystem::is_directory(*folder, failed)) return;
    const std::string name = item.PhotoAlbumImgName();
    for (const auto& file : std::filesystem::directory_iterator(*folder, failed)) {
        const std::string found = file.path().filename().string();
        const size_t mark = found.rfind('_');
        if (!found.starts_with(name) || mark == std::string::npos) continue;
        const std::string version = found.substr(mark + 1);
        if (version.empty() || version.size() > 9 || !std::ranges::all_of(version, ::isdigit) ||
            std::stoi(version) >= item.photoVer)
            continue;
        DebugTool::Log("[PaintMgr.DeleteOutdatedPhotos] {}", file.path().string());
        std::filesystem::remove(file.path(), failed);
    }
}

// Destruction.

void PaintMgr::DestroyBagItemTf(const Ptr<BagItem>& item) {
    const auto found = bagItemTransformDic.find(item->key);
    if (found == bagItemTransformDic.end()) return;
    const Tf tf = found->second;
    bagItemsDic.erase(item->key);
    selectedTransforms.erase(item->key);
    if (tf) {
        paintItemNormalMat.erase(tf.Get());
        paintCollisionDict.erase(tf->Name());
        std::vector<std::string> freed;
        for (auto& [name, contacts] : paintCollisionDict)
            if (contacts.erase(tf->Name()) && contacts.empty()) freed.push_back(name);
        for (const std::string& name : freed) ResetMat(GetPaintItemTransform(name));
        if (tf == curSelectedItem) curSelectedItem = nullptr;
        if (!IsRug(item->Sub())) AstarTool::RemoveObject(tf);
        tf->Destroy();
    }
    bagItemTransformDic.erase(found);
}

}  // namespace tamsel
