/*
 * Reads the gift table, holds the record of received gifts and brings newly delivered ones into
 * the house with a dog. ParseMsgData puts arrivals in giftsRecDict, where they wait for their
 * sender's pet; RequestPetsData asks for missing pets, and ParseGiftPetsData files the answers in
 * petData2UserId. ToCheckGift then moves each gift whose sender is known there to readyGift and
 * calls the house, and InitMessagerDog makes the dog and lays the load in its mouth. The record
 * that ParseData fills is separate and does not feed this queue.
 */
#include "social/gift/GiftMgr.h"

#include <fmt/ranges.h>

#include "client/GameBridge.h"
#include "client/Protocol.h"
#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/FileMgr.h"
#include "common/Xml.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "house/House.h"
#include "items/Items.h"
#include "pet/Pet.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemConstants.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char CacheEntry[] = "gift_data";
constexpr Vec3 MessengerStart{250, 0, -270};
constexpr char GiftBox[] = "ItemRes/Other/gift_box";
// Ends in a slash because GenGiftBox appends the bare texture name: "gift_box_love1" gives
// "ItemRes/Other/Textures/gift_box_love1".
constexpr char GiftBoxTextures[] = "ItemRes/Other/Textures/";

void OnMainThread(std::function<void()> call) {
    // Without a client the call is dropped, not run in place.
    if (GameBridge::tsClient) GameBridge::tsClient->DispatchToMainThread(std::move(call));
}

bool IsKind(const std::string& itemId, ItemTypes type, int sub) {
    const int nId = CommonUtils::ParseInt16(itemId);
    return ItemConstants::GetItemTypeById(nId) == type && ItemConstants::GetItemSubById(nId) == sub;
}

bool IsFlower(const std::string& itemId) {
    return IsKind(itemId, ItemTypes::Paint, PaintSubs::Flower);
}

bool IsLetter(const std::string& itemId) {
    return IsKind(itemId, ItemTypes::Other, OtherSubs::Envelope);
}

Ptr<BagItem> ReadRow(const XmlRow& row) {
    const std::string itemId = row.Text("item_id");
    auto gift = New<BagItem>(itemId);
    gift->giftType = row.Int("type");
    gift->giftPrice = row.Int("price");
    gift->giftIsCash = row.Text("price_type") == "1";
    gift->giftLvl = row.Int("lvl");
    gift->giftCon = row.Int("con");
    gift->giftConOnly = row.Int("con_only");
    gift->praticle = row.Int("praticle");
    gift->giftTops = row.Texts("top");
    if (gift->giftTops.empty()) gift->giftTops = {itemId};
    gift->giftBtms = row.Texts("btm");
    gift->idx = 0;
    gift->key = BagItem::MakeKey(itemId, 0);
    gift->isGift = true;
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    gift->SetStd(item);
    if (!item) DebugTool::LogError("[GiftMgr.SetXml] not in the catalogue: {}", itemId);
    // An item that the shop sells takes its price and currency from the offer, over the row's own,
    // and its level from the catalogue if it is listed there. A row priced 10 whose offer costs 25
    // ends up at 25.
    if (const Ptr<ShopItem> offer = ShopMgr::i().GetData(itemId)) {
        gift->giftCurrencyType = offer->currencyType;
        gift->giftIsCash = offer->currencyType == CurrencyType::Bone;
        gift->giftPrice = static_cast<int>(offer->price);
        if (item) gift->giftLvl = item->level;
    }
    return gift;
}

/// A dog of the breed that stands in for a sender who sends none.
Ptr<PetData> StandInMessenger(int userId) {
    const Ptr<PetTypeData> breed = PetTypeCfgMgr::i().GetDataByItemId(GiftMgr::STAND_IN_MESSENGER);
    if (!breed) return nullptr;
    auto pet = New<PetData>();
    pet->SetUserId(std::to_string(userId));
    pet->SetPetType(breed->m_nID);
    pet->m_NickName = breed->m_strRealName;
    return pet;
}

}  // namespace

