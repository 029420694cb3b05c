/*
 * Sends the player's requests about the bag and takes in the answers. Each BagLogic method here
 * fills a BagDto, and GetSendJSONObject chooses by its command which of those fields go out. When
 * an answer succeeds, BagAction::DoSuccess chooses by the same command the reader that brings the
 * bag, the dogs and the user's records up to date. The dto's callback serves the windows: it shows
 * effects, undoes a refused change or tells of a failure. Things sold or used are prepaid with the
 * request, so the shown bag changes before the server has answered.
 */
#include "bag/BagLogic.h"

#include <algorithm>

#include "bag/BagFacts.h"
#include "bag/ItemEffects.h"
#include "bag/PetEngines.h"
#include "bag/ui/BagUI.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "ui/NoticeUI.h"
#include "ui/Refusals.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemPayment.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Writes each item with `write` and puts the separator only between the pieces: keys a and b with
// a comma give "a,b".
template <class Write>
std::string JoinEach(const BagItems& items, std::string_view separator, Write write) {
    std::vector<std::string> pieces;
    for (const Ptr<BagItem>& item : items) pieces.push_back(write(*item));
    return text::Join(pieces, separator);
}

// Two decimals are kept, so (1, 2.5, 0) becomes "(1.00, 2.50, 0.00)" and finer differences do not
// reach the server.
std::string VectorText(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

// Key, position, angles and the location's number, such as "k_(1.00, 0.00, 2.50)_(0.00, 90.00,
// 0.00)_3". The vectors contain commas, which is why placements are joined with semicolons, unlike
// the keys of a sale.
std::string PlacementText(const BagItem& item) {
    return fmt::format("{}_{}_{}_{}", item.key, VectorText(item.paintItemLocalPosition),
                       VectorText(item.paintItemLocalEulerAngles), static_cast<int>(item.GetLocation()));
}

// Uses the player's location at the time of the answer, which may no longer be the one where the
// request was made.
void FreshBagWindow() {
    if (BagUI::IsOpen()) BagUI::FreshUI(GlobalParameters::CurLocation());
}

/// The client itself reports a server that cannot be reached.
void TellFailure(const BaseDto& dto) {
    if (dto.IsNative()) return;
    // Only the two shortages have words of their own; every other failure gets the general notice.
    NoticeUI::INote(dto.retType == Refusals::NoGold    ? LocalLang::POOR_GOLD
                    : dto.retType == Refusals::NoBones ? LocalLang::POOR_BONE
                                                       : LocalLang::OPT_FAIL_TRY_LATE);
}

/// The keys in the bag that a chest asks for.
BagItems KeysFor(const BagItem& item) {
    // Stays empty for anything but a chest. A key that the bag lacks is skipped without a word, so
    // a chest that asks for two and finds one yields a list of one.
    BagItems keys;
    if (item.Is(ItemTypes::Other, OtherSubs::Chest))
        for (const std::string& id : item.Std()->requiredItem)
            if (const auto key = BagMgr::i().GetDataByItemId(id)) keys.push_back(key);
    return keys;
}

// These cards are the one kind that UseDisposableBagItem does not prepay; their number is settled
// once the answer is in.
bool IsExtensionCard(const BagItem& item) {
    return item.Is(ItemTypes::Other, OtherSubs::ExtensionBagCard);
}

// Both id and index must match, since the same id under another index is a different entry.
bool ReplyHasEntry(const BaseDto& dto, const BagItem& item) {
    return std::ranges::any_of(dto.Recd().Table(BagConst::DATA).Entries(), [&](const JsonTable::Entry& named) {
        const auto entry = named.second.As<JsonTable>();
        return entry.Text(BagConst::ITEM_ID) == item.sId && entry.ULong(BagConst::IDX) == item.idx;
    });
}

void UseDisposableBagItemCallBack(BagDto& dto, const Ptr<BagItem>& item, const Ptr<PetData>& pet) {
    if (dto.IsSuccess()) {
        // A card was not prepaid, so it is taken off here, unless the reply lists its entry.
        // ReadUse hands that entry to the bag, and lowering the number as well would count one use
        // twice.
        if (IsExtensionCard(*item) && !ReplyHasEntry(dto, *item)) BagMgr::i().DecreaseItemNum(item);
        ItemEffects::Show(dto, *item, pet);
    } else {
        TellFailure(dto);
        // The egg's window counts its taps anew after any answer, so that the next egg can be opened.
        if (item->Is(ItemTypes::Other, OtherSubs::EGG)) BagLogic::FreshEgg();
    }
    // Redrawn after a failure too.
    FreshBagWindow();
}

// Replies.

void AddEntries(const JsonTable& reply) {
    for (const auto& [key, entry] : reply.Table(BagConst::DATA).Entries())
        BagMgr::i().AddItem(entry.As<JsonTable>(), "");
}

void ReadBag(const BagDto& dto) {
    const JsonTable bag = dto.Recd().Table(BagConst::DATA);
    // The cell counts belong to the player's own bag. Reading them from a host's reply would
    // replace the player's counts with the host's.
    if (dto.tUserId == UserMgr::i().strMyUserId()) BagMgr::i().ParseBagGrid(bag.Table(BagConst::CELL_CNT));
    BagMgr::i().ParseDataAndAddItem(bag.Table(BagConst::DATA_JSON), dto.tUserId);
}

// The reply's table is keyed by item key. Items already in the bag are updated in place, and keys
// that the bag does not know are skipped, where AddEntries would add them.
void ReadClothes(const JsonTable& reply) {
    for (const auto& [key, entry] : reply.Table(BagConst::DATA).Entries())
        if (const auto item = BagMgr::i().GetItemByKey(key))
            BagMgr::ParseBagItem(item, entry.As<JsonTable>(), UserMgr::i().strMyUserId(), true);
}

// Items, dogs and money are stored before ChestOpened is told, so whatever it shows can rely on
// the new records.
void ReadChest(const BagDto& dto) {
    BagMgr::i().ParseDataAndAddItem(dto.Recd().Table(BagConst::DATA), UserMgr::i().strMyUserId(), false, false, true);
    PetDataMgr::i().ParsePetsData(dto.Recd().Table(PetConst::DATA));
    TaskMgr::i().ParseMoneyData(*dto.resposeJSON, UserMgr::i().MyUserData());
    BagLogic::ChestOpened(dto);
}

void ReadUse(const BagDto& dto) {
    // The dto knows only the id, so an item is built from it to ask for its kind.
    const BaseItem used(dto.itemId);
    BagMgr::i().ParseBagGrid(dto.Recd().Table(BagConst::CELL_CNT));
    UserMgr::i().ParseUserData(*dto.resposeJSON);
    // A chest leaves before AddEntries because ReadChest takes in the same data table itself;
    // doing both would read the contents twice.
    if (used.Is(ItemTypes::Other, OtherSubs::Chest)) return ReadChest(dto);

    AddEntries(dto.Recd());
    if (used.Is(ItemTypes::Consumables, ConsumablesSubs::Medicine)) Facts::Tell(MedicineUsed{});
    if (used.Is(ItemTypes::Other, OtherSubs::Dog))
        return;  // its "pets_data" is a table of dogs, which the effect reads
    const auto pet = PetDataMgr::i().ParsePetData(dto.Recd().Table(PetConst::DATA), true);
    // A dog without a body in the scene has no engine, and then only its record changes.
    if (const auto ai = pet ? EngineOfPet(pet->PetKey()) : nullptr)
        ai->basePetScript.As<BasePetScript>()->CreateActPoint(*pet);
}

void ReadHarvest(const BagDto& dto) {
    // Compares the id that went out with the request, not the house being visited now, so a player
    // who has moved on before the answer is still counted rightly. The player's own id gives
    // false, any other true.
    Facts::Tell(GoldHarvested{.forFriend = dto.Sent().Int(BagConst::T_USER_ID) != UserMgr::i().MyUserId()});
    UserMgr::i().ParseUserData(*dto.resposeJSON);
}

}  // namespace

