/*
 * Gives a piece of furniture its reactions to taps, drags and contacts, and its extra looks. A tap
 * goes to the editor, to the search or to plain play, in that order of precedence, while drags and
 * contacts are passed on to PaintMgr. SetData has to come first, since the other paths read data
 * and give up without it. Effects and night textures arrive through callbacks, and an effect on
 * the piece is named after its sId so that later calls find it again. A harvest changes power and
 * search state ahead of the reply and takes both back on a refusal.
 */
#include "house/paint/PaintItemSrc.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "common/DateTime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/YardToyAI.h"
#include "house/paint/FindMarkers.h"
#include "house/paint/PaintMgr.h"
#include "house/paint/PaintSubTypes.h"
#include "house/paint/PictureViewUI.h"
#include "house/robot/RobotMgr.h"
#include "items/Items.h"
#include "lang/LocalLang.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TipMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

using namespace PaintSubTypes;

REGISTER_COMPONENT(PaintItemSrc);

namespace {

/// The cherry tree, whose petals fall on the yard now and then, and the tree that glows by night only.
constexpr char CherryTree[] = "42a01001", NightTree[] = "42a01003";
/// How often a lasting contact is reported again, in seconds.
constexpr float StayCheckInterval = 1;
/// A drag step of this much or less is a tremble of the finger.
constexpr float DragDeadZone = 0.1f;

bool InEditorMode() {
    return PaintMgr::IsBagOnFurniture();
}

}  // namespace

void PaintItemSrc::SetData(const Ptr<BagItem>& item) {
    data = item;
    if (!data) return;
    const int sub = data->Sub();
    if (IsAmong(sub, {DoorPaper, Couplet}))
        if (const auto box = GetNode().GetComponent<BoxCollider>()) box->SetEnabled(false);
    // An expired tree gets no glow and no petals, and the night tree gets none by day.
    if (sub == YardTree && !data->IsExpire() && data->Std()->hasAddedEffect &&
        !(data->sId == NightTree && CommonUtils::IsDay())) {
        // SetData can run again for the same piece, so a glow that is already attached is switched
        // on instead of loaded a second time.
        if (const auto glow = GetNode().Find(data->sId))
            glow->SetActive(true);
        else
            CreatPaintAddedEffect();
        // The running check keeps a repeated SetData from starting a second petal loop beside the
        // first.
        if (data->sId == CherryTree && !petals.IsRunning()) petals = StartRoutine(DoCameraCherryFalling());
    }
    if (!CommonUtils::IsDay() && data->Std()->hasAddedTexture) ChangePaintTexture();
}

void PaintItemSrc::SetCommited(bool committed) {
    isCommited = committed;
    if (committed && data && data->Sub() == CourtyardDecoration && !CommonUtils::IsDay()) AddYardLightGlow();
}

// Touches.

bool PaintItemSrc::CallOnTap() {
    if (!data) return true;
    // The editor takes precedence, so a searchable piece is selected and not searched while
    // furniture is being arranged.
    if (InEditorMode())
        TapInEditor();
    else if (data->Std()->paintCanFind)
        TapFindable();
    else
        TapInPlay();
    return true;
}

void PaintItemSrc::TapInEditor() {
    PaintMgr& editor = PaintMgr::i();
    if (!editor.curSelectedItem) editor.curSelectedItem = GetNode();
    // Takes off the light that AddYardLightGlow attached under the sId; SetCommited(true) brings
    // it back at night.
    if (data->Sub() == CourtyardDecoration)
        if (const auto glow = GetNode().Find(data->sId)) glow->Destroy();
    if (data->IsMutexPaintItem()) return TipMgr::i().Alert(LocalLang::CANT_SWITCH_PAINT);
    editor.GotoPaintEditor(*this);
}

