/*
 * Draws what the show in PetPrimpMgr announces and decides no marks itself. Awake subscribes to
 * the show's events, so that a chosen dog, a guest or a started play reaches its handler here.
 * Opening runs from Start and brings in the curtains, the dog and the window, in that order. A
 * play runs as coroutines: ShowScore leads, ShowComment runs beside it, and ShowFinalScore hands
 * over to ScrollToEnd, while Update rolls the wheels as long as isShowScores holds. ResetScoreUI
 * clears the play away when the show ends.
 */
#include "beauty/charm/stage/ShowTimeScene.h"

#include <fmt/format.h>

#include <cmath>

#include "bag/ui/BagUI.h"
#include "beauty/charm/stage/NumberWheel.h"
#include "beauty/charm/ui/ShowTimeUI.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/audio/AudioConst.h"
#include "common/audio/AudioFactory.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/BaseCam.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "game/LayerDef.h"
#include "game/StateManager.h"
#include "game/tool/SceneTools.h"
#include "lang/LangMgr.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "world/items/BagItem.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The text keys of each judge's comments, by band: a mark up to `upTo` (cut to one decimal) takes that band.
struct Band {
    // Bands stand in rising order of upTo, because CommentKey takes the first one that fits.
    float upTo;
    const char* prefix;
    int count;
};
// Stands for no limit, so that the last band takes whatever the others leave.
constexpr float Above = 1e9f;
const std::vector<Band> QualityBands{{0.9f, "PINZHI_COMMENT_STAGE1_", 3},
                                     {3.9f, "PINZHI_COMMENT_STAGE2_", 2},
                                     {6.9f, "PINZHI_COMMENT_STAGE3_", 3},
                                     {8.9f, "PINZHI_COMMENT_STAGE4_", 2},
                                     {Above, "PINZHI_COMMENT_STAGE5_", 3}};
const std::vector<Band> MatchBands{{0.9f, "DAPEI_COMMENT_STAGE1_", 4}, {3.9f, "DAPEI_COMMENT_STAGE2_", 2},
                                   {5.9f, "DAPEI_COMMENT_STAGE3_", 2}, {7.9f, "DAPEI_COMMENT_STAGE4_", 2},
                                   {9.4f, "DAPEI_COMMENT_STAGE5_", 3}, {Above, "DAPEI_COMMENT_STAGE6_", 3}};
const std::vector<Band> RarityBands{{1.9f, "XIYOU_COMMENT_STAGE1_", 3},
                                    {4.9f, "XIYOU_COMMENT_STAGE2_", 3},
                                    {6.9f, "XIYOU_COMMENT_STAGE3_", 3},
                                    {8.4f, "XIYOU_COMMENT_STAGE4_", 2},
                                    {Above, "XIYOU_COMMENT_STAGE5_", 4}};

// Type 0, like a type other than 1 and 2, gets the quality judge's bands.
const std::vector<Band>& BandsOf(int type) {
    if (type == 1) return MatchBands;
    if (type == 2) return RarityBands;
    return QualityBands;
}

/// How long the right turn button takes to make room for the ranking.
constexpr float RoomSeconds = 0.4f;

void Slide(const Ref<Node>& node, float seconds, Vec3 from, Vec3 to) {
    if (node) TweenPosition::Begin(*node, seconds, from, to);
}

void PlaySound(const char* path) {
    if (const Ref<AudioFactory> audio = AudioFactory::i()) audio->PlaySound(path);
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(ShowTimeScene);

void ShowTimeScene::Bind(Binder& bind) {
    BIND_FIELDS(bind, mainCamera, ThreeDUI, particle, judgePoints, judgeLabel, judgePanel, judgeWords, btn_turnLeft,
                btn_turnRight, lightJudge, petLightMain, petLightDeputy, mubuLeft, mubuRight, mubuBigLeft, mubuBigRight,
                rollNumbers, particleFireWork1, particleFireWork2, judgeLeft, judgeMiddle, judgeRight);
    BIND_HANDLERS(bind, OnTurnLeft, OnTurnRight);
}

// Opening and closing

void ShowTimeScene::OpenScene() {
    // With a stage already standing the call does nothing, so the state is not set a second time.
    if (instance) return;
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::CharmShowTime);
    Hud::ShowMenu(false);
    Hud::ShowBars(false);
}