// The table

void GiftMgr::SetXml(std::string_view xml) {
    giftList.clear();
    giftDict.clear();
    for (const XmlRow& row : XmlRows(xml)) {
        const Ptr<BagItem> gift = ReadRow(row);
        giftList.push_back(gift);
        // Each row is filed under both its key and its sId, so that either finds it. A repeated
        // item replaces the earlier one in the dictionary, while giftList keeps both.
        giftDict[gift->key] = gift;
        giftDict[gift->sId] = gift;
        giftTypeList[gift->giftType].push_back(gift);
    }
}

const BagItems& GiftMgr::GetDataByType(int kind) const {
    // A kind without rows gives a reference to this one empty list, which outlives the call, and
    // the lookup adds no entry to the map.
    static const BagItems none;
    const auto found = giftTypeList.find(kind);
    return found == giftTypeList.end() ? none : found->second;
}

// Gives the code that GetItems compares with giftConOnly. States 1 and 2 give 15, and 3 to 5 give
// 16; state 0 is decided by the index instead, so (0, 6) gives 16 and (0, 2) gives -1.
int GiftMgr::RelationCode(int state, int realIndex) {
    if (state == 1 || state == 2) return 15;
    if (state >= 3 && state <= 5) return 16;
    if (state == 0 && realIndex == 5) return 15;
    if (state == 0 && realIndex == 6) return 16;
    return -1;
}

BagItems GiftMgr::GetItems(GiftType giftType, int relationCode) const {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    const int level = me ? me->m_nLv() : 0;
    BagItems items;
    for (const Ptr<BagItem>& gift : GetDataByType(static_cast<int>(GiftKind::Gift))) {
        if (gift->giftLvl > level) continue;
        // For FROM_INTER an item with a condition is listed only if its giftConOnly equals the
        // code; for the other types giftCon 1 hides an item and giftConOnly is not looked at. An
        // item with con 1 and con_only 16 thus appears for code 16 and is missing from the HOME
        // list.
        if (giftType == GiftType::FROM_INTER) {
            if (gift->giftCon != 0 && gift->giftConOnly != relationCode) continue;
        } else if (gift->giftCon == 1) {
            continue;
        }
        items.push_back(gift);
    }
    return items;
}

// The record

SendGiftRecord& GiftMgr::GetRecord() {
    // Built on the first call and then kept, so the user id must be known by then; the file it
    // looks for carries that id and the native version.
    if (record) return *record;
    record = New<SendGiftRecord>();
    const std::string userId = UserMgr::i().strMyUserId();
    const std::string key = std::string(FILE_NAME) + "/" + userId;
    FileMgr::i().AddFile(key, TsPlat::rwPath + FILE_NAME + "/" + userId + "_" + BaseData::clientNativeVer);
    const JsonTable cached = FileMgr::i().GetVal<JsonTable>(key, CacheEntry);
    record->init = true;
    if (!cached) return *record;
    record->lastFreshTime = CommonUtils::DateParse(cached.Text(GiftConst::GMT_CREATE));
    record->maxId = cached.Int(GiftConst::MAX_ID);
    ParseDatas(cached.Table(GiftConst::DATA_JSON), record->datas);
    return *record;
}

bool GiftMgr::NeedUpdateUI() {
    const DateTime last = GetRecord().lastFreshTime;
    const int minutes = (DateTime::Now() - last).Minutes();
    DebugTool::Log("[GiftMgr.NeedUpdateUI] subMinutes: {}", minutes);
    // The flag is cleared in a statement of its own: inside the condition below, a least date
    // would cut the test short and leave it set for the next call.
    const bool first = std::exchange(isFirstTime, false);
    return last.IsLeast() || first || minutes > REQUEST_MAX_INTERVAL;
}

