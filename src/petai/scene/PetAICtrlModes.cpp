// What all pets do when one is bathed, dressed or trained, when food or water is put down, and when an item is dragged.
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/widgets/Canvas.h"
#include "game/FreeScreen.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "lang/LocalLang.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/NoticeUI.h"
#include "ui/TSTweenTool.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

using namespace NAIActionConst;
using namespace NAIBehaviorConst;
using namespace NAIStateConst;

// Switches the pets between bathing, dressing, training, feeding and item following by moving
// their nodes and handing them AI keys and behaviours. Bath and dressing pick one pet and line the
// others up to watch, while training spreads the pets of petList over slots and gives the trainee
// a spot of its own. Pets are found by key through GetBind, which may yield null, so the loops
// skip such keys. Mode handles, the saved camera position and the chosen pet outlive the call that
// sets them, so entering a mode needs the matching exit.
constexpr float DressCameraTime = 1;
/// How far from the room's side walls a dog is bathed.
constexpr float BathWallGap = 60;

bool IsLobby(Location location) {
    return location == Location::Lobby || location == Location::Lobby2;
}

// Of the stage's width and height, the most that the dressed pet fills, so that it may turn, stretch and jump.
constexpr Vec2 DressFill{0.62f, 0.72f};
constexpr float NearestDressCamera = 40;

// A pet that is not moving keeps the state it is in; only a moving one is forced to STATE_STAND,
// so that its walk does not go on from the spot where the caller puts it.
void StopIfMoving(NNPetAI& pet) {
    if (pet.isMoving()) pet.ForceStop(STATE_STAND);
}

// All three ends are called without asking what the pet is doing, so callers need not know which
// one applies.
void EndCare(NNPetAI& pet) {
    pet.EndDrink();
    pet.EndEat();
    pet.EndTouch();
}

bool IsFeeding(const NNPetAI& pet) {
    return pet.BehaviorName() == BEHAVIOR_FEED;
}

/// One of the reactions to a garment, chosen evenly.
std::string_view DressReaction(int sub, bool isWearing) {
    // The returned view outlives the list because it points at string literals, not at the list's
    // own storage. The drawn index is used unchecked, so it has to stay below the number of names.
    const auto pick = [](std::initializer_list<std::string_view> names) {
        return names.begin()[CommonUtils::GetRandomInt(static_cast<int>(names.size()))];
    };
    // Codes 1, 2 and 6 react alike whether the garment goes on or comes off; the others depend on
    // isWearing. A code without a case of its own takes the default, so it still gets a reaction.
    switch (sub) {
        case 2: return "zl_diantou";
        case 3: return isWearing ? pick({"zl_tianziji", "zl_checkcloth_l", "zl_renli_zhuanquan"}) : "zl_paokeng";
        case 4: return isWearing ? pick({"zl_zhuiweiba", "zl_shakehip"}) : "zl_houtuibadi";
        case 5:
            return isWearing ? pick({"zl_checkcloth_l", "zl_houtuibadi", "zl_paokeng"})
                             : pick({"zl_shoutui_l", "zl_shoutui_r"});
        case 1:
        case 6: return pick({"zl_shakehead", "zl_bark"});
        default:
            return isWearing ? pick({"zl_checkcloth_l", "zl_houkongfan", "zl_zhuiweiba", "zl_renli_zhuanquan"})
                             : "zl_paokeng";
    }
}

}  // namespace

// The height follows the current floor in the two lobbies and is 0 elsewhere. EnterBathMode takes
// only y and z from here and works out x itself.
Vec3 PetAICtrl::mBathPos1() {
    return {0, IsLobby(GlobalParameters::CurLocation()) ? GlobalParameters::CurFloorPositionY() : 0, 0};
}

