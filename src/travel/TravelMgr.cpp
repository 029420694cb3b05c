/*
 * Loads the travel tables from XML into dictionaries keyed by map, lays the server's journey over
 * them, and answers what the board and its windows ask of either. The space records are shared: an
 * event that a reply puts on a check is written into the record the table loader made, so the
 * tables must be loaded before InitTravelData and before a reply is parsed. Most board lookups go
 * by the current map id, which ParseData sets and Exit returns to 0. The ways along the board
 * start from the journey's position, an index among the checks, and are then walked by path id,
 * which also counts the spaces between checks.
 */
#include "travel/TravelMgr.h"

#include <algorithm>

#include "client/BaseData.h"
#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Text.h"
#include "common/Xml.h"
#include "game/StateManager.h"
#include "lang/LocalLang.h"
#include "petai/scene/PetAICtrl.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Three decimals parted by ","; fewer leave `vector` as it was, more are passed over.
void ReadVector(std::string_view text, Vec3& vector) {
    const std::vector<std::string> parts = text::Split(text, ',');
    if (parts.size() < 3) return;
    vector = {CommonUtils::ParseFloat(text::Trim(parts[0])), CommonUtils::ParseFloat(text::Trim(parts[1])),
              CommonUtils::ParseFloat(text::Trim(parts[2]))};
}

/// The same for an attribute; one that is missing or empty is passed over.
void ReadVector(const XmlRow& row, std::string_view name, Vec3& vector) {
    const std::string text = row.Text(name);
    if (!text.empty()) ReadVector(text, vector);
}

// Reads "item_count" pairs parted by commas: "101_2,102,103_1" gives 2 of 101 and 1 of 103, and
// drops 102 for want of a count. The count is the piece after the first underscore, so an item id
// must not contain one.
std::vector<TravelCombineItemStd> ReadIngredients(std::string_view text) {
    std::vector<TravelCombineItemStd> ingredients;
    if (text.empty()) return ingredients;
    for (const std::string& part : text::Split(text, ',')) {
        if (part.empty()) continue;
        const std::vector<std::string> pieces = text::Split(part, '_');
        if (pieces.size() < 2) continue;
        ingredients.push_back({pieces[0], CommonUtils::ParseInt(pieces[1])});
    }
    return ingredients;
}

// Makes a new record for each row, so the time it has waited for a reply starts at 0 again.
Ptr<TravelEventItemData> ReadEvent(const JsonTable& table) {
    auto event = New<TravelEventItemData>();
    event->type = table.Int(TravelConst::TYPE);
    event->sub_type = table.Int(TravelConst::SUB_TYPE);
    event->nCheckIndex = table.Int(TravelConst::CHECK_INDEX);
    event->nCount = table.Int(TravelConst::NUM);
    event->eventId = table.Int(TravelConst::EVENT_ID);
    event->item_id = table.Text(TravelConst::ITEM_ID);
    return event;
}

// Needs only operator<, and compares rather than subtracts, so numbers far apart cannot overflow.
template <class T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CountPartnered(const UserData& me) {
    const UserData::Pets pets = me.GetAllMyPetDatas(true, true);
    return static_cast<int>(std::ranges::count_if(pets, [](const Ptr<PetData>& pet) { return pet->HasPartner(); }));
}

}  // namespace

void TravelGoodsItem::InitStdItem() {
    item = ItemMgr::i().GetStdItem(sID);
}

TravelMgr::TravelMgr() {
    // The board's scene state runs the entry and the exit for as long as this manager lives.
    if (const Ref<StateManager> states = StateManager::GetInstance()) {
        // Without a state manager or a travel scene state nothing is hooked up here, and the scene
        // then runs neither Enter nor Exit through these callbacks.
        if (StateBase* board = states->GetStateBase(StateManager::SceneState::TravelScene)) {
            board->OnEnterEvent = Callback(&TravelMgr::Enter);
            board->OnLeaveEvent = Callback(&TravelMgr::Exit);
        }
    }
}

// The tables