void ShowTimeScene::CloseScene() {
    // The local copy is used throughout, since OnDestroy clears instance.
    if (const Ref<ShowTimeScene> stage = instance) {
        if (stage->ThreeDUI) stage->ThreeDUI->Destroy();
        stage->GetNode().Destroy();
    }
    // Cleared at once, so that i() and IsShowing() stop seeing a stage that is on its way out.
    instance = nullptr;
}

void ShowTimeScene::Awake() {
    instance = this;
    // These listeners must be in place before Start, because Opening goes on to choose the dogs.
    CharmShow& play = PetPrimpMgr::i().show;
    // An empty choice arrives as a null record, with which InitPet takes the old dog down and puts
    // up no other.
    play.DogChosen.Add(this, [this](const std::optional<ShowDog>& dog) { InitPet(dog ? dog->record : nullptr); });
    play.GuestShown.Add(this, &ShowTimeScene::CreatShowPet);
    play.OwnDogBack.Add(this, &ShowTimeScene::RecoverMyPet);
    play.Started.Add(this, &ShowTimeScene::PlayShow);
    play.Ended.Add(this, &ShowTimeScene::ResetScoreUI);
    FreshLanguage();
    SetJudgesLit(false);
    HideJudgePanels();
}

void ShowTimeScene::HideJudgePanels() {
    // Down behind the judges' heads a board would still peek out at the sides.
    for (const Ref<Node>& panel : judgePanel) Show(panel, false);
}

void ShowTimeScene::Start() {
    // The opening shares this handle with the play, so PlayShow also stops an opening that is
    // still under way.
    show = StartRoutine(Opening());
}

void ShowTimeScene::OnDestroy() {
    ShowTimeUI::CloseShowTimeUI();
    if (PetPrimpMgr::Exists()) PetPrimpMgr::i().LeaveScene();  // a logout drops the manager before the stage
    // CloseScene may have cleared instance already and a newer stage may have taken it, so it is
    // cleared only if it still points here.
    if (instance.Get() == this) instance = nullptr;
}

void ShowTimeScene::FreshLanguage() {
    // The labels take the game's font from the theme; their texts come with each show.
}

// The window comes up about 2.1 seconds in: 0.5 of waiting, 1 for the big curtains and 0.6 after
// the dogs are chosen.
Routine ShowTimeScene::Opening() {
    if (const auto parameters = GlobalParameters::Instance(); parameters && mainCamera)
        parameters->SetActCamera(&mainCamera->GetNode());
    Show(ThreeDUI, false);
    Show(particleFireWork1, false);
    Show(particleFireWork2, false);
    co_await Seconds(0.5f);
    Slide(mubuBigLeft, 1, mubuBigLeftStartPos, mubuBigLeftEndPos);
    // The right curtain mirrors the left by negation: from 240 to 860. This works only while the
    // left one's y and z are 0.
    Slide(mubuBigRight, 1, -mubuBigLeftStartPos, -mubuBigLeftEndPos);
    co_await Seconds(1);
    // The dogs' parent is switched on before a dog is chosen, since InitPet puts the model under
    // it.
    Show(ThreeDUI, true);
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAI(AILocation::Dress, true);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Without user data the show gets an empty list of dogs.
    PetPrimpMgr::i().ChooseDogs(me ? me->GetAllVisablePetDatas(false) : std::vector<Ptr<PetData>>{},
                                GlobalParameters::CurSelectedMyPetData());
    co_await Seconds(0.6f);
    ShowTimeUI::OpenShowTimeUI();
    PetPrimpMgr::i().EnterScene();
}

