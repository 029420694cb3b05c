/*
 * Poses the player's pet in front of the country's backdrop, photographs the screen and closes.
 * Control runs in one chain: the tap freezes the pose and starts the capture, the capture saves
 * and copies the picture, the flash follows, then the closing tweens, and the end of the turn
 * closes the window. A failed save or copy takes the same way out, just without the notice of
 * success. isTakePhoto keeps a second capture from starting while one is under way.
 */
#include "travel/board/ui/TravelTakePhotoUI.h"

#include <filesystem>

#include "client/resource/EngineTools.h"
#include "common/DateTime.h"
#include "common/DebugTool.h"
#include "engine/animation/Animation.h"
#include "engine/device/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "game/FlashEffect.h"
#include "game/tool/SceneTools.h"
#include "pet/Pet.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "travel/TravelConst.h"
#include "travel/TravelMgr.h"
#include "travel/ui/TravelNoticeUI.h"
#include "ui/WindowKit.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

namespace fs = std::filesystem;

constexpr float PoseDelay = 0.3f, CloseSeconds = 1;
constexpr Vec3 Tilt{0, 0, 20}, Shrunk{0.5f};

Ptr<TravelCountryData> CurrentCountry() {
    const TravelMgr& travel = TravelMgr::i();
    return travel.GetCountryDataByMapId(travel.m_nCurrentMapId);
}

}  // namespace

REGISTER_COMPONENT(TravelTakePhotoUI);

void TravelTakePhotoUI::OpenUI() {
    // Without a country there is no backdrop and no place for the pet, so the window does not open
    // at all.
    if (CurrentCountry()) AddUI();
}

void TravelTakePhotoUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, bg, petParent, takePhotoBtn, lblHint, flash);
    BIND_HANDLERS(bind, OnTakePhoto);
}

void TravelTakePhotoUI::Awake() {
    m_data = CurrentCountry();
    if (m_data)
        bg->SetTexture(
            EngineTools::GetResources<Texture>(TravelConst::SCENE_FILE_PATH + m_data->strSpriteName + "/photo_bg"));
}

void TravelTakePhotoUI::Start() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Pet and AI may each be missing. The window then still opens, and DoHandAnim returns by
    // itself when there is no pet.
    if (me) petTrans = CreateMyPet(*me);
    petAi = petTrans ? petTrans->GetComponent<NNPetAI>() : nullptr;
    if (petAi) {
        petAi->ResetAI();
        NAIUtils::SetState(petAi, NAIStateConst::STATE_HUMER);
        if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->SetMyPetAI(petAi);
        NAIUtils::PlayAnim(petAi, NAIAnimConst::ANIM_ZL_IDLE, 1);
    }
    StartRoutine(DoHandAnim());
}

void TravelTakePhotoUI::OnDestroy() {
    m_data = nullptr;
}

Ref<Node> TravelTakePhotoUI::CreateMyPet(UserData& ud) {
    // The selected pet comes first, and the main pet stands in when none is selected.
    const Ptr<PetData> pet = ud.CurSelPetData() ? ud.CurSelPetData() : ud.m_MainPetData();
    const Ref<Node> model = PetFactory::GeneratePetByData(pet, petParent, 1, true, true);
    if (!model) return nullptr;
    model->SetName("Travel_Pet");
    model->SetLocalScale(PetScale);
    model->SetLocalEuler(PetEuler);
    model->SetLocalPosition(m_data ? m_data->petPhotoPos : Vec3(0));
    if (const Ref<Node> shadow = GameTool::FindTransformInChildren(model, "Shadow"))
        if (const Ref<Renderer> look = shadow->GetComponent<Renderer>()) look->OwnMaterial()->SetShader("TsParticle");
    return model;
}

Routine TravelTakePhotoUI::DoHandAnim() {
    co_await Seconds(PoseDelay);
    // A tap may come during the delay. isTakePhoto covers a capture still running, and the hidden
    // button covers one already finished, so the pose does not start after the tap.
    if (!petTrans || isTakePhoto || !takePhotoBtn->IsActive()) co_return;
    const Ref<Animation> anim = petTrans->GetComponentInChildren<Animation>();
    if (!anim) co_return;
    // Set only here, so a tap before the pose has begun finds null in OnTakePhoto and freezes
    // nothing.
    m_curAnim = anim.Get();
    anim->PlayAlone(POSE);
    if (AnimationState* pose = anim->State(POSE)) pose->wrap = WrapMode::Loop;
}