// Request() gets only the fields that the command needs. A command not named here goes out with no
// fields of its own.
Ptr<JSONObject> BagDto::GetSendJSONObject() {
    using C = BagConst;
    if (cmd == C::CMD_GET) return Request({{C::T_USER_ID, tUserId}});
    if (cmd == C::CMD_DEL)
        return Request({{C::ITEM_ID, JoinEach(delData, ",", [](const BagItem& item) { return item.key; })}});
    if (cmd == C::CMD_CHANGE_CLOTH) return Request({{C::CLOTH_MSG, clothMsg}});
    if (cmd == C::CMD_USE_DISPOSABLE)
        return Request({{C::ITEM_ID, itemId},
                        {C::IDX, idx},
                        {C::BAG_TYPE, bagType},
                        {C::BAG_SUB, bagSub},
                        {C::PETS_ID, petsId},
                        {C::NEED_ITEM_ID, requiredItem},
                        {C::NEED_ITEM_IDX, requiredItemIdx}});
    if (cmd == C::CMD_PLACE_PAINT)
        return Request({{C::CHANGED_PAINTS, JoinEach(changedPaints, ";", PlacementText)},
                        {C::LOCATION, GlobalParameters::CurLocation()}});
    if (cmd == C::CMD_REQUEST_FIND)
        return Request({{C::T_USER_ID, tUserId}, {C::PAINT_KEY, paintKey}, {C::FIND_LEVEL, findLevel}});
    if (cmd == C::CMD_REPAIRE || cmd == C::CMD_COMPOUND_BLESSING) return Request({{C::ITEM_ID, itemId}, {C::IDX, idx}});
    if (cmd == C::CMD_BUY_BAG_EXTEND_CARD) return Request({{C::BAG_TYPE, bagType}, {C::BAG_SUB, bagSub}});
    if (cmd != C::CMD_HARVEST) return Request();

    const auto json =
        Request({{C::PAINT_KEY, paintKey}, {C::T_USER_ID, std::to_string(UserMgr::i().curVisitUserId())}});
    // The level is left out altogether when none was set, instead of sending the marker value.
    if (interLevel != NoInterLevel) json->Add(C::INTER_LEVEL, interLevel);
    return json;
}