// The dogs

void ShowTimeScene::TakeDownPet(Ref<Node>& pet) {
    // The field comes in by reference, so the caller's own Ref is emptied and not left on a
    // destroyed node.
    if (pet) pet->Destroy();
    pet = nullptr;
}

void ShowTimeScene::InitPet(const Ptr<PetData>& petData) {
    // The old dog is unbound first, while targetKey still holds its key; the key is overwritten at
    // the end.
    if (targetPet)
        if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->ReleaseBind(targetKey);
    TakeDownPet(targetPet);
    if (!petData || !ThreeDUI) return;
    const Ref<Node> model = PetFactory::GeneratePetByData(petData, ThreeDUI, 1, true, true);
    if (!model) return;
    model->SetLocalPosition(petShowPosition);
    model->SetLocalEuler(petShowEuler);
    model->SetLocalScale(Vec3(1));
    LayerTool::SetLayer(model, LayerDef::LAYER_WATER);
    // The AI steps are for a model that has an NNPetAI; one without it still stands on stage,
    // unbound.
    if (const Ref<NNPetAI> mind = model->GetComponent<NNPetAI>()) {
        mind->mIsMyPet = true;
        mind->ResetAI();
        if (const Ref<PetAICtrl> pets = PetAICtrl::i()) {
            pets->Bind(petData->PetKey(), mind);
            pets->SetDressPet(mind);  // the bag dresses the dog on stage
        }
    }
    // Set last, once the model exists, so a failed build leaves targetPet empty. The turn buttons
    // follow the new dog.
    targetPet = rotatePet = model;
    targetKey = petData->PetKey();
}

void ShowTimeScene::CreatShowPet(const CharmWrapItemData& data) {
    // The player's dog is moved to another layer and not destroyed, so its outfit can still be
    // read and RecoverMyPet need not build it again.
    if (targetPet) LayerTool::SetLayer(targetPet, LayerDef::LAYER_STREET);
    // The guest before goes first, which leaves at most one guest on stage.
    TakeDownPet(currentShowPet);
    if (!ThreeDUI) return;
    currentShowPet = PetFactory::GeneratePetByData(data.petData, ThreeDUI, 1, true, false);
    if (!currentShowPet) return;
    currentShowPet->SetLocalPosition(petShowPosition);
    currentShowPet->SetLocalScale(Vec3(1));
    currentShowPet->SetLocalEuler(petShowEuler);
    rotatePet = currentShowPet;
    if (!data.clothes.empty())
        if (const Ref<PetDressMgr> dress = PetDressMgr::i())
            dress->HandleDressEvent(*currentShowPet, data.petData->m_PetType(), data.clothes);
    LayerTool::SetLayer(currentShowPet, LayerDef::LAYER_WATER);
}

void ShowTimeScene::RecoverMyPet() {
    TakeDownPet(currentShowPet);
    if (targetPet) LayerTool::SetLayer(targetPet, LayerDef::LAYER_WATER);
    // The turn buttons go back to the player's dog, or turn nothing if there is none.
    rotatePet = targetPet;
}

void ShowTimeScene::RotatePet(bool toLeft) {
    // The sign gives the direction; Update multiplies it by the frame time, so the turn does not
    // depend on the frame rate.
    rotateSpeed = toLeft ? 30 : -30;
    isRotatingPet = true;
}

void ShowTimeScene::EndRotatePet() {
    isRotatingPet = false;
}

void ShowTimeScene::MakeRoomForTheRanking(bool ranking) {
    // The slide starts from where the button is now, so a change halfway through the move does not
    // make it jump.
    if (btn_turnRight)
        Slide(btn_turnRight, RoomSeconds, btn_turnRight->LocalPosition(), ranking ? TurnRightBesideLeft : TurnRightAt);
}