void TravelMgr::SetXmlMapPositionCfg(std::string_view xml) {
    // The three dictionaries hold the same space records, seen by path id, as checks and as all
    // spaces, so they are emptied and filled together. The index among the checks is not set here;
    // InitCheckData fills it from the sorted lists.
    m_dictMapTypeIdData.clear();
    m_CountTravelCheckDataDict.clear();
    m_dictLocSpaceData.clear();
    for (const XmlRow& map : XmlRows(xml)) {
        const int mapId = map.Int("id");
        // Assigning empty values makes a second element with the same map id replace the first
        // instead of mixing its spaces in.
        auto& byId = m_dictMapTypeIdData[mapId] = {};
        SpaceList& checks = m_CountTravelCheckDataDict[mapId] = {};
        SpaceList& spaces = m_dictLocSpaceData[mapId] = {};
        for (const XmlRow& row : map.Children()) {
            auto space = New<TravelSpaceData>();
            TravelSpaceItem& item = *space->item;
            item.nId = row.Int("id");
            ReadVector(row, "vpos", item.vPos);
            ReadVector(row, "v_petrotate", item.fRotateAngle);
            ReadVector(row, "v_petbfrotate", item.fBeforeRotateAngle);
            item.nType = row.Int("ntype");
            // For a path id given twice, this dictionary keeps the later row while the lists below
            // keep both, so ids are expected to be unique within a map.
            byId[item.nId] = space;
            if (item.IsCheck()) checks.push_back(space);
            spaces.push_back(space);
        }
        const auto byPathOrder = [](const Ptr<TravelSpaceData>& a, const Ptr<TravelSpaceData>& b) {
            return a->item->nId < b->item->nId;
        };
        // A check's place in this sorted list is the check index that the journey's position and
        // the server's events use. With checks at path ids 0, 2 and 3 and a turning point at 1,
        // check index 1 is the space with path id 2. The rows may therefore stand in any order in
        // the table.
        std::ranges::stable_sort(checks, byPathOrder);
        std::ranges::stable_sort(spaces, byPathOrder);
    }
}

// Must run before the recipes are loaded: they are hung on the country records, and emptying the
// dictionary here lets go of the records that carry them.
void TravelMgr::SetXmlCountryCfg(std::string_view xml) {
    m_dictCountryData.clear();
    for (const XmlRow& row : XmlRows(xml)) {
        auto country = New<TravelCountryData>();
        country->nSortId = row.Int("id");
        country->nMapId = row.Int("map_id");
        country->strName = row.Text("name");
        country->strSpriteName = row.Text("sprite_name");
        country->nUnlockType = row.Int("unlock_type");
        country->strUnLockCondition = row.Text("unLock_condition");
        country->strSpecial = row.Text("special");
        country->strTicketId = row.Text("ticketid");
        country->nNeedTicketNum = row.Int("ticket_count");
        country->nNeedBoneNum = row.Int("bone_count");
        country->nEndPosIndex = row.Int("end_pos_index");
        ReadVector(row.Text("pos"), country->petPhotoPos);
        mCountryDataList.push_back(country);
        m_dictCountryData[country->nMapId] = country;
    }
}

void TravelMgr::SetXmlTravelItemCfg(std::string_view xml) {
    m_dTravelItemDict.clear();
    for (const XmlRow& row : XmlRows(xml)) {
        auto goods = New<TravelGoodsItem>();
        goods->sID = row.Text("item_id");
        goods->nMapId = row.Int("map_id");
        goods->nType = row.Int("type");
        goods->nPrice = row.Int("price");
        goods->nCurrencyType = row.Int("currency_type");
        // Grouped by map and then by kind, each list in the order of the table's rows. A list
        // comes into being with its first goods, so a kind without rows has no entry at all.
        m_dTravelItemDict[goods->nMapId][goods->nType].push_back(goods);
    }
}

void TravelMgr::SetXmlScenePaintCfg(std::string_view xml) {
    m_mapScenePaintDict.clear();
    for (const XmlRow& row : XmlRows(xml)) {
        auto paint = New<TravelScenePaintItemData>();
        paint->mapId = row.Int("map_id");
        paint->nodeType = row.Text("nodeType");
        paint->textureName = row.Text("textureName");
        paint->folderName = row.Text("folderName");
        paint->depth = row.Int("depth");
        ReadVector(row, "vPos", paint->vPos);
        // Three cases: no attribute leaves the scale at 0, an empty one means 1 on every axis, and
        // a text is read as a vector. A text with fewer than three parts also leaves it at 0.
        if (row.Has("vScale")) {
            const std::string scale = row.Text("vScale");
            if (scale.empty())
                paint->vScale = Vec3(1);
            else
                ReadVector(scale, paint->vScale);
        }
        m_mapScenePaintDict[paint->mapId].push_back(paint);
    }
}

