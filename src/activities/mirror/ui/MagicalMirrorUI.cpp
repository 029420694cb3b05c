/*
 * Stages the mirror: sets a mirror and the selected dog in the house, glides the camera to them,
 * scores the worn outfit, and puts the scene back on closing. Start saves the dog's scale and the
 * camera's pose before changing them, since CloseUI restores from those. A score runs from
 * AskScore through Score to ShowResult, and on through the routines that roll the digits, stamp
 * the grade and shake it. The routines mostly set flags, and Update does the drawing of each frame
 * from them.
 */
#include "activities/mirror/ui/MagicalMirrorUI.h"

#include <charconv>
#include <cmath>

#include "activities/mirror/MagicalChest.h"
#include "bag/ui/BagUI.h"
#include "beauty/Beauty.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GlobalParameters.h"
#include "game/tool/ItemPaths.h"
#include "house/House.h"
#include "pet/Pet.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TSTweenTool.h"
#include "ui/WindowKit.h"
#include "world/items/BagItem.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

using namespace LocalLang::ShowTime;

constexpr char MirrorItem[] = "40c00102";
constexpr float Glide = 0.5f;
constexpr Vec3 MirrorAt(485, 0, -236), MirrorTurn(0, -66, 0), MirrorScale(0.65f, 0.55f, 0.5f);
constexpr Vec3 PetAt(403, 0, -220);
constexpr float PetScale = 0.7f;
constexpr Vec3 ViewAt(223, 96, -31), ViewTurn(13.5f, 137, 0);
/// Where the closing glide starts from, which is not where the opening one ended.
constexpr Vec3 LeaveFrom(110, 128, 90);
constexpr Vec3 ResultIn(-246, 0, 0);
constexpr float DigitSeconds = 0.5f, StampSeconds = 1.2f, StampShrink = 1.2f, ShakeSeconds = 0.025f;
constexpr int Shakes = 10;
constexpr float TurnSpeed = 100;
/// While the bag is open over the right of the view, the dog stands this much nearer the mirror's front, where it can
/// be seen, and gets there at this speed.
constexpr Vec3 BesideTheBag(31, 0, 29);
constexpr float StepSpeed = 160;
/// The dress parts whose garment gives the outfit its season and style, in the order in which they are asked.
constexpr int StyleParts[] = {3, 7, 4, 5, 1, 2, 6, 8, 9, 10};

// Stage positions, the camera's among them, are written relative to the floor, so this raises them
// by the current floor's height.
Vec3 OnFloor(Vec3 at) {
    return at + Vec3(0, GlobalParameters::CurFloorPositionY(), 0);
}

void ShowHud(bool show) {
    for (const char* window : {"MainUI", "MenuUI"})
        if (const Ref<Node> hud = UIParent::GetUIObject(window)) hud->SetActive(show);
}

Ref<Node> Camera() {
    const Ref<GlobalParameters> scene = GlobalParameters::Instance();
    return scene ? scene->ActCamera() : nullptr;
}

// Null without a pet or a dress manager, so callers test it before reading the slots.
const DressSlots* Worn(const Ref<NNPetAI>& pet) {
    return pet && PetDressMgr::i() ? PetDressMgr::i()->GetPetDressInfo(pet->GetNode()) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(MagicalMirrorUI);

void MagicalMirrorUI::OpenUI() {
    // The window holds the mode, so that CloseUI can leave it and StepAsideForTheBag can tell that
    // leaving has begun.
    if (const Ref<MagicalMirrorUI> mirror = AddUI()) mirror->held = Modes::Enter(Mode::Mirror);
    ShowHud(false);
}

// Upper bounds are inclusive: 5000 still gets C and 5001 gets B, while 20000 gets S and anything
// above it SS.
std::string MagicalMirrorUI::StampOf(int score) {
    if (score <= 5000) return "Mirror/show_word_C";
    if (score <= 10000) return "Mirror/show_word_B";
    if (score <= 15000) return "Mirror/show_word_A";
    if (score <= 20000) return "Mirror/show_word_S";
    return "Mirror/show_word_SS";
}

// Takes the number after the last underscore and drops its fraction: "12_30_4200.7" gives 4200.
// Without an underscore the whole text is read, and text that is no number gives 0.
int MagicalMirrorUI::ScoreOf(const std::string& scores) {
    const std::string total = scores.substr(scores.rfind('_') + 1);
    double value = 0;
    std::from_chars(total.data(), total.data() + total.size(), value);
    return static_cast<int>(value);
}

void MagicalMirrorUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnLeftRot, btnRightRot, btnOpenBag, btnGetScore, btnReturn, btnOK, objFee, panelResult,
                lblBtnGetScore, lblFee, lblBtnOK, lblScore, lblPoints, sprStage);
    BIND_HANDLERS(bind, OnBtnClick, OnPressLeft, OnPressRight);
}