void ShowTimeScene::Update() {
    const float dt = Time::Delta();
    // The show's clock moves only through this call, ahead of the frame's drawing work.
    PetPrimpMgr::i().AdvanceShow(dt);
    StepAsideForTheBag(dt);
    if (isRotatingPet && rotatePet)
        rotatePet->RotateAround(rotatePet->Position(), Vec3(0, 1, 0), static_cast<float>(rotateSpeed) * dt);
    if (!isShowScores) return;
    // A wheel gains 1 a second, which is one full round of ten digits. Only the first scoreLength
    // wheels roll, so ScrollToEnd stops them from the right by lowering that count.
    for (int k = 0; k < scoreLength && k < static_cast<int>(rollNumbers.size()); ++k)
        rollNumbers[k]->SetFloat(rollNumbers[k]->GetFloat() + dt);
}

void ShowTimeScene::StepAsideForTheBag(float dt) {
    if (!ThreeDUI) return;
    const float target = BagUI::IsOpen() ? DressingShift : 0;
    Vec3 at = ThreeDUI->LocalPosition();
    // The exact comparison holds because the step below lands on the target itself and not merely
    // near it.
    if (at.x == target) return;
    const float step = AsideSpeed * dt;
    // At 0.016 seconds a step is 4.8: from -40 the stage goes to -44.8, then -49.6, then, with 0.4
    // left, straight to -50. Without the cut it would swing about the target.
    at.x = std::abs(target - at.x) <= step ? target : at.x + (target > at.x ? step : -step);
    ThreeDUI->SetLocalPosition(at);
}

// The show

bool ShowTimeScene::IsDressed() const {
    const Ref<PetDressMgr> dress = PetDressMgr::i();
    // Asks about the player's own dog, even while a guest is shown; a record with no slots filled
    // counts as undressed.
    const DressSlots* worn = targetPet && dress ? dress->GetPetDressInfo(*targetPet) : nullptr;
    return worn && !worn->empty();
}

int ShowTimeScene::GetCharmScore() {
    const Ptr<PetData> dog = PetPrimpMgr::i().show.Dog();
    if (!targetPet || !dog) return 0;
    PetPrimpMgr::Outfit outfit;
    std::string clothes;
    if (const Ref<PetDressMgr> dress = PetDressMgr::i())
        if (const DressSlots* worn = dress->GetPetDressInfo(*targetPet))
            for (const auto& [slot, garment] : *worn)
                if (garment.dressItem) {
                    // The outfit and the text of ids are built in the same pass, so both list the
                    // same garments in the same order.
                    outfit.push_back(garment.dressItem);
                    clothes += "_" + garment.dressItem->sId;
                }
    // Each id brought its own underscore, so "_12_40" becomes "12_40"; with no garments the text
    // stays empty.
    if (!clothes.empty()) clothes.erase(0, 1);
    // Only the score comes back here; the marks reach the stage through the Started event, which
    // PlayShow hears.
    return PetPrimpMgr::i().StartShow(dog, outfit, clothes);
}

void ShowTimeScene::PlayShow(const PrimpScores& marks) {
    // The handle covers ShowScore alone. ShowComment and ScrollToEnd are started as routines of
    // their own, which this does not stop.
    show.Stop();
    show = StartRoutine(ShowScore(marks));
}