void TravelMgr::SetXmlTravelCombineItemCfg(std::string_view xml) {
    m_combineItemDataDict.clear();
    for (const XmlRow& row : XmlRows(xml)) {
        auto recipe = New<TravelCombineItemData>();
        recipe->nId = row.Int("id");
        recipe->type = row.Int("type");
        recipe->nMapId = row.Int("map_id");
        recipe->strFinalPropId = row.Text("finalprop_id");
        recipe->nNum = row.Int("num");
        recipe->itemLt = ReadIngredients(row.Text("item_id"));
        // The reference is into the dictionary, and an unknown map id has just gained a null entry
        // there, so assigning to it below is what stores the bare record.
        Ptr<TravelCountryData>& country = m_dictCountryData[recipe->nMapId];
        if (!country) {
            // A recipe of a map that no country row names still has a place to live, in a bare record.
            country = New<TravelCountryData>();
            mCountryDataList.push_back(country);
        }
        country->combineItemDataLt.push_back(recipe);
        // Recipes without a product are reached only through their country. When two recipes give
        // the same product, the later row is the one found by it.
        if (!recipe->strFinalPropId.empty()) m_combineItemDataDict[recipe->strFinalPropId] = recipe;
    }
}

void TravelMgr::SetXmlTravelMarkEventCfg(std::string_view xml) {
    m_travelMarkEventItemCfg.clear();
    for (const XmlRow& row : XmlRows(xml)) {
        TravelMarkEventItemCfg mark;
        mark.map_id = row.Int("map_id");
        mark.eventId = row.Int("event_id");
        mark.rareType = row.Int("rare_type");
        mark.noticeType = row.Int("notice_type");
        mark.resultType = row.Int("result_type");
        mark.payNum = row.Int("pay_num");
        mark.strNotice = row.Text("str_notice");
        // Event ids need to be unique only within a map; a repeated pair of map and event keeps
        // the later row.
        m_travelMarkEventItemCfg[mark.map_id][mark.eventId] = mark;
    }
}

// Lookups

Ptr<TravelCountryData> TravelMgr::GetCountryDataByMapId(int mapId) const {
    // Searches without inserting, so that asking for an unknown map leaves no null country behind
    // for the lists built from this dictionary.
    const auto found = m_dictCountryData.find(mapId);
    return found == m_dictCountryData.end() ? nullptr : found->second;
}

// Looks only among the current map's rows, so the answer for one event id can change with the map.
// The pointer leads into the table and is good until the table is loaded again.
const TravelMarkEventItemCfg* TravelMgr::GetMarkCfgItem(int eventId) const {
    const auto map = m_travelMarkEventItemCfg.find(m_nCurrentMapId);
    if (map == m_travelMarkEventItemCfg.end()) return nullptr;
    const auto found = map->second.find(eventId);
    return found == map->second.end() ? nullptr : &found->second;
}

const TravelMgr::PaintList* TravelMgr::GetScenePaintCfgData() const {
    const auto found = m_mapScenePaintDict.find(m_nCurrentMapId);
    return found == m_mapScenePaintDict.end() ? nullptr : &found->second;
}

const TravelMgr::SpaceList* TravelMgr::GetSpaceDataListByType(int mapId) const {
    const auto found = m_CountTravelCheckDataDict.find(mapId);
    return found == m_CountTravelCheckDataDict.end() ? nullptr : &found->second;
}

const TravelMgr::SpaceList* TravelMgr::GetAllSpaces(int mapId) const {
    const auto found = m_dictLocSpaceData.find(mapId);
    return found == m_dictLocSpaceData.end() ? nullptr : &found->second;
}

