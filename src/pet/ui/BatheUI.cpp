/*
 * Runs the bath of one pet through washing, rinsing and brushing, each step opened by how much
 * dirt is already gone. OpenUI picks the pet, Start attaches the effects to it and takes tools
 * from the bag, and the step buttons choose what a finger on the pet does. Rubbing enters through
 * RubInBath and leaves through EndBathRub, which start and stop the work of the pet's script. The
 * chosen step, the done flags and reducedClean are shared by the bars, the texts and the step
 * checks. CloseUI undoes what OpenUI changed around the window.
 */
#include "pet/ui/BatheUI.h"

#include <algorithm>
#include <utility>

#include "common/DebugTool.h"
#include "common/audio/AudioConst.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "pet/BasePetScript.h"
#include "pet/PetMgr.h"
#include "pet/training/PracticeUI.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/items/BagItem.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemConstants.h"
#include "world/pet/PetData.h"
#include "world/tasks/TaskMgr.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The filled part of a bar is 20 units wide when empty and 424 when full, so progress covers 404
// units.
constexpr float MinBar = 20, MaxBar = 424, BarHeight = 23;
// The depth is a world coordinate, while the x and y ranges are local to the jet's parent;
// UpdateBathWaterPosition applies them in that order.
constexpr float WaterWorldZ = 5, MinWaterX = -52, MaxWaterX = 52, MinWaterY = 70, MaxWaterY = 100;
constexpr Color ForbidColor{150 / 255.f, 150 / 255.f, 150 / 255.f, 1};
constexpr int BathGuide = 6;
/// The bath guide's step that points at the water, once the foam is rubbed in.
constexpr int WaterButtonStep = 4;
// How long the foam runs after a successful one-key wash before the dog is shown clean.
constexpr float OneKeyFoamSeconds = 5;
constexpr int MostFoam = 200;
constexpr char Effects[] = "Template/Bath/BathEffects";

bool IsShampooItem(const BagItem& item) {
    return item.Is(ItemTypes::Consumables, ConsumablesSubs::Shampoo);
}

bool IsBrushItem(const BagItem& item) {
    return item.Is(ItemTypes::Consumables, ConsumablesSubs::HairBrush);
}

BagItems Tools(int sub) {
    return BagMgr::i().GetItemsByTypeSub(UserMgr::i().strMyUserId(), ItemTypes::Consumables, sub);
}

/// Whole units, with halves to the even one.
float Nearest(float x) {
    return std::nearbyint(x);
}

void OpenShop() {
    ShopUI::OpenUI(0, 0, 2);
}

/// The bath guide moves on as each tool is taken and each part of the bath is done.
void AdvanceGuide(int from, int to) {
    UserGuideMgr::i().DoStepFrom(BathGuide, from, to);
}

/// A step that asks to rub the dog shows the dog, wherever the view has it.
void AdvanceGuideToDog(int from, int to) {
    const UserGuideMgr& guide = UserGuideMgr::i();
    // Without this test the finger would point at the dog even when the guide stands at some other
    // step.
    if (!guide.IsDoing(BathGuide) || guide.guideRecord.nCurrentGuideStep != from) return;
    AdvanceGuide(from, to);
    if (BatheUI::bathPet) UserGuideMgr::PointAt(BatheUI::bathPet, E_FINGER_DIRECTION::E_UP);
}

// May be null, so callers test it before use.
Ref<PetAICtrl> Pets() {
    return PetAICtrl::i();
}

}  // namespace

REGISTER_COMPONENT(BatheUI);

void BatheUI::OpenUI() {
    const Ref<PetAICtrl> pets = Pets();
    const Ref<NNPetAI> pet = pets ? pets->CurrPetAI() : nullptr;
    // With no pet selected nothing has been changed yet, so there is nothing to undo.
    if (!pet) return;
    AddUI();
    if (const Ref<PracticeUI> panel = PracticeUI::i()) panel->GetNode().SetActive(false);
    GameTool::HideMenu();
    ShowHud(true);
    // Start reads both CurBathPet and bathPet, so they have to be set before it runs.
    pets->CurBathPet = pet;
    bathPet = &pet->GetNode();
    pets->EnterBathMode();
}