// The host's id is kept on the dto because ReadBag needs it again to tell a host's bag from the
// player's.
void BagLogic::GetHostBag(int hostId, ParamDtoDelegate reply) {
    const auto bag = GetDto<BagDto>();
    bag->tUserId = std::to_string(hostId);
    bag->uiCallback = std::move(reply);
    GetUserBagData(bag);
}

void BagLogic::ChangeCloth(std::string msg, std::function<void()> refused) {
    const auto dto = GetDto<BagDto>();
    dto->clothMsg = std::move(msg);
    // The dogs showed the change at once. A refused one is undone, and the player told; one that went unanswered may
    // have happened, and the next load of the bag tells.
    dto->uiCallback = [refused = std::move(refused)](BaseDto& reply) {
        // IsFail is not the opposite of IsSuccess: an unanswered request is neither, so it skips
        // the undoing but still reaches TellFailure, which stays silent for the client's own
        // errors.
        if (reply.IsFail() && refused) refused();
        FreshBagWindow();
        if (!reply.IsSuccess()) TellFailure(reply);
    };
    Send(dto, BagConst::CMD_CHANGE_CLOTH);
}

void BagLogic::SubmitPlace(const BagItems& list) {
    for (const Ptr<BagItem>& item : list) {
        const auto held = BagMgr::i().GetItemByKey(item->key);
        // Only pieces that were put away, with location None, are cleared here. The change is made
        // to the bag's own record, found by key; placed pieces are skipped in this loop but still
        // sent below.
        if (!held || item->GetLocation() != Location::None) continue;
        held->SetFindId(0);
        if (const auto house = House::i()) house->RemovePaintFromSpaceDic(held);
    }
    const auto dto = GetDto<BagDto>();
    dto->changedPaints = list;
    Send(dto, BagConst::CMD_PLACE_PAINT);
}

