/*
 * Runs the lesson view for the user, command and pet that Init hands over, which must come before
 * the calls that read them. Pressing the speak button starts listening and releasing it ends that,
 * while a gesture is first demonstrated as a moving stroke. Server replies arrive in Trained,
 * which redraws progress and decides whether a cookie flies, the drawer opens or the way is
 * finished. A thrown cookie is one scene object shared by its flight and the eating routine, and
 * whichever ends first removes it.
 */
#include "pet/training/TrainUI.h"

#include <filesystem>

#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/core/Screen.h"
#include "engine/device/Files.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "game/Modes.h"
#include "game/Root.h"
#include "pet/care/ThinkUI.h"
#include "pet/training/GestureRecordMgr.h"
#include "pet/training/PracticeProtocol.h"
#include "pet/training/PracticeUI.h"
#include "pet/training/SelectUI.h"
#include "pet/training/SoundSpeakUI.h"
#include "pet/training/TrainMgr.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "ui/NoticeUI.h"
#include "ui/Refusals.h"
#include "ui/TsButtons.h"
#include "ui/WindowKit.h"
#include "world/items/BagItem.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"
#include "world/pet/PetData.h"
#include "world/pet/PracticeData.h"
#include "world/platform/NativeDto.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float CountedSeconds = 4;
constexpr int NormalPoints = 1, SpecialPoints = 3;
// The cookie's flight: from this far in front of the dog's mouth to its take point, raised with the dog's size.
constexpr float CookyThrowDistance = 200, CookyFlight = 1.2f, CookyRise = 25, SmallestScale = 0.6f;
// Where the drawer rests when it is in, in its parent's coordinates.
const Vec3 CookyHome{60, 0, 0};

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string Local(const std::string& relative) {
    return TsPlat::rwPath + relative;
}

Ref<NNPetAI> CurrentPet() {
    return PetAICtrl::i() ? PetAICtrl::i()->CurrPetAI() : nullptr;
}

/// Where the current pet's head is on the screen, as the room's camera sees it.
Vec2 HeadOnScreen() {
    const Ref<NNPetAI> pet = CurrentPet();
    const Ref<Node> head = pet && pet->petModeCtrl ? pet->petModeCtrl->mTfHead : nullptr;
    const Ref<Node> eye = TrainUI::RoomCamera();
    const Ref<Camera> camera = eye ? eye->GetComponentInChildren<Camera>() : nullptr;
    // Without a pet, its head or a camera the gesture is still placed, around the middle of the
    // screen: 960, 540 on one of 1920 by 1080.
    if (!head || !camera) return Screen::Size() / 2.f;
    return Vec2(camera->WorldToScreen(head->Position()));
}

void SetClickable(const Ref<Button>& button, bool on) {
    // A button without the TsDisabledButton component is left as it is.
    if (const auto disabled = button.As<TsDisabledButton>()) on ? disabled->Actived() : disabled->OnNoClickable();
}

/// The hint on how to teach belongs to the training view: it leaves with it rather than over the next window.
void DropTeachingHint() {
    NoticeUI::Withdraw(LocalLang::HINT_RECORD());
    NoticeUI::Withdraw(LocalLang::HINT_GESTURE());
}

}  // namespace

REGISTER_COMPONENT(TrainUI);

void TrainUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnBack, soundOpen, btnRecord, btnCookyNormal, btnCookySpecial, soundRecord, goBoxCollider,
                tpCooky, sprArr);
    BIND_FIELDS(bind, sprGesture, sprIcon, lbName, lbFinish, labEnergy, sliderProgress);
    BIND_FIELDS(bind, labCookyNormal, labCookyNormalDesc, labCookySpecial, labCookySpecialDesc);
    BIND_HANDLERS(bind, OnClickBack, OnPressSpeak, OnClickSwitch, OnClickRecord, OnClickCookyNormal,
                  OnClickCookySpecial, CallFinishTpCooky, OnClickArrow);
}

void TrainUI::Awake() {
    instance = this;
}

void TrainUI::Start() {
    FreshLanguage();
}

void TrainUI::FreshLanguage() {
    labCookyNormalDesc->SetText(LocalLang::COOKY_NORMAL());
    labCookySpecialDesc->SetText(LocalLang::COOKY_SPECIAL());
    lbFinish->SetText(LocalLang::COMPLETED());
}

bool TrainUI::IsShown() const {
    return GetNode().IsActive();
}

