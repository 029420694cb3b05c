// What players do to each other's dogs in the park: props thrown, interactions between two dogs, and blocks.
#include "client/BaseData.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/audio/AudioConst.h"
#include "common/audio/AudioFactory.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "lang/LocalLang.h"
#include "park/ParkFacts.h"
#include "park/ParkMgr.h"
#include "park/ParkProtocol.h"
#include "park/ParkRoom.h"
#include "park/scene/ParkScene.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/Relations.h"
#include "world/Facts.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Added to the server's time at each hit: a bomb that lands at 14:00 sets the expiry to 16:00, and
// a second one at 15:00 moves it to 17:00.
constexpr double BombHours = 2;

bool IsMe(int userId) {
    return userId == UserMgr::i().MyUserId();
}

/// Whether the viewer sees what passes between thrower and target.
bool Sees(EventVisibleType who, int thrower, int target) {
    const int me = UserMgr::i().MyUserId();
    // EV_NONE and unknown values fall to the default and are seen by nobody.
    switch (who) {
        case EventVisibleType::EV_SELF: return me == thrower;
        case EventVisibleType::EV_TARGET: return me == target;
        case EventVisibleType::EV_SELF_TARGET: return me == thrower || me == target;
        case EventVisibleType::EV_ALL: return true;
        default: return false;
    }
}

// The names come from the room's user list; if either player is not in it, no hint is shown.
void ShowUseItemHint(const ParkInterProp& prop, int thrower, int target) {
    const Ptr<UserData> from = ParkRoom::i().Users().Get(std::to_string(thrower));
    const Ptr<UserData> to = ParkRoom::i().Users().Get(std::to_string(target));
    if (from && to && Sees(prop.chatHintVisibleType, thrower, target))
        Park::AddChatHint(LocalLang::PARK_USE_ITEM_HINT(from->m_NickName, to->m_NickName, prop.name));
}

}  // namespace

// Props

void Park::OnUseItemMsgArrive(const ParkUse& use) {
    const Ptr<ParkInterProp> prop = ParkMgr::i().GetParkInterProp(use.id);
    if (!prop) return;
    // A prop used on another player first posts its hint, and EV_NONE then stops the effect and
    // what follows from it. A prop used on one's own dog skips both.
    if (use.userId != use.tUserId) {
        ShowUseItemHint(*prop, use.userId, use.tUserId);
        if (prop->eventVisibleType == EventVisibleType::EV_NONE) return;
    }
    const Ref<Node> target = GetUserDog(std::to_string(use.tUserId));
    if (!target) return;
    // Under the target the effect moves along with the dog; under petsTrnsfrmRoot it stays where
    // it was put.
    const Ref<Node> parent = prop->needFollow ? target : petsTrnsfrmRoot;
    StartRoutine(WaitToLoad(prop, parent, use.userId, use.tUserId));
}

// The routine outlives the call that starts it, so its arguments are taken by value; the shared
// `prop` stays alive across the wait.
Routine Park::WaitToLoad(Ptr<ParkInterProp> prop, Ref<Node> root, int userId, int tuserId) {
    co_await EndOfFrame();
    const Ref<Node> effect = EngineTools::GetResources<Node>(prop->TemplatePath());
    if (!effect) co_return DebugTool::LogError("[Park.WaitToLoad] no effect {}", prop->TemplatePath());
    effect->SetName(fmt::format("{}{}_{}", prop->templateName, userId, tuserId));
    LoadItemsCallBack(effect, *prop, root);
    // The dog changes only once the effect has been shown. Only ids are kept for it, so
    // CallBackUserItem looks the dog up afresh and does nothing if it has left meanwhile.
    Invoke(WaitShowUseItemTime, [this, effect, propId = prop->id, userId, tuserId] {
        CallBackUserItem(propId, userId, tuserId);
        if (effect) effect->Destroy();
    });
}

void Park::LoadItemsCallBack(const Ref<Node>& effect, const ParkInterProp& prop, const Ref<Node>& root) {
    // The parent comes first, because the scale and position set below are local to it.
    effect->SetParent(root ? root : petsTrnsfrmRoot, Keep::LocalPose);
    effect->SetLocalScale(Vec3(1));
    effect->SetRotation(Quat(1, 0, 0, 0));
    effect->SetLocalPosition(prop.localPostion);
    SetMaterialsQue(effect, 1);
    if (prop.id == ParkInterProp::ID_BOME) AudioFactory::i()->PlaySound(AudioConst::PARK_BOON);
    if (prop.id == ParkInterProp::ID_WATER) AudioFactory::i()->PlaySound(AudioConst::PARK_WATER);
}

