/*
 * Fills the command list with one row for each record of the chosen tab and handles the buttons of
 * a row. SelectUI::Fill creates the rows and hands each its record and pet through InitData, which
 * must come before any click. Training is passed on to PracticeUI and erasing to TrainMgr, whose
 * reply returns to the row's FreshUI. Recordings are files under TsPlat::rwPath, which the web
 * player does without.
 */
#include "pet/training/SelectUI.h"

#include <filesystem>

#include "common/DebugTool.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "game/Root.h"
#include "pet/training/PracticeProtocol.h"
#include "pet/training/PracticeUI.h"
#include "pet/training/TrainMgr.h"
#include "pet/training/TrainUI.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/pet/PracticeData.h"
#include "world/platform/NativeDto.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

bool RecordExists(const PracticeData& record) {
    // With an error code the call does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    return std::filesystem::exists(TsPlat::rwPath + record.FilePath(), error);
}

}  // namespace

REGISTER_COMPONENT(PracticeItem);
REGISTER_COMPONENT(SelectUI);

void PracticeItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprIcon, bg2, labName, soundPercent, gesturePercent, btnSound, btnGesture, btnEraser, btnRecord,
                objLock);
    BIND_HANDLERS(bind, OnClickSound, OnClickGesture, OnClickEraser, OnClickRow, OnClickRecord);
}

void PracticeItem::InitData(Ptr<PracticeData> record, Ptr<PetData> pet) {
    // Without a record the row stays as it was.
    if (!record) return;
    practiceData = std::move(record);
    petData = std::move(pet);
    sprIcon->SetSprite("practice_" + practiceData->cfgData->id);
    Fresh();
}

// Redraws the row from its record, so InitData must have stored one.
void PracticeItem::Fresh() {
    const Ref<TrainUI> window = TrainUI::i();
    // Compared by command id, so the row is marked even if the window holds another object for the
    // same command.
    const bool trained = window && window->IsShown() && window->GetTrainPracticeData() &&
                         window->GetTrainPracticeData()->cfgData->id == practiceData->cfgData->id;
    bg2->SetSprite(trained ? "card_on" : "card");
    labName->SetText(practiceData->cfgData->name);
    soundPercent->SetText(practiceData->SoundPercent());
    gesturePercent->SetText(practiceData->GesturePercent());
    btnEraser->GetNode().SetActive(practiceData->HasTrainSound());
    const bool hasGesture = practiceData->cfgData->HasGesture();
    // Replaces the percentage set above, for a command that has no gesture.
    if (!hasGesture) gesturePercent->SetText(LocalLang::NOTHING());
    btnGesture->SetInteractable(hasGesture);
    objLock->SetActive(practiceData->cfgData->IsLock(petData));
    if (TsPlat::IsWebPlayer()) return btnRecord->GetNode().SetActive(false);
    const bool recorded = RecordExists(*practiceData);
    btnRecord->GetNode().SetActive(recorded && practiceData->HasTrainSound());
    // A registered word without its local file starts a download; this pass leaves the play button
    // hidden.
    if (practiceData->HasTrainSound() && !recorded) PracticeData::DownLoadRecord(practiceData);
}

// Also tells the player what opens the command, so a click handler should ask once and stop on
// true.
bool PracticeItem::Locked() const {
    if (!practiceData->cfgData->IsLock(petData)) return false;
    TipMgr::i().Alert(practiceData->cfgData->GetOpenHint(petData));
    return true;
}

void PracticeItem::Train() {
    if (const Ref<PracticeUI> panel = PracticeUI::i()) panel->OpenTrainUI(practiceData);
}

void PracticeItem::OnClickSound() {
    if (Locked()) return;
    if (TsPlat::IsWebPlayer()) return TipMgr::i().Alert(LocalLang::CNNNT_TRAIN_SOUND_IN_WEB);
    // Set before the window opens, because PracticeUI judges the attempt by the type kept in this
    // record.
    practiceData->curTrainType = TrainType::SOUND;
    Train();
}

void PracticeItem::OnClickGesture() {
    if (Locked()) return;
    practiceData->curTrainType = TrainType::GESTURE;
    Train();
}

void PracticeItem::OnClickRow() {
    // Keeps the way that was last chosen for the record.
    if (!Locked()) Train();
}