void PaintItemSrc::TapFindable() {
    const UserMgr& users = UserMgr::i();
    const bool mine = users.IsMyRoom();
    if (!mine) {
        const auto host = users.GetUserData(users.curVisitUserId());
        if (host && RobotMgr::KeepsStrangersOut(*host) && !House::IsFriend(host->userId))
            return TipMgr::i().Alert("", LocalLang::U_R_NOT_FRD_CANT_PICK_COIN(), LocalLang::CONFIRM());
    }
    ShakeItem();
    // A finished search goes past the repair offer, so the owner can still harvest from a piece
    // that has expired since.
    if (mine && data->isMy && data->IsExpire() && !data->PaintIsFindFinished()) return PaintMgr::OfferRepair(data);
    // Ends here when no search is under way, or when a visitor taps a piece whose findUserId is
    // already filled.
    if (data->FindId() == 0 || (!mine && !data->findUserId.empty())) return;
    // The marker on the piece decides. A countdown is harvested at zero and otherwise shown again
    // for a while, a finish marker is harvested, and a piece with neither gets a countdown.
    if (const auto timer = GetNode().Find("find_time_left"); timer && timer->GetComponent<TimeLeftCtrl>()) {
        const auto countdown = timer->GetComponent<TimeLeftCtrl>();
        return countdown->IsReadyToHarvest() ? ToHarvestPaint() : countdown->FreshAlpha();
    }
    if (GetNode().Find("find_finish")) return ToHarvestPaint();
    PaintMgr::i().AddFindTimeLeftCtrlToTf(GetNode(), data);
}

void PaintItemSrc::TapInPlay() {
    ShakeItem();
    if (data->isMy && data->IsExpire()) return PaintMgr::OfferRepair(data);
    if (data->Sub() == PhotoAlbum) {
        // An empty album asks its owner for a photo; a visitor goes on to the viewer instead.
        if (data->photoAlbumImgPath.empty() && UserMgr::i().IsMyRoom()) return GetPhoto();
        if (Modes::Allows(Act::TapItem)) PictureViewUI::OpenUI(Photo(), this);
        return;
    }
    if (data->Sub() == PaintSubs::YardToy)
        if (const auto pets = PetAICtrl::i()) YardToyBaseAI::Play(pets->CurrPetAI(), this);
    if (const Ref<Fuwa> figure = GetNode().GetComponent<Fuwa>()) figure->run();
}

bool PaintItemSrc::CallOnDragEnd() {
    // Zero stands for "no drag yet", which makes the first step of the next drag a mere starting
    // point.
    lastPos = Vec2(0);
    return true;
}

bool PaintItemSrc::CallOnDrag(const DragGesture& gesture, Vec3) {
    PaintMgr& editor = PaintMgr::i();
    if (!data) return false;
    // Fixed parts such as wallpaper, floor and doors never move. The last condition also demands
    // that this piece is the selected one already.
    const bool movable = editor.m_isInPaintState &&
                         !IsAmong(data->Sub(), {Curtain, Wallpaper, Floor, Fence, StreetDoor, StreetWindow, MsgBoard,
                                                LobbyDoor, LobbyWindow, BedRoomWindow}) &&
                         !data->IsMutexPaintItem() && !data->IsHousePaintItem() &&
                         editor.curSelectedItem == Ref<Node>(GetNode());
    if (!movable) {
        // Makes this piece the selected one, so the first drag event on an unselected movable
        // piece only selects it and the following ones can move it.
        editor.curSelectedItem = GetNode();
        editor.Select(data, GetNode(), false);
        return false;
    }
    editor.Select(data, GetNode(), true);
    // The first event has no earlier position and moves nothing; an unchanged position is skipped
    // too.
    if (lastPos != Vec2(0) && lastPos != gesture.position) {
        // The axes are clamped and judged apart, so a diagonal drag makes two moves. With a
        // maxSpeed above 0.3, a step of (0.3, -0.05) moves the piece right by 0.3 and leaves its
        // depth alone.
        const float dx = std::clamp(gesture.deltaMove.x, -maxSpeed, maxSpeed);
        const float dy = std::clamp(gesture.deltaMove.y, -maxSpeed, maxSpeed);
        if (std::abs(dx) > DragDeadZone)
            editor.MovePaintItem(dx > 0 ? MoveDirection::Right : MoveDirection::Left, std::abs(dx));
        if (std::abs(dy) > DragDeadZone)
            editor.MovePaintItem(dy > 0 ? MoveDirection::Forward : MoveDirection::Back, std::abs(dy));
    }
    lastPos = gesture.position;
    return true;
}

