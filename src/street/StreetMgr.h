// What the client knows of the street: the house cards of the blocks received so far, the plates, when a block is
// asked for, the finds by plate, the street's entry and exit, its question marks and treasure cases, and the players
// whose dogs walk past. It knows no window and no scene: those it reaches through the hooks below.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "common/DateTime.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "street/HomeInfoData.h"
#include "street/StreetConst.h"
#include "street/StreetWalkModel.h"

namespace tamsel {

class BaseDto;
class JsonTable;
class NNPetAI;
class StreetPet;
class UserData;

class StreetMgr : public Manager<StreetMgr> {
public:
    static constexpr int LOAD_PROCESS_CNT = 2;
    /// Where the walkers start and where they go, along the street.
    static constexpr float initX = 700, destroyX = 900;

    using Block = std::map<int, Ptr<HomeInfoData>>;

    // What the manager tells the street's scene and windows. It includes neither: they listen to the events
    // themselves, and src/app/hooks/Street.cpp connects the hooks.

    static inline Hook<void()> OpenPanel, ClosePanel, ClearScene;
    /// Cards have come for the start or for the current plate: the zones and the card show them again.
    static inline Event<> CardsChanged;
    /// The street is to stand at a plate: when it has loaded, and after a find.
    static inline Event<int> StartAt;
    /// A find has had its last reply, or has failed.
    static inline Event<> FindEnded;
    /// The house in view, over which the weather shows.
    static inline Hook<void(const Ref<Node>&)> EffectParent;

    // What the street needs of the features above it, which the app connects.

    /// The street is left: the races take a copy of every card.
    static inline Hook<void(const std::map<int, Block>&)> HandCacheToRace;
    static inline Hook<void()> LoadFriends, SaveFriends;
    /// The friend list shows its open tab again.
    static inline Hook<void()> FreshFriends;
    /// A question mark's offer is taken: 1 turn cards, 2 fan-fan-le, 3 the wish fountain, 4 lucky numbers.
    static inline Hook<void(int kind)> OpenMiniGame;
    /// A question mark starts the story game.
    static inline Hook<void()> StartStoryGame;
    /// The street is entered: the bag, if open, makes way for it.
    static inline Hook<void()> CloseBag;

    StreetMgr();
    ~StreetMgr() override;
    /// Drops the manager; the next use starts with an empty cache.
    static void Destory() { Drop(); }

    // The cache of cards and its requests

    static int GetRecordNo(int plate) { return plate / StreetConst::RECORD_CNT * StreetConst::RECORD_CNT; }
    static bool PlateInvalid(int plate) { return plate < StreetConst::RECORD_START; }
    bool RecordInvalid(int record) const;
    bool HasRecord(int record) const { return mDictStreet.contains(record); }
    bool RecordInvalidOrExist(int record) const { return RecordInvalid(record) || HasRecord(record); }
    bool RecordAlreadySend(int record) const;

    /// The card of a plate, or null; without `fresh` an absent block is asked for, and the middle of a present one
    /// asks for its neighbours.
    Ptr<HomeInfoData> GetHomeInfoData(int plate, bool fresh);
    bool SendRecordRQ(int record, int plate, bool isFirst);
    bool FirstRQ(int plate) { return SendRecordRQ(GetRecordNo(plate), plate, true); }
    bool PlateRQ(int plate) { return SendRecordRQ(GetRecordNo(plate), -1, false); }
    bool RecordRQ(int record) { return SendRecordRQ(record, -1, false); }
    void StreetCallBack(BaseDto& dto);
    /// A second after the first block has come, the blocks on either side of it are asked for.
    Routine AskNeighboursLater(int record);

    /// Files a block's reply; on the reply's thread.
    void ParseStreetDto(BaseDto& dto);
    void ParseStreetHt(const JsonTable* table);
    static bool IsStreetDataExpired(const std::string& lastRQTime, int diff);
    Ptr<UserData> GetStreetUserData(int userId) const;

    // Finds by plate

    /// False when nothing needs asking, and the caller jumps at once.
    bool FindRQ(int plate);
    bool SendFindRQ(int plate, int record, int cnt);
    void FindCallBack(BaseDto& dto);
    void FindDirect(int plate);
    void FindFail();
    static bool IsFindRQ(int cnt) { return cnt != -1; }

    // A visit of the street

    void EnterStreet();
    void LoadStreetData();
    void Exit();
    void LeaveStreet();
    void GC();
    void GCData();
    void HideOtherUI();
    void AddLoadProcess();
    void ResetLoadProcess() { mEnterProcess = 0; }
    void EnterHome(int userId) { EnterHome(m_nCurrPlate, userId); }
    void EnterHome(int plate, int userId);

    // The street is kept in memory only.