void BatheUI::ShowHud(bool bathing) {
    Hud::ShowUserBarOnly(bathing);
}

void BatheUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnSwitchPet, btnChangeFoam, btnChangeBrush, btnExit, flagWash, flagWater, flagBrush);
    BIND_FIELDS(bind, flagWashEmpty, flagBrushEmpty, sprShampoo, sprHairBrush, sprWater, sprThumb, subSprThumb);
    BIND_FIELDS(bind, sprStepFlag, subThumb, lblInfo, barPanel, toolPanel, btnOneKey);
    BIND_HANDLERS(bind, Wash, Water, Brush, OnBtnClick, OnClickOneKeyClean);
}

void BatheUI::Start() {
    // Subscribed before CheckBathItem below, which switches to tools in the bag and counts on
    // OnSelectBathItem to take them.
    BagMgr::i().SelectBathItemEvt.Add(this, &BatheUI::OnSelectBathItem);
    // Zeroed first because InitBathPet returns early without a pet and would leave an old amount
    // in place.
    reducedClean = 0;
    isCallingToBath = false;
    const Ref<NNPetAI> pet = Pets() ? Pets()->CurBathPet : nullptr;
    const auto mine =
        Pets() && pet && pet->mPetData() ? Pets()->PetListInCurScene(pet->mPetData()->m_UserId()).size() : 0;
    // Hidden only when exactly one pet is present. The count is taken once here, so OnBtnClick
    // counts again when the button is pressed.
    btnSwitchPet->GetNode().SetActive(mine != 1);
    subThumb->SetActive(false);
    for (const Ref<Node>& mark : {flagWash, flagWater, flagBrush}) mark->SetActive(false);
    // Has to come before ChangeLabel and CheckBathItem: both reach Missing, which reads the pet
    // through petScript.
    InitBathPet(bathPet);
    ChangeLabel();
    CheckBathItem();
    TaskMgr::i().bIsInBath = true;
}

void BatheUI::OnDestroy() {
    BagMgr::i().SelectBathItemEvt.Remove(this);
}

// Hangs a new set of effects on the pet and makes its script the current one. Used for the first
// pet and again after each switch; the former pet's effects must be dropped beforehand, since
// partcleParent is overwritten here.
void BatheUI::InitBathPet(Ref<Node> pet) {
    if (!pet) return DebugTool::Log("bathpet == null!");
    partcleParent = Instantiate(Effects, pet);
    partcleParent->SetLocalPose({}, {}, Vec3(1));
    // The names must match nodes in the effects template, as a lookup result is used without a
    // test.
    const auto find = [this](const char* name) {
        return partcleParent->FindDescendant(name)->GetComponent<ParticleSystem>();
    };
    partcle = find("particleClean");
    partclePao = find("particlePao");
    particleFog = find("particleFog");
    particleWater = find("particleWater");
    particleSpark = find("particleSpark");
    petScript = pet->GetComponent<BasePetScript>();
    // The amount of cleanness this bath has to restore. Both step thresholds and all three step
    // bars are shares of it.
    reducedClean = petScript->SetReducedClean();
}

// Cleanness points still lacking to the maximum. Needs petScript and its pet data to be set.
float BatheUI::Missing() const {
    const PetData& pet = *petScript->mPetData;
    return static_cast<float>(pet.m_clean.mMax() - pet.m_clean.mValue());
}

// Step 2 opens once half of reducedClean is restored and step 3 once seven tenths are. With
// reducedClean 40, water needs at most 20 points missing and the brush at most 12. Step 1 is open
// at any time.
bool BatheUI::CheckStepCondition(int step) const {
    // A step done opens the next one, even if the dog has got a little dirtier since, as dogs do by the minute.
    if (step == 2) return isWashDone || Missing() <= 0.5f * static_cast<float>(reducedClean);
    if (step == 3) return isWaterDone || Missing() <= 0.3f * static_cast<float>(reducedClean);
    return true;
}

int BatheUI::Step() const {
    // ChooseStep sets a single flag, but OneKeyClean can raise isWash beside another one; the
    // later step then wins.
    return isBrush ? 3 : isWater ? 2 : isWash ? 1 : 0;
}

// Tools

