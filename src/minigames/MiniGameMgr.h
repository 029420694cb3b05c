// The mini-games' tables, the state of the game being played and the parsers of the server's replies. It knows no
// window: the windows read it and call it, and what it must open it asks of src/app/hooks/Minigames.cpp. Every request
// of the games leaves from here: a window hands over what the player chose and a call-back that shows the reply.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/BaseDto.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "common/RandomHelper.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "minigames/BroadJumpModel.h"
#include "minigames/MiniGameItem.h"
#include "minigames/MiniGameProtocol.h"
#include "minigames/MiniGameRecords.h"

namespace tamsel {

class JsonTable;

/// It lives for the whole run: a logout keeps what it holds, and every game's start resets that game's state.
class MiniGameMgr : public Manager<MiniGameMgr>, public JumpEnergy {
public:
    /// Key → weight, walked in the order the keys were added.
    using Weights = RandomHelper::Weights;

    /// A measured broad jump is reported as it lands, whatever draws it.
    MiniGameMgr();

    /// The story the player may play now, chosen when the server's record of the stories played has come.
    static inline Hook<void(int storyId)> OpenStory;

    // The tables, read once at start. Setting one again reads it afresh; an empty text leaves it as it is. A table
    // that is not sound throws, keeping the rows read before the fault.

    /// "xml/miniGames": the turn cards' prices (game 1), the numbers of fan-fan-le (2) and of the fountain (3), and
    /// the lucky numbers' weights (4).
    void SetXml(std::string_view xml);
    /// "xml/travelMiniGames": the travel board's prizes.
    void SetTravelXml(std::string_view xml);
    void SetStoryXml(std::string_view xml);
    void SetProcessXml(std::string_view xml);
    void SetOptionXml(std::string_view xml);
    void SetConsumeXml(std::string_view xml);

    /// The travel prize with this id, or null.
    const TravelMiniGame* GetTravelMiniGameItem(int id) const;

    // Turn cards: six cards dealt, up to three set aside at a price, one picked.

    /// Why the cards set aside cannot be paid for, if they cannot.
    enum class TurnCardsVerdict { Go, NoGold, NoBone };

    /// Asks for the six cards; the reply deals them, and `CardsDealt` says whether it could.
    void GetAllItems(ParamDtoDelegate shown);
    bool CardsDealt() const { return std::ssize(itemList) == maxCards && abandonItemList.empty(); }
    /// Whether the purse holds the price of the cards set aside.
    TurnCardsVerdict CheckTurnCardsCost() const;
    /// Checks that price, takes it ahead and asks for the award; a refusal or no answer gives it back. Anything but
    /// `Go` sent nothing.
    TurnCardsVerdict SendTurnCardsMsg(ParamDtoDelegate shown);
    void InitTurnCardsInfo();
    int ValidCards() const { return validCards; }
    /// False while only one card is left in play.
    bool DoAbandon(const std::string& id);
    void DoRecover(const std::string& id);
    /// The price of the cards set aside: rows 1 to k of the table for k cards, whichever they are.
    void SetCost();
    /// The set-aside ids as "minigame" 12 sends them.
    std::string AbandonItems() const;
    /// False unless six cards were dealt.
    bool ParseGetItem(const JsonTable& recd);
    void ParseGetAward(BaseDto& dto);
    /// The card won leaves the cards in play.
    void TakeAward();
    /// One of the cards in play, at random, which leaves them; empty when none is left.
    std::string DrawRemaining();

    // Fan-fan-le: nine covered pots; a number uncovered three times wins.

    /// Bones a game costs to start.
    static constexpr int FanFanLeCost = 2;

    /// Takes the game's bones ahead and asks for the nine numbers; `FanFanLeDealt` says whether the reply dealt
    /// them. A refusal or no answer gives the bones back.
    void InitFanFanLe(ParamDtoDelegate shown);
    bool FanFanLeDealt() const { return std::ssize(numberList) == maxPots; }
    /// Claims the triple of `number`; a success counts among the numbers won.
    void SendFanFanLeAwardMsg(int number, ParamDtoDelegate shown);
    void FanFanLeInit();
    /// False unless nine numbers of the table came.
    bool ParseFanFanLeInit(const JsonTable& recd);
    void AddNumber(int number);
    /// The numbers that have just made a triple; their counts start again.
    std::vector<int> CheckFanFanLeNumber();
    /// The first id of the table with this number, or 0.
    int GetFanFanLeNumberId(int number) const;
    void ParseFanFanLeAward(BaseDto& dto);
    bool AllPotsOpened() const { return openedPot >= maxPots; }

    // The wish fountain: a bone thrown into a pot draws a number; a number drawn twice wins.