    bool ParseStreetLocal();
    void SaveStreetToFile(bool) {}
    void ClearNativeFileData() {}

    void SetEffectParent(const Ref<Node>& transform);
    /// A near player for a race, or null while they are asked for.
    Ptr<UserData> GetDataForRace();

    /// The plate the street starts at: the player's own while none is chosen.
    int m_StartPlate() const;
    /// The street is to start at `plate`; -1 for the player's own.
    void SetStartPlate(int plate) { _nStartPlate = plate; }
    /// The street is to start at the player's own house, as a way back from elsewhere has it.
    void StartAtOwnHouse();

    // The player's dog walking (the scene's touch handler calls these)

    void CallOnStartMove(float speed);
    void CallOnMoving(float speed);
    static void DoRun(NNPetAI& ai, float speed);
    void StreetSetStart(int plate);

    // Question marks and treasure cases

    /// The player may open this many cases a day.
    static constexpr int CasesADay = 3;
    void InitMarkPlateList(int plate);
    void ClearMarkPlateList();
    /// Draws the question marks again around `plate`, while the player has used four or fewer.
    void RedrawMarks(int plate);
    bool IsQuestionMarkPlate(int plate) const;
    bool IsQuestionMarkPlateValid(int plate) const;
    void AddQuestionMarkPlateTime(int plate);
    /// A tapped question mark is not put up again.
    void RemoveMarkPlate(int plate);
    void SetEnterStreetTime();
    void InitTreasureCasesDict();
    void ClearTreasureCasedDict() { treasureCaseAppearDict.clear(); }
    bool IsTreasureCasesPlate(int plate) const;
    /// Why a case cannot be opened.
    enum class CaseVerdict { Go, BagFull, UsedUp };
    /// Opens the case of `plate`: it is booked at once, and it and its count come back unless the server opens it.
    /// Anything but `Go` sent nothing.
    CaseVerdict OpenTreasureCase(int plate);
    /// The games that a question mark's mini-game event may offer.
    enum MiniGame { TurnCards = 1, FanFanLe = 2, WishFountain = 3, LuckyNumbers = 4 };
    /// A game offered, and the bones that it costs to start.
    struct MiniGameOffer {
        MiniGame game = TurnCards;
        int bones = 0;
        bool operator==(const MiniGameOffer&) const = default;
    };
    /// The game offered when `drawn` is drawn: one that the player's bones do not pay for gives way to turning the
    /// cards. Nothing is taken: the game takes its bones as it starts.
    static MiniGameOffer OfferMiniGame(int drawn);
    /// A question mark's reply and the event that it drew, 0 for none.
    using QuestionAnswered = std::function<void(BaseDto& reply, int event)>;
    /// Takes the question mark of `plate` off the street and asks what it hides.
    void OpenQuestionMark(int plate, QuestionAnswered shown);
    /// Books the case of `plate` as opened.
    void OnClickOneCase(int plate);
    /// The server did not open the case of `plate`: it and the opening count come back.
    void CaseNotOpened(int plate);
    void ClearOpenCaseTimes();
    void ParseTreasureCase(const JsonTable&) {}

    // The players whose dogs walk past

    void AddStreetUserFirst(Ptr<UserData> user) { streetUserList.insert(streetUserList.begin(), std::move(user)); }
    void AddStreetUserLast(Ptr<UserData> user) { streetUserList.push_back(std::move(user)); }
    const std::vector<Ptr<UserData>>& GetStreetUserList() const { return streetUserList; }
    Ptr<UserData> PopSteetUser();
    Routine GenPetsOnStreet();
    void GenSteetPets();
    void UpdateStreetPetsPos();

    // The street's data

    /// The player's walk and the plates of the house places in view.
    StreetWalkModel walk;

    std::map<int, Block> mDictStreet;
    std::map<int, Ptr<UserData>> m_streetUdtDict;
    std::map<int, DateTime> m_RQList;  ///< When each block was last asked for, by the device clock.
    std::map<int, int> getRecordCntDict;
    int m_nMaxPlate = 0;
    int m_nMinPlate = StreetConst::RECORD_START;
    int _nStartPlate = -1;
    int m_nCurrPlate = 0;
    Ptr<HomeInfoData> mCurrHomeInfo;
    int lastReqVal = 0;
    int m_nFindRQCnt = 0;
    int mEnterProcess = 0;

    std::vector<int> questionMarkPlateList;
    std::map<int, DateTime> questionMarkValidDic;
    std::map<int, bool> treasureCaseAppearDict;

    std::vector<Ptr<UserData>> streetUserList;
    std::vector<Ref<StreetPet>> streetPetsList;
    Ref<StreetPet> nowClickStreetPet;
};

}  // namespace tamsel
