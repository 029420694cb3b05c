/*
 * Turns recognised shapes and words into training attempts or into orders for a pet. Both inputs
 * fork on IsTraining: during a lesson they are judged against trainingPracticeData, otherwise they
 * call or command one of the player's pets. OpenTrainUI sets that record and Close clears it,
 * while petData comes from the command list and is replaced by the selected pet whenever an order
 * is tried outside a lesson. A passed attempt goes to TrainMgr, whose reply is handed to
 * TrainUI::Trained.
 */
#include "pet/training/PracticeUI.h"

#include <algorithm>

#include "common/DebugTool.h"
#include "common/Value.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/Hud.h"
#include "lang/LocalLang.h"
#include "pet/care/ThinkUI.h"
#include "pet/training/GestureRecordMgr.h"
#include "pet/training/PracticeProtocol.h"
#include "pet/training/SelectUI.h"
#include "pet/training/SoundResult.h"
#include "pet/training/TrainMgr.h"
#include "pet/training/TrainUI.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/pet/PracticeData.h"
#include "world/platform/NativeConst.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float BubbleSeconds = 3;
constexpr int AttemptPoints = 2;
constexpr int CallId = 10001;  // the command by which a dog answers to its name
constexpr char FailSound[] = "Audio/Sound/train_fail", SuccSound[] = "Audio/Sound/train_succ",
               DingSound[] = "Audio/Sound/dingning";

/// The recogniser's answer: what was heard, how loud, and the stamp of the listening, once it is recognised.
SoundResult ResultOf(const JsonTable& answer) {
    using namespace NativeConst;
    SoundResult result{.recognizedStatus = answer.Text(IFLY_STATUS)};
    // Any other status travels alone. Its stamp stays empty, so OnSoundResult does not take a
    // failure for an earlier listening and can still tell the player.
    if (result.recognizedStatus != SoundResult::RECOGNIZED) return result;
    result.avgVolume = answer.Int(IFLY_ARG_VOLUME);
    result.recognizedWord = answer.Text(IFLY_TEXT);
    result.requestStamp = answer.Text("timestamp");
    return result;
}

// Null while there is no PetAICtrl.
Ref<NNPetAI> MyPet() {
    return PetAICtrl::i() ? PetAICtrl::i()->MyPetAI() : nullptr;
}

Ptr<PetData> SelectedPet() {
    return PetAICtrl::i() ? PetAICtrl::i()->GetCurrMySelPetData() : nullptr;
}

void Play(const char* sound) {
    AudioFactory::i()->PlaySound(sound);
}

void Perform(const Ptr<PracticeData>& command) {
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->StartTrainAction(command->cfgData->action);
}

/// The chance in percent that goes with how well the dog knows the command, or 100 once it is learned.
bool Chance(const Ptr<PracticeData>& data, TrainType way, std::initializer_list<std::pair<int, int>> rates) {
    // Missing data, or a way that is neither sound nor gesture, fails without a roll.
    if (!data || (way != TrainType::SOUND && way != TrainType::GESTURE)) return false;
    const int percent = data->cfgData->GetPercent(way == TrainType::SOUND ? data->soundTrain() : data->gestureTrain());
    // A fully learned command skips the roll.
    if (percent >= 100) return true;
    int rate = 0;
    // The first band whose bound lies above `percent` wins, so the bounds must rise. The last
    // bound has to be 100, or a percentage above it would keep rate 0.
    for (const auto& [below, chance] : rates)
        if (percent < below) {
            rate = chance;
            break;
        }
    return Random::Range(0, 100) <= rate;
}

}  // namespace

REGISTER_COMPONENT(PracticeUI);

void PracticeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, selectUI, trainUI, gestureTrack, gesturePanel);
}

void PracticeUI::Awake() {
    // Runs with each new panel; Load empties its table first, so the shapes are replaced and not
    // doubled.
    GestureRecordMgr::i().Init();
    selectUI->GetNode().SetActive(false);
    trainUI->GetNode().SetActive(false);
}

bool PracticeUI::IsTrainSuccess(const Ptr<PracticeData>& data, TrainType way) {
    // At 39 percent the rate is 50; at 40 the first band no longer fits and the rate is 60.
    return Chance(data, way, {{40, 50}, {80, 60}, {100, 70}});
}