    /// Bones a throw costs.
    static constexpr int WishThrowCost = 2;

    /// Starts a game, with no number shown on a basin yet; `WishFountainStarted` says whether the reply gave the
    /// numbers to draw from.
    void SendWishFountainStartMsg(ParamDtoDelegate shown);
    bool WishFountainStarted() const { return !originalWishNumberList.empty(); }
    /// Throws into basin `index`: false, with nothing sent, for a player who has not the bones of a throw. The bones
    /// leave the purse at once and come back unless the draw succeeds; the reply's Dto keeps `index` as `wishIdx`.
    bool GetWishFountainNumber(int index, ParamDtoDelegate shown);
    void InitWishFrountain();
    /// False when no number ids are known for the game.
    bool ParseWishFountainStart(const JsonTable& recd);
    void ParseWishFountain(const JsonTable& recd);
    void AddWinNumbers(int number);
    /// The numbers that have just made a pair, added to the bones won.
    std::vector<int> CheckWishFountainNumber();
    /// Whether the number's id was dealt twice, so that it may show on a second pot.
    bool CheckIfCanShow(int number) const;
    /// What a basin shows of a number drawn: the number the first time, and again only if it may show on a second
    /// basin; else 0.
    int ShowWishNumber(int number);

    // Lucky numbers, in the street and on the travel board: the own box, and four boxes opened.

    /// One opened box: the prize it shows and its number, the own one if it is lucky.
    struct OpenedBox {
        int prize = 0;
        int number = 0;
        bool lucky = false;
    };

    /// Bones a game in the street costs to start; the travel board's is free.
    static constexpr int LuckyNumberCost = 10;

    /// Start a game in the street (its bones taken ahead, given back on a refusal or no answer) or on the travel
    /// board; `LuckyNumberDealt` says whether the reply dealt the boxes.
    void SendLuckyNumberInitMsg(ParamDtoDelegate shown);
    void SendTravelLuckyNumberInitMsg(ParamDtoDelegate shown);
    bool LuckyNumberDealt() const { return std::ssize(luckyNumbers) == maxClickBox; }
    /// Claim the prize of a lucky box.
    void SendLuckyNumberAwardMsg(int prize, ParamDtoDelegate shown);
    void SendTravelLuckyNumberAwardMsg(int prize, ParamDtoDelegate shown);
    void InitLuckyNumber();
    /// False for an own number outside 1 to 9 or more than four prizes.
    bool ParseLuckyNumberInit(const JsonTable& recd);
    /// The same, and false for a prize that the travel table lacks.
    bool ParseTravelLuckyNumberInit(const JsonTable& recd);
    /// Deals one of the four prizes to a box; none once all four are dealt.
    std::optional<OpenedBox> ShowBox();
    bool AllBoxesOpened() const { return std::ssize(luckyNumbersIdx) >= maxClickBox; }
    /// Opens the own box.
    int MyBoxesNumber();
    bool HasShowMyBox() const { return hasShowMyBox; }
    /// A box number from 1 to 9 other than `except`.
    int GetBoxNumber(int except) const;
    void ParseLuckyNumberAward(BaseDto& dto);

    // The broad jump: energy from alternate taps, the run, the take-off, a second jump and the record.

    /// The record has risen to a jump just made, ahead of its report's reply.
    engine::Event<> JumpRecordRaised;

    /// Reports a measured jump; one beyond the record raises it at once.
    void SendJumpMsg(float length);
    /// A jump of `length` beyond the record becomes the record, and says so.
    void RaiseJumpRecord(float length);
    /// Asks for the player's record.
    void SendJumpRecordMsg(ParamDtoDelegate shown);
    /// Hands the rank list to `callBack`: the one held if it has rows, else the server's once rows come.
    void GetJumpRank(GetJumpDataCallBack callBack);
    void InitBroadJump() { currentEnergy = 0; }
    void AddEnergy();
    void UpdateEnergy() override;
    int GetReduceEnergy() const;
    int GetAddedEnergy() const;
    int GetEnergyStage() const { return currentEnergy / 10 + 1; }
    float GetMoveSpeed() const override { return static_cast<float>(currentEnergy * 650) / 240; }
    float GetJumpSpeedX() const { return GetMoveSpeed(); }
    static float GetMoveSpeed(int energy) { return energy * 1.5f * 650 / 240; }
    float GetJumpSpeed() const override;
    float GetAnimSpeed() const;
    /// The shares of height and of distance that a second jump's drag angle gives, in hundredths.
    static std::pair<int, int> DoubleJumpShares(double angle);
    void ParseJumpMsg(const JsonTable& recd);
    void ParseJumpRankData(const JsonTable& recd);
    void ParseJumpRecord(const JsonTable& recd);
    /// The player's place in the rank list, or 0.
    int GetMyRank() const;
    const std::vector<Ptr<BroadJumpInfoData>>& GetAllJumpRankData() const { return jumpRankDataLst; }
    /// Halves away from zero.
    static float RoundTo2(float value) { return BroadJumpModel::RoundTo2(value); }
    /// Truncated to 2 decimals, without trailing zeros: 5.678 reads "5.67".
    static std::string LengthText(float metres);

