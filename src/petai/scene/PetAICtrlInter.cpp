// Two pets together before the camera: the pair's stands, the check that a pot can be paid for, and the interaction.
#include <array>

#include "common/DebugTool.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "lang/LocalLang.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "ui/TipMgr.h"
#include "world/items/BagItem.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemConstants.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace NAIBehaviorConst;
using namespace NAIStateConst;

// Food and water have no row in the table below, because they are played through a pot that my pet
// carries and not as a plain behavior.
constexpr std::string_view TakeFood = "cmd_ia_take_food", TakeWater = "cmd_ia_take_water", Xxoo = "cmd_ia_xxoo";
constexpr std::string_view FoodPotItem = "20100101", WaterPotItem = "20200101";
// Each is an offset to either side, so the pets end up twice as far apart: 80 for `PairSpread`,
// 100 for `MeetSpread`, before the points are snapped to walkable ground.
constexpr float PairSpread = 40, PairDepth = 50, MeetSpread = 50;

struct InterCommand {
    std::string_view command, behavior;
};
// The table is also the list of what is accepted: a new row makes its command pass
// `IsInterCommand` and lets `PreStartInterAction` play it. The array size has to grow with it.
constexpr std::array<InterCommand, 10> InterCommands = {{
    {"cmd_ia_hello", BEHAVIOR_IA_HELLO},
    {"cmd_ia_smell", "ia_smell"},
    {"cmd_ia_circle", "ia_zhuanquan"},
    {"cmd_ia_standup", "ia_renli"},
    {"cmd_ia_lick", "ia_lick"},
    {"cmd_ia_intimate", "ia_intimate"},
    {"cmd_ia_hug", "ia_hug"},
    {"cmd_ia_bite", "ia_bite"},
    {"cmd_ia_fight", "ia_fight"},
    {"cmd_ia_cow", "ia_frighten"},
}};

// An empty result means that the command has no row, and callers test for that, so no row may have
// an empty behavior. For example, "cmd_ia_cow" gives "ia_frighten".
std::string_view BehaviorOf(std::string_view command) {
    for (const InterCommand& row : InterCommands)
        if (row.command == command) return row.behavior;
    return {};
}

bool IsMine(const Ref<NNPetAI>& pet) {
    const Ptr<PetData> data = pet ? pet->mPetData() : nullptr;
    // A missing pet or one without a record counts as not mine, which keeps the modes and the
    // panels of this player untouched.
    return data && data->IsMy();
}

void StorePair(Ref<NNPetAI> my, Ref<NNPetAI> other) {
    for (const Ref<NNPetAI>& pet : {my, other}) {
        if (!pet) continue;
        // Both pets store the pair in the same order, so on the other's pet `interNNAIMy` is my
        // pet and not itself. If one is missing, the remaining pet stores null for it.
        pet->interNNAIMy = my;
        pet->interNNAIOther = other;
    }
}

void StorePair(Ref<NNPetAI> my, Ref<NNPetAI> other, const NAICallbackDelegate& callback, const std::any& param) {
    StorePair(my, other);
    for (const Ref<NNPetAI>& pet : {my, other}) {
        if (!pet) continue;
        pet->callBack = callback;
        pet->param = param;
    }
}

void PlayWithPartner(Ref<NNPetAI> pet, std::string_view behavior, Ref<NNPetAI> partner) {
    NAICmdBase& command = NAICmdMgr::i().GetAICmd(pet, behavior);
    // The partner is set before the behavior starts, so that it is there from the first step.
    command.tarPet = partner;
    command.PlayBehvior();
}

}  // namespace

void PetAICtrl::BeginInteraction() {
    // The returned holds keep the modes on; assigning them to members makes them last beyond this
    // call, until `Leave` or the end of the controller.
    interacting = Modes::Enter(Mode::Interacting);
    actingTogether = Modes::Enter(Mode::ActingTogether);
    PetAIHooks::InteractionBegins();
}

bool PetAICtrl::IsInterCommand(std::string_view command) {
    return !BehaviorOf(command).empty() || command == TakeFood || command == TakeWater || command == Xxoo;
}