bool PracticeUI::IsResponesSuccess(const Ptr<PracticeData>& data, TrainType way) {
    // Finer and lower steps than in training: at 40 percent the rate is 40 here, against 60 in
    // IsTrainSuccess.
    return Chance(data, way, {{20, 20}, {40, 30}, {60, 40}, {80, 50}, {100, 70}});
}

bool PracticeUI::MatchSoundKey(const Ptr<PracticeData>& data, std::string_view word) {
    return data && data->MatchSoundKey(word);
}

// The list and the window

void PracticeUI::OpenSelectUI(Ptr<PetData> pet) {
    petData = pet;
    // The list stands where the head-up display would cover it; closing it brings that back.
    Hud::ShowBars(false);
    Hud::ShowMenu(false);
    selectUI->Show(std::move(pet), true);
}

void PracticeUI::CloseSelectUI() {
    selectUI->Show(petData, false);
    // The training window hides the display as well, so it comes back only when that window is
    // closed too; otherwise Close restores it.
    if (trainUI->GetNode().IsActive()) return;
    Hud::ShowBars(true);
    Hud::ShowMenu(true);
}

void PracticeUI::OpenTrainUI(const Ptr<PracticeData>& practiceData) {
    if (!practiceData) return DebugTool::Log("OpenTrainUI practiceData is emptry");
    // Words heard in an earlier lesson must not count towards registering this command's word.
    recognizeWords.clear();
    // Makes TrailPoint look the camera up again for this lesson.
    uiCamera = nullptr;
    Hud::ShowBars(false);
    Hud::ShowMenu(false);
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->EnterTrainMode();
    TsPlat::CallNativeJSON(NativeConst::METHOD_CANCEL_SPEECK);
    trainingPracticeData = practiceData;
    // The list has to go: OnCustomGesture2 ignores shapes for as long as it is active.
    selectUI->Show(petData, false);
    trainUI->GetNode().SetActive(true);
    trainUI->Init(UserMgr::i().MyUserData(), practiceData, petData);
}

void PracticeUI::Close() {
    // From here on IsTraining is false, so later input is treated as an order and not as an
    // attempt. petData stays.
    trainingPracticeData = nullptr;
    selectUI->Show(petData, false);
    trainUI->GetNode().SetActive(false);
    Hud::ShowBars(true);
    Hud::ShowMenu(true);
    // Balances EnterTrainMode in OpenTrainUI.
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->ExitTrainMode();
}

bool PracticeUI::IsTraining() const {
    // Both halves matter: JudgeGesture and JudgeWord use trainingPracticeData without a null check
    // and rely on this test.
    return trainUI->IsShown() && trainingPracticeData;
}

bool PracticeUI::IsTrainGesture() const {
    return IsTraining() && trainingPracticeData->IsTrainGesture();
}

// Feedback

void PracticeUI::Fail(int thinkType, const std::string& notice) {
    Play(FailSound);
    ThinkUI::Open(static_cast<ThinkType>(thinkType), MyPet(), BubbleSeconds);
    NoticeUI::INote(notice);
}

void PracticeUI::Succeed(Ref<NNPetAI> pet, const std::string& notice) {
    Play(DingSound);
    ThinkUI::Open(ThinkType::Know, pet, BubbleSeconds);
    // Callers that show a notice of their own, or none, leave this empty and get only the sound
    // and the bubble.
    if (!notice.empty()) NoticeUI::INote(notice);
}

// Gestures

void PracticeUI::OnCustomGesture2(const std::string& name, float score) {
    DebugTool::Log("[PracticeUI.OnCustomGesture2] {} {}", name, score);
    // An empty name means that no template matched.
    if (selectUI->GetNode().IsActive() || name.empty()) return;
    IsTraining() ? JudgeGesture(name, score) : ObeyGesture(name, score);
}