// The fields are set first because the helpers below read them. The record and its command are
// dereferenced at once, so neither may be null.
void TrainUI::Init(Ptr<UserData> user, Ptr<PracticeData> record, Ptr<PetData> pet) {
    userData = std::move(user);
    practiceData = std::move(record);
    petData = std::move(pet);
    const PracticeCfgData& command = *practiceData->cfgData;
    sprIcon->SetSprite("practice_" + command.id);
    lbName->SetText(command.name);
    ShutCooky();
    goBoxCollider->SetActive(false);
    UpdateWhenChange();
    const bool gesture = practiceData->IsTrainGesture();
    sprGesture->GetNode().SetActive(gesture);
    if (gesture) sprGesture->SetSprite("gesture_" + command.gesture_name);
    soundRecord->SetActive(!gesture);
    if (!gesture) {
        // The registered word is known but its recording is not on this device, so it is fetched
        // for playback. The web player skips this.
        if (!TsPlat::IsWebPlayer() && practiceData->HasTrainSound() && !Exists(Local(practiceData->FilePath())))
            PracticeData::DownLoadRecord(practiceData);
        if (!practiceData->HasTrainSound()) NoticeUI::INote(LocalLang::HINT_RECORD);
    } else if (!practiceData->IsFinishGesture()) {
        NoticeUI::INote(LocalLang::HINT_GESTURE);
    }
    ShowGesture();
    // A lesson opens with the cookies disabled; they become clickable once Trained reports a
    // counted attempt and calls ShowCooky.
    DisableCooky();
}

void TrainUI::UpdateWhenChange() {
    const int points = practiceData->IsTrainGesture() ? practiceData->gestureTrain() : practiceData->soundTrain();
    UpdateProgress(points, practiceData->cfgData->trainMaxInt);
    labEnergy->SetText(fmt::format("{}/{}", userData->Power(), userData->MaxPower()));
    // There is something to play back once a word has been registered from a recording.
    btnRecord->GetNode().SetActive(practiceData->HasTrainSound() && Exists(Local(practiceData->FilePath())));
}

void TrainUI::UpdateProgress(int cur, int max) {
    // Going past the maximum counts as done too: 3 of 4 gives 0.75, while 5 of 4 gives a full bar.
    // With both at 0 the way is done, so the division by zero is not reached.
    const bool done = cur >= max;
    sliderProgress->SetValue(done ? 1 : static_cast<float>(cur) / static_cast<float>(max));
    sliderProgress->SetBarColor(done ? Color::Hex(0x7cc47f) : Color::Hex(0xeb9a4a));
    lbFinish->GetNode().SetActive(done);
}

// A true result means the player has already been told, so the caller just stops. A missing pet or
// record gives false and no notice.
bool TrainUI::IfFinishCurrTrain(const Ptr<PetData>& pet, const Ptr<PracticeData>& record, TrainType way) {
    if (!pet || !record) return false;
    const bool gesture = way == TrainType::GESTURE;
    if (gesture ? !record->IsFinishGesture() : !record->IsFinishSound()) return false;
    NoticeUI::INote(LocalLang::FINISHED_TRAIN(pet->m_NickName, record->cfgData->name,
                                              gesture ? LocalLang::GESTURE() : LocalLang::SOUND()));
    return true;
}

// The counterpart for just after a counted attempt: the way comes from the record itself, and the
// notice speaks of finishing now rather than of having finished before.
bool TrainUI::IfFinishCurrTrainWhenTrain(const Ptr<PetData>& pet, const Ptr<PracticeData>& record) {
    if (!pet || !record) return false;
    const bool gesture = record->IsTrainGesture();
    if (gesture ? !record->IsFinishGesture() : !record->IsFinishSound()) return false;
    NoticeUI::INote(LocalLang::FINISHING_TRAIN(pet->m_NickName, record->cfgData->name,
                                               gesture ? LocalLang::GESTURE() : LocalLang::SOUND()));
    return true;
}

void TrainUI::WaitToDoAction() {
    StartRoutine(WaitingToDoAction());
}

Routine TrainUI::WaitingToDoAction() {
    isTrain = true;
    co_await Seconds(CountedSeconds);
    isTrain = false;
}

// Buttons

void TrainUI::OnClickBack() {
    DropTeachingHint();
    if (const Ref<PracticeUI> panel = PracticeUI::i()) panel->Close();
}