const TravelMgr::GoodsList* TravelMgr::GetSouvenirDataByMapType(int mapId) const {
    return GetTravelItemDataLtByTypeSub(mapId, TravelConst::SOUVENIR);
}

// Null covers both an unknown map and a kind without goods there, so callers test the pointer
// before they read the list.
const TravelMgr::GoodsList* TravelMgr::GetTravelItemDataLtByTypeSub(int mapId, int kind) const {
    const auto map = m_dTravelItemDict.find(mapId);
    if (map == m_dTravelItemDict.end()) return nullptr;
    const auto found = map->second.find(kind);
    return found == map->second.end() ? nullptr : &found->second;
}

std::vector<Ptr<TravelCountryData>> TravelMgr::GetCountryDataLt() const {
    std::vector<Ptr<TravelCountryData>> countries;
    for (const auto& [mapId, country] : m_dictCountryData) countries.push_back(country);
    return countries;
}

TravelMgr::RowList TravelMgr::GetCountryWrapDataLt() const {
    std::vector<Ptr<TravelCountryData>> countries = GetCountryDataLt();
    // Countries with equal sort ids keep the order in which the dictionary gave them.
    std::ranges::stable_sort(countries, [](const auto& a, const auto& b) { return SortById(a.get(), b.get()) < 0; });
    return {countries.begin(), countries.end()};
}

// Builds a new list for each call, empty for an unknown map, whereas GetTravelCombineDataDict
// points at the country's own list of both kinds and gives null.
TravelMgr::RowList TravelMgr::GetTravelCombineWrapDataDict(int mapId, int kind) const {
    RowList rows;
    if (const Ptr<TravelCountryData> country = GetCountryDataByMapId(mapId))
        for (const Ptr<TravelCombineItemData>& recipe : country->combineItemDataLt)
            if (recipe->type == kind) rows.push_back(recipe);
    return rows;
}

const std::vector<Ptr<TravelCombineItemData>>* TravelMgr::GetTravelCombineDataDict(int mapId) const {
    const Ptr<TravelCountryData> country = GetCountryDataByMapId(mapId);
    return country ? &country->combineItemDataLt : nullptr;
}

Ptr<TravelCombineItemData> TravelMgr::GetCombineByResult(const std::string& itemId) const {
    const auto found = m_combineItemDataDict.find(itemId);
    return found == m_combineItemDataDict.end() ? nullptr : found->second;
}

// Souvenirs come first, then special items, then rare ones; theme goods are left out, and a kind
// without goods is passed over.
TravelMgr::GoodsList TravelMgr::GetTravelHandBookItemDataLtByType(int mapId) const {
    GoodsList goods;
    for (const int kind : {TravelConst::SOUVENIR, TravelConst::SPECIAL_ITEM, TravelConst::RARE_ITEM})
        if (const GoodsList* ofKind = GetTravelItemDataLtByTypeSub(mapId, kind))
            goods.insert(goods.end(), ofKind->begin(), ofKind->end());
    return goods;
}

// The way along the board

Ptr<TravelSpaceData> TravelMgr::SpaceById(int id) const {
    const auto map = m_dictMapTypeIdData.find(m_nCurrentMapId);
    if (map == m_dictMapTypeIdData.end()) return nullptr;
    const auto found = map->second.find(id);
    return found == map->second.end() ? nullptr : found->second;
}

// Adds the spaces from the dog's own to the target check, both included, since BeginWalk expects
// the dog's space first. With checks at path ids 0, 2, 3 and 5 and the dog on check 1, two steps
// give 2, 3, 4, 5, and five steps back stop at the first check with 2, 1, 0. A step of 0 or a
// position outside the checks adds nothing.
void TravelMgr::GetTravelDataListByStep(int step, SpaceQueue& queue) const {
    const SpaceList* checks = GetSpaceDataListByType(m_nCurrentMapId);
    const int count = checks ? static_cast<int>(checks->size()) : 0;
    const int k = journey.Position();
    if (step == 0 || k < 0 || k >= count) return;
    const int from = (*checks)[k]->item->nId;
    // Steps beyond either end stop at the first or last check. On the last check a step forward
    // therefore yields just the space the dog stands on.
    const int target = std::clamp(k + step, 0, count - 1);
    const int to = (*checks)[target]->item->nId;
    const int direction = step > 0 ? 1 : -1;
    // Ends because the checks are sorted by path id: a target further along never has a lower id,
    // so counting in this direction must meet it. Ids without a space are skipped, and the test
    // follows the push so that the target itself is queued.
    for (int id = from;; id += direction) {
        if (const Ptr<TravelSpaceData> space = SpaceById(id)) queue.push_back(space);
        if (id == to) break;
    }
}