// Checks run from cheap to final: the way being trained, whether it is already finished, the shape
// itself, and last the roll. A wrong shape shows a question mark, a lost roll a perplexed pet,
// both with the same notice.
void PracticeUI::JudgeGesture(const std::string& name, float score) {
    const Ptr<PracticeData>& record = trainingPracticeData;
    if (record->IsTrainSound() || trainUI->isTrain) return;
    if (TrainUI::IfFinishCurrTrain(petData, record, TrainType::GESTURE)) return;
    const std::string& wanted = record->cfgData->gesture_name;
    // The template's name only has to contain the wanted one, so "circle_2" passes for "circle".
    // An empty wanted name is refused first, because find would report it in every name.
    if (score < TRAIN_LIMIT || wanted.empty() || name.find(wanted) == std::string::npos)
        return Fail(static_cast<int>(ThinkType::QuestionMark), LocalLang::RECORD_SOUND_FAIL);
    if (!IsTrainSuccess(record, TrainType::GESTURE))
        return Fail(static_cast<int>(ThinkType::Perplex), LocalLang::RECORD_SOUND_FAIL);
    trainUI->WaitToDoAction();
    // The third argument tells the ways apart: true for a gesture, false for a word in JudgeWord.
    // Unlike there, the action is not started from this method.
    TrainMgr::i().CountAttempt(petData->m_nPetId, record->cfgData->id, true, AttemptPoints,
                               ReplyAs<PracticeDto>(trainUI->Callback(&TrainUI::Trained)));
    Play(SuccSound);
}

void PracticeUI::ObeyGesture(const std::string& name, float score) {
    // Stricter than in a lesson: a score of 0.3 passes TRAIN_LIMIT there but is dropped here. An
    // order that fails gives no feedback.
    if (score < NOT_TRAIN_LIMIT) return;
    petData = SelectedPet();
    if (!petData) return;
    const Ptr<PracticeData> command = petData->GetPracticeDataByGestureName(name);
    if (command && IsResponesSuccess(command, TrainType::GESTURE)) Perform(command);
}

// Phase 0 starts the trail and 1 moves it; any other value ends it.
void PracticeUI::OnDrag2(int phase, Vec2 finger) {
    if (!IsTrainGesture()) return;
    if (phase == 0) return GenerateGesture(finger.x, finger.y);
    if (phase == 1) return UpDateGesturePosition(finger.x, finger.y);
    DestroyGesture();
}

Vec3 PracticeUI::TrailPoint(float x, float y) {
    // Found on first use and kept until the next OpenTrainUI. Without a camera the screen point
    // itself serves as the position.
    if (!uiCamera) uiCamera = Camera::ForLayer(gesturePanel->Layer());
    return uiCamera ? uiCamera->ScreenToWorld({x, y, 1}) : Vec3{x, y, 0};
}

void PracticeUI::GenerateGesture(float x, float y) {
    gestureClone = gestureTrack->Clone(gesturePanel);
    gestureClone->SetLayer(gesturePanel->Layer());
    // The local pose is reset before the world position is set; the other way round, the trail
    // would jump back to the panel's origin.
    gestureClone->SetLocalPose({}, {}, Vec3(1));
    gestureClone->SetPosition(TrailPoint(x, y));
    // Shown last, so that it first appears under the finger.
    gestureClone->SetActive(true);
}

void PracticeUI::UpDateGesturePosition(float x, float y) {
    if (gestureClone) gestureClone->SetPosition(TrailPoint(x, y));
}

void PracticeUI::DestroyGesture() {
    // The routine gets its own reference, since a new drag may put another clone into gestureClone
    // before the half second is over.
    if (gestureClone) StartRoutine(DestroyLater(gestureClone));
}

Routine PracticeUI::DestroyLater(Ref<Node> trail) {
    co_await Seconds(0.5f);
    // Tested after the wait, as the trail may have gone in the meantime.
    if (trail) trail->Destroy();
}

// Words

void PracticeUI::Heard(const JsonTable& answer) {
    if (const Ref<PracticeUI> panel = i()) panel->OnSoundResult(ResultOf(answer));
}

void PracticeUI::OnSoundResult(const SoundResult& result) {
    const std::string& current = TsPlat::curFlyRequestStamp;
    // Drops the answer to an earlier listening: with "12" current, "11" is ignored. If either
    // stamp is empty there is nothing to compare, and the answer is taken.
    if (!current.empty() && !result.requestStamp.empty() && current != result.requestStamp)
        return DebugTool::Log("[PracticeUI.OnSoundResult] an earlier listening: {} {}", result.requestStamp, current);
    DebugTool::Log("[PracticeUI.OnSoundResult] {}", result.ToString());
    if (result.recognizedStatus == SoundResult::RECOGNIZED) {
        DebugTool::Log("[PracticeUI.OnSoundResult] heard {}", result.recognizedWord);
        return IsTraining() ? JudgeWord(result.recognizedWord) : CallPetOrObey(result.recognizedWord);
    }
    // Outside a lesson a failed recognition passes in silence.
    if (result.recognizedStatus == SoundResult::FAILED && IsTraining())
        Fail(static_cast<int>(ThinkType::QuestionMark), LocalLang::RECORD_FAIL);
}

