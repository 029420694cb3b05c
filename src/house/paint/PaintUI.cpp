/*
 * Turns taps and holds on the decoration controls into steps for PaintMgr, which owns the piece
 * being placed and decides whether a step, a commit or an undo goes through. Both pads work alike:
 * a press notes the time, Update repeats small steps once the hold delay has passed, and the click
 * that ends a hold is swallowed so that it adds no tap step. The window keeps the editor's paint
 * state on while it is enabled. It closes only after PaintMgr has accepted the commit, back or
 * reset, and shows the hidden layers again as it goes.
 */
#include "house/paint/PaintUI.h"

#include <cmath>

#include "common/DebugTool.h"
#include "engine/render/Model.h"
#include "game/FreeScreen.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/paint/PaintItemSrc.h"
#include "house/paint/PaintMgr.h"
#include "ui/UIParent.h"
#include "ui/WindowKit.h"

namespace tamsel {

REGISTER_COMPONENT(MoveUI);
REGISTER_COMPONENT(RotateUI);
REGISTER_COMPONENT(PaintUI);

namespace {

/// A press becomes a hold after this long, in seconds.
constexpr double MoveHoldDelay = 0.5, TurnHoldDelay = 1;
// A tap passes 10 at once and a hold passes 1 per Update, so ten held updates ask for as much as
// one tap.
constexpr float ClickMove = 10, HoldMove = 1;

/// Shows again the windows and the head-up display that decorating hid.
void RevealTheRoom() {
    for (const auto layer : {UILayerDef::MiddleLayer, UILayerDef::BottomLayer, UILayerDef::FullScreenLayer})
        UIParent::RevealLayer(layer);
}

/// As the room's view comes back, it rises, as far as a drag could, where the top bars would cover the piece just put,
/// such as a tall lamp's shade, or what else stands or hangs in the room. The bag that reopens meanwhile is closed
/// before the room is seen.
void ShowPut(const Node& editor) {
    const Ref<Node> piece = PaintMgr::i().TargetTf();
    const Ref<House> house = House::i();
    const Ref<HouseCamera> camera = house ? house->GetHouseCamera() : nullptr;
    if (!piece || !camera) return;
    // Collects what else should stay in view: the hung decor, then the pieces on the paint tier
    // that carry data. The piece just put is left out because it is passed on its own.
    std::vector<Bounds> others = house->HungDecor(GlobalParameters::CurLocation());
    if (const Ref<Node> tier = house->paintTier())
        for (const Ref<PaintItemSrc>& other : tier->GetComponentsInChildren<PaintItemSrc>())
            if (other->Data() && &other->GetNode() != piece.Get()) others.push_back(RenderBounds(other->GetNode()));
    camera->RiseToShow(RenderBounds(*piece), others, FreeScreen::Covered({FreeScreen::OpenBag(), &editor}));
}

}  // namespace

// The move pad.

void MoveUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, up, down, left, right);
}

void MoveUI::Start() {
    Act(true);
    for (const Ref<Button>& arrow : {up, down, left, right}) {
        const Ref<Node> node = arrow->GetNode();
        // Each handler captures its own arrow's node, which is how the shared functions know the
        // direction.
        arrow->onPress.Add(this, [this, node](bool pressed) { pressed ? OnPressFunc(node) : OnReleaseFunc(node); });
        arrow->onClick.Add(this, [this, node] { OnClickFunc(node); });
    }
}

MoveDirection MoveUI::DirectionOf(const Ref<Node>& obj) const {
    if (obj == up->GetNode()) return MoveDirection::Forward;
    if (obj == down->GetNode()) return MoveDirection::Back;
    if (obj == left->GetNode()) return MoveDirection::Left;
    if (obj == right->GetNode()) return MoveDirection::Right;
    return MoveDirection::None;
}

void MoveUI::OnPressFunc(const Ref<Node>& obj) {
    pressFlagDic[obj.Get()] = true;
    pressTimeDic[obj.Get()] = Time::Real();
}

// Marks that an arrow was let go; OnClickFunc reads this to recognise the click that ends a hold.
void MoveUI::OnReleaseFunc(const Ref<Node>& obj) {
    pressFlagDic[obj.Get()] = false;
    if (DirectionOf(obj) != MoveDirection::None) gReleaseFlag = true;
}

// Follows one held arrow at a time, the first found in pressFlagDic. Pressed at 10.0 s, it does
// nothing up to and including 10.5 s, then moves the piece on each update. The direction stays in
// curSelectDirection after the release, which tells the click that a hold took place.
void MoveUI::Update() {
    const auto held = std::ranges::find_if(pressFlagDic, [](const auto& flag) { return flag.second; });
    if (held == pressFlagDic.end() || Time::Real() - pressTimeDic[held->first] <= MoveHoldDelay) return;
    for (const Ref<Button>& arrow : {up, down, left, right})
        if (&arrow->GetNode() == held->first) curSelectDirection = DirectionOf(arrow->GetNode());
    if (curSelectDirection == MoveDirection::None) return;
    gMoveSucess = PaintMgr::i().MovePaintItem(curSelectDirection, HoldMove);
}

// After a plain tap curSelectDirection is still None, so the piece takes one large step. After a
// hold it is set and the release is marked, so the click only clears both for the next press.
void MoveUI::OnClickFunc(const Ref<Node>& obj) {
    if ((curSelectDirection == MoveDirection::None || !gReleaseFlag) && gMoveSucess) {
        if (const MoveDirection dir = DirectionOf(obj); dir != MoveDirection::None)
            PaintMgr::i().MovePaintItem(dir, ClickMove);
        return;
    }
    gReleaseFlag = false;
    curSelectDirection = MoveDirection::None;
}