void MagicalMirrorUI::Start() {
    lblBtnGetScore->SetText(MLXC_GET_SCORE);
    lblFee->SetText(LocalLang::FREE);
    lblBtnOK->SetText(LocalLang::OKBTN);
    lblScore->SetText("");
    DrawFee();
    // Zero is the panel's resting place; ShowResult glides it out from there and CloseResult puts
    // it back.
    panelResult->SetLocalPosition(Vec3(0));
    ShowButtons(false);
    PlaceMirror();
    if (const Ref<House> house = House::i())
        if (const Ref<Node> tier = house->paintTier()) tier->SetActive(false);
    // Comes before MoveCamera, so that without a dog the window closes with the camera untouched.
    if (!PlacePet()) return CloseUI();
    MoveCamera();
}

void MagicalMirrorUI::PlaceMirror() {
    const Ref<House> house = House::i();
    if (!house) return;
    objMirror = EngineTools::GetResources<Node>(GameTool::GetFbxPathByItemId(MirrorItem));
    if (!objMirror) return;
    // Parented first, because the pose set below is relative to the house.
    objMirror->SetParent(&house->GetNode(), engine::Keep::LocalPose);
    objMirror->SetLocalPosition(OnFloor(MirrorAt));
    objMirror->SetLocalEuler(MirrorTurn);
    objMirror->SetLocalScale(MirrorScale);
}

bool MagicalMirrorUI::PlacePet() {
    const Ptr<PetData> pet = GlobalParameters::CurSelectedMyPetData();
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    petAi = pet && pets ? pets->GetPetAI(pet->PetKey()) : nullptr;
    if (!petAi) return false;
    // The dressing behaviour, whose state is "stand".
    petAi->SetAI(NAIConst::KEY_DRESS, true);
    Node& model = petAi->GetNode();
    model.SetLocalPosition(OnFloor(PetAt));
    model.SetLocalEuler(Vec3(0));
    // Kept before the stage scale overwrites it; CloseUI gives it back.
    petScale = model.LocalScale();
    model.SetLocalScale(Vec3(PetScale));
    return true;
}

void MagicalMirrorUI::MoveCamera() {
    const Ref<Node> camera = Camera();
    // With no camera there is no glide whose end could show the buttons, so they appear at once.
    if (!camera) return ShowButtons(true);
    // A position glide still running would pull against the new one, so these stop before the pose
    // is saved.
    for (const Ref<TweenPosition>& glide : camera->GetComponents<TweenPosition>()) glide->SetEnabled(false);
    cameraPos = camera->LocalPosition();
    cameraRot = camera->LocalEuler();
    hasCameraPose = true;
    if (const Ref<House> house = House::i()) house->EnableCameraDrag(false);
    // The bag and the buttons wait for the camera to arrive.
    TSTweenTool::SetTweenPosition(*camera, Glide, cameraPos, OnFloor(ViewAt), Callback([this] {
        BagUI::OpenUI(BagUITypeDef::DRESS);
        ShowButtons(true);
    }));
    TSTweenTool::SetTweenRotation(*camera, 0, Glide, cameraRot, ViewTurn);
}

void MagicalMirrorUI::ShowButtons(bool show) {
    for (const Ref<Button>& button : {btnGetScore, btnReturn, btnOpenBag, btnLeftRot, btnRightRot})
        SetActive(button, show);
}

void MagicalMirrorUI::DrawFee() {
    SetActive(lblFee, MagicalChestMgr::IsNextFree());
    SetActive(objFee, !MagicalChestMgr::IsNextFree());
}

// ---- Buttons

void MagicalMirrorUI::OnBtnClick(Node& button) {
    // One handler serves four buttons and tells them apart by the address of their node.
    if (&button == &btnGetScore->GetNode()) return AskScore();
    if (&button == &btnOK->GetNode()) return CloseResult();
    if (&button == &btnReturn->GetNode()) return CloseUI();
    if (&button == &btnOpenBag->GetNode()) BagUI::OpenUI(BagUITypeDef::DRESS);
}

void MagicalMirrorUI::OnPressRot(Node& button) {
    isCanRotate = true;
    rotateFlag = &button == &btnLeftRot->GetNode() ? -1 : 1;
}

void MagicalMirrorUI::OnPressLeft(bool down) {
    down ? OnPressRot(btnLeftRot->GetNode()) : OnReleaseRot();
}