void BatheUI::CheckBathItem() {
    // Each waiting flag is raised just before its own item is offered, because OnSelectBathItem
    // ignores a tool nobody waits for. Raising both at the start would not do: taking the shampoo
    // chooses the wash step, and ChooseStep clears both flags.
    if (const BagItems shampoos = Tools(ConsumablesSubs::Shampoo); !shampoos.empty()) {
        isAddShampoo = true;
        BagMgr::i().SwitchItem(shampoos.front());
    }
    if (const BagItems brushes = Tools(ConsumablesSubs::HairBrush); !brushes.empty()) {
        isAddHairBrush = true;
        BagMgr::i().SwitchItem(brushes.front());
    }
    // If taking the shampoo has already chosen the wash step, this call ends at once in Choosing.
    if (shampooItem) return Wash();
    TipMgr::i().Confirm(LocalLang::BATH::HAVE_NO_SHAMPOO, Callback([] { OpenShop(); }));
}

// Raises the waiting flag itself, so that a purchase is accepted even if the bath was not asking
// for that tool. The item must not be null; without an open bath, or for other goods, nothing
// happens.
void BatheUI::TakeBought(const Ptr<BagItem>& item) {
    const Ref<BatheUI> bath = i();
    const bool shampoo = item->Is(ItemTypes::Consumables, ConsumablesSubs::Shampoo);
    if (!bath || !(shampoo || item->Is(ItemTypes::Consumables, ConsumablesSubs::HairBrush))) return;
    (shampoo ? bath->isAddShampoo : bath->isAddHairBrush) = true;
    bath->OnSelectBathItem(item);
}

// Filters what the bag offers: null, other kinds of item, used-up tools and tools not waited for
// are turned away. Only then does Take put the tool to use and the guide move on.
void BatheUI::OnSelectBathItem(const Ptr<BagItem>& item) {
    if (!item) return;
    const bool shampoo = IsShampooItem(*item);
    if (!shampoo && !IsBrushItem(*item)) return;
    // Comes before the waiting test, so an empty tool is explained to the player even when none
    // was asked for.
    if (item->Num() == 0)
        return NoticeUI::INote(shampoo ? LocalLang::BATH::CANNOT_SELECT_EMPTY_SHAMPOO
                                       : LocalLang::BATH::CANNOT_SELECT_EMPTY_BRUSH);
    if (!(shampoo ? isAddShampoo : isAddHairBrush)) return;
    Take(item, shampoo);
    if (shampoo)
        AdvanceGuideToDog(UserGuideMgr::BathBagStep, UserGuideMgr::BathBagStep + 1);
    else
        AdvanceGuideToDog(UserGuideMgr::BathBoughtStep, UserGuideMgr::BathBrushStep);
}

// Puts the tool in its slot, ends the waiting and closes the bag and the shop. A shampoo starts
// the wash step at once; a brush starts brushing only if the dog is already clean enough for it.
void BatheUI::Take(const Ptr<BagItem>& item, bool shampoo) {
    const std::pair used{item->sId, item->idx};
    if (std::ranges::find(usedItemList, used) == usedItemList.end()) usedItemList.push_back(used);
    (shampoo ? shampooItem : brushItem) = item;
    (shampoo ? isAddShampoo : isAddHairBrush) = false;
    ChangeLabel();
    CloseBag();
    ShopUI::RemoveUI();
    if (shampoo) return Wash();
    if (CheckStepCondition(3)) Brush();
}

// Shared by both change buttons. Does nothing if the window already waits for this kind of tool
// while holding one, so a second press does not open the bag again.
void BatheUI::WaitForTool(bool shampoo) {
    if (shampoo ? isAddShampoo && shampooItem : isAddHairBrush && brushItem) return;
    // Only one kind is waited for at a time; a pick of the other kind is then ignored.
    isAddShampoo = shampoo;
    isAddHairBrush = !shampoo;
    // With the step still chosen, Wash or Brush would stop in Choosing after the pick, and
    // currentItem would remain the old tool.
    isWash = isWater = isBrush = false;
    if (petScript) petScript->EndBathing(0, false);
    OpenBag();
}

void BatheUI::ChangeFoam() {
    WaitForTool(true);
}

void BatheUI::ChangeBrush() {
    WaitForTool(false);
}