// The centre must already stand in its final place, since the line is measured from its world
// position at the time of the call.
void PetAICtrl::LineUpWatchers(Ref<NNPetAI> centre, float xOffset) {
    const Vec3 at = centre->GetNode().Position();
    for (int k = 0; k < std::ssize(petList); ++k) {
        const Ref<NNPetAI> pet = GetBind(petList[k]);
        if (!pet || pet == centre) continue;
        EndCare(*pet);
        NAICmdBase& watch = NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_VIEW_BATH);
        watch.targetTf = &centre->GetNode();
        watch.PlayBehvior();
        Node& model = pet->GetNode();
        // k is the place in petList, not a count of watchers, so the centre's own key or an
        // unbound one leaves a gap. With the centre at x 100 and an offset of 30, the pet at k = 2
        // stands at 100 - 30 - 40 = 30. Its height is kept.
        model.SetPosition({at.x - xOffset - 20.f * k, model.Position().y, at.z - 80});
        model.SetLocalEuler({0, 0, 0});
    }
}

// Steps round the list: with keys a, b, c, the pet after a is b and the one after c is a. An
// unknown current key also gives the first, and a list of one gives the same pet again.
Ref<NNPetAI> PetAICtrl::NextInList(const Keys& keys, std::string_view current) const {
    if (keys.empty()) return nullptr;
    const auto at = std::ranges::find(keys, current);
    return GetBind(at == keys.end() || at + 1 == keys.end() ? keys.front() : *(at + 1));
}

void PetAICtrl::SwapIntoMiddle(NNPetAI& former, NNPetAI& next, std::string_view aiKey) {
    Node& model = next.GetNode();
    // The place of the next pet is saved before it moves, because the former one takes it over at
    // the end; read later, it would already be the middle.
    const Vec3 place = model.Position(), euler = model.LocalEuler();
    next.ResetAI();
    StopIfMoving(next);
    model.SetPosition(former.GetNode().Position());
    model.SetLocalEuler(mBathRot1);
    next.SetAI(aiKey, true);

    former.ResetAI();
    NAICmdBase& watch = NAICmdMgr::i().GetAICmd(&former, BEHAVIOR_VIEW_BATH);
    // The former pet now watches the one that replaced it.
    watch.targetTf = &model;
    watch.PlayBehvior();
    former.GetNode().SetPosition(place);
    former.GetNode().SetLocalEuler(euler);
}

// Bath

void PetAICtrl::EnterBathMode() {
    // A second call while bathing would move the pets and line them up again, so it does nothing.
    // The flag is set even when there is no pet to bathe, and ExitBathMode then still gathers the
    // pets and releases the view.
    if (mIsInBath) return;
    mIsInBath = true;
    const Ref<NNPetAI> pet = CurBathPet;
    if (!pet) return;
    Node& model = pet->GetNode();
    const Vec3 bath = mBathPos1();
    // A dog by the room's wall is bathed a step into the room, where the view can frame it.
    const float low = static_cast<float>(_xmin) + BathWallGap;
    // The upper limit is never let below the lower one, as std::clamp requires. With limits of
    // -200 and 200, a pet at -190 moves to -140; in a room from 0 to 100 both limits become 60, so
    // it stands at 60.
    const float x = std::clamp(model.LocalPosition().x, low, std::max(low, static_cast<float>(_xmax) - BathWallGap));
    model.SetLocalPosition({x, bath.y, bath.z});
    model.SetLocalEuler(mBathRot1);
    StopIfMoving(*pet);
    EndCare(*pet);
    pet->SetAI(NAIConst::KEY_BATH, true);
    // This comes after the pet has been placed, since the watchers are lined up from its position.
    LineUpWatchers(pet, 30);
    const Vec3 at = model.Position();
    Stage().Bath().FrameBath(at, RenderBounds(model));
}

void PetAICtrl::ExitBathMode() {
    if (!mIsInBath) return;
    mIsInBath = false;
    // CurBathPet is read afresh, so the pet turned back is the one in the bath now, not
    // necessarily the one that entered.
    if (const Ref<NNPetAI> pet = CurBathPet) {
        pet->ResetAI();
        pet->GetNode().SetLocalEuler(mBathRot0);
    }
    AllPetGotoScreen(true);
    Stage().Bath().UnframeBath();
}

// Dress

