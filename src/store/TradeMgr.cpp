/*
 * Keeps the market's trades between the server's replies and the window, and sends the player's
 * requests. Replies are parsed into trades stored by type and id; `SortTradeData` turns the store
 * into lists and `TestInit` cuts those lists into pages, so the two run in that order after a
 * change to the store. The player's own trades are held apart and laid out in pairs by
 * `InitMyWrapTradeData`. `SetTradePages` passes the result to the window, if there is one.
 * Purchases, listings and passwords are checked here first and get a verdict at once, while the
 * server's answer comes later through callbacks.
 */
#include "store/TradeMgr.h"

#include <cmath>

#include "account/login/LoginProtocol.h"
#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "common/Coding.h"
#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/DebugTool.h"
#include "common/JSONObject.h"
#include "common/Text.h"
#include "common/Xml.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "store/TradeProtocol.h"
#include "store/TradeUI.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/items/ItemPayment.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

/// Sold items do not stack: an empty stack reads as one.
constexpr int SinglePiece = 1;
// From level 2 on, the sale slots are the level plus 4: level 2 has 6, level 3 has 7. Lower levels
// get the least capacity.
constexpr int WideSlotsFromLevel = 2, WideSlotsExtra = 4;

// A trade that ends at this very moment already counts as ended.
bool HasEnded(const std::string& expire) {
    return CommonUtils::DateParse(expire) <= BaseData::nowServerDateTime;
}

Ptr<BagItem> ReadItem(const JsonTable& bag) {
    auto item = New<BagItem>(bag.Text(TradeConst::ITEM_ID));
    item->SetStd(ItemMgr::i().GetStdItem(item->sId));
    item->idx = bag.ULong(TradeConst::IDX);
    item->key = BagItem::MakeKey(item->sId, item->idx);
    item->isMy = false;
    item->SetNum(bag.Int("num", SinglePiece));
    item->expireDay = CommonUtils::DateParse(bag.Text(TradeConst::EXPIRE));
    const int days = item->Std() ? item->Std()->expire : 0;
    // An item that never wears out has all of its life left.
    const double left = std::max(0.0, (item->expireDay - BaseData::nowServerDateTime).TotalDays());
    // The share of life left: an item made for 30 days with 12 to go gets 0.4. One past its date
    // gets 0, as `left` does not go below zero.
    item->SetPer(days > 0 ? static_cast<float>(left / days) : 1.f);
    return item;
}

/// A dog that was bought or taken back comes home.
void WelcomePet(const Ptr<PetData>& pet) {
    UserMgr::i().MyUserData()->AddPetData(pet);
    PetDataMgr::i().AddPetData(pet);
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->GenPetAtMySittingRoom(pet);
}

/// A dog whose listing was refused comes home, unless the player has gone meanwhile.
void TakeBack(const Ptr<PetData>& pet) {
    if (UserMgr::Exists() && UserMgr::i().MyUserData()) WelcomePet(pet);
}

/// A dog that goes on sale leaves the house; another with a model becomes the chosen one.
void SendAway(const Ptr<PetData>& pet) {
    const Ptr<UserData> player = UserMgr::i().MyUserData();
    player->RemovePetData(pet);
    PetDataMgr::i().RemovePetData(pet);
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    if (!scene) return;
    if (const Ref<NNPetAI> ai = scene->GetBind(pet->PetKey())) {
        scene->ReleaseBind(pet->PetKey());
        ai->GetNode().Destroy();
    }
    // The choice moves only if the dog that left was the chosen one; it goes to the first other
    // dog that has a model in the scene.
    if (player->CurSelPetData() != pet) return;
    for (const Ptr<PetData>& other : player->GetAllVisablePetDatas(false))
        if (const Ref<NNPetAI> ai = scene->GetBind(other->PetKey())) {
            player->SetCurSelPetData(other);
            return scene->SetCurrPetAI(ai);
        }
}

/// A dog is sold without its clothes. One that is not about is undressed in the bag's records alone.
void Undress(const PetData& pet) {
    const BagItems cloths = BagMgr::i().GetPetCloths(pet);
    if (cloths.empty()) return;
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    if (const Ref<NNPetAI> ai = scene ? scene->GetBind(pet.PetKey()) : nullptr)
        PetDressMgr::i()->HandleDressEvent(ai->GetNode(), cloths, {}, false);
    BagMgr::i().DressCallBack({}, cloths);
}