void BatheUI::OfferShop(const std::string& text) {
    TipMgr::i().Confirm(text, Callback([] { OpenShop(); }));
}

// Steps

/// False if the step is chosen already. Otherwise clicks, and tells a clean dog's owner so.
bool BatheUI::Choosing(bool chosen) {
    if (chosen) return false;
    UISound::Play(AudioConst::MSG_BTN_CLICK);
    // Only a notice: the step can still be chosen for a clean dog.
    if (Missing() < 1) NoticeUI::INote(LocalLang::BATH::BATH_PET_CLEAN_DONE);
    return true;
}

// Makes one step the chosen one and the other two not. Callers check conditions and set
// currentItem first, since nothing is tested here.
void BatheUI::ChooseStep(int step) {
    isWash = step == 1;
    isWater = step == 2;
    isBrush = step == 3;
    // Choosing a step ends any wait for a tool, so a later pick from the bag is ignored until a
    // change button is pressed.
    isAddShampoo = isAddHairBrush = false;
    // The jet and its fog belong to rinsing alone. They start again only when
    // UpdateBathWaterPosition turns their emission back on.
    if (step != 2 && particleWater) {
        particleWater->settings.emitting = false;
        particleFog->settings.emitting = false;
    }
    ChangeLabel();
}

void BatheUI::Wash() {
    if (!Choosing(isWash)) return;
    // With a shampoo in the bag the player picks one there; the shop is offered only when the bag
    // holds none.
    if (!shampooItem) {
        if (!Tools(ConsumablesSubs::Shampoo).empty()) return ChangeFoam();
        return OfferShop(LocalLang::BATH::HAVE_NO_SHAMPOO);
    }
    // Choosing the step again reopens it, so its bar shows and water once more depends on the dirt
    // left.
    isWashDone = false;
    currentItem = shampooItem;
    ChooseStep(1);
}

void BatheUI::Water() {
    if (!Choosing(isWater)) return;
    if (!CheckStepCondition(2)) return TipMgr::i().Alert(LocalLang::BATH::BATH_TIPS_STEP2);
    hasPlayWash = false;
    AudioFactory::i()->StopSound();
    AudioFactory::i()->PlaySound("Audio/Sound/flush", true);
    isWaterDone = false;
    // Rinsing uses no tool, so CallToBathe hands the pet's script a null item.
    currentItem = nullptr;
    ChooseStep(2);
    AdvanceGuideToDog(WaterButtonStep, WaterButtonStep + 1);
}

void BatheUI::Brush() {
    if (!Choosing(isBrush)) return;
    if (!brushItem) {
        if (!Tools(ConsumablesSubs::HairBrush).empty()) return ChangeBrush();
        // While a guide is going, it leads the player to the shop itself, so the usual question is
        // left out.
        if (!UserGuideMgr::i().IsGuideGoing()) return OfferShop(LocalLang::BATH::HAVE_NO_BRUSH);
        return AdvanceGuide(UserGuideMgr::BathBrushButtonStep, UserGuideMgr::BathOpenShopStep);
    }
    if (!CheckStepCondition(3)) return TipMgr::i().Alert(LocalLang::BATH::BATH_TIPS_STEP3);
    // A brush of one's own needs no shopping.
    AdvanceGuideToDog(UserGuideMgr::BathBrushButtonStep, UserGuideMgr::BathBrushStep);
    isBrushDone = false;
    currentItem = brushItem;
    AudioFactory::i()->StopSound();
    ChooseStep(3);
}

// RubInBath calls this for every movement of the finger; isCallingToBath lets only the first one
// start the sound and the script, until StopBathe clears it.
void BatheUI::CallToBathe() {
    if (isCallingToBath || !petScript) return;
    const int step = Step();
    if (step == 0) return;
    isCallingToBath = true;
    if (isWash) {
        hasPlayWash = true;
        AudioFactory::i()->StopSound();
        AudioFactory::i()->PlaySound("Audio/Sound/wash", true);
    } else if (isBrush) {
        AudioFactory::i()->StopSound();
        AudioFactory::i()->PlaySound("Audio/Sound/scratching", true);
    }
    petScript->StartBathing(step, currentItem);
}