Ptr<StdItem> PetAICtrl::PeerPot(std::string_view command, const std::string& itemId) {
    // Zero stands for a command that takes no pot, and then the item is not even looked up.
    const int wanted = command == TakeFood ? ConsumablesSubs::Food : command == TakeWater ? ConsumablesSubs::Water : 0;
    const Ptr<StdItem> pot = wanted ? ItemMgr::i().GetStdItem(itemId) : nullptr;
    // The id comes from a peer and may name any item, so both type and sub-type must fit: a food
    // pot sent with the water command gives null.
    const bool isPot = pot && ItemConstants::GetItemTypeById(pot->NId()) == ItemTypes::Consumables &&
                       ItemConstants::GetItemSubById(pot->NId()) == wanted;
    return isPot ? pot : nullptr;
}

void PetAICtrl::EnterInterMode(Ref<NNPetAI> my, Ref<NNPetAI> other, bool IsInit) {
    const bool inPlace = Stage().Pair().MeetWhereTheyStand();
    // Pets that meet where they stand need no preparation, so the initial call ends here; a later
    // call puts them back to their idle state and offers the choice again.
    if (inPlace && IsInit) return;
    if (inPlace) {
        for (const Ref<NNPetAI>& pet : {my, other}) NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    } else if (my && other) {
        interacting = Modes::Enter(Mode::Interacting);
        // The pair is together but has nothing to do yet, so only the interacting mode is held
        // while they walk to their stands.
        actingTogether.Leave();
        const Vec3 c = GetSceenCenterPos();
        // With the view's centre at x 100 and z -100, my pet is sent to x 140 and the other to x
        // 60, both at z -150, and then each point is snapped.
        my->SetTarget(GetNodePos({c.x + PairSpread, c.y, c.z - PairDepth}));
        other->SetTarget(GetNodePos({c.x - PairSpread, c.y, c.z - PairDepth}));
        NAIUtils::SetAI(my, NAIConst::KEY_SPECIAL);
        NAIUtils::SetAI(other, NAIConst::KEY_SPECIAL);
        // Each pet's start command learns its partner before `SetState` below sets it going.
        NAICmdMgr::i().GetAICmd(my, BEHAVIOR_IA_START).tarPet = other;
        NAICmdMgr::i().GetAICmd(other, BEHAVIOR_IA_START).tarPet = my;
        NAIUtils::SetState(my, STATE_INTER, BEHAVIOR_IA_START);
        NAIUtils::SetState(other, STATE_INTER, BEHAVIOR_IA_START);
    }
    // What follows concerns this player's own screen, so a pair led by somebody else's pet stops
    // here.
    if (!IsMine(my)) return;
    if (inPlace) interacting.Leave();
    actingTogether.Leave();
    Hud::ClosePet();
    PetAIHooks::InteractionChoice();
}

void PetAICtrl::ExitInterMode(Ref<NNPetAI> my, Ref<NNPetAI> other) {
    for (const Ref<NNPetAI>& pet : {my, other}) {
        if (!pet) continue;
        // Gives back the scene's AI in place of the special one that `EnterInterMode` set. The
        // modes below are left even when both pets are gone.
        pet->SetAI(currAIKey, true);
        NAIUtils::SetState(pet, STATE_AI, BEHAVIOR_SIMPLE_ZL_AI);
    }
    interacting.Leave();
    actingTogether.Leave();
}

void PetAICtrl::StartInterAction(Ref<NNPetAI> my, Ref<NNPetAI> other, std::string_view command,
                                 NAICallbackDelegate callback, std::any param) {
    // A peer in the park may name anything: only the menu's own commands are played.
    if (!IsInterCommand(command)) return DebugTool::LogWarning("unknown interaction {}", command);
    // The pets take their copies here, before the originals are moved away below. This also
    // precedes the check, so a refused interaction has already replaced the stored pair and
    // callback.
    StorePair(my, other, callback, param);
    Ptr<BagItem> item;
    if (!CanInter(my, other, command, item)) return;
    if (my && other) Stage().Pair().InteractionStarting(*my, *other, item);
    PreStartInterAction(my, other, command, item, std::move(callback), std::move(param));
    if (my && other) Stage().Pair().InteractionStarted(*my, *other);
}