/// What goes on sale of an item: one piece of a stack, the rest staying in the bag, or else the record whole, uses
/// and all. Null for one listed again, whose piece left the bag the first time, or one no longer in the bag.
Ptr<Prepaid> PieceOnSale(const TradeData& trade) {
    const auto held = trade.id != 0 ? nullptr : BagMgr::i().GetItemByKey(trade.item->key);
    if (!held) return nullptr;
    // From a stack of 5 one piece is sold and 4 stay; a stack of one goes whole, like an item that
    // does not stack.
    return held->IsAdditive() && held->Num() > 1 ? ItemPayment::Units({held}) : ItemPayment::Whole({held});
}

// Any price type other than bones is paid in coins. The player's data must be there.
bool Affords(int priceType, int price) {
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    return priceType == TradeConst::PRICE_TYPE_BONE ? money.Bone() >= price : money.Gold() >= price;
}

// Both limits are themselves allowed lengths.
bool FitsPwd(const std::string& pwd) {
    const int length = text::Length(pwd);
    return length >= Constants::LIMIT_PSW_NUM && length <= Constants::LIMIT_PSW_MAX;
}

}  // namespace

std::string BreedItemOf(const PetData& pet) {
    const Ptr<PetTypeData> breed = PetTypeCfgMgr::i().GetDataById(pet.m_PetType());
    return breed ? breed->m_ItemId : "";
}

// Read against the clock at each call, so a trade that was running when it was stored can be
// overdue at the next sort.
bool TradeData::IsOverdue() const {
    return HasEnded(expire);
}

void TradeMgr::SetXml(std::string_view xml) {
    DebugTool::Log("加载 marketFeeXml");
    // An empty text leaves the fee table as it was.
    if (xml.empty()) return;
    tradeFeeDic.clear();
    for (const XmlRow& row : XmlRows(xml))
        tradeFeeDic[row.Int("id")] = TradeFeeData{row.Int("id"), row.Int("time"), row.Int("type"), row.Int("count")};
}

// The pointer leads into the table itself, so it must not be kept across a `SetXml`, which clears
// the table.
const TradeFeeData* TradeMgr::GetFeeData(int id) {
    const auto found = tradeFeeDic.find(id);
    return found == tradeFeeDic.end() ? nullptr : &found->second;
}

// The last index when the ids run from 0 without gaps: four rows give 3, an empty table gives -1.
int TradeMgr::GetFeeDataMaxIdx() {
    return static_cast<int>(tradeFeeDic.size()) - 1;
}

// Id 0 makes the first request start from nothing, and the `first` flags let the first refresh of
// each list through without a wait. The player's own trades need no ids here, since `AskMine`
// fetches them whole.
void TradeMgr::Init() {
    for (const TradeType type : {TradeType::ITEMS, TradeType::PETS}) mMinIdDic[type] = mMaxIdDic[type] = 0;
    for (const TradeType type : {TradeType::ITEMS, TradeType::PETS, TradeType::MYITEM})
        btnRefresh.first[type] = tabRefresh.first[type] = true;
}

Ptr<TradeData> TradeMgr::ParseTradeData(const JsonTable& table) {
    auto trade = New<TradeData>();
    trade->id = table.Long(TradeConst::ID);
    trade->expire = table.Text(TradeConst::EXPIRE);
    trade->type = static_cast<TradeType>(table.Int(TradeConst::TYPE));
    trade->priceType = table.Int(TradeConst::PRICE_TYPE);
    if (trade->priceType == TradeConst::PRICE_TYPE_NONE) trade->priceType = TradeConst::PRICE_TYPE_COIN;
    trade->price = table.Int(TradeConst::PRICE);
    const JsonTable details = table.Table(TradeConst::DATA_JSON);
    // Without details the trade has neither item nor dog, and keeps the type that was sent, even
    // if that is `NONE`.
    if (!details || details.IsEmpty()) return trade;
    trade->itemDes = details.Base64Text(TradeConst::DES);
    if (const JsonTable bag = details.Table("bag_data"); bag && !bag.IsEmpty()) {
        trade->item = ReadItem(bag);
        // The contents decide the type only when the server sent none, since the type picks the
        // list in which `Store` puts the trade.
        if (trade->type == TradeType::NONE) trade->type = TradeType::ITEMS;
    }
    if (const JsonTable user = details.Table("user_data"); user && !user.IsEmpty())
        trade->userData = UserMgr::i().ParseUserData(user, false);
    if (const JsonTable pet = details.Table("pets_data"); pet && !pet.IsEmpty()) {
        trade->petData = PetDataMgr::i().ParsePetData(pet, false);
        if (trade->type == TradeType::NONE) trade->type = TradeType::PETS;
    }
    return trade;
}

