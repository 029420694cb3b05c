// Moving and turning the editor's target, and the contacts that block a step or a commit.
#include <algorithm>
#include <cmath>

#include "common/DebugTool.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/AstarTool.h"
#include "game/FreeScreen.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/paint/PaintMgr.h"
#include "house/paint/PaintSubTypes.h"
#include "lang/LocalLang.h"
#include "ui/NoticeUI.h"

namespace tamsel {

using namespace PaintSubTypes;

namespace {

/// How far towards the viewer a piece may come in a location; none for the upper floor and elsewhere.
std::optional<float> FrontLimit(Location at) {
    switch (at) {
        case Location::Lobby:
        case Location::BedRoom:
        case Location::BathRoom: return PaintMgr::HousePaintMaxZ;
        case Location::Yard: return PaintMgr::YardPaintMaxZ;
        default: return std::nullopt;
    }
}

/// The heights at which a wall piece may hang, by its local y: on the room's wall, and no higher than shows it below
/// the head-up display's bars when the room's view is turned to it and risen as far as a drag could take it, so that
/// the player finds it whole once the editor closes.
std::pair<float, float> HangingHeights(Node& piece, Location here, const std::vector<Rect>& covered) {
    const Vec4& wall = House::WallEdges(here);
    const Bounds drawn = RenderBounds(piece);
    const float y = piece.LocalPosition().y, world = piece.Position().y;
    // The origin need not sit at the piece's lower edge, so the distance between them is added.
    // With the wall's lower edge at 0 and the picture reaching 40 below the origin, low is 40.
    const float low = wall.z - (drawn.min.y - world);
    // A piece taller than the wall would give a high below low. The max keeps the range in order,
    // as std::clamp requires.
    float high = std::max(low, wall.w - (drawn.max.y - world));
    const auto house = House::i();
    const Ref<HouseCamera> camera = house ? house->GetHouseCamera() : nullptr;
    if (!camera) return {low, high};
    // Along the wall the top of its picture on the screen moves in step with its height.
    const auto shown = [&](float rise) {
        const Bounds at{drawn.min + Vec3(0, rise, 0), drawn.max + Vec3(0, rise, 0)};
        return camera->RoomViewRect(at, drawn.Center().x, camera->maxY);
    };
    const std::optional<Rect> now = shown(0), above = shown(1);
    // Without both rectangles, or when a rise does not move the top up the screen, there is no
    // slope to divide by, and the wall's limits alone hold.
    if (!now || !above || above->Max().y <= now->Max().y) return {low, high};
    const float line = FreeScreen::ClearBelow(now->Min().x, now->Max().x, covered) - FreeScreen::Gap;
    // Turns the distance on the screen into a height. With y at 100, the top at 700, at 702 one
    // unit higher, and the line at 680, the result is 100 + (680 - 700) / 2 = 90, then held within
    // the wall.
    high = std::clamp(y + (line - now->Max().y) / (above->Max().y - now->Max().y), low, high);
    return {low, high};
}

// For a placed piece this is its item key, which CreateItemCallbackInit gives the node as its
// name. The contacts are filed under the same names.
std::string NameOf(const Collider& collider) {
    return collider.GetNode().Name();
}

}  // namespace

// Takes one step and stores the new pose in the item. True means that the step was accepted, not
// that the piece moved: the limits below may leave it where it was.
bool PaintMgr::MovePaintItem(MoveDirection dir, float speed) {
    if (!tarItem || tarItem->Type() != ItemTypes::Paint) {
        DebugTool::LogError("[PaintMgr.MovePaintItem] the target is no furniture");
        NoticeUI::INote(LocalLang::THE_MOVE_ITEM_IS_NOT_PAINT());
        return false;
    }
    if (!tarTf || !CanMove(dir)) return false;
    selectedTransforms[tarItem->key] = tarItem;
    const int sub = tarItem->Sub();
    const bool hung = IsWallHung(sub);
    Vec3 at = tarTf->LocalPosition();
    switch (dir) {
        // Forward raises a piece on the wall but pushes a standing one away from the viewer,
        // towards smaller z.
        case MoveDirection::Forward: (hung ? at.y : at.z) += hung ? speed : -speed; break;
        case MoveDirection::Back:
            if (hung) {
                at.y -= speed;
            } else {
                at.z += speed;
                if (const auto limit = FrontLimit(tarItem->GetLocation())) at.z = std::min(at.z, *limit);
            }
            break;
        case MoveDirection::Left: at.x += speed; break;
        case MoveDirection::Right: at.x -= speed; break;
        case MoveDirection::None: break;
    }
    // Set before the node moves, because a contact that the step causes records this value as its
    // direction. The cast needs both enums to number the directions alike.
    if (dir != MoveDirection::None) lastOperation = static_cast<OperationType>(dir);
    const auto house = House::i();
    const Scope scope = house ? house->ActScope() : Scope{-100000, 100000, -100000, 100000};
    if (!hung) at.z = std::clamp(at.z, float(scope[2]), float(scope[3]));
    // Runs after the room's limits, so the catalogue's own depth range has the last word for these
    // pieces.
    if (HasDepthRange(sub)) {
        const StdItem& std = *tarItem->Std();
        at.z = std::clamp(at.z, float(std.minZPosition), float(std::max(std.minZPosition, std.maxZPosition)));
        if (sub == YardRug) at.y = 0.1f;
    }
    at.x = std::clamp(at.x, float(scope[0]), float(scope[1]));
    if (hung && tarItem->GetLocation() != Location::Yard) {
        // A step goes no further than that, but never the other way, from where the piece hangs already.
        const float was = tarTf->LocalPosition().y;
        const auto [low, high] = HangingHeights(*tarTf, tarItem->GetLocation(), roomCovered);
        // With heights from 40 to 90 and a piece already at 110, the bounds become 40 to 110: it
        // may come down step by step, but does not jump to 90 and cannot rise.
        at.y = std::clamp(at.y, std::min(low, was), std::max(high, was));
    }
    tarTf->SetLocalPosition(at);
    CameraToTarget();
    // PlaceStored puts a piece back from these two fields, so they must follow each change of the
    // node's pose.
    tarItem->paintItemLocalPosition = at;
    tarItem->paintItemLocalEulerAngles = tarTf->LocalEuler();
    if (!IsRug(sub)) AstarTool::PlaceObject(tarTf);
    return true;
}

// Only a wall blocks a step, and only in the direction that led into it. A target that met a wall
// while going left is refused Left but may go Right; contact with other furniture does not stop
// it.
bool PaintMgr::CanMove(MoveDirection dir) const {
    if (!hasPaintInCollision() || !tarTf) return true;
    const auto own = paintCollisionDict.find(tarTf->Name());
    if (own == paintCollisionDict.end()) return true;
    return std::ranges::none_of(own->second, [dir](const auto& contact) {
        const CollisionInfo& info = contact.second;
        return static_cast<int>(info.lastOptType) == static_cast<int>(dir) && info.collisionTarget &&
               info.collisionTarget->Tag() == "wall";
    });
}

// Follows the rule of CanMove with the turn in place of the step, but refuses when there is no
// target item or its subtype has a fixed turn.
bool PaintMgr::CanRotate(RotateType type) const {
    if (!tarItem || IsFixedTurn(tarItem->Sub())) return false;
    if (!hasPaintInCollision() || !tarTf) return true;
    const auto own = paintCollisionDict.find(tarTf->Name());
    if (own == paintCollisionDict.end()) return true;
    return std::ranges::none_of(own->second, [type](const auto& contact) {
        const CollisionInfo& info = contact.second;
        return static_cast<int>(info.lastOptType) == static_cast<int>(type) && info.collisionTarget &&
               info.collisionTarget->Tag() == "wall";
    });
}

// The degree is the new local angle about y, not an amount to add: calling this twice with 90
// leaves the piece at 90.
void PaintMgr::Rotate(float degree, RotateType type) {
    if (!tarTf || !tarItem || !CanRotate(type)) return;
    if (type == RotateType::Left || type == RotateType::Right) lastOperation = static_cast<OperationType>(type);
    selectedTransforms[tarItem->key] = tarItem;
    const Vec3 euler = tarTf->LocalEuler();
    tarTf->SetLocalEuler({euler.x, degree, euler.z});
    tarItem->paintItemLocalPosition = tarTf->LocalPosition();
    tarItem->paintItemLocalEulerAngles = tarTf->LocalEuler();
    if (!IsRug(tarItem->Sub())) AstarTool::PlaceObject(tarTf);
    // The markers are children and would turn along. At 90 degrees they get -90, which cancels the
    // piece's turn.
    for (const char* marker : {"find_coin", "find_time_left"})
        if (const Tf child = tarTf->Find(marker)) child->SetLocalEuler({0, -degree, 0});
}

float PaintMgr::GetRotateAngle() const {
    // The remainder keeps its sign: 450 gives 90, and -90 stays -90.
    return tarTf ? std::fmod(tarTf->LocalEuler().y, 360.f) : 0;
}

// Contacts.

bool PaintMgr::hasPaintInCollision() const {
    // An entry can be present with no contacts left in it, so the size of the dictionary alone
    // would not tell.
    return std::ranges::any_of(paintCollisionDict, [](const auto& entry) { return !entry.second.empty(); });
}

PaintMgr::Tf PaintMgr::GetPaintFromCollision() const {
    for (const auto& [name, contacts] : paintCollisionDict)
        if (!contacts.empty()) return GetPaintItemTransform(name);
    return nullptr;
}

// Files a contact under the target only; the other side gets no entry of its own from this call.
void PaintMgr::SimpleMoveCollisionEnter(const Tf& self, Collider& other) {
    if (!self || self != tarTf) return;
    const std::string otherName = NameOf(other);
    auto& contacts = paintCollisionDict[self->Name()];
    // A repeated contact keeps its first record. Overwriting it would replace the direction that
    // led into the contact with a later one, and CanMove and CanRotate would block the wrong way.
    if (contacts.contains(otherName)) return;
    contacts[otherName] = {lastOperation, true, other.GetNode()};
    Highlight(self);
    DebugTool::Log("set isInCollisionDic::: [{}] = true", self->Name());
}

void PaintMgr::SimpleMoveCollisionExit(const Tf& self, Collider& other) {
    if (!self) return;
    const std::string otherName = NameOf(other);
    DebugTool::Log("[SimpleMoveCollisionExit] self : {} other : {}", self->Name(), otherName);
    // Either side may be the target, since the event can arrive with the target as the other node.
    if (self != tarTf && &other.GetNode() != tarTf.Get()) return;
    if (const auto own = paintCollisionDict.find(self->Name()); own != paintCollisionDict.end())
        own->second.erase(otherName);
    // The contact may have been filed under the other piece while that one was the target, so it
    // is removed from both sides.
    if (const auto theirs = paintCollisionDict.find(otherName); theirs != paintCollisionDict.end())
        theirs->second.erase(self->Name());
    // Must follow the removals, because ResetMat restores the looks only once a piece's contact
    // list is empty.
    ResetMat(self);
    ResetMat(other.GetNode());
}

namespace {

/// The meshes that show a piece: its own and its direct children's. Its shadow and markers keep their looks.
std::vector<Ref<MeshRenderer>> RenderersOf(Node& piece) {
    // The order, own mesh first and then the children's, matters: RememberMaterials and ResetMat
    // match renderers to saved materials by index.
    std::vector<Ref<MeshRenderer>> found;
    if (const auto own = piece.GetComponent<MeshRenderer>()) found.push_back(own);
    for (const Ref<Node>& child : piece.Children())
        if (const auto renderer = child->GetComponent<MeshRenderer>()) found.push_back(renderer);
    return found;
}

}  // namespace

// Call this after the textures are set and before any Highlight, since whatever the meshes wear
// now is what ResetMat gives back.
void PaintMgr::RememberMaterials(const Tf& tf) {
    if (!tf) return;
    std::vector<Materials> slots;
    for (const Ref<MeshRenderer>& renderer : RenderersOf(*tf)) slots.push_back(renderer->SharedMaterials());
    paintItemNormalMat[tf.Get()] = {tf, std::move(slots)};
}

void PaintMgr::Highlight(const Tf& tf) {
    // Every material slot of a mesh is filled, so no part of it keeps its usual look.
    for (const Ref<MeshRenderer>& renderer : RenderersOf(*tf))
        renderer->SetMaterials(Materials(renderer->SharedMaterials().size(), expireMat));
}

// A piece that touches a sofa and a wall stays highlighted when it leaves the sofa, as the wall is
// still listed. Leaving the wall too drops its entry and restores the materials.
void PaintMgr::ResetMat(const Tf& tf) {
    if (!tf) return;
    const auto own = paintCollisionDict.find(tf->Name());
    if (own == paintCollisionDict.end() || !own->second.empty()) return;
    paintCollisionDict.erase(tf->Name());
    const auto remembered = paintItemNormalMat.find(tf.Get());
    if (remembered == paintItemNormalMat.end()) return;
    const std::vector<Ref<MeshRenderer>> renderers = RenderersOf(*tf);
    const std::vector<Materials>& slots = remembered->second.second;
    for (size_t i = 0; i < renderers.size() && i < slots.size(); ++i) renderers[i]->SetMaterials(slots[i]);
}

}  // namespace tamsel