// Merges a table into a list kept in falling order of id, one gift per id. Each gift goes before
// the first id that is not greater: into 9, 7, 4 an 8 goes between 9 and 7, while a 7 replaces the
// old 7. Gifts without a sender or with an unknown item are skipped, and what exceeds COUNT_LIMIT
// falls off the end, which holds the lowest ids.
void GiftMgr::ParseDatas(const JsonTable& table, std::vector<Ptr<GiftData>>& list) {
    if (!table) return;
    for (const auto& [key, value] : table.Entries()) {
        auto data = New<GiftData>();
        data->Parse(value.As<JsonTable>());
        if (data->SenderId() == 0 || !ItemMgr::i().HasItem(data->itemId)) continue;
        auto at = list.begin();
        while (at != list.end() && (*at)->id > data->id) ++at;
        if (at != list.end() && (*at)->id == data->id)
            *at = std::move(data);
        else
            list.insert(at, std::move(data));
    }
    if (list.size() > COUNT_LIMIT) list.resize(COUNT_LIMIT);
}

void GiftMgr::ParseData(const BaseDto& dto) {
    const JsonTable gifts = dto.Recd().Table(GiftConst::DATA);
    if (!gifts) return;
    SendGiftRecord& held = GetRecord();
    held.maxId = gifts.Int(GiftConst::MAX_ID);
    ParseDatas(gifts.Table(GiftConst::DATA_JSON), held.datas);
    // Set only when the reply carried gifts, so a reply without them does not put off the next
    // fetch.
    held.lastFreshTime = DateTime::Now();
    if (const JsonTable bag = dto.Recd().Table(GiftConst::BAG_DATA))
        BagMgr::i().ParseDataAndAddItem(bag, UserMgr::i().strMyUserId());
}

// Delivery

void GiftMgr::ParseMsgData(const BaseDto& dto) {
    const JsonTable gifts = dto.Recd().Table(GiftConst::DATA);
    if (!gifts) return;
    newMaxId = gifts.Int(GiftConst::MAX_ID);
    const JsonTable records = gifts.Table(GiftConst::DATA_JSON);
    if (!records) return;
    for (const auto& [key, value] : records.Entries()) {
        auto gift = New<GiftData>();
        gift->Parse(value.As<JsonTable>());
        AddGiftData(gift);
    }
    DealNextGift();
}

void GiftMgr::AddGiftData(const Ptr<GiftData>& gift) {
    if (!gift || !ItemMgr::i().HasItem(gift->itemId) || readyGift.contains(gift->id)) return;
    giftsRecDict[gift->id] = gift;
}

void GiftMgr::DealNextGift() {
    ToCheckGift();
    if (giftsRecDict.empty()) return;
    OnMainThread([] {
        if (Exists()) i().RequestPetsData();
    });
}

void GiftMgr::ToCheckGift() {
    for (auto at = giftsRecDict.begin(); at != giftsRecDict.end();) {
        if (petData2UserId.contains(at->second->SenderId())) {
            readyGift.try_emplace(at->first, at->second);
            at = giftsRecDict.erase(at);
        } else {
            ++at;
        }
    }
    if (readyGift.empty()) return;
    OnMainThread([] {
        if (const Ref<House> house = House::i()) house->CheckGift();
    });
}