void TrainUI::OnClickSwitch() {
    DropTeachingHint();
    if (const Ref<PracticeUI> panel = PracticeUI::i()) panel->OpenSelectUI(petData);
}

// The release is handled even when the press was refused, so closing has to cope with a panel that
// was not opened.
void TrainUI::OnPressSpeak(bool down) {
    down ? OnClickSpeak() : OnReleaseSoundOpen();
}

// Lack of energy or an already learned word returns before the dog is disturbed. After that the
// dog is stopped, its bubble and the current notice are cleared away, and listening starts last.
void TrainUI::OnClickSpeak() {
    if (userData->Power() < 1) return NoticeUI::INote(LocalLang::ENERGY_SHORTAGE);
    if (IfFinishCurrTrain(petData, practiceData, TrainType::SOUND)) return;
    if (PetAICtrl::i())
        if (const Ref<NNPetAI> pet = PetAICtrl::i()->MyPetAI()) {
            pet->ForceStop("stand");
            pet->SetAI("training", true);
            if (const Ref<ThinkUI> bubble = ThinkUI::Of(*pet)) bubble->OnClose();
        }
    if (NoticeUI::i()) NoticeUI::i()->FinishCur();
    // Listening gets the temporary path, so the command's registered recording stays untouched
    // until the server accepts the new word and TrainMgr::KeepRecording copies it over.
    Root::ListenForSpeech(Local(practiceData->TempFilePath()));
}

void TrainUI::OnReleaseSoundOpen() {
    FinishSoundRegonize();
    TsPlat::CallNativeJSON(NativeConst::METHOD_CLOSE_SPEECK);
    Root::RecoverMusic();
}

void TrainUI::FinishSoundRegonize() {
    if (const Ref<SoundSpeakUI> panel = SoundSpeakUI::i()) panel->OnClose();
}

void TrainUI::OnClickRecord() {
    const std::string path = Local(practiceData->FilePath());
    if (!Exists(path)) return DebugTool::Log("[TrainUI.OnClickRecord] missing {}", path);
    const auto dto = New<NativeDto>();
    dto->filePath = path;
    TsPlat::CallNativeJSON(NativeConst::METHOD_READ_RECORD, dto);
}

void TrainUI::DownLoadRecord() {
    PracticeData::DownLoadRecord(practiceData);
}

// Cookies

void TrainUI::ShowBuyCookyHint(const std::string& itemId) {
    const Ptr<ShopItem> row = ShopMgr::i().GetData(itemId);
    if (!row) return;
    // Money is checked before the player is asked to confirm. FeedCookie checks it again together
    // with energy, since either may have changed while the question was open.
    if (const GameTool::Refusal why = TrainMgr::CanBuyCookie(*row)) return TipMgr::i().Alert(*why);
    TipMgr::i().Confirm(GameTool::GetBuySomeMoneyHint(itemId), Callback([this, row] { CallBackBuyCooky(row); }));
}

/// Disabled before the request leaves, since without a network its reply comes at once.
void TrainUI::CallBackBuyCooky(const Ptr<ShopItem>& row) {
    DisableCooky();
    const GameTool::Refusal why = TrainMgr::i().FeedCookie(
        petData->m_nPetId, practiceData->cfgData->id, practiceData->IsTrainGesture(), *row,
        row->sId == COOKY_SPECIAL ? SpecialPoints : NormalPoints, ReplyAs<PracticeDto>(Callback(&TrainUI::Trained)));
    // A refusal sent nothing, so no reply will follow and the buttons are restored here. After an
    // accepted purchase they stay disabled; the reply to a later lesson without a cookie enables
    // them through ShowCooky.
    if (!why) return;
    ActiveCooky();
    TipMgr::i().Alert(*why);
}

// The squared distance to the tween's end must be below 1e-10, which is within 0.00001 units. A
// drawer still sliding therefore counts as not out, and so does one without a tween.
bool TrainUI::IsForward() const {
    const auto tween = tpCooky->GetComponent<TweenPosition>();
    return tween && glm::dot(tpCooky->LocalPosition() - tween->to, tpCooky->LocalPosition() - tween->to) < 1e-10f;
}

void TrainUI::OnclickCover() {
    if (const auto tween = tpCooky->GetComponent<TweenPosition>()) tween->PlayReverse();
}

void TrainUI::CloseOnTap() {
    if (const Ref<TrainUI> train = i(); Modes::In(Mode::Training) && train && train->IsShown())
        if (train->IsForward()) train->OnclickCover();
}