void TravelMgr::GetLastServeralTraveDataList(SpaceQueue& queue) const {
    const SpaceList* checks = GetSpaceDataListByType(m_nCurrentMapId);
    const SpaceList* spaces = GetAllSpaces(m_nCurrentMapId);
    const int k = journey.Position();
    if (!checks || !spaces || k < 0 || k >= static_cast<int>(checks->size())) return;
    // Takes the number of spaces less one as the highest path id, which holds while the ids run
    // from 0 without a gap.
    const int last = static_cast<int>(spaces->size()) - 1;
    for (int id = (*checks)[k]->item->nId; id <= last; ++id)
        if (const Ptr<TravelSpaceData> space = SpaceById(id)) queue.push_back(space);
}

// The result is signed, back being negative, and 0 means that no other check has a colour sign.
// With the dog on check 5 and signs on 3 and 9, the ways are -2 and 4, and -2 is given; signs on 1
// and 9 are equally far, and forward wins with 4. A sign under the dog does not count, and whether
// a sign's check is settled is not asked.
int TravelMgr::GetStepNumToNearestColor() const {
    const SpaceList* checks = GetSpaceDataListByType(m_nCurrentMapId);
    const int k = journey.Position();
    if (!checks || k < 0 || k >= static_cast<int>(checks->size())) return 0;
    const auto isColor = [&](int index) {
        return (*checks)[index]->nEventType() == E_MAP_CHECK_EVENT_TYPE::E_COLOR_SIGN;
    };
    int forward = 0, back = 0;
    for (int index = k + 1; index < static_cast<int>(checks->size()); ++index)
        if (isColor(index)) {
            forward = index - k;
            break;
        }
    for (int index = k - 1; index >= 0; --index)
        if (isColor(index)) {
            back = index - k;
            break;
        }
    // With nothing ahead the way back is the answer, and that is itself 0 if nothing lies behind
    // either.
    if (forward == 0) return back;
    return back != 0 && forward > -back ? back : forward;
}

// A null on either side compares as equal to anything, which gives no consistent order, so a list
// sorted with these comparisons should hold no nulls.
int TravelMgr::SortById(const TravelSpaceData* a, const TravelSpaceData* b) {
    return a && b ? Compare(a->item->nId, b->item->nId) : 0;
}

int TravelMgr::SortById(const TravelCountryData* a, const TravelCountryData* b) {
    return a && b ? Compare(a->nSortId, b->nSortId) : 0;
}

int TravelMgr::SortById(const TravelEventItemData* a, const TravelEventItemData* b) {
    return a && b ? Compare(a->nCheckIndex, b->nCheckIndex) : 0;
}

// The journey

void TravelMgr::ParseData(const BaseDto& reply) {
    // What was read before an exception stays applied: the failure is logged, not undone.
    try {
        const JsonTable data = reply.Recd().Table(TravelConst::DATA);
        if (!data) return;
        // Read ahead of the journey's own table, so a reply without a journey still updates this
        // and the introduction flag. A reply without the key keeps the old value.
        if (data.Has(TravelConst::PASSED_CHECK)) passedCheck = data.Int(TravelConst::PASSED_CHECK);
        nSkipIntroduce = data.Int(TravelConst::IS_SKIP_INTRODUCE);
        // Hides the member of the same name: from here to the end of the block, `journey` is the
        // reply's table and not the journey model.
        const JsonTable journey = data.Table(TravelConst::TRAVEL_DATA_JSON);
        if (!journey) {
            DebugTool::LogWarning("[TravelMgr.ParseData] the journey data has no {}", TravelConst::TRAVEL_DATA_JSON);
            return;
        }
        // Set before the events are parsed, because ParseDataJson picks the list of checks by the
        // current map.
        if (journey.Has(TravelConst::MAP_ID)) m_nCurrentMapId = journey.Int(TravelConst::MAP_ID);
        isExitSence = journey.Int(TravelConst::IS_EXIT_SCENE);
        const JsonTable initData = journey.Table(TravelConst::INIT_DATA);
        // A reply without events ends here, so its shops and bag items are not read either.
        if (!initData) return;
        ParseDataJson(initData);
        ParseShopJson(journey.Table(TravelConst::SHOP_DATA));
        BagMgr::i().ParseDataAndAddItem(reply.Recd().Table(BagConst::DATA), UserMgr::i().strMyUserId());
    } catch (const std::exception& error) {
        DebugTool::LogWarning("[TravelMgr.ParseData] {}", error.what());
    }
}

