/*
 * Turns taps into energy and jumps, and shows what the attempt reports back. Alternating taps
 * raise the manager's energy, the jump button calls the scene, and the signals joined in Awake
 * drive the bar, the flag, the live length and the result. Init puts the panel back for each
 * attempt. From the press of the jump button until that button is shown again, isJump keeps the
 * bar frozen.
 */
#include "minigames/ui/BroadJumpUI.h"

#include <cmath>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/StateManager.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/scene/BroadJumpScene.h"
#include "minigames/ui/BroadJumpEntryUI.h"
#include "minigames/ui/MiniGameKit.h"
#include "street/Street.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace LocalLang::BroadJump;

constexpr float GuideStep = 0.5f;

MiniGameMgr& Mgr() {
    return MiniGameMgr::i();
}

void SetSprite(const Ref<Sprite>& sprite, const char* name) {
    sprite->SetSprite(MiniGameKit::Sprite(name));
    sprite->SizeToPicture();
}

}  // namespace

REGISTER_COMPONENT(BroadJumpUI);

void BroadJumpUI::OpenUI() {
    AddUI();
    MiniGameKit::HideWholeHud();
}

// Undoes OpenUI, including the hidden HUD. The scene calls the pair from its Start and OnDestroy,
// so the HUD returns however the scene ends.
void BroadJumpUI::CloseUI() {
    RemoveUI();
    MiniGameKit::RevealWholeHud();
}

void BroadJumpUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnLeft, btnRight, btnJump, spEnergy, sprGuideLeft, sprGuideRight, lblEnergy, lblRuntime,
                lblResult, textTopic, lblRecord, lblRecordResult, flag, panelGuide, panelRuntime, tipsPanel, bestFlag);
    BIND_HANDLERS(bind, OnClickLeft, OnClickRight, OnPressLeft, OnPressRight, OnPressJump, OnClickQuit, OnClickAgain,
                  OnClickRank);
}

void BroadJumpUI::Awake() {
    BroadJumpModel& jump = Mgr().jump;
    // The panel has no Update of its own, so energy that changes between taps reaches the bar
    // through this signal.
    jump.SecondPassed.Add(this, [this] { ShowEnergy(); });
    jump.SecondJumpOpen.Add(this, [this](bool open) { ShowFlag(open); });
    jump.LengthChanged.Add(this, [this](float metres) { UpdateRuntime(metres); });
    jump.JumpButtonShown.Add(this, [this](bool shown) { SetUIJumpBtn(shown); });
    jump.JumpEnded.Add(this, [this](float length, float delay) { DoJumpEnd(length, delay); });
    Mgr().JumpRecordRaised.Add(this, [this] { ShowNewRecord(); });
}

void BroadJumpUI::Start() {
    IsStarted = true;
    Init();
    DoGuide();
    SendJumpRecordMsg();
}

// Runs at the start and again for each further attempt. The guide is not part of it, so that plays
// only once per window.
void BroadJumpUI::Init() {
    nextBtn = nullptr;
    isJump = false;
    // Stands for nothing drawn yet. ShowEnergy skips a value it has already drawn and does nothing
    // during a jump, so both this and isJump must be reset before the call.
    currentEnergy = -1;
    ShowEnergy();
    for (const Ref<Node>& part : {tipsPanel, flag, bestFlag, panelGuide, panelRuntime}) SetActive(part, false);
    SetJumpRecord();
    btnLeft->SetSprite(MiniGameKit::Sprite("btn_left"));
    btnRight->SetSprite(MiniGameKit::Sprite("btn_right"));
    btnJump->SetSprite(MiniGameKit::Sprite("btn_jump"));
    isStart = false;
    AudioFactory::i()->PlayMusic("Audio/Sound/race_choose");
}

void BroadJumpUI::DoJumpAgain() {
    Init();
}

// Energy 0 gives the least width, 14, and 100 the full 470. Energy 10 gives 456 * 10 / 100 = 45.6,
// rounded to 46, so a width of 60.
float BroadJumpUI::EnergyWidth(int energy) {
    // Halves go to the even neighbour, as the default rounding does.
    return minEnergyLength + std::nearbyint((maxEnergyLength - minEnergyLength) * energy / 100);
}

void BroadJumpUI::ShowEnergy() {
    const int energy = Mgr().currentEnergy;
    // An unchanged value is not drawn again, and during a jump the bar keeps the energy of the
    // take-off.
    if (energy == currentEnergy || isJump) return;
    spEnergy->SetSize(Vec2(EnergyWidth(energy), EnergyHeight));
    lblEnergy->SetText(fmt::format("{}/{}", energy, Mgr().maxEnergy));
    currentEnergy = energy;
}

// Showing the button also ends the jump state, so that presses count and the bar moves again.
// Hiding it leaves that state alone.
void BroadJumpUI::SetUIJumpBtn(bool isActive) {
    btnJump->SetTouchable(isActive);
    if (!isActive) return;
    isJump = false;
    btnJump->SetSprite(MiniGameKit::Sprite("btn_jump"));
}

void BroadJumpUI::ShowFlag(bool shown) {
    SetActive(flag, shown);
}

void BroadJumpUI::SetJumpRecord() {
    lblRecord->SetText(MiniGameMgr::LengthText(Mgr().jumpRecord));
}

// Init has already shown the record known so far; the reply only brings it up to date.
void BroadJumpUI::SendJumpRecordMsg() {
    Mgr().SendJumpRecordMsg(Callback(&BroadJumpUI::BroadJumpCallBack));
}