void PetAICtrl::EnterDressMode() {
    const Ptr<PetData> selected = GlobalParameters::CurSelectedMyPetData();
    _dressPet = selected ? GetBind(selected->PetKey()) : nullptr;
    const Ref<NNPetAI> pet = DressPet();
    if (!pet) return;
    if (pet->mIsPlayInYard) return NoticeUI::INote(LocalLang::CANNOT_ACTION_FOR_YARD_PLAYING);
    // DressPet() is asked only after _dressPet holds the selected pet, and its answer is stored
    // back so that ExitDressMode restores the AI of that very pet.
    _dressPet = pet;

    const Vec3 centre = GetSceenCenterPos();
    const Vec3 spot = Stage().Ground().DressesMidView() ? centre : GetNodePos(centre + Vec3(30, 0, -110));
    Node& model = pet->GetNode();
    model.SetLocalPosition(spot);
    model.SetLocalEuler({0, -45, 0});
    StopIfMoving(*pet);
    LineUpWatchers(pet, 50);

    // The handle is kept until ExitDressMode leaves it; TriggerPetDress reacts only while this
    // mode is on.
    dressing = Modes::Enter(Mode::Dressing);
    pet->SetAI(NAIConst::KEY_DRESS, true);
    FrameDressPet(model);
    PetAIHooks::OpenDressing();
}

void PetAICtrl::ExitDressMode() {
    if (_dressPet) _dressPet->SetAI(currAIKey, true);
    _dressPet = nullptr;
    // The mode is left before the pets gather, because AllPetGotoScreen first asks Modes whether
    // gathering is allowed.
    dressing.Leave();
    PetAIHooks::CloseDressing();
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    const Ref<Node> camera = global ? global->ActCamera() : nullptr;
    // Taking the saved position also clears it, so the next dressing saves a new one. Without a
    // camera or a saved position there is nothing to move back, and the pets gather at once.
    const std::optional<Vec3> home = std::exchange(dressCameraHome, std::nullopt);
    if (!camera || !home) {
        if (Stage().Ground().GatherAfterDressing()) AllPetGotoScreen(true);
        return;
    }
    // The pets gather where the camera will look again.
    TSTweenTool::SetTweenPosition(*camera, DressCameraTime, camera->LocalPosition(), *home, Callback([this] {
        if (Stage().Ground().GatherAfterDressing()) AllPetGotoScreen(true);
    }));
}

void PetAICtrl::FrameDressPet(Node& model) {
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    const Ref<Node> camera = global ? global->ActCamera() : nullptr;
    const Ref<Camera> lens = camera ? camera->GetComponentInChildren<Camera>() : nullptr;
    if (!lens) return;
    const Vec3 from = camera->LocalPosition();
    // Only the first framing saves the camera's place; a later one during the same dressing would
    // otherwise record the close-up as the place to return to.
    if (!dressCameraHome) dressCameraHome = from;
    // The lens may sit below the node that moves.
    const Vec3 spot =
        FreeScreen::CloseUp(*lens, RenderBounds(model), PetAIHooks::DressStage(), DressFill, NearestDressCamera) -
        (lens->GetNode().Position() - camera->Position());
    const Ref<Node> parent = camera->Parent();
    // The tween works in the parent's space, so the world point is converted first; without a
    // parent the two are the same.
    TSTweenTool::SetTweenPosition(*camera, DressCameraTime, from, parent ? parent->InverseTransformPoint(spot) : spot);
}

void PetAICtrl::TriggerPetDress(int sub, bool isWearing) {
    if (!Modes::In(Mode::Dressing)) return;
    const std::string_view reaction = DressReaction(sub, isWearing);
    if (const Ref<NNPetAI> pet = DressPet()) NAIUtils::PlayAction(pet, reaction);
}

// Training