// Tries the word as a pet's name first and as a command second. The first pet that is called and
// wins its roll comes over and becomes the current one, and the word is then used up.
void PracticeUI::CallPetOrObey(const std::string& word) {
    for (const Ptr<PetData>& pet : UserMgr::i().MyUserData()->GetAllMyPetVisibleDatas(false)) {
        const Ptr<PracticeData> call = pet->GetHuHuanPracticeData(std::to_string(CallId));
        // The roll stands last, so it is made only for a pet whose name matched. A lost roll moves
        // on to the next pet, and in the end to the commands.
        if (!call || !call->HasTrainSound() || !MatchSoundKey(call, word) || !IsResponesSuccess(call, TrainType::SOUND))
            continue;
        const Ref<NNPetAI> model = PetAICtrl::i() ? PetAICtrl::i()->GetBind(pet->PetKey()) : nullptr;
        // A pet that answers but has no model ends the search; the word is not tried as a command.
        if (!model) return;
        Succeed(model);
        PetAICtrl::i()->SetCurrPetAI(model);
        PetAICtrl::i()->GoToScreenSome(model, true);
        return;
    }
    petData = SelectedPet();
    if (!petData) return;
    // Orders match loosely, by the fuzzy key of the selected pet's commands.
    const Ptr<PracticeData> command = petData->GetPracticeDataByFuzzySoundKey(word);
    if (!command || !command->HasTrainSound() || !IsResponesSuccess(command, TrainType::SOUND)) return;
    Succeed(MyPet());
    Perform(command);
}

void PracticeUI::JudgeWord(const std::string& word) {
    const Ptr<PracticeData>& record = trainingPracticeData;
    if (!record->IsTrainSound()) return;
    // Without a registered word there is nothing to compare with, so what was heard becomes a
    // candidate for it.
    if (!record->HasTrainSound()) return RegisterWord(word);
    if (!MatchSoundKey(record, word))
        return Fail(static_cast<int>(ThinkType::QuestionMark), LocalLang::SOUND_TRAIN_FAIL);
    // A way learned to 100 percent always passes this and is stopped by the next check.
    if (!IsTrainSuccess(record, record->curTrainType))
        return Fail(static_cast<int>(ThinkType::Perplex), LocalLang::RECORD_SOUND_FAIL);
    if (TrainUI::IfFinishCurrTrain(petData, record, TrainType::SOUND)) return;
    Succeed(MyPet(), LocalLang::RECORD_SOUND_SUCC);
    Perform(record);
    TrainMgr::i().CountAttempt(petData->m_nPetId, record->cfgData->id, false, AttemptPoints,
                               ReplyAs<PracticeDto>(trainUI->Callback(&TrainUI::Trained)));
}

/// A word is registered once it has been heard twice in a row.
void PracticeUI::RegisterWord(const std::string& word) {
    // One word cannot stand for two commands of the same pet; the notice names the command that
    // has it.
    if (const Ptr<PracticeData> other = petData->GetPracticeDataByRealSoundKey(word))
        return NoticeUI::INote(LocalLang::SAME_SOUND_KEY(other->cfgData->name));
    recognizeWords.push_back(word);
    const auto heard = std::ranges::count(recognizeWords, word);
    Succeed(MyPet());
    const size_t count = recognizeWords.size();
    // Both the total and the neighbour count: after "sit", "sat", "sit" the word was heard twice
    // but not in a row, so the first notice comes again. One more "sit" registers it.
    if (heard < MAX_RECORD_NUM || count < 2 || recognizeWords[count - 2] != word)
        return NoticeUI::INote(LocalLang::FIRST_RECORD_SOUND);
    NoticeUI::INote(LocalLang::FINISH_SOUND_RECORD);
    Perform(trainingPracticeData);
    TrainMgr::i().RecordWord(petData->m_nPetId, trainingPracticeData->cfgData->id, word,
                             ReplyAs<PracticeDto>(trainUI->Callback(&TrainUI::Trained)));
}

}  // namespace tamsel