// The marks are taken by value, because the coroutine outlives the call in PlayShow and a
// reference could dangle after the first wait.
Routine ShowTimeScene::ShowScore(PrimpScores parts) {
    DebugTool::Log("ShowScore");
    co_await Seconds(0.5f);
    PlaySound(AudioConst::MLXC_OPEN_CURTAIN);
    Slide(mubuLeft, 1.5f, mubuLeftStartPos, mubuLeftEndPos);
    Slide(mubuRight, 1.5f, mubuRightStartPos, mubuRightEndPos);
    // The curtains need 1.5 seconds of these 2, so the lights change half a second after they are
    // open.
    co_await Seconds(2);
    Show(petLightMain, false);
    Show(petLightDeputy, false);
    Show(lightJudge, true);
    SetJudgesLit(true);
    // The points become marks by a division by 500: 2350 gives 4.7. The order, quality, match,
    // rarity, is that of the judges and of the comment types.
    const std::array<float, 3> marks{static_cast<float>(parts.quality) / 500, parts.match / 500, parts.rarity / 500};
    co_await Seconds(1);
    // Not awaited: the comments run alongside, and the waits below are timed to them.
    StartRoutine(ShowComment(marks));
    // These 7 seconds cover the judges' turns, 2 seconds for each of three, and the first second
    // of the fading words. ShowComment ends 2 seconds after them, when the wheels are already
    // rolling.
    co_await Seconds(4);
    co_await Seconds(3);
    Show(lightJudge, false);
    SetJudgesLit(false);
    co_await Seconds(0.5f);
    PlaySound(AudioConst::MLXC_POINT_LIGHT);
    Show(petLightDeputy, true);
    co_await Seconds(0.5f);
    PlaySound(AudioConst::MLXC_POINT_LIGHT);
    Show(petLightMain, true);
    ShowFinalScore(static_cast<int>(parts.total));
}

Routine ShowTimeScene::ShowComment(std::array<float, 3> marks) {
    // The shortest of the four lists sets the number of judges, so an index below it is valid in
    // each list.
    const std::size_t judges = std::min({judgeLabel.size(), judgeWords.size(), judgePanel.size(), judgePoints.size()});
    for (std::size_t k = 0; k < judges && k < marks.size(); ++k) {
        judgeLabel[k]->SetText(GetComment(static_cast<int>(k), marks[k]));
        Show(judgeWords[k], true);
        co_await Seconds(1);
        Show(judgePanel[k], true);
        Slide(judgePanel[k], 0.5f, judgePanelStartPos, judgePanelEndPos);
        // The cut here matches the one in CommentKey, so the printed mark and the comment's band
        // agree.
        judgePoints[k]->SetText(fmt::format("{}", CutToOneDecimal(marks[k])));
        co_await Seconds(1);
    }
    // The words fade one after another: with three judges the delays are 0, 0.5 and 1, and the
    // last fade of 2 seconds ends just as the 3 seconds below do.
    for (std::size_t k = 0; k < judges; ++k)
        TweenAlpha::Begin(*judgeWords[k], 2, 1, 0)->delay = 0.5f * static_cast<float>(k);
    co_await Seconds(3);
    for (std::size_t k = 0; k < judges; ++k) {
        // The next play only switches the words on, so their alpha has to be brought back to 1
        // here.
        TweenAlpha::Begin(*judgeWords[k], 1, 0, 1);
        Show(judgeWords[k], false);
    }
}

void ShowTimeScene::ShowFinalScore(int score) {
    // From here Update rolls the wheels, until ScrollToEnd has set the last digit.
    isShowScores = true;
    if (particle) particle->Play();
    StartRoutine(ScrollToEnd(score));
}

Routine ShowTimeScene::ScrollToEnd(int score) {
    co_await Seconds(0.2f);
    PlaySound(AudioConst::MLXC_END);
    co_await Seconds(longDelay);
    const std::string digits = WheelDigits(score);
    // The wheels must be enough before scoreLength is raised, since the loop below indexes them by
    // digit.
    FitWheels(static_cast<int>(digits.size()));
    scoreLength = static_cast<int>(digits.size());
    while (scoreLength > 0) {
        const int k = scoreLength - 1;
        // For 12345 the first pass sets wheel 4 to digit 5, value 1.0, and the last sets wheel 0
        // to digit 1, value 1.4.
        rollNumbers[k]->SetFloat(GetUValue(digits[k] - '0'));
        // The count drops before the next wait, so Update never rolls on a wheel that has its
        // digit. After the last digit there is no wait.
        if (--scoreLength > 0) co_await Seconds(shortDelay);
    }
    isShowScores = false;
    if (particle) particle->Stop();
    co_await Seconds(0.5f);
    PlaySound(AudioConst::MLXC_FIREWORK);
    Show(particleFireWork1, true);
    Show(particleFireWork2, true);
}