void MagicalMirrorUI::OnPressRight(bool down) {
    down ? OnPressRot(btnRightRot->GetNode()) : OnReleaseRot();
}

void MagicalMirrorUI::AskScore() {
    const DressSlots* worn = Worn(petAi);
    // An undressed dog is turned away before any play is counted. After that a free play goes
    // ahead unasked, and a paid one is checked for bones before the player is asked to confirm.
    if (!worn || worn->empty()) return NoticeUI::INote(LocalLang::MagicalChest::MagicalChest_FAIL_TIPS);
    if (MagicalChestMgr::IsNextFree()) return Score();
    if (const GameTool::Refusal why = MagicalChestMgr::CanPlay()) return NoticeUI::INote(*why);
    TipMgr::i().Confirm(CONFIRM_USE_BONE_SCORE(MagicalChestMgr::PlayBones), Callback(&MagicalMirrorUI::Score));
}

void MagicalMirrorUI::Score() {
    // Looked up again, since the outfit may have changed while the confirmation was open.
    const DressSlots* worn = Worn(petAi);
    if (!worn) return;
    // Disabled before the play is sent, because the reply can come before Play returns. Disabling
    // it afterwards would undo what Played had just enabled.
    btnGetScore->SetInteractable(false);
    if (const GameTool::Refusal why = MagicalChestMgr::i().Play(Callback(&MagicalMirrorUI::Played))) {
        // A refused play sent nothing, so no reply will come to enable the button.
        btnGetScore->SetInteractable(true);
        return NoticeUI::INote(*why);
    }

    int season = 1, style = 1;
    for (const int part : StyleParts) {
        const auto slot = worn->find(part);
        if (slot == worn->end()) continue;
        if (slot->second.dressItem && slot->second.dressItem->Std()) {
            season = static_cast<int>(slot->second.dressItem->Std()->mClothSeason);
            style = static_cast<int>(slot->second.dressItem->Std()->mClothStyle);
        }
        // Stops at the first part worn, even one without garment data, which leaves season and
        // style at 1. With parts 4 and 7 worn, 7 decides, as it stands earlier in StyleParts.
        break;
    }
    PetPrimpMgr::Outfit outfit;
    for (const auto& [part, garment] : *worn) {
        if (!garment.dressItem) continue;
        DebugTool::Log("dog dress info : {}", garment.dressItem->sId);
        outfit.push_back(garment.dressItem);
    }
    const std::string scores = PetPrimpMgr::i().GetPrimpTotalScores(
        GlobalParameters::CurSelectedMyPetData(), &outfit, DressingCompetitionType::MAGICALCHEST, {season, style});
    const int score = ScoreOf(scores);
    DebugTool::Log("GetScore score : {}", score);
    // The score is worked out here and shown without waiting for the reply.
    ShowResult(score);
    // Play has already raised the count, so after the last free play this swaps the free label for
    // the fee.
    DrawFee();
}

void MagicalMirrorUI::Played(BaseDto& /*dto*/) {
    btnGetScore->SetInteractable(true);
}

// ---- The result

void MagicalMirrorUI::ShowResult(int score) {
    shownScore = score;
    lblScore->SetText(LocalLang::TOTAL_POINTS);
    const std::string digits = std::to_string(score);
    // A score of 4200 becomes the characters 4, 2, 0 and 0, each with a flag that keeps it
    // rolling.
    targetPoints.assign(digits.begin(), digits.end());
    needRoll.assign(targetPoints.size(), true);
    // Hidden until Stamp shows it, so that the grade is not given away while the digits roll.
    SetActive(sprStage, false);
    sprStage->SetSprite(StampOf(score));
    TSTweenTool::SetTweenPosition(*panelResult, Glide, Vec3(0), ResultIn, Callback(&MagicalMirrorUI::RollingPoints));
}

void MagicalMirrorUI::RollingPoints() {
    canRoll = true;
    StartRoutine(StopDigits());
}

// Settles the digits from left to right, one each half second, so 4200 takes two seconds. The full
// score is written once canRoll is off and Update no longer writes the label.
Routine MagicalMirrorUI::StopDigits() {
    for (std::size_t digit = 0; digit < needRoll.size(); ++digit) {
        co_await Seconds(DigitSeconds);
        needRoll[digit] = false;
    }
    canRoll = false;
    lblPoints->SetText(std::to_string(shownScore));
    StartRoutine(Stamp());
}

Routine MagicalMirrorUI::Stamp() {
    co_await NextFrame();
    // Enlarged while still hidden, so that it first appears at ten times its size.
    sprStage->GetNode().SetLocalScale(Vec3(10));
    SetActive(sprStage, true);
    isScaleing = true;
    co_await Seconds(StampSeconds);
    isScaleing = false;
    sprStage->GetNode().SetLocalScale(Vec3(1));
    StartRoutine(Shake());
}