void PracticeItem::OnClickEraser() {
    if (Locked()) return;
    TipMgr::i().Confirm(LocalLang::ERASER_CONFIRM(practiceData->cfgData->name),
                        Callback(&PracticeItem::CallBackEraser));
}

void PracticeItem::CallBackEraser() {
    TrainMgr::i().Erase(petData->m_nPetId, practiceData->cfgData->id, Callback(&PracticeItem::FreshUI));
}

void PracticeItem::FreshUI(BaseDto& dto) {
    // A refused erasure keeps the word, and says so.
    if (!dto.IsSuccess()) return Refusals::TellUnless(dto, {PracticeAction::NotEnoughEnergy});
    // The code below undoes a word, so it must run for an erasure alone.
    if (dto.cmd != PetConst::CMD_PRACTICE_CLEAR) return;
    // Fresh takes any file at this path as the word's recording, so the file goes together with
    // the word.
    if (!TsPlat::IsWebPlayer() && RecordExists(*practiceData)) {
        std::error_code error;
        std::filesystem::remove(TsPlat::rwPath + practiceData->FilePath(), error);
        DebugTool::Log("[PracticeItem.FreshUI] deleted {}", practiceData->FilePath());
    }
    InitData(practiceData, petData);
    const Ref<TrainUI> window = TrainUI::i();
    // Compared by pointer here: the open window is set up again only if it trains this very
    // record.
    if (window && window->IsShown() && window->GetTrainPracticeData() == practiceData)
        window->Init(UserMgr::i().MyUserData(), practiceData, petData);
}

void PracticeItem::OnClickRecord() {
    if (Locked()) return;
    if (TsPlat::IsWebPlayer()) return TipMgr::i().Alert(LocalLang::CNNNT_TRAIN_SOUND_IN_WEB);
    const std::string path = TsPlat::rwPath + practiceData->FilePath();
    // Looked up again, since the file may have gone after the row was drawn.
    if (!RecordExists(*practiceData)) {
        DebugTool::Log("[PracticeItem.OnClickRecord] missing {}", path);
        return btnRecord->GetNode().SetActive(false);
    }
    // The flag is shared by the rows, so one recording plays at a time.
    if (!isPlaying) StartRoutine(PlayRecord(path));
}

// `path` is taken by value because the caller's string is gone before the first wait ends. The
// game's audio is closed for the playback and comes back after about three and a half seconds,
// however long the recording is.
Routine PracticeItem::PlayRecord(std::string path) {
    isPlaying = true;
    Root::CloseAudio();
    co_await Seconds(0.5f);
    const auto dto = New<NativeDto>();
    dto->filePath = path;
    TsPlat::CallNativeJSON(NativeConst::METHOD_READ_RECORD, dto);
    co_await Seconds(3);
    Root::InitAudioFactory();
    isPlaying = false;
}

void SelectUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, scrollView, list);
    BIND_HANDLERS(bind, OnClickTab, OnClickClose);
}

void SelectUI::Show(Ptr<PetData> pet, bool show) {
    if (!show) {
        // Hiding the list frees the flag, so that a playback cut short cannot block the next one.
        // The `pet` argument is not used in this case.
        PracticeItem::isPlaying = false;
        return GetNode().SetActive(false);
    }
    GetNode().SetActive(true);
    petData = std::move(pet);
    Fill();
}

void SelectUI::FreshUI(const TabParam* tab) {
    selectedVal = tab ? tab->tabParam : "1";
    // No tab and a tab without a value both mean "1". The choice outlasts closing, as Show does
    // not reset it.
    if (selectedVal.empty()) selectedVal = "1";
    Fill();
}

void SelectUI::OnClickClose() {
    // Goes through the panel and not straight to Show, because CloseSelectUI also brings the
    // head-up display back.
    if (const Ref<PracticeUI> panel = PracticeUI::i()) panel->CloseSelectUI();
}

void SelectUI::Fill() {
    // Old rows go first, so a null pet leaves an empty list.
    GameTool::DestroyAllChild(list);
    scrollView->ScrollTo(0);
    if (!petData) return;
    for (const Ptr<PracticeData>& record : petData->GetPracticeData(selectedVal)) {
        const Ref<Node> row = Instantiate("Template/UI/PracticeRow", list);
        // The row template must contain a PracticeItem, as the result is used unchecked.
        row->GetComponentInChildren<PracticeItem>()->InitData(record, petData);
    }
}

}  // namespace tamsel