void ShowTimeScene::FitWheels(int digits) {
    // Without a wheel there is nothing to copy, and front() of an empty list is undefined.
    if (rollNumbers.empty()) return;
    while (static_cast<int>(rollNumbers.size()) < digits) {
        // A copy of the highest wheel goes on its left.
        const Ref<NumberWheel> first = rollNumbers.front();
        const Ref<Node> copy = first->GetNode().Clone(first->GetNode().Parent());
        // Taking the first wheel's sibling index puts the copy ahead of it; the insertion below
        // keeps the list in the same order.
        copy->SetSiblingIndex(first->GetNode().SiblingIndex());
        rollNumbers.insert(rollNumbers.begin(), copy->GetComponent<NumberWheel>());
    }
}

void ShowTimeScene::ResetScoreUI() {
    Show(particleFireWork1, false);
    Show(particleFireWork2, false);
    for (const Ref<Node>& panel : judgePanel) Slide(panel, 0.5f, judgePanelEndPos, judgePanelStartPos);
    // The delay equals the slide's length, so the boards vanish only once they are down.
    Invoke(0.5f, [this] { HideJudgePanels(); });
    Slide(mubuLeft, 1.5f, mubuLeftEndPos, mubuLeftStartPos);
    Slide(mubuRight, 1.5f, mubuRightEndPos, mubuRightStartPos);
    Show(petLightMain, false);
    Show(petLightDeputy, false);
    Show(lightJudge, false);
    SetJudgesLit(false);
    // Digit 0 stands at 1.5, so the wheels show zeros until the next play.
    for (const Ref<NumberWheel>& wheel : rollNumbers) wheel->SetFloat(GetUValue(0));
    scoreLength = MinWheels;
}

void ShowTimeScene::SetJudgesLit(bool lit) {
    for (const Ref<Sprite>& judge : {judgeLeft, judgeMiddle, judgeRight})
        if (judge) judge->SetColor(lit ? Color(1, 1, 1, 1) : darkColor);
}

// The marks

float ShowTimeScene::CutToOneDecimal(float mark) {
    // 4.78 becomes 47.8, then 47, then 4.7.
    return std::trunc(mark * 10) / 10;
}

std::string ShowTimeScene::CommentKey(int type, float score) {
    // Written out and cut after the first decimal, as the panel shows it.
    std::string text = fmt::format("{}", score);
    // The text "0.95" is cut to "0.9", which reads back as the same float as the limit 0.9f, so it
    // falls in the first band. Arithmetic could miss that limit by a rounding error.
    if (const auto point = text.find('.'); point != std::string::npos) text.resize(std::min(text.size(), point + 2));
    const float mark = std::stof(text);
    const std::vector<Band>& bands = BandsOf(type);
    const auto band = std::ranges::find_if(bands, [&](const Band& b) { return mark <= b.upTo; });
    // A mark that fits no band, such as one that is not a number, takes the last.
    const Band& chosen = band == bands.end() ? bands.back() : *band;
    // The draw starts at 0 and the keys at 1. A quality mark of 4.7 gives the prefix
    // "PINZHI_COMMENT_STAGE3_" and a number.
    return fmt::format("{}{}", chosen.prefix, CommonUtils::GetRandomInt(0, chosen.count) + 1);
}

std::string ShowTimeScene::GetComment(int type, float score) {
    return LangMgr::GetMsgContent(CommentKey(type, score));
}

std::string ShowTimeScene::WheelDigits(int score) {
    // Zeros fill on the left up to five places: 873 becomes "00873", while 123456 keeps its six
    // digits.
    return fmt::format("{:0>{}}", score, MinWheels);
}

}  // namespace tamsel