Routine MagicalMirrorUI::Shake() {
    Node& stamp = sprStage->GetNode();
    const Vec3 rest = stamp.LocalPosition();
    for (int shake = 0; shake < Shakes; ++shake) {
        co_await Seconds(ShakeSeconds);
        // Each offset starts from the same rest position and not from the last shake. Ten of them
        // last a quarter of a second.
        stamp.SetLocalPosition(rest + Vec3(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0));
    }
}

void MagicalMirrorUI::CloseResult() {
    panelResult->SetLocalPosition(Vec3(0));
    // Stops Update from rolling and shrinking; the scale is reset below because a stamp closed
    // midway is still large.
    canRoll = isScaleing = false;
    sprStage->GetNode().SetLocalScale(Vec3(1));
}

void MagicalMirrorUI::Update() {
    if (canRoll) {
        std::string shown;
        // Digits still rolling get a new random figure each frame, while settled ones show their
        // own.
        for (std::size_t digit = 0; digit < targetPoints.size(); ++digit)
            shown += needRoll[digit] ? static_cast<char>('0' + engine::Random::Range(0, 10)) : targetPoints[digit];
        lblPoints->SetText(shown);
    }
    if (isScaleing) {
        Node& stamp = sprStage->GetNode();
        // Shrinks by a share of the present size. At 60 frames a second that is 2 percent a frame,
        // which brings 10 down to about 2.3 in 1.2 seconds, before Stamp sets it to 1.
        stamp.SetLocalScale(stamp.LocalScale() - stamp.LocalScale() * (engine::Time::Delta() * StampShrink));
    }
    // rotateFlag gives the direction: a frame of 0.02 seconds turns the dog by 2, or by -2 for the
    // left button.
    if (isCanRotate && petAi) petAi->GetNode().Rotate(Vec3(0, TurnSpeed * engine::Time::Delta() * rotateFlag, 0));
    StepAsideForTheBag(engine::Time::Delta());
}

void MagicalMirrorUI::StepAsideForTheBag(float dt) {
    // Once CloseUI has left the mode, the dog is no longer steered, though the window lives on
    // until the camera is back.
    if (!petAi || !held.Holds()) return;
    Node& model = petAi->GetNode();
    const Vec3 target = OnFloor(PetAt) + (BagUI::IsOpen() ? BesideTheBag : Vec3(0));
    const Vec3 at = model.LocalPosition(), way = target - at;
    const float left = glm::length(way), step = StepSpeed * dt;
    // A frame of 0.05 seconds allows a step of 8: from 20 away the dog covers 40 percent of the
    // way, and from 8 or less it lands exactly on the target. The test for zero avoids a division
    // by it.
    if (left > 0) model.SetLocalPosition(left <= step ? target : at + way * (step / left));
}

// ---- Leaving

void MagicalMirrorUI::CloseUI() {
    // Start also comes here when it found no dog, so the dog, the mirror and the camera's pose are
    // tested before they are used.
    ShowHud(true);
    BagUI::RemoveUI();
    if (const Ref<House> house = House::i())
        if (const Ref<Node> tier = house->paintTier()) tier->SetActive(true);
    // Without a pet on the stage, neither its size nor the camera's pose was kept: both stay as they are.
    if (petAi) petAi->GetNode().SetLocalScale(petScale);
    if (objMirror) objMirror->Destroy();
    held.Leave();
    // Keeps the player from pressing them during the glide back.
    ShowButtons(false);
    // The dog on the stage leaves its pose for the room's ways, and the dogs come back into the room's view, which is
    // the camera's again only once it has glided back.
    const auto dogsIntoView = [pet = petAi] {
        if (pet) pet->ResetAI();
        if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->AllPetGotoScreen(true);
    };
    const Ref<Node> camera = Camera();
    // Without a saved pose there is nothing to glide back to, so the dogs return and the window
    // goes at once.
    if (!camera || !hasCameraPose) return dogsIntoView(), RemoveUI();
    TSTweenTool::SetTweenPosition(*camera, Glide, OnFloor(LeaveFrom), cameraPos, Callback([this, dogsIntoView] {
        if (const Ref<House> house = House::i()) house->EnableCameraDrag(true);
        dogsIntoView();
        // The window is removed last, since the glide's callback uses it until then.
        RemoveUI();
    }));
    TSTweenTool::SetTweenRotation(*camera, 0, Glide, ViewTurn, cameraRot);
}

}  // namespace tamsel