void TradeMgr::ParseGetNewMsg(const JSONObject& json) {
    // Marked before the contents are looked at, so that an empty reply still ends the waiting and
    // the list can read as empty.
    Fetched(json);
    const JsonTable trades = json.Recd().Table(TradeConst::DATA);
    if (!trades || trades.IsEmpty()) return;
    for (const auto& [key, entry] : trades.Entries()) {
        const auto trade = ParseTradeData(entry.As<JsonTable>());
        if (trade->IsOverdue()) continue;
        // Without its standard record the item is unknown to this client, so its trade is logged
        // and left out of the lists.
        if (trade->item && !trade->item->Std()) {
            DebugTool::LogError("Item is not exist! id : {}", trade->item->sId);
            continue;
        }
        Store(trade);
    }
    SortTradeData();
    TestInit(true);
}

void TradeMgr::ParseAddItemMsg(const JSONObject& json) {
    const bool firstOfDay = json.Sent().Has(TradeConst::EXPIRE) && json.Sent().Int(TradeConst::EXPIRE) == 0;
    // A listing sent with `EXPIRE` 0 stamps the time, after which `CanUseCoin` answers no for the
    // rest of the server's day.
    if (firstOfDay && UserMgr::i().MyUserData())
        UserMgr::i().MyUserData()->lastTradeDateTime = BaseData::nowServerDateTime;
    const JsonTable table = json.Recd().Table(TradeConst::DATA);
    if (!table || table.IsEmpty()) return;
    const auto trade = ParseTradeData(table);
    Store(trade);
    // `List` noted the id that the trade had before: one listed again loses its old entry here. A
    // first listing noted 0, the id of a trade not yet on sale.
    mTempDataDic[trade->type].erase(addedTradeDataId);
    SortTradeData();
    // The id bounds stay as they are, because this trade did not come from a fetch. If the highest
    // fetched id is 100 and the new listing gets 120, the next `AskNewer` still starts from 100
    // and does not pass over what others listed in between.
    TestInit(false);
    mMyDataTempDic[trade->id] = trade;
    mMyDataTempDic.erase(addedTradeDataId);
    InitMyWrapTradeData();
}

void TradeMgr::ParseBuyItemMsg(const JSONObject& json) {
    // The id comes from the request, not from the reply. The trade leaves the lists first; then
    // whichever part the reply holds, item or dog, goes to the player.
    Forget(json.Sent().Long(TradeConst::ID));
    const std::string me = UserMgr::i().strMyUserId();
    if (const JsonTable bag = json.Recd().Table("bag_data"); bag && !bag.IsEmpty())
        if (const auto item = BagMgr::ParseBagItem(bag, me)) BagMgr::i().AddItem(item);
    if (const JsonTable table = json.Recd().Table("pets_data"); table && !table.IsEmpty())
        if (const auto pet = PetDataMgr::i().ParsePetData(table, false)) WelcomePet(pet);
}

// Takes a trade out of the player's own rows and out of the market's lists, rebuilding only what
// held it. An unknown id changes nothing.
void TradeMgr::Forget(std::int64_t id) {
    if (mMyDataTempDic.erase(id) > 0) InitMyWrapTradeData();
    for (auto& [type, trades] : mTempDataDic)
        if (trades.erase(id) > 0) {
            SortTradeData();
            TestInit(false);
            return;
        }
}

void TradeMgr::ParseGetMyDataMsg(const JSONObject& json) {
    Fetched(json);
    const JsonTable trades = json.Recd().Table(TradeConst::DATA);
    // A reply without the table keeps the trades in hand, while an empty table clears them. Ended
    // trades are kept here, unlike in `ParseGetNewMsg`.
    if (!trades) return;
    mMyDataTempDic.clear();
    for (const auto& [key, entry] : trades.Entries())
        if (const auto table = entry.As<JsonTable>()) {
            const auto trade = ParseTradeData(table);
            mMyDataTempDic[trade->id] = trade;
        }
    InitMyWrapTradeData();
}

