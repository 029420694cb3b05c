// What the client knows of the travel board: the six tables (boards, countries, goods, decorations, recipes and mark
// events) and their lookups, the journey that the server keeps (its map, the events on its checks, its shops), the
// rules that lock a country, the way along the board for a number of checks, and every request of the journey with
// what it checks, takes ahead and takes in from its reply (TravelRequests.cpp). It knows no window and no scene: the
// board and the entry windows read it and submit to it, and the board answers its two hooks.
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/BaseDto.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "travel/JourneyModel.h"
#include "travel/TravelConst.h"
#include "travel/TravelData.h"

namespace tamsel {

class JsonTable;
class Prepaid;

/// Why a request of the journey was not sent; `Sent` when it was.
enum class TravelVerdict { Sent, PoorGold, PoorBones, NoTicket };

/// What the board does for a landing, once the journey has taken it in.
enum class LandingStart {
    /// Nothing more: nothing was asked, or the question has gone.
    Done,
    /// A mark event: its row is put to the player first.
    Mark,
    /// A mark or a treasure case pulses first, then the board asks (`AskLanding`).
    PickUpFirst,
};

/// What the go button does.
enum class RollVerdict {
    /// Nothing: the board is busy, or there is no player.
    No,
    One,
    Two,
    /// Too little power: it may be bought.
    OfferPower,
    /// Too little power, and it was bought on this board already: the journey ends.
    OutOfPower,
};

/// A notice of the board's queue.
struct TravelNoticeParam {
    std::string title;
    std::string content;
    std::string iconPath;
};

class TravelMgr : public Manager<TravelMgr> {
public:
    using SpaceList = std::vector<Ptr<TravelSpaceData>>;
    using SpaceQueue = JourneyModel::SpaceQueue;
    using GoodsList = std::vector<Ptr<TravelGoodsItem>>;
    using PaintList = std::vector<Ptr<TravelScenePaintItemData>>;
    using RowList = std::vector<Ptr<TsWrapItemData>>;

    /// Opens the board of the current map; closes it if one is open. The board answers both.
    static inline Hook<void()> OpenBoard, CloseBoard;
    /// The waiting overlay has gone, so the board may play its opening effect.
    static inline Event<> WaitOverlayClosed;
    /// The object template of the bomb's burst: the park's second prop, which the park answers.
    static inline Hook<std::string()> BombTemplate;
    /// Shows or hides the head-up display's button to the other places.
    static inline Hook<void(bool shown)> ShowGoToButton;

    static constexpr int PowerPerRoll = 2;
    static constexpr float ResendSeconds = 10;

    TravelMgr();

    // The tables. Each setter takes the whole text of its file and replaces what it fills.

    /// "xml/TravelScenePos": maps, each with its spaces.
    void SetXmlMapPositionCfg(std::string_view xml);
    /// "cfg_travel_country" of the edition. The country list keeps what it had.
    void SetXmlCountryCfg(std::string_view xml);
    void SetXmlTravelItemCfg(std::string_view xml);
    void SetXmlScenePaintCfg(std::string_view xml);
    /// Needs the countries first: it files each recipe with its country.
    void SetXmlTravelCombineItemCfg(std::string_view xml);
    void SetXmlTravelMarkEventCfg(std::string_view xml);

    // Lookups. Those that return a stored list hand out the manager's own; null where the table has none.

    Ptr<TravelCountryData> GetCountryDataByMapId(int mapId) const;
    /// The row of that event on the current map.
    const TravelMarkEventItemCfg* GetMarkCfgItem(int eventId) const;
    const PaintList* GetScenePaintCfgData() const;
    /// The map's checks, in the order of the path.
    const SpaceList* GetSpaceDataListByType(int mapId) const;
    /// Every space of the map, in the order of the path.
    const SpaceList* GetAllSpaces(int mapId) const;
    const GoodsList* GetSouvenirDataByMapType(int mapId) const;
    const GoodsList* GetTravelItemDataLtByTypeSub(int mapId, int kind) const;
    std::vector<Ptr<TravelCountryData>> GetCountryDataLt() const;
    /// By `nSortId`.
    RowList GetCountryWrapDataLt() const;
    /// The recipes of one kind, as the country lists them; none without a country.
    RowList GetTravelCombineWrapDataDict(int mapId, int kind) const;
    const std::vector<Ptr<TravelCombineItemData>>* GetTravelCombineDataDict(int mapId) const;
    Ptr<TravelCombineItemData> GetCombineByResult(const std::string& itemId) const;
    /// Souvenirs, special souvenirs and rare goods, in that order; never the theme goods.
    GoodsList GetTravelHandBookItemDataLtByType(int mapId) const;