// Checks that the reply does not name keep the event they had, as nothing is cleared first.
void TravelMgr::ParseDataJson(const JsonTable& initData) {
    const SpaceList* checks = GetSpaceDataListByType(m_nCurrentMapId);
    if (!initData || !checks) return;
    for (const auto& [key, value] : initData.Entries()) {
        const JsonTable table = value.As<JsonTable>();
        if (!table) continue;
        const Ptr<TravelEventItemData> event = ReadEvent(table);
        m_currentMapEventDataDict[event->nCheckIndex] = event;
        // The index counts checks, not path ids. An index outside the board is logged, but its
        // event stays in the dictionary filled above. As the space record is shared, the event is
        // also seen through SpaceById and on a queued way.
        if (event->nCheckIndex >= 0 && event->nCheckIndex < static_cast<int>(checks->size()))
            (*checks)[event->nCheckIndex]->eventData = event;
        else
            DebugTool::LogError("travelSpacePos cfg error no index {}", event->nCheckIndex);
    }
}

// The data is nested by shop and then by row, with the numbers as keys: row "1" under shop "2"
// becomes item index 1 of shop 2. A shop that comes again is replaced whole, with its rows unsold;
// shops that are not named stay.
void TravelMgr::ParseShopJson(const JsonTable& shopData) {
    if (!shopData) return;
    for (const auto& [shopKey, shopValue] : shopData.Entries()) {
        const JsonTable rows = shopValue.As<JsonTable>();
        if (!rows) continue;
        auto shop = New<TravelShopData>();
        shop->shopIdx = CommonUtils::ParseInt(shopKey);
        for (const auto& [rowKey, rowValue] : rows.Entries()) {
            const JsonTable table = rowValue.As<JsonTable>();
            if (!table) continue;
            auto row = New<TravelShopItem>();
            row->itemIdx = CommonUtils::ParseInt(rowKey);
            row->currencyType = table.Int(TravelConst::CURRENCY_TYPE);
            row->fDiscount = table.Float(TravelConst::DISCOUNT);
            row->strItemId = table.Text(TravelConst::ITEM_ID);
            row->nPrice = table.Int(TravelConst::PRICE);
            shop->itemLt.push_back(row);
        }
        m_travelShopDataDict[shop->shopIdx] = shop;
    }
}

// Gives the first shop in the dictionary's order and leaves it there; it is ShopClosed that
// removes it, so that the next call moves on.
Ptr<TravelShopData> TravelMgr::NextShop() const {
    for (const auto& [id, shop] : m_travelShopDataDict)
        if (shop) return shop;
    return nullptr;
}

// Ends the landing even when the shop is not known, because an open landing would keep the dice
// held.
void TravelMgr::ShopClosed(int shopId) {
    m_travelShopDataDict.erase(shopId);
    journey.EndLanding();
}

// Does its work once, so it must come after the tables: a call before them would find nothing to
// number and still count as done.
void TravelMgr::InitTravelData() {
    if (bIsInited) return;
    InitTravelItemRunData();
    InitCheckData();
    bIsInited = true;
}

void TravelMgr::InitTravelItemRunData() {
    for (auto& [mapId, kinds] : m_dTravelItemDict) {
        if (!kinds.contains(TravelConst::SOUVENIR)) DebugTool::LogError("[TravelMgr] map {} has no souvenirs", mapId);
        // Only these two kinds get their catalogue item here; goods of other kinds have none until
        // InitStdItem is called on them.
        for (const int kind : {TravelConst::SOUVENIR, TravelConst::SPECIAL_ITEM})
            if (const auto found = kinds.find(kind); found != kinds.end())
                for (const Ptr<TravelGoodsItem>& goods : found->second) goods->InitStdItem();
    }
}