void TradeMgr::Store(const Ptr<TradeData>& trade) {
    mTempDataDic[trade->type][trade->id] = trade;
}

// Rebuilds the lists with the highest id first by walking each store from its end. Overdue trades
// are erased from the store itself on the way, so they do not come back at the next sort.
void TradeMgr::SortTradeData() {
    tempDic.clear();
    for (auto& [type, trades] : mTempDataDic) {
        TradeList& sorted = tempDic[type];
        for (auto at = trades.rbegin(); at != trades.rend();) {
            if (at->second->IsOverdue()) {
                // A reverse iterator's base lies one element further on, so `next(at).base()` is
                // the element itself. With ids 3, 5 and 8 and `at` on 5, the erase returns 8, and
                // the reverse iterator made from that stands on 3, the next to visit.
                at = decltype(at)(trades.erase(std::next(at).base()));
                continue;
            }
            sorted.push_back(at->second);
            ++at;
        }
    }
}

void TradeMgr::TestInit(bool needFresh) {
    mDataDic.clear();
    for (const auto& [type, list] : tempDic) {
        // The lists run from the highest id to the lowest, so the ends give the bounds for
        // `AskNewer` and `AskOlder`. An empty list leaves the earlier bounds alone.
        if (needFresh && !list.empty()) {
            mMinIdDic[type] = list.back()->id;
            mMaxIdDic[type] = list.front()->id;
        }
        Pages& pages = mDataDic[type];
        // Pages count from 1: index 0 opens page 1, and index `PAGE_SIZE` opens page 2.
        for (size_t n = 0; n < list.size(); ++n) pages[static_cast<int>(n) / PAGE_SIZE + 1].push_back(list[n]);
    }
}

TradeMgr::TradeList TradeMgr::Sorted(TradeType type) const {
    const auto found = tempDic.find(type);
    return found == tempDic.end() ? TradeList() : found->second;
}

// Returns a reference, not a copy as `Sorted` does: it holds only until `TestInit` clears the
// pages. A type without pages gets the shared empty set.
const TradeMgr::Pages& TradeMgr::PagesOf(TradeType type) const {
    static const Pages none;
    const auto found = mDataDic.find(type);
    return found == mDataDic.end() ? none : found->second;
}

// Notes the type and page even with no window open, since paging and `DoRefresh` work from them.
// The page is not checked against the range here; the paging methods below do that before they
// call.
void TradeMgr::SetTradePages(TradeType type, int page) {
    currentType = type;
    currentPage = page;
    const auto window = TradeUI::i();
    if (!window) return;
    if (type == TradeType::MYITEM) return window->SetMyTradePages(mMyWrapDataDic);
    window->SetTradePages(type, page, PagesOf(type));
}

int TradeMgr::GetCurrentTradeMaxPage() const {
    if (currentType == TradeType::MYITEM) return 1;
    const int pages = static_cast<int>(PagesOf(currentType).size());
    // An empty list still counts as one page.
    return std::max(pages, 1);
}

void TradeMgr::GoToForwardPage() {
    if (currentPage > 1) SetTradePages(currentType, currentPage - 1);
}

void TradeMgr::GoToNextPage() {
    if (currentPage < GetCurrentTradeMaxPage()) SetTradePages(currentType, currentPage + 1);
}

// Of 5 pages, a jump to 9 lands on 5, and a jump to 0 does nothing. The player's own trades, being
// one page, do not jump at all.
void TradeMgr::JumpToPage(int page) {
    const int max = GetCurrentTradeMaxPage();
    if (page < 1) return;
    if (page < max) return SetTradePages(currentType, page);
    if (currentType != TradeType::MYITEM) SetTradePages(currentType, max);
}

std::int64_t TradeMgr::GetTradeMaxId(TradeType type) const {
    const auto found = mMaxIdDic.find(type);
    return found == mMaxIdDic.end() ? 0 : found->second;
}

std::int64_t TradeMgr::GetTradeMinId(TradeType type) const {
    const auto found = mMinIdDic.find(type);
    return found == mMinIdDic.end() ? 0 : found->second;
}