// Contacts while placing.

bool PaintItemSrc::IsWallMounted() const {
    return IsAmong(data->Sub(), {MsgBoard, PhotoAlbum, WallLamp, Couplet, Pendant, DoorPaper, TVWall});
}

// Decides which contacts PaintMgr hears of. A rug reports walls alone, and the floor counts just
// for wall-mounted pieces. Leaving is laxer than entering: it skips the mutex test and the list of
// freely overlapping tags, so an exit can be reported whose enter was not.
bool PaintItemSrc::Reports(const Node& other, bool leaving) const {
    if (!data || data->Std()->isFly) return false;
    const std::string& tag = other.Tag();
    if (IsRug(data->Sub())) return tag == "wall";
    if (!leaving && data->IsMutexPaintItem()) return false;
    if (tag == "floor") return IsWallMounted();
    if (leaving) return true;
    return !OverlapsFreely(tag);
}

bool PaintItemSrc::OverlapsFreely(std::string_view tag) {
    static constexpr std::array<std::string_view, 6> Free{"dog", "exp", "gold", "shit", "widget", "rug"};
    return std::ranges::find(Free, tag) != Free.end();
}

void PaintItemSrc::OnTriggerEnter(Collider& other) {
    // Stamped even when nothing is reported. The time is shared by all contacts of the piece, so a
    // new one also puts off the next repeat for the others.
    preChkStayTime = Time::Real();
    if (Reports(other.GetNode(), false)) PaintMgr::i().SimpleMoveCollisionEnter(GetNode(), other);
}

void PaintItemSrc::OnTriggerStay(Collider& other) {
    // With a contact at 10.0, a stay at 10.5 is dropped and one at 11.0 is reported again, which
    // restarts the second.
    if (!PaintMgr::i().m_isInPaintState || Time::Real() - preChkStayTime < StayCheckInterval) return;
    OnTriggerEnter(other);
}

void PaintItemSrc::OnTriggerExit(Collider& other) {
    if (Reports(other.GetNode(), true)) PaintMgr::i().SimpleMoveCollisionExit(GetNode(), other);
}

// Looks.

void PaintItemSrc::ShakeItem() {
    if (!data || data->ItemShakeType() == PaintItemShakeType::NONE) return;
    ItemManager::i().ShakeItem(GetNode(), data->ItemShakeType());
}

void PaintItemSrc::CreatPaintAddedEffect() {
    EngineTools::GetRes<Node>(PaintAddedEffectPath + data->sId, data->sId,
                              Callback([this](const std::string&, const std::string&, const Ref<Node>& effect) {
                                  if (!effect) return;
                                  // The name is what SetData and TapInEditor search for; under
                                  // another name the effect would be loaded again and could not be
                                  // removed.
                                  effect->SetName(data->sId);
                                  effect->SetParent(GetNode(), Keep::LocalPose);
                              }));
}

void PaintItemSrc::AddYardLightGlow() {
    if (!data || !data->Std()->hasAddedEffect) return;
    // A light from an earlier commit is reused, so repeated commits do not stack effects.
    if (const auto glow = GetNode().Find(data->sId)) return glow->SetActive(true);
    EngineTools::GetRes<Node>(PaintAddedEffectPath + data->sId, data->sId,
                              Callback([this](const std::string&, const std::string&, const Ref<Node>& effect) {
                                  if (!effect) return;
                                  effect->SetName(data->sId);
                                  effect->SetParent(GetNode(), Keep::LocalPose);
                                  // Unlike CreatPaintAddedEffect, this drops the pose that came
                                  // with the effect and puts it at the piece's origin, unrotated
                                  // and at scale 1.
                                  effect->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
                              }));
}