    // The story: passages and choices, a cost now and then, an award at the end.

    const MiniStoryItem* GetStoryItem(int id) const;
    const MiniStoryProcessItem* GetStoryProcessItem(int id) const;
    const MiniStoryOptionItem* GetStoryOptionItem(int id) const;
    const MiniStoryConsumeItem* GetStoryConsumeItem(int id) const;
    int GetMiniStoryNum() const { return static_cast<int>(dicStory.size()); }
    void InitMiniStory();
    /// A story that the player may play, each as likely as the others; 0 when there is none.
    int GetMiniStoryId() const;
    bool CheckIsValid(int storyId) const;
    /// Asks which stories were played; then the story opens, or "nothing happened".
    void SendWZYXInitMsg();
    /// Pays the cost `consumeId` for the dog chosen, or, at the `end`, asks for the award with the passages shown.
    void SendWZYXConsumrMsg(int consumeId, bool end, ParamDtoDelegate shown = {});
    void ParseWZYXInitMsg(const JsonTable& recd);
    void ParseWZYXConsumeMsg(BaseDto& dto);
    /// An entry of a choice's `next` or `award`: one id, or one drawn by the weights of "id_weight" entries; 0
    /// for none.
    static int DrawEntry(const std::vector<std::string>& entries);

    // The tables

    std::map<int, std::map<int, MiniGameItem>> miniGameDic;          ///< Only game 1: ordinal → price.
    std::map<int, std::map<int, TravelMiniGame>> travelMiniGameDic;  ///< Only element 1: id → prize.
    OrderedMap<int, int> fanfanleNumberDic;                          ///< Id → number.
    OrderedMap<int, int> wishNumberDic;                              ///< Id → number.
    Weights luckyNumberProDic;                                       ///< Prize → weight in hundredths.
    Weights unluckyNumberProDic;  ///< The same prizes with the weights in reverse row order.
    std::map<int, MiniStoryItem> dicStory;
    std::map<int, MiniStoryProcessItem> dicStoryProcess;
    std::map<int, MiniStoryOptionItem> dicStoryOption;
    std::map<int, MiniStoryConsumeItem> dicStoryConsume;

    // Turn cards
    int costGold = 0, costBone = 0;
    int validCards = 6, maxCards = 6;
    std::vector<std::string> itemList;         ///< The cards in play.
    std::vector<std::string> abandonItemList;  ///< In the order set aside.
    std::string awardItemId;                   ///< Empty until the award of this game has come.

    // Fan-fan-le
    std::map<int, int> winNumbers;  ///< Number → pots uncovered since it last made a triple.
    std::vector<int> numberList;
    std::vector<int> fanfanleAwardNumbers;  ///< One a claim that succeeded.
    int openedPot = 0;
    int maxPots = 9;
    bool isLastWin = false;

    // The wish fountain
    std::map<int, int> wishWinNumbersDic;  ///< Number → draws since it last made a pair.
    int winBones = 0;
    int currentNumber = 0;            ///< Of the last draw; 0 for one that does not count.
    std::vector<int> wishNumberList;  ///< The ids not drawn yet.
    std::vector<int> originalWishNumberList;
    std::map<int, int> showBoneDic;  ///< Number → basins of this game that have shown it.

    // Lucky numbers
    std::vector<int> luckyNumbers;     ///< Four prizes; the first `winBoxNum` are lucky.
    std::vector<int> luckyNumbersIdx;  ///< The prizes dealt, in the order the boxes opened.
    int maxBoxes = 9, maxClickBox = 4;
    bool hasShowMyBox = false;
    int myBoxesNumber = 0, winBoxNum = 0;

    // The broad jump
    /// The broad jump being played, on the track that it keeps, with the energy kept here.
    BroadJumpModel jump{*this};
    float jumpRecord = 0;  ///< Metres.
    int currentEnergy = 0, maxEnergy = 100;
    std::vector<Ptr<BroadJumpInfoData>> jumpRankDataLst;  ///< Best first.

    // The story
    std::vector<int> playedGameIdList, playedProcessList, currentProcessList;
    int currentGameId = 0;

private:
    void ReadGames(std::string_view xml);
    bool ReadLuckyStart(const JsonTable& recd, const std::function<int()>& filler);
};

}  // namespace tamsel