// Lets a refresh through once freely, then only when `minutes` have passed since the last one let
// through. A refused try does not restart the wait: with 1 minute, after a pass at 10:00:00 a try
// at 10:00:40 fails and one at 10:01:00 passes.
bool TradeMgr::Pass(Limit& limit, TradeType type, double minutes) {
    const DateTime now = BaseData::nowServerDateTime;
    if (std::exchange(limit.first[type], false)) {
        limit.last[type] = now;
        return true;
    }
    if ((now - limit.last[type]).TotalMinutes() < minutes) return false;
    limit.last[type] = now;
    return true;
}

void TradeMgr::FetchFailed(TradeType type) {
    // Both limits are opened again, so that a retry after a failure need not wait.
    tabRefresh.first[type] = btnRefresh.first[type] = true;
    // A list that came earlier stays `Fetched`: its trades are still in hand and can be shown
    // despite the failure.
    if (FetchOf(type) != TradeFetch::Fetched) fetches[type] = TradeFetch::Failed;
}

TradeFetch TradeMgr::FetchOf(TradeType type) const {
    const auto found = fetches.find(type);
    return found == fetches.end() ? TradeFetch::Pending : found->second;
}

void TradeMgr::Asked(TradeType type) {
    if (FetchOf(type) != TradeFetch::Fetched) fetches[type] = TradeFetch::Pending;
}

/// A reply with nothing in it still tells that there is nothing.
void TradeMgr::Fetched(const JSONObject& json) {
    // The type is read from the request, because an empty reply has no trade to tell it.
    fetches[static_cast<TradeType>(json.Sent().Int(TradeConst::TYPE))] = TradeFetch::Fetched;
}

void TradeMgr::DoRefresh() {
    const auto window = TradeUI::i();
    if (CanDoBtnRefresh(currentType)) {
        if (window) window->DoRefresh(currentType);
        return;
    }
    // Too soon for another refresh: the trades in hand are shown again from the first page.
    SetTradePages(currentType, 1);
}

int TradeMgr::MaxMyItemNum() {
    // Zero means not worked out yet; the result is then kept for later calls.
    if (maxMyItemNum == 0) {
        const Ptr<UserData> player = UserMgr::i().MyUserData();
        const int level = player ? player->ExtremeVIP() : 0;
        maxMyItemNum = level >= WideSlotsFromLevel ? level + WideSlotsExtra : TradeConst::LEAST_ITEM_CAPACITY;
    }
    return maxMyItemNum;
}

void TradeMgr::InitMyWrapTradeData() {
    currentMyItemNum = static_cast<int>(mMyDataTempDic.size());
    mMyWrapDataDic.clear();
    TradeList own;
    for (const auto& [id, trade] : mMyDataTempDic) own.push_back(trade);
    // Half the slots and one row more: 6 slots give 4 rows, as do 7, whose odd slot needs the
    // fourth. Row 0 takes trades 0 and 1, row 1 takes 2 and 3, in the order of their ids, and
    // places beyond the last trade are null.
    const int rows = MaxMyItemNum() / 2 + 1;
    for (int r = 0; r < rows; ++r) {
        auto row = New<MyWrapTradeData>();
        for (const size_t k : {2 * r, 2 * r + 1}) row->myDataList.push_back(k < own.size() ? own[k] : nullptr);
        mMyWrapDataDic.push_back(row);
    }
}

bool TradeMgr::CanUseCoin() const {
    const Ptr<UserData> player = UserMgr::i().MyUserData();
    if (!player) return true;
    const DateTime now = BaseData::nowServerDateTime;
    // Compares calendar days, not 24 hours: after a trade at 23:50 the answer is yes again at
    // 00:10. The year is compared too, or the same day a year later would count as today.
    return now.DayOfYear() != player->lastTradeDateTime.DayOfYear() || now.Year() != player->lastTradeDateTime.Year();
}

Ptr<TradeDto> TradeMgr::FetchDto(TradeType type, std::int64_t id, ParamDtoDelegate shown) {
    const auto dto = GetDto<TradeDto>();
    dto->id = id;
    dto->tradeType = static_cast<int>(type);
    // In the window's own call, which runs at once after the reply, not one queued call later.
    dto->uiCallback = [taken = Callback([this, type](BaseDto& reply) {
                           if (!reply.IsSuccess()) FetchFailed(type);
                       }),
                       shown = std::move(shown)](BaseDto& reply) mutable {
        // The failure is recorded before the caller's callback runs, so that `FetchOf` already
        // tells the new state when the caller reads it.
        taken(reply);
        if (shown) shown(reply);
    };
    return dto;
}