void BroadJumpUI::BroadJumpCallBack(BaseDto& dto) {
    if (dto.cmd == MiniGameConst::CMD_GET_JUMP_RECORD) SetJumpRecord();
}

void BroadJumpUI::DoGuide() {
    StartRoutine(Guide());
}

// Lights left on steps 0, 2 and 4 and right on 1, 3 and 5, half a second apart. With the last wait
// the guide lasts 3.5 seconds. A tap may hide the panel sooner; the routine then runs on unseen
// and hides it once more at its end.
Routine BroadJumpUI::Guide() {
    SetActive(panelGuide, true);
    SetSprite(sprGuideLeft, "tips_left");
    SetSprite(sprGuideRight, "tips_right");
    for (int step = 0; step < 6; ++step) {
        co_await Seconds(GuideStep);
        const bool left = step % 2 == 0;
        SetSprite(sprGuideLeft, left ? "tips_left_on" : "tips_left");
        SetSprite(sprGuideRight, left ? "tips_right" : "tips_right_on");
    }
    co_await Seconds(GuideStep);
    SetSprite(sprGuideLeft, "tips_left_on");
    SetActive(panelGuide, false);
}

/// Only taps that alternate between the two buttons add energy.
void BroadJumpUI::OnEnergyTap(const Ref<Button>& button) {
    AudioFactory::i()->PlaySound("Audio/Sound/broadjump_btn");
    // The first tap of an attempt changes to the running music; the flag keeps later taps from
    // starting it over.
    if (!isStart) {
        isStart = true;
        AudioFactory::i()->PlayMusic("Audio/Sound/race_run");
    }
    if (panelGuide->IsActive()) SetActive(panelGuide, false);
    // With nextBtn empty, either button may begin. Left, left, right therefore adds energy twice:
    // the second left is dropped, though its sound has played.
    if (nextBtn && nextBtn != button) return;
    Mgr().AddEnergy();
    ShowEnergy();
    nextBtn = button == btnLeft ? btnRight : btnLeft;
}

void BroadJumpUI::OnPressLeft(bool down) {
    btnLeft->SetSprite(MiniGameKit::Sprite(down ? "btn_left_on" : "btn_left"));
}

void BroadJumpUI::OnPressRight(bool down) {
    btnRight->SetSprite(MiniGameKit::Sprite(down ? "btn_right_on" : "btn_right"));
}

/// The jump goes off as the button goes down, and the button goes deaf until the landing, so that the release
/// brings no second jump.
void BroadJumpUI::OnPressJump(bool down) {
    btnJump->SetSprite(MiniGameKit::Sprite(down ? "btn_jump_on" : "btn_jump"));
    if (!down || isJump) return;
    AudioFactory::i()->PlaySound("Audio/Sound/broadjump_jump_start");
    // Set before the scene jumps, so that any signal raised during the call already finds the bar
    // frozen.
    isJump = true;
    btnJump->SetTouchable(false);
    if (const Ref<BroadJumpScene> scene = BroadJumpScene::i()) scene->Jump();
}

void BroadJumpUI::OnClickQuit() {
    AudioFactory::i()->PlayBtnClickOk();
    // Destroying the scene also closes this panel, through the scene's OnDestroy.
    BroadJumpScene::CloseUI();
    StreetMgr::i().StartAtOwnHouse();
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Street);
}

void BroadJumpUI::OnClickAgain() {
    AudioFactory::i()->PlayBtnClickOk();
    // The manager comes first, because the scene's placing and this panel's Init both read their
    // values from it.
    Mgr().InitBroadJump();
    if (const Ref<BroadJumpScene> scene = BroadJumpScene::i()) scene->DoJumpAgain();
    DoJumpAgain();
}

void BroadJumpUI::OnClickRank() {
    AudioFactory::i()->PlayBtnClickOk();
    BroadJumpEntryUI::OpenUI();
}

/// The result compares with the record from before this jump, which its report raises only afterwards; a new record
/// then shows on the panel as it rises.
void BroadJumpUI::DoJumpEnd(float length, float delay) {
    // A length of zero or less was not measured: the result reads "0", with the line's text in
    // place of the usual one.
    const bool measured = length > 0;
    lblResult->SetText(measured ? MiniGameMgr::LengthText(length) : "0");
    textTopic->SetText(measured ? NOW_POINT : STAMP_LINE);
    lblRecordResult->SetText(lblRecord->Text());
    // Only a longer jump earns the mark; one that equals the record does not.
    SetActive(bestFlag, length > Mgr().jumpRecord);
    StartRoutine(ShowTipsLater(delay));
}

/// A jump beyond the record is the best now, on the game screen and on the result panel beside its mark.
void BroadJumpUI::ShowNewRecord() {
    SetJumpRecord();
    lblRecordResult->SetText(lblRecord->Text());
}

// The delay comes from the model with the end of the jump, while the texts and the mark are
// already set on the hidden panel.
Routine BroadJumpUI::ShowTipsLater(float delay) {
    co_await Seconds(delay);
    SetActive(tipsPanel, true);
}

void BroadJumpUI::UpdateRuntime(float length) {
    // Init hides this panel, so the first length reported in an attempt brings it back.
    SetActive(panelRuntime, true);
    lblRuntime->SetText(MiniGameMgr::LengthText(length));
}

}  // namespace tamsel