    // The way along the board, from the check the dog stands on

    /// Appends the spaces to walk for `step` checks, forward or back, the one the dog stands on first. The walk stops
    /// at either end of the board.
    void GetTravelDataListByStep(int step, SpaceQueue& queue) const;
    /// Appends the spaces from the dog's to the board's last.
    void GetLastServeralTraveDataList(SpaceQueue& queue) const;
    /// Checks to the nearest colour sign, negative for one behind; 0 if there is none. A tie goes forward.
    int GetStepNumToNearestColor() const;

    static int SortById(const TravelSpaceData* a, const TravelSpaceData* b);
    static int SortById(const TravelCountryData* a, const TravelCountryData* b);
    static int SortById(const TravelEventItemData* a, const TravelEventItemData* b);

    // The journey

    /// A reply to the entry (2) or to the question (9): the map, how far it went, and its events and shops.
    void ParseData(const BaseDto& reply);
    void ParseDataJson(const JsonTable& initData);
    void ParseShopJson(const JsonTable& shopData);
    /// The first time only: finds the souvenirs in the catalogue and numbers the checks.
    void InitTravelData();
    void InitTravelItemRunData();
    void InitCheckData();
    void InitStartPosData();
    /// Whether the board has not settled that check yet.
    bool CanDoThisEvent(int checkIndex) const;
    /// Every ingredient of a souvenir set is owned in the number that it needs.
    bool CanCombineSet(const TravelCombineItemData& recipe) const;
    /// The player owns the tickets that the country asks.
    bool HasTickets(const TravelCountryData& country) const;
    /// Whether the map has a board.
    bool IsTheCoutryOpen(int mapId) const;
    bool IsTheCountryLocked(int mapId) const;
    /// Why it is locked, for the player; empty where nothing says.
    std::string GetTheCountryLockCondition(int mapId) const;
    /// Joins the clauses of a question with commas, as the entry and the replay word theirs: a full-width one before
    /// Chinese, and before a clause in Latin letters a full stop and a space, as each is a sentence of its own.
    static std::string JoinClauses(std::initializer_list<std::string_view> clauses);
    /// How many of something a notice or the summary tells: the name and "×" the number, as every count reads.
    static std::string Times(std::string_view what, int count);
    /// The local choice of the introduction's check box.
    static bool bIsSkipIntroduce();
    static void SetSkipIntroduce();

    /// The scene state TravelScene is entered or left.
    void Enter();
    void Exit();
    /// A logout: forgets everything, the tables too, which the next start reads again.
    static void GC();

    // The requests. Each checks what the window used to, takes ahead what it spends, sends, and takes in what its
    // reply changes, whether or not the window that asked is still open; `shown` is that window's and only shows.
    // A verdict other than `Sent` sent nothing, and the window says why.

    /// Asks for the journey that the server keeps (9).
    void AskForJourney(ParamDtoDelegate shown);
    /// Sets off for the country's map (2), by bones (`ENTER_BY_MONEY`) or by its tickets, which the request takes
    /// ahead; a refusal gives them back. A country that asks for no tickets is entered without one. Once entered, the
    /// journey starts on a new board.
    TravelVerdict EnterCountry(const TravelCountryData& country, int enterType, ParamDtoDelegate shown);
    /// Takes the price of a mark event's row ahead, coins or bones, bound ones first, and asks for its landing. The
    /// price stays taken while the landing waits for an answer, through its resends, and comes back on a refusal.
    TravelVerdict PayMarkEvent(const TravelEventItemData& event, const TravelMarkEventItemCfg& row,
                               ParamDtoDelegate shown);
    /// Asks what the landing on the event's check gives (1). A resend (`repeat`) carries what the first one took;
    /// a reply without network leaves it waiting for the next.
    void TriggerEvent(const TravelEventItemData& event, bool repeat, ParamDtoDelegate shown);
    /// What a row of a board's shop charges: its price cut by its discount, in whole units.
    static int PayPrice(const TravelShopItem& item);
    /// The shop that the next shop check opens: the first that the server listed and no shop check has shown yet.
    Ptr<TravelShopData> NextShop() const;
    /// The shop's window has closed: that shop is done with, and so is the landing that opened it.
    void ShopClosed(int shopId);
    /// Buys a row of a board's shop (5), its price taken ahead; a success marks the row sold.
    TravelVerdict BuyShopItem(int shopId, const TravelShopItem& item, ParamDtoDelegate shown);
    /// Refills power for `TravelConst::BONES_FOR_POWER` bones (6), taken ahead.
    TravelVerdict BuyPower(ParamDtoDelegate shown);
    /// Takes the power of a roll, which the landing's reply then states.
    void SpendRollPower(int power);
    /// Combines a souvenir set (3): its coins, bones and the first entry of each item are taken ahead.
    void CombineSet(const TravelCombineItemData& recipe, ParamDtoDelegate shown);
    /// Combines a colour card of the current board (3); the board counts it combined once the server agrees.
    void CombineCard(const TravelCombineItemData& recipe, ParamDtoDelegate shown);
    /// Scores the journey so far (4). A `completion` pays the completion's coins into the purse once a board, as
    /// its first successful reply comes.
    void GetScore(bool completion, ParamDtoDelegate shown = {});
    /// Leaves the board (7); a success counts the journey for the tasks and achievements and starts the street at
    /// the player's own house, and goes on with the journey's end.
    void ExitScene(ParamDtoDelegate shown = {});