// The photo

void TravelTakePhotoUI::OnTakePhoto() {
    if (m_curAnim)
        if (AnimationState* pose = m_curAnim->State(POSE)) pose->speed = 0;
    // Button and hint go before the capture, which waits for the end of the frame and so draws the
    // screen without them.
    takePhotoBtn->SetActive(false);
    lblHint->SetActive(false);
    TakePhoto();
}

void TravelTakePhotoUI::TakePhoto() {
    PHOTO_PATH = TsPlat::ablumPath + SHOT_NAME;
    if (!isTakePhoto) {
        isTakePhoto = true;
        std::error_code ignored;
        // Each shot uses the same file name, so the former picture is deleted first. That there
        // may be none yet is no error to fs::remove.
        fs::remove(PHOTO_PATH, ignored);
        StartRoutine(Capture());
    }
    AudioFactory::i()->PlaySound(AudioConst::MSG_BTN_CLICK);
}

Routine TravelTakePhotoUI::Capture() {
    // The frame of the tap, drawn without the button.
    co_await EndOfFrame();
    std::error_code ignored;
    // An error is dropped here because the save that follows decides whether there is a picture.
    fs::create_directories(fs::path(PHOTO_PATH).parent_path(), ignored);
    bool saved = true;
    try {
        CaptureScreen().SavePng(PHOTO_PATH);
    } catch (const FileError& error) {
        DebugTool::LogWarning("[TravelTakePhotoUI.Capture] {}", error.what());
        TravelNoticeUI::Note(error.Trouble() == FileTrouble::Full ? LocalLang::CAPTURE_NO_ROOM()
                                                                  : LocalLang::CAPTURE_FAIL(PHOTO_PATH));
        saved = false;
    }
    isTakePhoto = false;
    // The copy is tried only after a successful save. The flash's callback captures the result by
    // value, since it may run when this routine and its locals have ended.
    const bool kept = saved && CopyToAlbum();
    flash->SimulateSpark(Flashes, Callback([this, kept] {
                             if (kept) TravelNoticeUI::Note(LocalLang::CAPTURE_SUC);
                             DoRotateAnim();
                         }));
}

bool TravelTakePhotoUI::CopyToAlbum() {
    // Without a card there is nothing to copy to, and the picture at PHOTO_PATH counts as kept.
    if (!TsPlat::HasSDCard()) return true;
    std::error_code error;
    fs::create_directories(TsPlat::ablumSavePath, error);
    const fs::path to =
        fs::path(TsPlat::ablumSavePath) / (DateTime::Now().ToString("yyyy-MM-dd-HH-mm-ss_fff") + ".png");
    // One error code serves both steps: if the folder cannot be made, the copy is skipped and its
    // error reaches the report below.
    if (!error) fs::copy_file(PHOTO_PATH, to, fs::copy_options::overwrite_existing, error);
    if (!error) {
        savedPath = to.string();
        return true;
    }
    DebugTool::LogError("[TravelTakePhotoUI.CopyToAlbum] {}", error.message());
    TravelNoticeUI::Note(error == std::errc::no_space_on_device ? LocalLang::CAPTURE_NO_ROOM()
                                                                : LocalLang::CAPTURE_FAIL(TsPlat::ablumSavePath));
    return false;
}

// Closing

void TravelTakePhotoUI::DoRotateAnim() {
    // The pet's holder turns by 20 degrees and shrinks to half in the same second. Only the turn
    // reports its end, so the two must stay equally long, or the window would close in the middle
    // of the shrinking.
    TweenRotation::Begin(*petParent, CloseSeconds, Vec3(0), Tilt)
        ->SetOnFinished(Callback(&TravelTakePhotoUI::OnTweenFinish));
    TweenScale::Begin(*petParent, CloseSeconds, Vec3(1), Shrunk);
}

void TravelTakePhotoUI::OnTweenFinish() {
    if (const Ref<TweenScale> shrink = petParent->GetComponent<TweenScale>()) shrink->Remove();
    CloseUI();
}

}  // namespace tamsel