/// The effect is drawn over the ground.
void Park::SetMaterialsQue(const Ref<Node>& node, int addVal) {
    if (!node) return;
    if (const auto renderer = node->GetComponent<Renderer>()) {
        for (const auto& material : renderer->SharedMaterials())
            if (material) material->SetQueue(GroudRenderQueue + addVal);
        if (const auto main = renderer->SharedMaterial()) main->SetQueue(GroudRenderQueue + 1);
    }
    // Children get the same offset, not a growing one: over a ground at queue 2000 the whole
    // effect is drawn at 2001.
    for (const Ref<Node>& child : node->Children()) SetMaterialsQue(child, 1);
}

void Park::CallBackUserItem(int propId, int userId, int tuserId) {
    const Ref<NNPetAI> dog = GetUserDogAi(std::to_string(tuserId));
    const Ptr<PetData> pet = dog ? dog->mPetData() : nullptr;
    const Ref<PetDressMgr> dresser = PetDressMgr::i();
    const Ref<BasePetScript> body = dog ? dog->GetNode().GetComponent<BasePetScript>() : nullptr;
    if (propId == ParkInterProp::ID_BOME && pet) {
        // The server's clock, against which the look is judged.
        pet->boonExpire = BaseData::nowServerDateTime.AddHours(BombHours);
        if (dresser) dresser->HidePetAllDress(dog->GetNode());
        if (body) body->SetToBomed();
        // Only the thrower's own client reports the throw, unlike the wash below, which is
        // reported without asking who threw.
        if (IsMe(userId)) Facts::Tell(ParkBombThrown{});
    }
    if (propId == ParkInterProp::ID_WATER && pet) {
        if (pet->IsBomed()) {
            if (body) body->RecoverBome();
            // The expiry has to go as well, because Dress skips a dog that is still bombed.
            pet->boonExpire = {};
            if (dresser) dresser->RecoverPetAllDress(dog->GetNode());
        }
        // Every client that has the dog counts the wash, whoever threw the water.
        Facts::Tell(ParkDogWashed{});
    }
}

// Interactions

void Park::StartInter(ParkDto& dto) {
    // The shared message goes along with the action as its parameter, so it lives until the end
    // callback takes it out again.
    const auto message = dto.Shared<ParkDto>();
    if (!message) return;
    const Ref<NNPetAI> initiator = GetUserDogAi(std::to_string(message->userId));
    const Ref<NNPetAI> target = GetUserDogAi(std::to_string(message->tUserId));
    ParkMgr& park = ParkMgr::i();
    if (!initiator || !target || park.IsBusy(message->userId) || park.IsBusy(message->tUserId)) return;
    // Only the invited player's client applies his block list here.
    if (IsMe(message->tUserId) && park.IsBlock(message->userId)) return;
    if (IsMe(message->tUserId)) {
        const Ptr<PetData> mine = target->mPetData(), theirs = initiator->mPetData();
        // Only the invited player's side copies the value from the message, filed under his own
        // pet first and the initiator's second.
        if (mine && theirs) InterMgr::i().GetInterData(mine->m_nPetId, theirs->m_nPetId)->val = message->interVal;
    }
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!pets) return;
    pets->StartInterAction(
        initiator, target, message->interCmd,
        [](NAICallbackDelegateParam& end) {
            // any_cast matches the exact type: were anything but a Ptr<ParkDto> passed as the
            // parameter, InterEnded would not be reached from here.
            if (const auto* running = std::any_cast<Ptr<ParkDto>>(&end.param); running && *running)
                CallbackInter(**running);
        },
        message);
}

void Park::EndInterFood(ParkDto& message) {
    const Ref<NNPetAI> initiator = GetUserDogAi(std::to_string(message.userId));
    // Both dogs must still be here, though only the initiator gets the call.
    if (initiator && GetUserDogAi(std::to_string(message.tUserId))) initiator->CallBackInter();
}

void Park::CallbackInter(ParkDto& dto) {
    ParkMgr::i().InterEnded(dto);
}

void Park::FreshBlock(ParkDto& /*dto*/) {
    // The park manager holds the new lists: chat from a blocked player is dropped, and taps on his dog refused.
}

}  // namespace tamsel