// The turn buttons.

void RotateUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, left, right);
}

void RotateUI::Start() {
    left->onPress.Add(this, [this](bool pressed) { pressed ? OnPressLeftRotate() : OnReleaseLeftRotate(); });
    left->onClick.Add(this, [this] { OnClickLeftRotate(); });
    right->onPress.Add(this, [this](bool pressed) { pressed ? OnPressRightRotate() : OnReleaseRightRotate(); });
    right->onClick.Add(this, [this] { OnClickRightRotate(); });
}

// The angle is read again on showing, since the piece may have turned while the buttons were
// hidden.
void RotateUI::Act(bool show) {
    GetNode().SetActive(show);
    if (show) gCurRotateAngle = PaintMgr::i().GetRotateAngle();
}

void RotateUI::Press(RotateType type) {
    pressTime = Time::Real();
    rotateType = type;
}

// A hold has already turned the piece, so its closing click only resets longPressed.
void RotateUI::Click(RotateType type) {
    if (!longPressed) return OnRotate(type, ClickStep);
    longPressed = false;
}

void RotateUI::Update() {
    // A pressTime of zero means that no button is down.
    if (pressTime == 0 || Time::Real() - pressTime <= TurnHoldDelay) return;
    longPressed = true;
    OnRotate(rotateType, HoldStep);
}

// Left adds and right subtracts; a result at or past the limit gives nullopt. Angles may come as 0
// to 360 or as negatives, hence two tests. If MaxTurn were 45, 40 turned left by 10 gives 50,
// inside 45 to 315, and is refused; -40 turned right gives -50 and fails the second test; 350
// turned left gives 360 and passes.
std::optional<float> RotateUI::Turned(float angle, RotateType type, float step) {
    const float turned = type == RotateType::Right ? angle - step : angle + step;
    const bool beyond = turned >= MaxTurn && turned <= 360 - MaxTurn;
    if (beyond || (type == RotateType::Right && turned <= -MaxTurn)) return std::nullopt;
    return turned;
}

// Starts from the piece's present angle, not the remembered one. At the limit only gCurRotateAngle
// changes and the piece is not turned.
void RotateUI::OnRotate(RotateType type, float step) {
    gCurRotateAngle = PaintMgr::i().GetRotateAngle();
    DebugTool::Log("[RotateUI.OnRotate] now rotate angle : {}", gCurRotateAngle);
    const std::optional<float> turned = Turned(gCurRotateAngle, type, step);
    if (!turned) {
        gCurRotateAngle = type == RotateType::Right ? -MaxTurn : MaxTurn;
        return;
    }
    gCurRotateAngle = *turned;
    PaintMgr::i().Rotate(gCurRotateAngle, type);
}

// The window.

void PaintUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, commit, rotateui);
    BIND_HANDLERS(bind, OnClickMove, OnClickRotate, OnClickCommit, OnClickBack, OnClickReset);
}

void PaintUI::Awake() {
    rotateui->Act(true);
    PaintMgr::i().SetInPaintState(true);
}

// Takes the find coin off the piece while it is edited, unless the item is marked as in find;
// OnDestroy puts it back under the same condition.
void PaintUI::Start() {
    PaintMgr& editor = PaintMgr::i();
    if (!editor.TargetItem() || !editor.TargetItem()->PaintIsInFind()) editor.RemoveCurTfFindCoin();
}

void PaintUI::OnEnable() {
    PaintMgr::i().SetInPaintState(true);
    // Without a target item there is nothing to commit.
    commit->SetInteractable(PaintMgr::i().TargetItem() != nullptr);
}

void PaintUI::OnDisable() {
    PaintMgr::i().SetInPaintState(false);
}

void PaintUI::OnDestroy() {
    PaintMgr& editor = PaintMgr::i();
    if (editor.TargetItem() && !editor.TargetItem()->PaintIsInFind()) editor.AddCurTfFindCoin();
    editor.SetInPaintState(false);
}

void PaintUI::OnClickMove() {
    commit->SetInteractable(true);
    rotateui->Act(false);
}

void PaintUI::OnClickRotate() {
    commit->SetInteractable(true);
    rotateui->Act(true);
}

void PaintUI::OnClickCommit() {
    // Disabled before the attempt so that a second tap cannot submit again, and enabled once more
    // only if the place is refused.
    commit->SetInteractable(false);
    if (PaintMgr::i().CommitPlace()) {
        RevealTheRoom();
        // Must come before Close, as it still needs this window's node.
        ShowPut(GetNode());
        return Close();
    }
    commit->SetInteractable(true);
    TipMgr::i().Alert(LocalLang::CANT_PLACE_HERE);
}

// Once the piece has gone back, another piece found through the collision becomes the target and
// the window stays open. Going back can thus pass from piece to piece until no collision is left.
void PaintUI::OnClickBack() {
    PaintMgr& editor = PaintMgr::i();
    if (!editor.BackCurPaintItem()) return;
    if (const Ref<Node> other = editor.GetPaintFromCollision()) {
        editor.Select(editor.ItemOf(other), other);
        editor.CameraToTarget();
        return;
    }
    Close();
}

void PaintUI::OnClickReset() {
    if (PaintMgr::i().ResetCurPaintItem()) Close();
}

void PaintUI::Close() {
    rotateui->Act(false);
    RevealTheRoom();
    // Comes last because it removes the window that the steps above still use.
    RemoveUI();
}

}  // namespace tamsel