// Asks from the highest id in hand, as `AskOlder` does from the lowest; both start from 0 when
// nothing has come.
void TradeMgr::AskNewer(TradeType type, ParamDtoDelegate shown) {
    const auto dto = FetchDto(type, GetTradeMaxId(type), std::move(shown));
    dto->uiCallbackParam = type;
    GetLogic<TradeLogic>().SendGetNewDataMsg(dto);
}

void TradeMgr::AskOlder(TradeType type, ParamDtoDelegate shown) {
    GetLogic<TradeLogic>().SendGetPastDataMsg(FetchDto(type, GetTradeMinId(type), std::move(shown)));
}

void TradeMgr::AskMine(ParamDtoDelegate shown) {
    const auto dto = FetchDto(TradeType::MYITEM, 0, std::move(shown));
    dto->userId = UserMgr::i().MyUserId();
    GetLogic<TradeLogic>().SendGetMyDataMsg(dto);
}

TradeVerdict TradeMgr::CheckBuy(const TradeData& trade) const {
    using enum TradeVerdict;
    // Money comes before room: a player short of both hears about the money.
    if (!Affords(trade.priceType, trade.price))
        return trade.priceType == TradeConst::PRICE_TYPE_BONE ? NoBones : NoGold;
    return trade.petData && !ShopMgr::HasRoomForADog() ? NoRoomForDog : Go;
}

TradeVerdict TradeMgr::Buy(const Ptr<TradeData>& trade, const std::string& pwd, ParamDtoDelegate shown) {
    // Any verdict but `Go` means that nothing was sent and `shown` will not be called. `Go` means
    // only that the request is on its way; the trade leaves the lists when the reply is parsed.
    if (const TradeVerdict verdict = CheckBuy(*trade); verdict != TradeVerdict::Go) return verdict;
    const auto dto = GetDto<TradeDto>();
    dto->userId = UserMgr::i().MyUserId();
    dto->id = trade->id;
    dto->pwd = pwd;
    dto->uiCallback = std::move(shown);
    GetLogic<TradeLogic>().SendBuyItemMsg(dto);
    return TradeVerdict::Go;
}

TradeVerdict TradeMgr::CheckListing(const TradeData& trade) const {
    using enum TradeVerdict;
    if (!trade.item && !trade.petData) return NothingChosen;
    // A time limit with no row in the fee table is not checked for a fee.
    if (const TradeFeeData* fee = GetFeeData(trade.timeLimit); fee && !Affords(fee->feeType, fee->feeCount))
        return fee->feeType == TradeConst::PRICE_TYPE_BONE ? NoBonesForFee : NoGoldForFee;
    return trade.price < LEAST_PRICE ? PriceTooLow : Go;
}

TradeVerdict TradeMgr::List(const Ptr<TradeData>& trade, const std::string& pwd, ParamDtoDelegate shown) {
    if (const TradeVerdict verdict = CheckListing(*trade); verdict != TradeVerdict::Go) return verdict;
    // Must come before `SendAway`, which releases and destroys the model that `Undress` takes the
    // clothes from.
    if (trade->petData) Undress(*trade->petData);
    const auto dto = GetDto<TradeDto>();
    dto->timeLimit = trade->timeLimit;
    dto->id = trade->id;
    const bool again = trade->id != 0;
    if (trade->item) {
        dto->tradeType = TradeConst::TYPE_ITEM;
        dto->itemId = trade->item->sId;
        dto->itemIdx = std::to_string(trade->item->idx);
        // A listing made again has no piece to prepay, as it left the bag the first time.
        if (const auto piece = PieceOnSale(*trade)) dto->Prepay(piece);
    } else {
        dto->tradeType = TradeConst::TYPE_PETS;
        dto->petId = trade->petData->m_nPetId;
        SendAway(trade->petData);
    }
    dto->des = CommonUtils::Base64Encode(trade->itemDes);
    dto->moneyType = trade->priceType;
    dto->price = trade->price;
    dto->userId = UserMgr::i().MyUserId();
    dto->pwd = pwd;
    dto->uiCallbackParam = static_cast<TradeType>(dto->tradeType);
    // A refused listing leaves the dog where it was; one listed again never left.
    const Ptr<PetData> dog = trade->item || again ? nullptr : trade->petData;
    // The callback holds the dog itself, which `SendAway` has already taken out of the player's
    // records, so that it can be brought home if the listing is refused.
    dto->netResponseCallback = [dog](BaseDto& reply) {
        if (dog && !reply.IsSuccess()) TakeBack(dog);
    };
    dto->uiCallback = std::move(shown);
    GetLogic<TradeLogic>().SendAddItemMsg(dto);
    // Kept for `ParseAddItemMsg`, which removes the entry under this id.
    SetAddedDataId(trade->id);
    return TradeVerdict::Go;
}