// Asks for the pets of senders not asked before, MAX_REQUEST_PET_NUM at most in one request.
// Senders beyond that wait for the reply, whose ParseGiftPetsData calls DealNextGift and so comes
// back here. requestUserIds ends this circle: once each waiting sender has been asked, asked stays
// empty and nothing is sent.
void GiftMgr::RequestPetsData() {
    std::vector<int> asked;
    for (const auto& [id, gift] : giftsRecDict) {
        DebugTool::Log("[GiftMgr.RequestPetsData] {}", gift->ToString());
        const int sender = gift->SenderId();
        if (std::ranges::find(requestUserIds, sender) != requestUserIds.end()) continue;
        if (petData2UserId.contains(sender)) continue;
        requestUserIds.push_back(sender);
        asked.push_back(sender);
        if (static_cast<int>(asked.size()) >= MAX_REQUEST_PET_NUM) break;
    }
    if (asked.empty()) return;
    const auto dto = GameBridge::tsClient->GetDto<PetDto>();
    dto->strUserId = fmt::format("{}", fmt::join(asked, "_"));
    dto->netResponseCallback = [](BaseDto& reply) {
        if (reply.IsSuccess()) GiftMgr::i().ParseGiftPetsData(reply);
    };
    GameBridge::tsClient->GetLogic<PetLogic>().GetPetsByUserId(dto);
}

void GiftMgr::ParseGiftPetsData(const BaseDto& dto) {
    const JsonTable pets = dto.Recd().Table(PetConst::DATA);
    if (pets) {
        DebugTool::Log("[GiftMgr.ParseGiftPetsData] {}", pets.Count());
        for (const auto& [key, value] : pets.Entries())
            if (const Ptr<PetData> pet = PetDataMgr::i().ParsePetData(value.As<JsonTable>(), false))
                petData2UserId[CommonUtils::ParseInt(pet->m_UserId())] = pet;
    }
    for (const std::string& asked : CommonUtils::Split(dto.Sent().Text("user_id"), '_'))
        if (const int sender = CommonUtils::ParseInt(asked); !petData2UserId.contains(sender))
            if (const Ptr<PetData> standIn = StandInMessenger(sender)) petData2UserId[sender] = standIn;
    ToCheckGift();
    if (!giftsRecDict.empty()) DealNextGift();
}

Ptr<PetData> GiftMgr::GetGiftPetData(int userId) const {
    const auto found = petData2UserId.find(userId);
    return found == petData2UserId.end() ? nullptr : found->second;
}

Ptr<GiftData> GiftMgr::GetFirstData() const {
    return readyGift.empty() ? nullptr : readyGift.begin()->second;
}

void GiftMgr::AddGiftToFirst(const Ptr<GiftData>& gift) {
    if (gift) readyGift.try_emplace(gift->id, gift);
}

void GiftMgr::RemoveGift(const Ptr<GiftData>& gift) {
    if (gift) readyGift.erase(gift->id);
}

GiftMgr::Load GiftMgr::LoadFor(const GiftData& gift) {
    using enum GiftMgr::Load::Kind;
    // The state is tested before the item: an answer or an unopened thank-back comes in an
    // envelope whatever its item. After that flowers and letters are carried as themselves, and
    // the rest is boxed. A love request (state 101) with a flower is thus Flowers, and with an
    // item that is neither flower nor letter a Box in gift_box_love1.
    switch (gift.state) {
        case GiftConst::STATE_REFUSE:
        case GiftConst::STATE_BACKED:
        case GiftConst::STATE_AGREE_LA:
        case GiftConst::STATE_REFUSE_LA:
        case GiftConst::STATE_AGREE_QH:
        case GiftConst::STATE_REFUSE_QH: return {Envelope, GiftConst::ENVELOPE_ITEM_ID, {}};
        default: break;
    }
    if (IsFlower(gift.itemId)) return {Flowers, gift.itemId, {}};
    if (IsLetter(gift.itemId)) return {Letter, gift.itemId, {}};
    if (gift.state == GiftConst::STATE_REQ_LA) return {Box, {}, "gift_box_love1"};
    if (gift.state == GiftConst::STATE_REQ_QH) return {Box, {}, "gift_box_love2"};
    return {Box, {}, "gift_box"};
}