// While the drawer is still moving it does not count as out, so a tap then sends it outwards.
void TrainUI::OnClickArrow() {
    if (IsForward()) return OnclickCover();
    if (const auto tween = tpCooky->GetComponent<TweenPosition>()) tween->PlayForward();
}

void TrainUI::ShowCooky() {
    // Enabled before the early return, so that a drawer already standing out gets its buttons back
    // as well.
    ActiveCooky();
    if (IsForward()) return;
    if (const auto tween = tpCooky->GetComponent<TweenPosition>()) tween->PlayForward();
}

void TrainUI::ActiveCooky() {
    SetClickable(btnCookyNormal, true);
    SetClickable(btnCookySpecial, true);
}

void TrainUI::DisableCooky() {
    SetClickable(btnCookyNormal, false);
    SetClickable(btnCookySpecial, false);
}

void TrainUI::ShutCooky() {
    // Left while it was out or on its way, the drawer starts in again, and its arrow points the way it will slide.
    if (const auto tween = tpCooky->GetComponent<TweenPosition>()) tween->Stop();
    // The tween is stopped before this, since a running slide would move the drawer away from its
    // resting place again.
    tpCooky->SetLocalPosition(CookyHome);
    sprArr->SetLocalEuler({0, 0, 0});
}

void TrainUI::CallFinishTpCooky() {
    // The angle follows from where the drawer stands now, so it is right only once the slide has
    // ended: half a turn when out, none when in.
    sprArr->SetLocalEuler({0, 0, IsForward() ? -180.f : 0.f});
}

// Replies

void TrainUI::Trained(PracticeDto& reply) {
    // A word or a lesson that the server did not keep has not been learned, whatever the dog showed.
    if (!reply.IsSuccess()) return Refusals::TellUnless(reply, {PracticeAction::NotEnoughEnergy});
    DebugTool::Log("[TrainUI.Trained] {}", reply.resposeJSON->ToString());
    // Registering a word is not a lesson: the view is refreshed, and neither a finish notice nor
    // the cookie drawer follows.
    if (reply.cmd == PetConst::CMD_PRACTICE_RECODE_SOUND_KEY) return UpdateWhenChange();
    if (reply.cmd != PetConst::CMD_PRACTICE_SOUND && reply.cmd != PetConst::CMD_PRACTICE_GESTURE) return;
    if (reply.useCooky) {
        FlyCooky(reply.itemId);
    } else {
        const Ref<PetAICtrl> pets = PetAICtrl::i();
        // Only a gesture lesson starts the dog's action from here; a voice lesson goes straight on
        // to the progress.
        if (reply.cmd == PetConst::CMD_PRACTICE_GESTURE && pets) pets->StartTrainAction(practiceData->cfgData->action);
    }
    UpdateWhenChange();
    if (IfFinishCurrTrainWhenTrain(petData, practiceData)) {
        // A learned way needs no more treats.
        DisableCooky();
        if (IsForward()) OnclickCover();
    } else if (!reply.useCooky) {
        // Only a lesson without a cookie offers the drawer. After a cookie it stays where it is,
        // with its buttons disabled.
        ShowCooky();
    }
}

/// The cookie comes from the player's side, low and in front of the dog, and flies up into its mouth.
void TrainUI::FlyCooky(const std::string& itemId) {
    const Ref<NNPetAI> pet = CurrentPet();
    if (const Ref<ThinkUI> bubble = pet ? ThinkUI::Of(*pet) : nullptr) bubble->OnClose();
    const Ref<Node> mouth = pet && pet->petModeCtrl ? pet->petModeCtrl->mTfMouth : nullptr;
    const Ptr<StdItem> cookie = ItemMgr::i().GetStdItem(itemId);
    if (!mouth || !cookie) return DebugTool::LogError("[TrainUI.FlyCooky] no cookie {} or no mouth for it", itemId);
    const auto item = New<BagItem>(cookie->sId);
    item->idx = static_cast<std::uint64_t>(UserMgr::i().MyUserId());
    // Sideways in line with the mouth, at the height of the dog's own node, and 200 further along
    // z. A mouth at 10, 80, 30 on a dog at height 0 gives 10, 0, 230.
    const Vec3 from{mouth->Position().x, pet->GetNode().Position().y, mouth->Position().z + CookyThrowDistance};
    MakeCookie(item, from, Callback(&TrainUI::CreateItemCallback));
}