// The counterpart of CallToBathe; without a bath under way it does nothing, so calling it twice is
// harmless.
void BatheUI::StopBathe() {
    if (!isCallingToBath) return;
    isCallingToBath = false;
    AudioFactory::i()->StopSound();
    if (petScript) petScript->EndBathing(Step(), false);
}

// Called when the wash is finished. isWash stays set until another step is chosen, but with
// isWashDone the text moves on to what comes next.
void BatheUI::SetWashDone() {
    isWashDone = true;
    // Starts at the water state, as the wash bar no longer applies. Unless water is chosen, the
    // call passes down to ShowNextStep.
    if (petScript) UpdateWaterState(*petScript);
    ChangeLabel();
    AdvanceGuide(WaterButtonStep - 1, WaterButtonStep);
}

void BatheUI::SetWaterDone() {
    isWaterDone = true;
    RinseFoam();  // a rinsed dog has no foam left on it
    if (petScript) UpdateBrushState(*petScript);
    ChangeLabel();
    AdvanceGuide(UserGuideMgr::BathBrushButtonStep - 1, UserGuideMgr::BathBrushButtonStep);
}

void BatheUI::SetBrushDone() {
    isBrushDone = true;
    RinseFoam();
    if (petScript) UpdateCleanState(*petScript);
    ChangeLabel();
}

void BatheUI::RinseFoam() {
    // Stopping alone is not enough here: Clear also removes the particles that are already on the
    // dog.
    for (const Ref<ParticleSystem>& effect : {partcle, partclePao}) {
        if (!effect) continue;
        effect->Stop();
        effect->Clear();
    }
}

// The used-up tool is told by the chosen step, not by the argument. While rinsing, or with no step
// chosen, nothing happens.
void BatheUI::BathItemEmpty(const Ptr<BagItem>&) {
    if (isWash) {
        NoticeUI::INote(LocalLang::BATH::SHAMPOO_USED_UP);
        shampooItem = currentItem = nullptr;
        isWash = false;
    } else if (isBrush) {
        NoticeUI::INote(LocalLang::BATH::BRUSH_USED_UP);
        brushItem = currentItem = nullptr;
        isBrush = false;
    } else {
        return;
    }
    // Comes after the step flag is cleared, so that StopBathe normally passes step 0 to the script
    // rather than the step that ran out.
    StopBathe();
    ChangeLabel();
}

// Effects of a finger

void BatheUI::OnRubStart() {
    if (!partcle) return;
    if (isWash) {
        partcle->Play();
        partclePao->Play();
    }
}

void BatheUI::OnRub(Vec2 screenPoint) {
    if (!partcle) return;
    // OnRubEnd pauses the foam, and the wash step may be chosen with the finger already down;
    // either way the foam starts again here.
    if (isWash && !partcle->IsPlaying()) OnRubStart();
    // Each call lowers the limit by one, so foam with a limit of 200 is down to none after 200
    // movements.
    if (isWater || isBrush)
        partcle->settings.maxParticles = std::clamp(partcle->settings.maxParticles - 1, 0, MostFoam);
    if (!isBrush) return;
    if (const Ref<Camera> camera = Camera::Main()) {
        // Keeps the spark at its present distance from the camera, so it moves under the finger
        // without coming nearer or going farther.
        const float depth = camera->WorldToScreen(particleSpark->GetNode().Position()).z;
        particleSpark->GetNode().SetPosition(camera->ScreenToWorld({screenPoint, depth}));
    }
    particleSpark->Play();
}

void BatheUI::RubInBath(Vec2 finger, bool first) {
    const Ref<BatheUI> bath = i();
    // With no step chosen a finger neither starts the script nor shows any effect.
    if (!bath || bath->Step() == 0) return;
    if (first) bath->OnRubStart();
    bath->CallToBathe();
    bath->OnRub(finger);
}

void BatheUI::EndBathRub() {
    if (const Ref<BatheUI> bath = i()) {
        bath->StopBathe();
        bath->OnRubEnd();
    }
}

void BatheUI::OnRubEnd() {
    if (!partcle) return;
    // Paused rather than stopped, so the foam stays on the dog between two strokes; the bubbles
    // and sparks end with the touch.
    partcle->Pause();
    partclePao->Stop();
    particleSpark->Stop();
}