// The lists are not touched here, so the trade stays in them while the request is under way.
void TradeMgr::TakeDown(const Ptr<TradeData>& trade, ParamDtoDelegate shown) {
    const auto dto = GetDto<TradeDto>();
    dto->userId = UserMgr::i().MyUserId();
    dto->id = trade->id;
    dto->uiCallback = std::move(shown);
    GetLogic<TradeLogic>().SendRemoveItemMsg(dto);
}

TradePwdVerdict TradeMgr::SetTradePwd(const std::string& pwd, ParamDtoDelegate shown) {
    // An empty password is told apart from one of the wrong length, so it is tested first.
    if (pwd.empty()) return TradePwdVerdict::NoPwd;
    if (!FitsPwd(pwd)) return TradePwdVerdict::BadLength;
    const auto dto = GetDto<UserDto>();
    dto->pwd = pwd;
    dto->uiCallback = std::move(shown);
    GetLogic<UserLogic>().SendSetTradePwd(dto);
    return TradePwdVerdict::Go;
}

TradePwdVerdict TradeMgr::ChangeTradePwd(const std::string& old, const std::string& fresh, ParamDtoDelegate shown) {
    using enum TradePwdVerdict;
    if (old.empty()) return NoOldPwd;
    // The old password is compared on this side, so a wrong one is answered at once and no request
    // goes out.
    if (!UserMgr::i().MyUserData()->IsCorrectTradePwd(old)) return WrongOldPwd;
    if (fresh.empty()) return NoPwd;
    if (!FitsPwd(fresh)) return BadLength;
    const auto dto = GetDto<UserDto>();
    dto->pwd = fresh;
    dto->oldPwd = old;
    dto->uiCallback = std::move(shown);
    GetLogic<UserLogic>().SendChgTradePwd(dto);
    return Go;
}

TradePwdVerdict TradeMgr::FindTradePwd(const std::string& pwd, ParamDtoDelegate shown) {
    using enum TradePwdVerdict;
    if (pwd.empty()) return NoPwd;
    if (!FitsPwd(pwd)) return BadLength;
    if (findingPwd) return Busy;
    // Set only after the checks, so a rejected password does not block the next try. The network
    // callback clears it whether the request succeeded or not, and until then further calls get
    // `Busy`.
    findingPwd = true;
    const auto dto = GetDto<FindPwdDto>();
    dto->pwd = pwd;
    dto->netResponseCallback = Callback([this](BaseDto&) { findingPwd = false; });
    dto->uiCallback = std::move(shown);
    GetLogic<UserLogic>().SendFindTradePwd(dto);
    return Go;
}

void TradeMgr::ShowTradeDes(const Ptr<TradeData>& trade) {
    if (const auto window = TradeUI::i()) window->ShowTradeDes(trade);
}

// Wraps a bag item in a trade with id 0, which `List` and `PieceOnSale` take for a first listing.
void TradeMgr::AddSoldItem(const Ptr<BagItem>& item) {
    const auto offer = New<TradeData>();
    offer->item = item;
    offer->userData = UserMgr::i().MyUserData();
    AddSoldItem(offer);
}

void TradeMgr::AddSoldItem(const Ptr<TradeData>& trade) {
    if (const auto window = TradeUI::i()) window->SetSoldItem(trade);
}

void TradeMgr::ShowChoicePanel(const Ptr<TradeData>& trade) {
    // The window's call below carries no trade, so the chosen one is kept here first.
    selectedMyItem = trade;
    if (const auto window = TradeUI::i()) window->ShowChoicePanel();
}

void TradeMgr::OpenAddItemPanel() {
    if (const auto window = TradeUI::i()) window->OpenAddItemPanel(false);
}

// Only notes the trade and passes it to the window; the request itself is made by `Buy`.
void TradeMgr::BuyItem(const Ptr<TradeData>& trade) {
    selectedMyItem = trade;
    if (const auto window = TradeUI::i()) window->BuyItem(trade);
}

}  // namespace tamsel
