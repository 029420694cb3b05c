// Where care meets the bag and the server: who eats from which bowl, what a bath has used, and what was picked up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Hook.h"
#include "common/Manager.h"
#include "engine/scene/Routine.h"
#include "world/items/AttributeType.h"
#include "world/pet/CaredPet.h"
#include "world/pet/PetConst.h"

namespace tamsel {

class MoneyPayment;

class BagItem;
class JSONObject;
class PetData;

/// A report of care for the pets' module. Several ids in one text are joined by "_".
struct CareReport {
    std::string_view cmd;  ///< PetConst::CMD_CARE, CMD_PET_TOUCH or CMD_PET_BATH.
    // The items used, what they serve and what is left of them; the pets, and their values now.
    std::string itemId, itemIdx, itemType, itemLastNum;
    std::string petList;
    int careType = 0;
    int happiness = 0, clean = 0;
    int playCount = 0;  ///< A new record of ball plays, or 0.
};

class PetCareMgr : public Manager<PetCareMgr> {
public:
    /// A batch of pick-ups is sent when it is this large, or after this many seconds without another.
    static constexpr int Max_Picked_Exp = 100, Max_Picked_Coin = 100;
    static constexpr float Interval_Send_Msg = 3;

    // What care asks of the pets' module and of the scene.

    static inline Hook<void(const CareReport& report)> SendReport;
    /// A bowl has lost a helping. The one that is `usedUp` sends its diners away.
    static inline Hook<void(const BagItem& bowl, bool usedUp)> BowlEaten;
    /// The bath item in use is used up.
    static inline Hook<void(const Ptr<BagItem>& item)> BathItemUsedUp;

    /// For the root object: uses up the items in use and sends the batches, for as long as the game runs.
    Routine UpdateEverySec();

    // For a pet's script. A start lends it `carePet`, and an end takes that away.

    void StartAction(CaredPet& pet, const Ptr<BagItem>& item);
    /// Reports each bowl that nobody is left at.
    void EndAction(CaredPet& pet);
    void StartTouchAction(CaredPet& pet);
    void EndTouchAction(CaredPet& pet);
    /// Water is no item.
    void StartBathAction(CaredPet& pet, const Ptr<BagItem>& item);
    /// With `isSendMsg`, reports all that was used on the pet since it got into the bath.
    void EndBathAction(CaredPet& pet, bool isSendMsg);
    static void DoBahaviour(PetData& pet, AttributeType care, int addedVal);

    // Reports of play. The caller has raised the mood and worn the toy down.

    void SendPetTouchMsg(const PetData& petData);
    void SendPetPlayMsg(const PetData& pet, const Ptr<BagItem>& item, int count);

    // Pick-ups.

    void AddPickedExp(int petId, int expValue);
    void AddUserExp(int userId, int expValue);
    /// The player's gold rises at once.
    void AddPickedCoin(CoinSource source, int coinValue);
    void SendExpMsg();
    void SendCoinMsg();
    void SendUserCareMsg(int num);
    /// As the game ends: reports the meals and baths under way and sends the batches of pick-ups at once.
    void SendAllNow();
    /// Whether meals under way or pick-ups are still to be reported.
    bool HasUnsentReports() const {
        return !petDic.empty() || !petExpDic.empty() || !userExpDic.empty() || !userCoinDic.empty();
    }

    // Replies.

    void ParseCareData(const JSONObject& json);
    void ParseBatheData(const JSONObject& json);

    /// Whether each pet of a visited player was sad when the visit began: cheering one up earns a heart.
    std::map<int, bool> petEmotionFlag;

private:
    struct Diner {
        Ref<CaredPet> script;
        bool eating = true;
    };
    /// By pet id, in the order in which they came.
    using Diners = OrderedMap<int, Diner>;

    void EmptyBowl(const std::string& itemKey);
    void UseUpBathItem();
    void SendDueBatches();
    void CountExp(int expValue);
    /// Reports a bowl and forgets it. Whoever is still at it stops.
    void SendPetCareMsg(const std::string& itemKey);
    void SendPetBatheMsg(const PetData& petData, const std::vector<std::string>& itemKeyList);
    void SendBathsUnderWay();

    OrderedMap<std::string, Diners> petDic;                 ///< By item key.
    OrderedMap<int, std::vector<std::string>> bathItemDic;  ///< The keys of the items used, by pet id.
    Ptr<BagItem> currentBathItem;
    OrderedMap<int, int> petExpDic, userExpDic;
    OrderedMap<CoinSource, int> userCoinDic;
    /// The coins picked up since the last report, shown in the purse until the report's reply settles them.
    std::vector<Ptr<MoneyPayment>> pickedCoins;
    int expCount = 0, coinCount = 0;
    double expTimer = 0;
};

}  // namespace tamsel