// Places the jet under the finger in three moves: the screen point is turned into a world point at
// the jet's distance, the world depth is fixed, and the local position is held within its ranges.
// A local point of (60, 65) ends at (52, 70).
void BatheUI::UpdateBathWaterPosition(float x, float y) {
    if (!particleWater) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Node& jet = particleWater->GetNode();
    const float depth = camera->WorldToScreen(jet.Position()).z;
    Vec3 at = camera->ScreenToWorld({x, y, depth});
    at.z = WaterWorldZ;
    jet.SetPosition(at);
    const Vec3 local = jet.LocalPosition();
    jet.SetLocalPosition(
        {std::clamp(local.x, MinWaterX, MaxWaterX), std::clamp(local.y, MinWaterY, MaxWaterY), local.z});
    // ChooseStep turns emission off when another step is chosen, so Play alone would not bring the
    // water back.
    particleWater->settings.emitting = true;
    particleFog->settings.emitting = true;
    particleWater->Play();
    particleFog->Play();
}

// Bars and slots

void BatheUI::Update() {
    // The bag opened in the bath stands over both panels: they step aside until it closes, so that no edge of them
    // shows beside it.
    const bool covered = IsBagShown();
    SetActive(barPanel, !covered);
    SetActive(toolPanel, !covered);
    timer += Time::Delta();
    // The panels follow the bag in every frame, but the bars and the one-key button are refreshed
    // only about once a second.
    if (timer < 1) return;
    timer = 0;
    if (petScript) UpdateCleanState(*petScript);
    ShowOneKey();
}

void BatheUI::SetStepBar(float progress, const std::string& text, const std::string& flag) {
    // Progress is in bar units, from 0 to 404. A value below 0, when the dog is dirtier than the
    // step's start, shows as the empty bar, and one above 404 as the full bar.
    const float width = std::clamp(MinBar + Nearest(progress), MinBar, MaxBar);
    subSprThumb->SetSize({width, BarHeight});
    lblInfo->SetText(text);
    sprStepFlag->SetSprite(flag);
}

// Sets the overall bar, then finds the text and bar for the step. The three Update functions form
// a chain: each shows its own step if that is chosen and unfinished, and otherwise passes on, down
// to ShowNextStep.
void BatheUI::UpdateCleanState(BasePetScript& pet) {
    const PetData& data = *pet.mPetData;
    const float v = static_cast<float>(data.m_clean.mValue()), m = static_cast<float>(data.m_clean.mMax());
    const float r = static_cast<float>(reducedClean), span = MaxBar - MinBar;
    // The overall bar shows cleanness against its maximum: 50 of 100 gives 20 + 202 = 222 units.
    sprThumb->SetSize({MinBar + Nearest(span * v / m), BarHeight});
    subThumb->SetActive(true);
    // With nothing to restore there is no step progress to show, and the divisions below would be
    // by zero.
    if (r < 1) return subThumb->SetActive(false);
    // A dog washed clean shows a full bar and says so, whatever step was chosen last.
    if (Missing() < 1) return SetStepBar(span, LocalLang::BATH::BATH_STEP3_END, "flag_brush");
    // Washing covers the first half of reducedClean. With a maximum of 100 and reducedClean 40 it
    // runs from 80 - 20 = 60 to 80; at 70 the progress is 404 / 20 * 10 = 202, half the bar.
    if (isWash && !isWashDone)
        return SetStepBar(span / (0.5f * r) * (v + r - m), LocalLang::BATH::BATH_INFO_STEP1, "flag_wash");
    UpdateWaterState(pet);
}

void BatheUI::UpdateWaterState(BasePetScript& pet) {
    const PetData& data = *pet.mPetData;
    const float v = static_cast<float>(data.m_clean.mValue()), m = static_cast<float>(data.m_clean.mMax());
    const float r = static_cast<float>(reducedClean), span = MaxBar - MinBar;
    // Rinsing covers the next fifth. In the same example it runs from 80 to 88, and at 84 the
    // progress is 404 / 8 * 4 = 202.
    if (isWater && !isWaterDone)
        return SetStepBar(span / (0.2f * r) * (v + r - m - 0.5f * r), LocalLang::BATH::BATH_INFO_STEP2, "flag_water");
    UpdateBrushState(pet);
}