void PaintItemSrc::ChangePaintTexture() {
    if (!data || !data->Std()->hasAddedTexture) return;
    EngineTools::GetRes<Texture>(PaintAddedTexturePath + data->sId, data->sId,
                                 Callback([this](const std::string&, const std::string&, const Ptr<Texture>& night) {
                                     const auto renderer = GetNode().GetComponentInChildren<Renderer>();
                                     if (night && renderer) renderer->OwnMaterial()->SetMainTexture(night);
                                 }));
}

Routine PaintItemSrc::DoCameraCherryFalling() {
    while (true) {
        co_await Seconds(CameraCheeryFallingInterval);
        const auto house = House::i();
        // Leaving the yard ends the loop for good. The handle then no longer counts as running, so
        // a later SetData can start it anew.
        if (GlobalParameters::CurLocation() != Location::Yard || !data || !house) co_return;
        // The previous shower is removed before the next is requested, so they do not pile up on
        // the camera.
        if (currCherryFalling) currCherryFalling->Destroy();
        EngineTools::GetRes<Node>(PaintAddedEffectPath + data->sId, data->sId,
                                  Callback([this](const std::string&, const std::string&, const Ref<Node>& effect) {
                                      // Looked up again because the house or its camera may have
                                      // gone while the effect was loading.
                                      const auto house = House::i();
                                      if (!effect || !house || !house->roomCamera) return;
                                      currCherryFalling = effect;
                                      effect->SetName(data->sId);
                                      effect->SetParent(house->roomCamera, Keep::LocalPose);
                                      effect->SetLocalPose({0, 40, 40}, Quat(1, 0, 0, 0), Vec3(1));
                                  }));
        // Added to the interval at the top of the loop, so showers are requested eight seconds
        // more than the interval apart.
        co_await Seconds(8);
    }
}

// Yard toys.

void PaintItemSrc::PlayToyAIReset() {
    petAI = nullptr;
    PlayTrapezeReset();
}

void PaintItemSrc::PlayTrapezeReset() {
    // Puts the swing back to its rest angle, as play can end in the middle of a swing.
    if (const auto swing = GetNode().Find("trapeze_swing")) swing->SetLocalEuler(Vec3(0));
    petAI = nullptr;
    swingCount = 0;
}

// Harvest.

void PaintItemSrc::ToHarvestPaint() {
    if (!data) return;
    const bool mine = UserMgr::i().IsMyRoom();
    if (!mine && !data->findUserId.empty()) return;
    // Harvesting costs the owner 0 when findUserId is filled and 1 when it is empty. A visitor
    // pays 2, and gets this far only with an empty findUserId.
    const int power = mine && !data->findUserId.empty() ? 0 : mine ? 1 : 2;
    const auto me = UserMgr::i().MyUserData();
    if (!me) return;
    // Checked before anything is changed, so a player short of power keeps the markers and the
    // search as they were.
    if (me->Power() < power) return AlertPowerShortage();
    me->SetPower(me->Power() - power);
    PaintMgr& editor = PaintMgr::i();
    editor.RemoveFindTimeLeftCtrlToTf(GetNode(), data);
    editor.RemoveFindFinishTf(GetNode(), data);
    // Kept for the refusal below, since the next line clears it on the piece.
    const int search = data->FindId();
    data->SetFindId(0);
    // A refusal gives back what was taken ahead of the reply.
    PaintMgr::Harvest(data, [item = data, piece = Ref<PaintItemSrc>(this), power, search] {
        // Adds the cost to the present power and does not restore the old figure: 10 drops to 8,
        // grows to 9 meanwhile, and a refusal makes it 11.
        if (const auto me = UserMgr::i().MyUserData()) me->SetPower(me->Power() + power);
        item->SetFindId(search);
        if (piece) PaintMgr::i().AddFindFinishTf(piece->GetNode(), item);
    });
}

}  // namespace tamsel