void PetAICtrl::EnterTrainMode() {
    training = Modes::Enter(Mode::Training);
    // InitAI comes before the loop, which then hands out currAIKey.
    InitAI(AILocation::Training, false);
    const Vec3 centre = GetSceenCenterPos();
    const Vec3 line = centre + Vec3(60, 0, -160);
    for (int k = 0; k < std::ssize(petList); ++k) {
        const Ref<NNPetAI> pet = GetBind(petList[k]);
        if (!pet) continue;
        StopIfMoving(*pet);
        // GetScreenPos looks only at the index. Slot 1 lies 15 to the side in the first row, so
        // with the centre at x 0 that pet is put at 60 + 15 = 75, before snapping to the ground.
        pet->GetNode().SetLocalPosition(GetScreenPos(static_cast<int>(petList.size()), k, line));
        pet->GetNode().SetLocalEuler({0, 0, 0});
        pet->SetAI(currAIKey, true);
        NAIUtils::PlayBehavior(pet, BEHAVIOR_SIMPLE_ZL_AI);
    }
    // This follows the loop so that the trainee's own spot and key replace the ones it was just
    // given. At two pixels per unit it ends up 15 from the centre in z.
    if (const Ref<NNPetAI> trainee = TrainPetAI()) {
        // 30 before the view, counted in the interface's units per pixel of the window.
        trainee->GetNode().SetLocalPosition(centre - Vec3(0, 0, 30 / Canvas::PixelsPerUnit()));
        trainee->SetAI(NAIConst::KEY_TRAINING, true);
    }
    Stage().Bath().LetCameraDrag(false);
}

void PetAICtrl::ExitTrainMode() {
    training.Leave();
    InitAI(AILocation::SittingRoom, false);
    for (const std::string& key : Keys(petList))
        if (const Ref<NNPetAI> pet = GetBind(key)) pet->SetAI(currAIKey, true);
    // Passing false keeps the first-visit check in AllPetGotoScreen from stopping the gathering.
    AllPetGotoScreen(false);
    Stage().Bath().LetCameraDrag(true);
}

void PetAICtrl::StartTrainAction(std::string_view behavior) {
    try {
        const Ref<NNPetAI> pet = TrainPetAI();
        if (!pet) return;
        if (!Modes::In(Mode::Training)) {
            // Outside training the pet is first put into an idle AI state. KeepCalledInView reads
            // the same time: once it is reached, a called pet other than a GiftDog no longer holds
            // the view.
            pet->freshAITime = Time::Real();
            NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_ZL_IDLE);
        }
        // The action runs as a chain: when it ends, EndTrainAction plays a bark, and EndBark then
        // returns the pet to idling.
        NAIUtils::PlayBehavior(pet, behavior, Callback(&PetAICtrl::EndTrainAction));
    } catch (const std::exception& error) {
        DebugTool::LogError("{}", error.what());
    }
}

void PetAICtrl::EndTrainAction(NAICallbackDelegateParam& param) {
    // The trainee is looked up again when the callback arrives, so a pet that is gone by then is
    // skipped.
    if (const Ref<NNPetAI> pet = _trainPetAI)
        NAIUtils::PlayBehavior(pet, BEHAVIOR_ZL_BARK, Callback(&PetAICtrl::EndBark), param.param);
}

void PetAICtrl::EndBark(NAICallbackDelegateParam&) {
    if (const Ref<NNPetAI> pet = _trainPetAI) NAIUtils::PlayAction(pet, ACTION_ZL_IDLE);
}

// Feeding

Ref<NNPetAI> PetAICtrl::FirstHungry() const {
    const auto isFree = [](const Ref<NNPetAI>& pet) { return pet && !IsFeeding(*pet) && !pet->mIsPlayInYard; };
    if (isFree(_currPetAI)) return _currPetAI;
    for (const std::string& key : petList)
        if (const Ref<NNPetAI> pet = GetBind(key); isFree(pet)) return pet;
    // The last resort is not tested for feeding, so it may be a pet that already eats or drinks;
    // only playing in the yard rules it out.
    const Ref<NNPetAI> fallback = defaultPetAI();
    return fallback && !fallback->mIsPlayInYard ? fallback : nullptr;
}