void BatheUI::UpdateBrushState(BasePetScript& pet) {
    const PetData& data = *pet.mPetData;
    const float v = static_cast<float>(data.m_clean.mValue()), m = static_cast<float>(data.m_clean.mMax());
    const float r = static_cast<float>(reducedClean), span = MaxBar - MinBar;
    // Brushing covers the last three tenths, from 88 to 100 in that example; at 94 the progress is
    // 404 / 12 * 6 = 202.
    if (isBrush && !isBrushDone)
        return SetStepBar(span / (0.3f * r) * (v + r - m - 0.7f * r), LocalLang::BATH::BATH_INFO_STEP3, "flag_brush");
    ShowNextStep();
}

void BatheUI::ShowNextStep() {
    // No step is under way: the line says what was last done and what comes next, never a step already over.
    if (isBrushDone) return lblInfo->SetText(LocalLang::BATH::BATH_STEP3_END);
    if (isWaterDone) return lblInfo->SetText(LocalLang::BATH::BATH_STEP2_END);
    if (isWashDone) return lblInfo->SetText(LocalLang::BATH::BATH_STEP1_END);
    if (isWater) return lblInfo->SetText(LocalLang::BATH::BATH_INFO_STEP2);
    if (isBrush) return lblInfo->SetText(LocalLang::BATH::BATH_INFO_STEP3);
    lblInfo->SetText(LocalLang::BATH::BATH_INFO_STEP1);
}

// Shows either the tool's icon or the empty mark, never both; a null item means an empty slot.
void BatheUI::ShowTool(const Ref<Picture>& icon, const Ref<Node>& emptyMark, const Ptr<BagItem>& item) {
    icon->GetNode().SetActive(static_cast<bool>(item));
    if (item) GameTool::LoadAndSetIconTexure(item->sId, icon);
    emptyMark->SetActive(!item);
}

// Brings the flags, slots and button colours in line with the state, so it has to be called after
// a change of step, tool or done flag. Water and brush are greyed while CheckStepCondition refuses
// them.
void BatheUI::ChangeLabel() {
    flagWash->SetActive(isWash);
    flagWater->SetActive(isWater);
    flagBrush->SetActive(isBrush);
    ShowTool(sprShampoo, flagWashEmpty, shampooItem);
    sprWater->SetColor(CheckStepCondition(2) ? Color::White : ForbidColor);
    ShowTool(sprHairBrush, flagBrushEmpty, brushItem);
    sprHairBrush->SetColor(CheckStepCondition(3) ? Color::White : ForbidColor);
    ShowOneKey();
}

void BatheUI::ShowOneKey() {
    // Washing a clean dog at once would take bones for nothing.
    if (btnOneKey && petScript) btnOneKey->GetNode().SetActive(Missing() >= 1);
}

// Buttons

void BatheUI::OnBtnClick(Node& button) {
    if (&button == &btnExit->GetNode()) return CloseUI();  // with the closing sound alone
    UISound::Play(AudioConst::MSG_BTN_CLICK);
    if (&button == &btnChangeFoam->GetNode()) return ChangeFoam();
    if (&button == &btnChangeBrush->GetNode()) return ChangeBrush();
    if (&button != &btnSwitchPet->GetNode()) return;
    // Pets may have come or gone since Start decided whether to show the button.
    const Ref<NNPetAI> pet = Pets() ? Pets()->CurBathPet : nullptr;
    if (pet && pet->mPetData() && Pets()->PetListInCurScene(pet->mPetData()->m_UserId()).size() <= 1)
        return NoticeUI::INote(LocalLang::HAVE_ONLY_ONE_PET);
    DoSwitchPet();
}