void BagLogic::DeleteItem(const BagItems& list, std::function<void()> refused) {
    const auto dto = GetDto<BagDto>();
    dto->delData = list;
    // The pieces left the bag when the player sold them: a refused sale puts them back. One whose answer was lost
    // stays out until the server's next reply tells whether it sold them; after any other failure the next load of
    // the bag tells.
    dto->Prepay(ItemPayment::Left(list, ItemPayment::IfUnanswered::Keep));
    dto->uiCallback = [refused = std::move(refused)](BaseDto& reply) {
        if (reply.IsSuccess()) return;
        // The answer may come after the bag's manager is gone, and then there is nothing to put
        // the pieces back into.
        if (reply.IsFail() && BagMgr::Exists() && refused) refused();
        TellFailure(reply);
    };
    Send(dto, BagConst::CMD_DEL);
}

void BagLogic::BuyExtendBagCard(TypeSub tab) {
    const auto dto = GetDto<BagDto>();
    dto->bagType = tab.type;
    dto->bagSub = tab.sub;
    dto->uiCallback = [](BaseDto& reply) {
        // On success the new counts and entries are stored by DoSuccess; this only refreshes what
        // the window shows of them.
        if (!reply.IsSuccess()) return TellFailure(reply);
        ItemEffects::FreshExtendBagCard(reply.ParseDto<BagDto>());
    };
    Send(dto, BagConst::CMD_BUY_BAG_EXTEND_CARD);
}

void BagLogic::UseDisposableBagItem(Ptr<BagItem> item, Ptr<PetData> pet, TypeSub tab) {
    if (!item || item->Num() < 1) return;  // a second dialog about the last unit
    const auto dto = GetDto<BagDto>();
    dto->itemId = item->sId;
    dto->idx = item->idx;
    // 0 stands for no dog, for items that are not used on one.
    dto->petsId = pet ? pet->m_nPetId : 0;
    dto->bagType = tab.type;
    dto->bagSub = tab.sub;

    BagItems taken = KeysFor(*item);
    // Ids and indexes are written from the same list in the same order, so they pair up by
    // position: keys a with index 3 and b with index 5 give "a_b" and "3_5".
    dto->requiredItem = JoinEach(taken, "_", [](const BagItem& key) { return key.sId; });
    dto->requiredItemIdx = JoinEach(taken, "_", [](const BagItem& key) { return std::to_string(key.idx); });
    // Added only after the two texts are made; earlier, the item would be sent as one of its own
    // keys.
    if (!IsExtensionCard(*item)) taken.push_back(item);
    dto->Prepay(ItemPayment::Units(taken));

    // Item and dog are captured by value, so the callback still has them when the answer comes.
    dto->uiCallback = BagMgr::i().Callback(
        [item, pet](BaseDto& reply) { UseDisposableBagItemCallBack(reply.ParseDto<BagDto>(), item, pet); });
    Send(dto, BagConst::CMD_USE_DISPOSABLE);
}

// The commands differ, so at most one reader runs. Successes of other commands, such as a sale or
// a placement, store nothing here.
void BagAction::DoSuccess(BaseDto& reply) {
    const auto& dto = reply.ParseDto<BagDto>();
    if (dto.cmd == BagConst::CMD_GET) ReadBag(dto);
    if (dto.cmd == BagConst::CMD_CHANGE_CLOTH) ReadClothes(dto.Recd());
    if (dto.cmd == BagConst::CMD_USE_DISPOSABLE) ReadUse(dto);
    if (dto.cmd == BagConst::CMD_HARVEST) ReadHarvest(dto);
    if (dto.cmd == BagConst::CMD_BUY_BAG_EXTEND_CARD) {
        BagMgr::i().ParseBagGrid(dto.Recd().Table(BagConst::CELL_CNT));
        AddEntries(dto.Recd());
    }
}

}  // namespace tamsel
