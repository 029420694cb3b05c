// The travel records: what the tables say of the boards, countries, goods, decorations, recipes and mark events, and
// what the server says of a journey (the events on its checks and its shops).
#pragma once

#include <string>
#include <vector>

#include "client/WrapItemData.h"
#include "common/Engine.h"

namespace tamsel {

class StdItem;

/// One space of a board, as the table places it.
struct TravelSpaceItem {
    Vec3 vPos{0};
    int nId = 0;    ///< Its place on the path, from 0.
    int nType = 0;  ///< E_MAP_CHECK_MOVE_TYPE
    /// The dog's angles when it walks forward onto the space, and when it walks back onto it.
    Vec3 fRotateAngle{0};
    Vec3 fBeforeRotateAngle{0};

    bool IsCheck() const;
};

/// What the server put on one check for the journey.
struct TravelEventItemData {
    int nCheckIndex = 0;
    int type = 0;      ///< E_MAP_CHECK_EVENT_TYPE
    int sub_type = 0;  ///< For a colour sign, its colour.
    int nCount = 0;
    std::string item_id;
    int eventId = 0;  ///< A row of the mark events, or 0.
    /// Seconds that the board has waited for the reply to its trigger.
    double m_msgTime = 0;
};

/// A space together with what the journey put on it.
struct TravelSpaceData {
    Ptr<TravelSpaceItem> item = New<TravelSpaceItem>();
    Ptr<TravelEventItemData> eventData;
    /// Its place among the board's checks; 0 for the first check and for the spaces between checks.
    int nIdx = 0;
    std::string itemId;

    int nEventType() const { return eventData ? eventData->type : 0; }
};

class TravelCombineItemData;

/// One country, and its map.
class TravelCountryData final : public TsWrapItemData {
public:
    int nMapId = 0;  ///< E_MAP_TYPE
    int nSortId = 0;
    int nUnlockType = 0;  ///< E_TRAVEL_MAP_UNLOCK_TYPE
    int nNeedTicketNum = 0;
    int nNeedBoneNum = 0;
    /// From this check on, a landing plays no event.
    int nEndPosIndex = 0;
    /// A threshold, or "start,end" dates of a country open for a while.
    std::string strSpecial;
    std::string strUnLockCondition;
    std::string strName;
    /// The folder and picture under SCENE_FILE_PATH, and the country's second name.
    std::string strSpriteName;
    std::string strTicketId;
    /// Where the dog stands in the souvenir photo.
    Vec3 petPhotoPos{0};
    std::vector<Ptr<TravelCombineItemData>> combineItemDataLt;
};

/// A souvenir or any other goods of a country.
class TravelGoodsItem final : public TsWrapItemData {
public:
    const std::string& strId() const { return sID; }
    /// Looks the item up in the catalogue.
    void InitStdItem();

    std::string sID;
    int nPrice = 0;
    int nCurrencyType = 0;  ///< CURRENCY_TYPE_GOLD or CURRENCY_TYPE_BONE
    int nType = 0;          ///< E_TRAVEL_ITEM_SHOW_PROPERTY
    int nMapId = 0;
    float nDiscount = 0;
    Ptr<StdItem> item;
};

/// A picture drawn on a board; the row of node type "root" is the board's background.
struct TravelScenePaintItemData {
    std::string nodeType;
    std::string textureName;
    std::string folderName;
    int depth = 0;
    int mapId = 0;
    Vec3 vPos{0};
    Vec3 vScale{0};
};

/// An ingredient of a recipe: an item and how many, or for a colour card the colour's number.
struct TravelCombineItemStd {
    std::string strItemId;
    int nNeedCount = 0;
};

/// A souvenir set (NORMAL_COMBINE) or a colour card (COLOR_COMBINE).
class TravelCombineItemData final : public TsWrapItemData {
public:
    int nId = 0;
    std::string strFinalPropId;
    int nNum = 0;
    int nMapId = 0;
    int type = 0;
    std::vector<TravelCombineItemStd> itemLt;
};

/// The wording and price of a mark event.
struct TravelMarkEventItemCfg {
    int map_id = 0;
    int eventId = 0;
    int rareType = 0;    ///< E_TRAVEL_EVENT_RARE_TYPE
    int noticeType = 0;  ///< E_TRAVEL_EVENT_NOTICE_TYPE
    int resultType = 0;  ///< E_TRAVEL_EVENT_RESULT_TYPE
    int payNum = 0;
    std::string strNotice;
};

/// A row of a board's shop.
class TravelShopItem final : public TsWrapItemData {
public:
    int itemIdx = 0;
    std::string strItemId;
    int nPrice = 0;
    float fDiscount = 0;  ///< A factor on the price.
    int currencyType = 0;
    /// Bought on this journey: the server sells each row once.
    bool sold = false;
};

struct TravelShopData {
    int shopIdx = 0;
    std::vector<Ptr<TravelShopItem>> itemLt;
};

}  // namespace tamsel