void TravelMgr::InitCheckData() {
    for (auto& [mapId, checks] : m_CountTravelCheckDataDict)
        for (int index = 0; index < static_cast<int>(checks.size()); ++index) checks[index]->nIdx = index;
}

void TravelMgr::InitStartPosData() {
    // A map without a table gets a blank start at the origin. A known map without a space of path
    // id 0 leaves the start as it was, which is null after ResetBoardState. Otherwise the start
    // shares the table's own record, so a change to it would change the board.
    const auto map = m_dictMapTypeIdData.find(m_nCurrentMapId);
    if (map == m_dictMapTypeIdData.end()) {
        m_startPosData = New<TravelSpaceItem>();
        return;
    }
    if (const auto start = map->second.find(0); start != map->second.end()) m_startPosData = start->second->item;
}

bool TravelMgr::CanDoThisEvent(int checkIndex) const {
    return !journey.IsSettled(checkIndex);
}

// For souvenir sets, whose ingredients are items in the bag; a colour card is judged by the
// colours lit, in the journey model. A recipe without ingredients counts as ready.
bool TravelMgr::CanCombineSet(const TravelCombineItemData& recipe) const {
    return std::ranges::all_of(recipe.itemLt, [](const TravelCombineItemStd& ingredient) {
        return BagMgr::i().GetItemNumByItemId(ingredient.strItemId) >= ingredient.nNeedCount;
    });
}

bool TravelMgr::HasTickets(const TravelCountryData& country) const {
    return BagMgr::i().GetItemNumByItemId(country.strTicketId) >= country.nNeedTicketNum;
}

// Open means that the board table has this map, whoever the player is; IsTheCountryLocked asks
// whether the player meets its condition.
bool TravelMgr::IsTheCoutryOpen(int mapId) const {
    return m_dictMapTypeIdData.contains(mapId);
}

bool TravelMgr::IsWithinDates(const std::string& from, const std::string& to) const {
    const DateTime now = BaseData::nowServerDateTime;
    // Both ends count as within, and the time is the server's, not the device's.
    return now >= CommonUtils::DateParse(from) && now <= CommonUtils::DateParse(to);
}

// A map without a country record is locked. Missing user data counts as 0, so any threshold above
// 0 locks then. Reaching the threshold is enough: with a need of 10, level 9 is locked and level
// 10 is not.
bool TravelMgr::IsTheCountryLocked(int mapId) const {
    const Ptr<TravelCountryData> country = GetCountryDataByMapId(mapId);
    if (!country) return true;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Of use only to the threshold kinds; for a time limit the same text holds two dates and this
    // number is not read.
    const int need = CommonUtils::ParseInt(country->strSpecial);
    switch (country->nUnlockType) {
        case E_TRAVEL_MAP_UNLOCK_TYPE::E_HAVE_PARTNER: return (me ? CountPartnered(*me) : 0) < need;
        case E_TRAVEL_MAP_UNLOCK_TYPE::E_LV: return (me ? me->m_nLv() : 0) < need;
        case E_TRAVEL_MAP_UNLOCK_TYPE::E_VIP_LV: return (me ? me->VipLevel() : 0) < need;
        case E_TRAVEL_MAP_UNLOCK_TYPE::E_TRAVEL_LV: return (me ? me->TravelLv() : 0) < need;
        case E_TRAVEL_MAP_UNLOCK_TYPE::E_TIME_LIMIT: {
            const std::vector<std::string> dates = text::Split(country->strSpecial, ',');
            // Without both dates there is no limit to apply, so the country is not locked.
            if (dates.size() < 2) return false;
            // The festival map follows the activity's own flag instead of its dates, though two
            // dates must still be present to get this far.
            if (mapId == E_MAP_TYPE::E_SPRING_FESTIVAL) return !BaseData::IsActSpring();
            return !IsWithinDates(dates[0], dates[1]);
        }
        default: return false;
    }
}