namespace {

/// Lays a load in the dog's mouth, turned in the world's axes.
Ref<Node> Lay(Ref<Node> made, const Ref<Node>& mouth, Vec3 position, Vec3 euler, float scale) {
    if (!made) return nullptr;
    // The parent comes first: position and scale are relative to the mouth, and a world turn set
    // before a parenting that keeps the local pose would be turned again by the mouth.
    made->SetParent(mouth, Keep::LocalPose);
    made->SetLocalPosition(position);
    made->SetEuler(euler);
    made->SetLocalScale(Vec3(scale));
    return made;
}

/// An envelope or a letter: the item's own model, held up in front.
Ref<Node> GenEnvelop(const std::string& itemId, const Ref<Node>& mouth) {
    DebugTool::Log("[GiftMgr.GenEnvelop] itemId: {}", itemId);
    return Lay(ItemFactory::LoadItem(itemId), mouth, {0, -10, 5}, {0, 0, 0}, 1.3f);
}

/// Flowers lie across the mouth.
Ref<Node> GenFllowers(const std::string& itemId, const Ref<Node>& mouth) {
    DebugTool::Log("[GiftMgr.GenFllowers] itemId: {}", itemId);
    return Lay(ItemFactory::LoadItem(itemId), mouth, {10, 0, 0}, {0, 0, 90}, 0.5f);
}

/// The gift box, wrapped in the paper that its texture names.
Ref<Node> GenGiftBox(const std::string& texture, const Ref<Node>& mouth) {
    DebugTool::Log("[GiftMgr.GenGiftBox] texture: {}", texture);
    const Ref<Node> box = Lay(EngineTools::GetResources<Node>(GiftBox), mouth, {0, 0, 2}, {0, 0, 0}, 1);
    if (const auto renderer = box ? box->GetComponentInChildren<Renderer>() : nullptr)
        if (const auto paper = EngineTools::GetResources<Texture>(GiftBoxTextures + texture))
            renderer->OwnMaterial()->SetMainTexture(paper);
    return box;
}

Ref<Node> MakeLoad(const GiftMgr::Load& load, const Ref<Node>& mouth) {
    using enum GiftMgr::Load::Kind;
    switch (load.kind) {
        case Envelope:
        case Letter: return GenEnvelop(load.itemId, mouth);
        case Flowers: return GenFllowers(load.itemId, mouth);
        case Box: return GenGiftBox(load.texture, mouth);
    }
    return nullptr;
}

}  // namespace

void GiftMgr::GiftGotoScreenCallback(NAICallbackDelegateParam&) {
    // The walk's behaviour hands the gift over and sends the dog away itself.
}

void GiftMgr::InitMessagerDog(const Ptr<GiftData>& gift, Ref<Node> house) {
    if (!gift || !house) return;
    const Ptr<PetData> pet = GetGiftPetData(gift->SenderId());
    if (!pet) return;
    const Ref<House> home = House::i();
    // A gift whose item is unknown must not hold up the queue: the house is told to go on to the
    // next.
    if (!ItemMgr::i().HasItem(gift->itemId)) {
        if (home) home->DealNextGift();
        return;
    }
    const Ref<PetAICtrl> control = PetAICtrl::i();
    const Ref<Node> model = control ? control->GenerateGiftPet(pet, house, MessengerStart) : nullptr;
    const Ref<NNPetAI> dog = model ? model->GetComponent<NNPetAI>() : nullptr;
    if (!dog) return;
    dog->GiftDog = true;
    if (home) home->curGiftPetAI = dog;
    nowGiftTf = MakeLoad(LoadFor(*gift), dog->tfTakeParent());
    NAIUtils::SetAI(dog, NAIConst::KEY_SPECIAL);
    // The gift travels with the state in a std::any that holds a Ptr to GiftData, so the reader
    // must cast to exactly that type. The load is already in the mouth when this state is set.
    NAIUtils::SetState(dog, NAIStateConst::STATE_HUMER, NAIBehaviorConst::BEHAVIOR_GIFT_GOTO_SCREEN,
                       &GiftMgr::GiftGotoScreenCallback, std::any(gift));
}

}  // namespace tamsel