bool PetAICtrl::CanInter(Ref<NNPetAI> my, Ref<NNPetAI> /*other*/, std::string_view command, Ptr<BagItem>& item) {
    item = nullptr;
    const bool isFood = command == TakeFood;
    // True with a null `item` means that nothing has to be paid from my bag: either the command
    // takes no pot or the pet is not mine.
    if ((!isFood && command != TakeWater) || !IsMine(my)) return true;

    const int sub = isFood ? ConsumablesSubs::Food : ConsumablesSubs::Water;
    for (const Ptr<BagItem>& owned : BagMgr::i().GetItemsByBagTypeSub(UserMgr::i().strMyUserId(), 0, 0)) {
        // The bag is searched by sub-type here, and the first pot that fits is taken.
        if (owned && owned->Sub() == sub) {
            item = owned;
            return true;
        }
    }
    const std::string shopItem(isFood ? FoodPotItem : WaterPotItem);
    // The id is captured by value, since the player may confirm long after this function has
    // returned. The choice is then offered again and the interaction refused.
    TipMgr::i().Confirm(LocalLang::NO_ITEM_GOTO_SHOP(isFood ? LocalLang::FOOD_POT : LocalLang::WARTER_POT),
                        Callback([shopItem] { ShopMgr::i().GotoShop(shopItem); }));
    PetAIHooks::InteractionChoice();
    return false;
}

bool PetAICtrl::PreStartInterAction(Ref<NNPetAI> my, Ref<NNPetAI> other, std::string_view command,
                                    const Ptr<BagItem>& item, NAICallbackDelegate /*callback*/, std::any /*param*/) {
    if (IsMine(my)) BeginInteraction();
    if (command == TakeFood || command == TakeWater) {
        // A pot from my bag comes first. Without one, the stage is asked for the peer's pot, but
        // only if there is a pet to ask for; if that gives none either, nothing is made or played.
        const Ptr<BagItem> pot = item || !my ? item : Stage().Pair().PeerPot(*my, command);
        if (pot)
            Stage().Pair().MakeItem(pot, {0, 100, 0}, Callback([this, pot, my, other](Ref<Node> node) {
                                        // The carrying starts only once the pot's node exists, so
                                        // the lambda holds the pot and both pets by value.
                                        CreateItemCallback(node, pot, my, other);
                                    }));
    } else if (const std::string_view behavior = BehaviorOf(command); !behavior.empty()) {
        PlayWithPartner(my, behavior, other);
    }
    return true;
}

void PetAICtrl::CreateItemCallback(Ref<Node> itemNode, Ptr<BagItem> item, Ref<NNPetAI> my, Ref<NNPetAI> other) {
    if (!itemNode || !item || !my) return;
    std::string_view behavior;
    if (const BowlRef bowl = BowlRef::On(*itemNode)) {
        bowl->ReleaseRigidbody();
        bowl->isInter = true;
    }
    // The behavior follows the item's own sub-type, not the command, and any other item ends the
    // call before the carry command is touched.
    if (item->Sub() == ConsumablesSubs::Food) behavior = BEHAVIOR_IA_FOOD;
    if (item->Sub() == ConsumablesSubs::Water) behavior = BEHAVIOR_IA_WATER;
    if (behavior.empty()) return;
    NAICmdBase& carry = NAICmdMgr::i().GetAICmd(my, behavior);
    carry.target = item;
    carry.targetTf = itemNode;
    // Without a mouth node the pot stays where it was made and the behavior still plays. The
    // parent is set first because the local position and angles are measured from it.
    if (const Ref<Node> mouth = my->tfTakeParent()) {
        itemNode->SetParent(mouth);
        itemNode->SetLocalPosition({5, 0, 5});
        itemNode->SetLocalEuler({0, 0, 0});
    }
    carry.tarPet = other;
    // Played last, when the item, its node and the partner are all in place.
    carry.PlayBehvior();
}

void PetAICtrl::StartBaiNianInterAction(Ref<NNPetAI> my, Ref<NNPetAI> other) {
    // This overload stores only the pair; a callback and parameter left from an earlier
    // interaction stay on the pets.
    StorePair(my, other);
    if (IsMine(my)) BeginInteraction();
    if (my) PlayWithPartner(my, "hd_renli_zuoyi_2", other);
}

void PetAICtrl::GoToAndDoSomething(Ref<NNPetAI> my, Ref<NNPetAI> other, VoidVoidDelegate callback) {
    if (!my || !other) return;
    // Pets at x 300 and x 100 have their middle at 200, so mine runs to 250 and the other to 150.
    // Mine takes the higher x whichever side it came from.
    const Vec3 middle = (my->GetNode().Position() + other->GetNode().Position()) / 2.f;
    my->SetTarget(GetNodePos(middle + Vec3(MeetSpread, 0, 0)));
    other->SetTarget(GetNodePos(middle - Vec3(MeetSpread, 0, 0)));
    // Both moves are given the same callback, so it must not take for granted that the other pet
    // has arrived as well.
    my->DoMove(PetMoveType::Run, callback);
    other->DoMove(PetMoveType::Run, callback);
}

}  // namespace tamsel