// The threshold texts are given whether or not the player meets them, so a text alone does not
// mean that the country is locked. A time limit gives one only before its start or after its end.
// A new unlock kind needs a case here as well as in IsTheCountryLocked, or it falls to the
// defaults: not locked, and no text.
std::string TravelMgr::GetTheCountryLockCondition(int mapId) const {
    const Ptr<TravelCountryData> country = GetCountryDataByMapId(mapId);
    if (!country) return LocalLang::OPEN_SOON();
    const int need = CommonUtils::ParseInt(country->strSpecial);
    switch (country->nUnlockType) {
        case E_TRAVEL_MAP_UNLOCK_TYPE::E_HAVE_PARTNER: return LocalLang::NEED_N_PARTNER(need);
        case E_TRAVEL_MAP_UNLOCK_TYPE::E_LV: return LocalLang::NEED_N_LV(need);
        case E_TRAVEL_MAP_UNLOCK_TYPE::E_VIP_LV: return LocalLang::NEED_VIP_N_LV(need);
        case E_TRAVEL_MAP_UNLOCK_TYPE::E_TRAVEL_LV: return LocalLang::NEED_TRAVEL_LV(need);
        case E_TRAVEL_MAP_UNLOCK_TYPE::E_TIME_LIMIT: {
            const std::vector<std::string> dates = text::Split(country->strSpecial, ',');
            if (dates.size() < 2) return {};
            const DateTime now = BaseData::nowServerDateTime;
            if (now < CommonUtils::DateParse(dates[0])) return LocalLang::ACTIVITY_NOT_COME();
            if (now > CommonUtils::DateParse(dates[1])) return LocalLang::ACTIVITY_OVER_DUE();
            return {};
        }
        default: return {};
    }
}

std::string TravelMgr::JoinClauses(std::initializer_list<std::string_view> clauses) {
    std::string joined;
    for (const std::string_view clause : clauses) {
        if (clause.empty()) continue;
        // The next clause's first byte picks the separator: ASCII takes a full stop and a space,
        // anything else the full-width comma, so "Lv 5", "" and "VIP 2" join as "Lv 5. VIP 2". The
        // cast matters where char is signed, since the bytes of a Chinese character would be
        // negative and pass for ASCII.
        if (!joined.empty()) joined += static_cast<unsigned char>(clause.front()) < 0x80 ? ". " : "，";
        joined += clause;
    }
    return joined;
}

std::string TravelMgr::Times(std::string_view what, int count) {
    return LocalLang::PRIZE_COUNT(what, count);
}

// Reads the preference that SetSkipIntroduce stores, under the same key as the reply's flag; the
// value ParseData keeps from the server plays no part.
bool TravelMgr::bIsSkipIntroduce() {
    return EngineTools::GetPrefsInt(TravelConst::IS_SKIP_INTRODUCE) > 0;
}

void TravelMgr::SetSkipIntroduce() {
    EngineTools::SetPrefsInt(TravelConst::IS_SKIP_INTRODUCE, 1);
}

void TravelMgr::Enter() {
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) {
        pets->InitAI(AILocation::Travel, true);
        pets->DestroyAllMyPets();
    }
}

void TravelMgr::Exit() {
    // The position and the map go back to 0 before the board is closed, so whatever CloseBoard
    // runs already sees no journey's map.
    journey.Reach(0);
    m_nCurrentMapId = 0;
    CloseBoard();
}

// Landings that wait for an answer outlive this, because NewBoard keeps them; BoardGone is what
// stops the waiting. The start position stays null until InitStartPosData sets it again.
void TravelMgr::ResetBoardState() {
    m_startPosData = nullptr;
    journey.NewBoard();
    m_markFees.clear();
}

void TravelMgr::BoardGone() {
    // Loops over a copy, because StopWaiting takes entries out of the very list that Waiting
    // refers to. Once the list is empty, ResendLandings has nothing left to send again.
    for (const Ptr<TravelEventItemData>& event : std::vector(journey.Waiting()))
        journey.StopWaiting(event->nCheckIndex);
}

void TravelMgr::GC() {
    Drop();
}

}  // namespace tamsel