// Runs once the object is built, which may have failed, hence the null test. From here tfCooky is
// the handle by which the cookie is removed.
void TrainUI::CreateItemCallback(Ref<Node> cookie, const std::any&) {
    if (!cookie) return;
    tfCooky = cookie;
    // The flight is the tween's; physics would only drop it.
    if (const Ref<Rigidbody> body = cookie->GetComponent<Rigidbody>()) {
        body->SetVelocity(Vec3(0));
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    const Ref<NNPetAI> pet = CurrentPet();
    if (const Ref<Node> take = pet && pet->petModeCtrl ? pet->petModeCtrl->mTfTake : nullptr) {
        // The rise grows with the dog: a scale of 0.6 lifts the target by 25, and a scale of 1.2
        // by 50.
        const float rise = pet->GetNode().LocalScale().x * CookyRise / SmallestScale;
        const auto flight = TweenPosition::Begin(*cookie, CookyFlight, cookie->Position(),
                                                 take->Position() + Vec3(0, rise, 0), Ease::Out);
        // Both ends of the flight are world positions, so the tween must not read them as local
        // ones.
        flight->space = TweenPosition::Space::World;
        flight->onFinished.Add(this, &TrainUI::OnCookyCaught);
    }
    // Eating starts alongside the flight, not after it: the catch begins after about 0.5 seconds
    // and the flight takes 1.2. It also clears the cookie away when there is no take point and so
    // no flight.
    StartRoutine(ToEat());
}

void TrainUI::OnCookyCaught() {
    // If the eating routine has already removed the cookie, there is no bite to hear.
    if (tfCooky)
        if (const Ref<AudioFactory> audio = AudioFactory::i()) audio->PlaySound(AudioConst::BITE);
    ToDestoryCooky();
}

void TrainUI::ShowGesture() {
    goBoxCollider->SetActive(false);
    if (!practiceData || practiceData->IsTrainSound() || !practiceData->cfgData->HasGesture()) return;
    // Exactly 50 percent still gets the demonstration; anything above it does not.
    if (practiceData->cfgData->GetPercent(practiceData->gestureTrain()) > 50) return;
    cur = 0;
    // A first reading, which decides whether goBoxCollider is active during the opening wait.
    // Demonstrate takes the points again before drawing.
    points = GestureRecordMgr::i().GetGesturePosition(practiceData, HeadOnScreen());
    goBoxCollider->SetActive(!points.empty());
    StartRoutine(Demonstrate(0));
}

// Each run handles one step and starts the next, passing the advanced index so that only the first
// waits a second and the others a frame. With three points the stroke appears at the first, moves
// to the second and third on later frames, and is removed on the one after.
Routine TrainUI::Demonstrate(int steps) {
    if (steps == 0) {
        co_await Seconds(1);
        // The view has settled on the dog by now: the stroke starts from where its head has come to stand.
        points = GestureRecordMgr::i().GetGesturePosition(practiceData, HeadOnScreen());
    } else {
        co_await EndOfFrame();
    }
    const Ref<PracticeUI> panel = PracticeUI::i();
    // With the panel gone there is nothing to draw on, and the chain ends because no further step
    // is started.
    if (!panel) co_return;
    if (cur < points.size()) {
        goBoxCollider->SetActive(true);
        cur == 0 ? panel->GenerateGesture(points[0].x, points[0].y)
                 : panel->UpDateGesturePosition(points[cur].x, points[cur].y);
        ++cur;
        StartRoutine(Demonstrate(static_cast<int>(cur)));
    } else if (!points.empty()) {
        panel->DestroyGesture();
        goBoxCollider->SetActive(false);
    }
}

Routine TrainUI::ToEat() {
    co_await Seconds(0.5f);
    const Ref<NNPetAI> pet = CurrentPet();
    // With no dog to play the catch its callback would not come, so the cookie is removed
    // directly.
    if (!pet) co_return ToDestoryCooky();
    NAIUtils::PlayAction(pet, NAIActionConst::ACTION_ZL_CATCH, Callback([this, pet](NAICallbackDelegateParam&) {
                             if (pet) NAIUtils::PlayAction(pet, NAIActionConst::ACTION_ZL_IDLE);
                             ToDestoryCooky();
                         }));
}

// Reached from the flight's end and from the eating routine. Clearing the reference makes the
// second call do nothing.
void TrainUI::ToDestoryCooky() {
    if (tfCooky) tfCooky->Destroy();
    tfCooky = nullptr;
}

}  // namespace tamsel
