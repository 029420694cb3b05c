// What soils a pet and what cleans it: the three steps of a bath, and the soot of a bomb.
#include "client/resource/EngineTools.h"
#include "common/audio/AudioFactory.h"
#include "engine/render/Material.h"
#include "game/tool/ItemPaths.h"
#include "lang/LocalLang.h"
#include "pet/BasePetScript.h"
#include "pet/PetFacts.h"
#include "pet/look/PetDressMgr.h"
#include "pet/ui/BatheUI.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "ui/NoticeUI.h"
#include "world/Facts.h"
#include "world/items/BagItem.h"
#include "world/pet/PetCareMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetTypeCfgMgr.h"

namespace tamsel {
namespace {

/// What a second of rinsing adds.
constexpr int WaterValue = 10;
/// The share of the dirt that may be left when a step is done.
constexpr float LeftAfterWash = 0.5f, LeftAfterRinse = 0.3f;

Ptr<Texture> Load(const std::string& path) {
    return EngineTools::GetResources<Texture>(path);
}

void SetFurTexture(const std::vector<Materials>& furs, const Ptr<Texture>& texture) {
    // The first material of each set carries the picture. A texture that is null leaves the fur as
    // it is.
    for (const Materials& fur : furs)
        if (texture && !fur.empty()) fur.front()->SetMainTexture(texture);
}

}  // namespace

// Has to run before the first step, since the steps and the fading of the dirt are measured
// against what it stores. On a scale of 100 with cleanliness at 60, reducedClean is 40, startDirty
// 0.4 and dirtySetp 0.4 / 40 = 0.01 for each point. A pet that lacks nothing gets 0 instead of a
// division by zero.
int BasePetScript::SetReducedClean() {
    PetDressMgr::i()->HidePetAllDress(GetNode());
    reducedClean = mPetData->m_clean.Missing();
    startDirty = 1 - mPetData->m_clean.GetPercent();
    dirtySetp = reducedClean > 0 ? startDirty / reducedClean : 0;
    CleanMat()->SetTexture("_DirtyTex", Load("Texture/dogbody/dog_dirt"));
    ShowDirt();
    return reducedClean;
}

void BasePetScript::ShowDirt() {
    // The last portion may add more points than were missing and push startDirty below zero.
    CleanMat()->SetFloat("_DirtyAlpha", std::clamp(startDirty, 0.0f, 1.0f));
}

void BasePetScript::StartBathing(int step, const Ptr<BagItem>& currentItem) {
    PetCareMgr::i().StartBathAction(*this, currentItem);
    // The bath borrows the touch state of the pet's AI; EndBathing gives it back with EndTouch.
    m_ai->StartTouch();
    RememberValues();
    StartLoop(DoBathe(step, currentItem ? currentItem->Std()->addAttributeValue : WaterValue));
}

Routine BasePetScript::DoBathe(int step, int addedVal) {
    // Tested before the first wait, so a step whose goal is already reached finishes at once.
    while (!IsStepDone(step)) {
        co_await Seconds(1);
        // The bath was broken off during the wait: the step is left without being marked as done.
        if (!carePet) co_return;
        carePet(*mPetData, AttributeType::Cleanliness, addedVal);
        // With 0.01 for each point, a second of water, worth 10, takes 0.1 off the dirt.
        startDirty -= dirtySetp * addedVal;
        ShowDirt();
        if (++m_timer % 3 == 0) {
            DropExp(mPetData->m_clean.mValue() - tempClean);
            RememberValues();
        }
        if (m_timer % 2 == 0) ShowCareItem(AttributeType::Cleanliness);
    }
    FinishStep(step);
}

bool BasePetScript::IsStepDone(int step) const {
    const int missing = mPetData->m_clean.Missing();
    switch (step) {
        // With 40 points missing at the start, washing ends at 20 or fewer, rinsing at 12 or
        // fewer, and brushing when nothing is missing. An unknown step runs until the care is
        // broken off.
        case BathStep::Wash: return missing <= reducedClean * LeftAfterWash;
        case BathStep::Rinse: return missing <= reducedClean * LeftAfterRinse;
        case BathStep::Brush: return missing <= 0;
        default: return false;
    }
}

void BasePetScript::FinishStep(int step) {
    // Ends the care first, then tells the window, the player and the tasks.
    EndBathing(step, false);
    if (step == BathStep::Wash) {
        if (const Ref<BatheUI> bath = BatheUI::i()) bath->SetWashDone();
        NoticeUI::INote(LocalLang::BATH::BATH_STEP1_END);
    } else if (step == BathStep::Rinse) {
        if (const Ref<BatheUI> bath = BatheUI::i()) bath->SetWaterDone();
        NoticeUI::INote(LocalLang::BATH::BATH_STEP2_END);
    } else {
        if (const Ref<BatheUI> bath = BatheUI::i()) bath->SetBrushDone();
        AudioFactory::i()->PlaySound(AudioConst::STATE_FULL);
        NoticeUI::INote(LocalLang::BATH::BATH_STEP3_END);
    }
    Facts::Tell(BathStepDone{step});
}

void BasePetScript::EndBathing(int /*step*/, bool isSendMsg) {
    PetCareMgr::i().EndBathAction(*this, isSendMsg);
    m_ai->EndTouch();
    NAIUtils::PlayAction(m_ai, NAIActionConst::ACTION_ZL_WASH);
    if (mPetData->m_clean.IsFull()) Facts::Tell(DogCleanedFully{});
    EndDo();
}

void BasePetScript::RecoverClean() {
    // A sooty pet goes without clothes until the soot is gone.
    if (!beforeBomb) PetDressMgr::i()->RecoverPetAllDress(GetNode());
    CleanMat()->SetTexture("_DirtyTex", nullptr);
    // This clears the look of the dirt; the cleanliness of the record is not touched.
    startDirty = 0;
    ShowDirt();
}

void BasePetScript::SetToBomed() {
    const Ptr<Material> body = CleanMat();
    if (!body || !mPetData->IsBomed()) return;
    // Saved once: a second call would otherwise store the zeros set below, and the coat's own
    // blend and mask would be lost.
    if (!beforeBomb) beforeBomb = {body->GetFloat("_BlendPercent"), body->GetFloat("_MaskAlpha")};
    body->SetMainTexture(Load("Texture/dogbody/dog_bomb"));
    body->SetFloat("_BlendPercent", 0);
    body->SetFloat("_MaskAlpha", 0);
    SetFurTexture(mPetFurMaterials, Load("Texture/dogbody/dog_bomb_fur"));
    PetDressMgr::i()->CombineMeshes(GetNode());
}

void BasePetScript::RecoverBome() {
    const Ptr<Material> body = CleanMat();
    if (!body) return;
    if (!mPetData->skinBase.empty()) body->SetMainTexture(Load(GameTool::GetTexturePathByItemId(mPetData->skinBase)));
    // Emptying the saved look also marks the soot as gone, which lets RecoverClean put the clothes
    // back on. Without a saved look the two values stay as they are.
    if (const auto saved = std::exchange(beforeBomb, std::nullopt)) {
        body->SetFloat("_BlendPercent", saved->blend);
        body->SetFloat("_MaskAlpha", saved->mask);
    }
    SetFurTexture(mPetFurMaterials, Load("Texture/dogfur/" + mPetData->petCfgData->furName));
}

}  // namespace tamsel