void BatheUI::DoSwitchPet() {
    const Ref<PetAICtrl> pets = Pets();
    const Ref<NNPetAI> former = pets ? pets->CurBathPet : nullptr;
    if (!former || !former->mPetData() || !petScript) return;
    petScript->EndBathing(0, true);
    const PetData& record = *former->mPetData();
    const Ref<NNPetAI> bathed = pets->NextInList(pets->PetListInCurScene(record.m_UserId()), record.PetKey());
    if (!bathed || bathed == former) return;
    // The two pets trade places before the window turns to the new one.
    PetAICtrl::SwapIntoMiddle(*former, *bathed, NAIConst::KEY_BATH);

    // The effects and the cleanness belong to the former pet, so both are dealt with before
    // InitBathPet replaces partcleParent and petScript.
    DropEffects();
    petScript->RecoverClean();
    pets->CurBathPet = bathed;
    bathPet = &bathed->GetNode();
    InitBathPet(bathPet);
    if (petScript) UpdateCleanState(*petScript);
    // The new pet starts with no step chosen or done, while the shampoo and the brush stay in
    // their slots.
    isWashDone = isWaterDone = isBrushDone = false;
    isWash = isWater = isBrush = false;
    ChangeLabel();
}

void BatheUI::OnClickOneKeyClean() {
    TipMgr::i().Confirm(LocalLang::IF_USE_ONE_KEY_SUCCESS, LocalLang::CONFIRM, Callback(&BatheUI::OneKeyClean));
}

// Runs once the player has confirmed. Bones, pet and dirt are checked before anything is sent, and
// the foam starts without waiting for the reply.
void BatheUI::OneKeyClean() {
    if (!PetMgr::CanCleanAtOnce()) return NoticeUI::INote(LocalLang::POOR_BONE_TO_BUY);
    if (!petScript) return;
    if (Missing() < 1) return NoticeUI::INote(LocalLang::BATH::BATH_PET_CLEAN_DONE);
    // The earlier choice travels with the callback, so that a refusal can restore it.
    const bool wasWashing = std::exchange(isWash, true);
    partcle->settings.rate = 10;
    partcle->settings.lifetime = 5;
    partcle->settings.maxParticles = MostFoam;
    partcle->settings.emitting = true;
    partcle->Play();
    partclePao->Play();
    PetMgr::i().OneKeyClean(petScript->mPetData->m_nPetId,
                            Callback([this, wasWashing](BaseDto& reply) { OneKeyCleaned(reply, wasWashing); }));
}

void BatheUI::OneKeyCleaned(BaseDto& dto, bool wasWashing) {
    if (dto.IsSuccess()) {
        StartRoutine(EndOneKeyClean(dto.Recd().Int("exp")));
        return;
    }
    // The dog stays as dirty as it was, the foam that the wash began goes, and a finger on the dog does what it did
    // before: without the wash step, it does not wash.
    isWash = wasWashing;
    StopFoam();
    Refusals::Tell(dto);
}

void BatheUI::StopFoam() {
    for (const Ref<ParticleSystem>& effect : {partcle, partclePao, particleFog, particleSpark})
        if (effect) effect->Stop();
}

Routine BatheUI::EndOneKeyClean(int exp) {
    // The foam is left to run for five seconds before the dirt disappears and the experience
    // drops.
    co_await Seconds(OneKeyFoamSeconds);
    StopFoam();
    if (petScript) {
        if (const Ptr<Material> body = petScript->CleanMat()) body->SetFloat("_DirtyAlpha", 0);
        NoticeUI::INote(LocalLang::ONE_KEY_CLEAN_SUCCESS);
        BasePetScript::DropExperience(exp, &petScript->GetNode(), petScript->mPetData->m_nPetId);
    }
}

void BatheUI::DropEffects() {
    // The effects hang from the pet and not from the window, so closing the window would not
    // remove them.
    if (partcleParent) partcleParent->DestroyNow();
    partcleParent = nullptr;
}

void BatheUI::CloseUI() {
    // GC leads here too, so a window already being destroyed must not end the bath a second time.
    if (GetNode().IsDoomed()) return;
    if (petScript) {
        petScript->RecoverClean();
        // True is passed when the pet is to leave the bath; pauses within the bath pass false.
        petScript->EndBathing(0, true);
    }
    DropEffects();
    // The qualified call runs the base version; a plain GC() would come back to CloseUI. The lines
    // after it use no members of this window.
    TsWindow::GC();
    if (const Ref<PracticeUI> panel = PracticeUI::i()) panel->GetNode().SetActive(true);
    GameTool::RevealMenu();
    ShowHud(false);
    if (Pets()) Pets()->ExitBathMode();
    TaskMgr::i().bIsInBath = false;
    AudioFactory::i()->StopSound();
}

}  // namespace tamsel