    /// The journey forgets the board's part of it: where the dog is, what it settled, which colours it lit, which
    /// cards it combined and whether its completion was paid. Prices of landings still on their way stay with them. The
    /// board calls it whenever it builds.
    void ResetBoardState();
    /// The board has been torn down: the landings that it waited for are no longer sent again.
    void BoardGone();

    // The journey on the board (JourneyPlay.cpp): what the board submits as the dog rolls, walks and lands, and the
    // end. The journey applies each answer and tells the board, which shows it.

    /// The go button: once the journey may roll, takes the roll's power and throws the dice, or offers power, or ends
    /// the journey for want of it.
    RollVerdict Roll();
    /// Starts a walk of `steps` checks from the dog's, back for a negative number; refused (false) while a walk is
    /// under way or on the last check.
    bool Walk(int steps);
    /// The dog has stopped at the end of its walk; on the last check the journey ends complete.
    void Arrive();
    /// The dog has stopped on the check of `event`: settles it with the server as its event asks.
    LandingStart Land(const Ptr<TravelEventItemData>& event);
    /// Asks what the landing gives, and waits for the answer.
    void AskLanding(const Ptr<TravelEventItemData>& event, bool repeat = false);
    /// Pays a mark event's row and asks for its landing; a verdict other than `Sent` ends the landing.
    TravelVerdict PayMark(const Ptr<TravelEventItemData>& event, const TravelMarkEventItemCfg& row);
    /// Sends again the landings that have waited `ResendSeconds` for their answer, `dt` later.
    void ResendLandings(float dt);
    /// The journey ends by reaching the last check (E_COMPLETE) or for want of power (E_NO_ENERGY): the board is
    /// left first, then scored.
    void EndJourney(int reason);
    /// The player leaves by hand: scored first, unless the last check's completion is still to be paid.
    void LeaveByHand();
    /// Leaves the board once the player has read the summary of a journey left by hand.
    void LeaveAfterSummary();

    int m_nCurrentMapId = 0;
    /// The country chosen last in the entry window; Egypt at first.
    int chosenMapId = 1;
    /// The board's notices still to be shown.
    std::deque<TravelNoticeParam> notices;
    Ptr<TravelSpaceItem> m_startPosData;
    /// What the journey settled, lit, combined and bought on this board.
    JourneyModel journey;
    std::map<int, Ptr<TravelEventItemData>> m_currentMapEventDataDict;
    /// By shop key, as the server listed them.
    OrderedMap<int, Ptr<TravelShopData>> m_travelShopDataDict;
    int passedCheck = -1;
    int isExitSence = 0;
    int nSkipIntroduce = 0;
    bool bIsInited = false;

private:
    // The tables, by map id
    std::map<int, std::map<int, Ptr<TravelSpaceData>>> m_dictMapTypeIdData;
    std::map<int, SpaceList> m_dictLocSpaceData;
    std::map<int, SpaceList> m_CountTravelCheckDataDict;
    std::vector<Ptr<TravelCountryData>> mCountryDataList;
    std::map<int, Ptr<TravelCountryData>> m_dictCountryData;
    std::map<int, std::map<int, GoodsList>> m_dTravelItemDict;
    std::map<int, PaintList> m_mapScenePaintDict;
    std::map<std::string, Ptr<TravelCombineItemData>> m_combineItemDataDict;
    std::map<int, std::map<int, TravelMarkEventItemCfg>> m_travelMarkEventItemCfg;

    /// The prices of mark events, by check, until the server has answered their landing.
    std::map<int, Ptr<Prepaid>> m_markFees;

    void TakeLanding(BaseDto& reply);
    void AfterExit();
    /// Scores the journey for the reason that it ends.
    void ScoreForEnd();

    /// The current map's space of that id, or null.
    Ptr<TravelSpaceData> SpaceById(int id) const;
    bool IsWithinDates(const std::string& from, const std::string& to) const;
};

}  // namespace tamsel