void PetAICtrl::StartEat(BowlRef pot) {
    if (!pot) return;
    pot->AllEndMeal(false);
    // When AllStartMeal returns true, no further pet is sent to the bowl.
    if (pot->AllStartMeal()) return;
    if (const Ref<NNPetAI> pet = FirstHungry()) pet->StartEat(pot);
}

void PetAICtrl::StartDrink(BowlRef pot) {
    if (!pot) return;
    pot->AllEndMeal(false);
    if (pot->AllStartMeal()) return;
    if (const Ref<NNPetAI> pet = FirstHungry()) pet->StartDrink(pot);
}

void PetAICtrl::EndEatOrDrink(Ref<NNPetAI> pet) {
    if (!pet || !IsFeeding(*pet)) return;
    const NAICmdBase& feed = NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_FEED);
    // The bowl is read from the pet's feeding command and decides which end applies; without a
    // bowl neither is called.
    const BowlRef bowl = feed.TargetAs<BowlRef>();
    if (bowl && !bowl->IsWater())
        pet->EndEat();
    else if (bowl)
        pet->EndDrink();
}

void PetAICtrl::EndAllEatOrDrink() {
    for (const std::string& key : Keys(petList)) EndEatOrDrink(GetBind(key));
}

void PetAICtrl::AllPetEndState() {
    for (const std::string& key : Keys(petList)) {
        if (const Ref<NNPetAI> pet = GetBind(key)) {
            pet->EndRenli();
            pet->EndLinqi();
            pet->EndTouch();
        }
    }
}

// A dragged item

Ref<NNPetAI> PetAICtrl::FirstNotFeeding() const {
    const Location location = GlobalParameters::CurLocation();
    // Outside the lobbies and the bedroom nobody follows an item, so both FollowItem and
    // EndFollowItem do nothing there.
    if (!IsLobby(location) && location != Location::BedRoom) return nullptr;
    for (const std::string& key : petList)
        if (const Ref<NNPetAI> pet = GetBind(key); pet && !IsFeeding(*pet)) return pet;
    return nullptr;
}

void PetAICtrl::FollowItem(Ref<PetItem> item) {
    const Ref<NNPetAI> pet = item ? FirstNotFeeding() : nullptr;
    if (!pet) return;
    item->tarPet = pet;
    // The command is filled in before SetState starts the behaviour that uses it.
    NAICmdBase& follow = NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_FOLLOW_ITEM);
    follow.targetTf = &item->GetNode();
    follow.target = item;
    follow.pet = pet;
    NAIUtils::SetState(pet, STATE_HUMER, BEHAVIOR_FOLLOW_ITEM);
}

void PetAICtrl::EndFollowItem(Ref<PetItem> /*item*/) {
    // The pet comes from the same search as in FollowItem, not from the item.
    if (const Ref<NNPetAI> pet = FirstNotFeeding()) NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
}

// The decoration editor

void PetAICtrl::ALLJumpOff() {
    for (const std::string& key : Keys(myPetList)) {
        const Ref<NNPetAI> pet = GetBind(key);
        if (!pet || (pet->BehaviorName() != BEHAVIOR_ON_FURN && pet->BehaviorName() != BEHAVIOR_STAY_FURN)) continue;
        NAICmdMgr& commands = NAICmdMgr::i();
        // The furniture is handed from the current command to the jump before PlayBehavior changes
        // the behaviour, since BehaviorName() is what finds that command.
        commands.GetAICmd(pet, BEHAVIOR_OFF_FURN).targetTf = commands.GetAICmd(pet, pet->BehaviorName()).targetTf;
        NAIUtils::PlayBehavior(pet, BEHAVIOR_OFF_FURN);
    }
}

void PetAICtrl::AllPetGoToDoor() {
    for (const std::string& key : Keys(petList)) {
        if (const Ref<NNPetAI> pet = GetBind(key)) {
            // All pets get the same point here; no slots are used.
            pet->GetNode().SetLocalPosition({250, GlobalParameters::CurFloorPositionY(), -260});
            pet->ResetAI();
        }
    }
}

}  // namespace tamsel
