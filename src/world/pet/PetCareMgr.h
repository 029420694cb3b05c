// Where care meets the bag and the server: who eats from which bowl, what a bath has used, and what was picked up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Manager.h"
#include "engine/scene/Routine.h"
#include "world/items/AttributeType.h"
#include "world/pet/PetConst.h"

namespace tamsel {

class BagItem;
class BasePetScript;
class JSONObject;
class PetData;

class PetCareMgr : public Manager<PetCareMgr> {
public:
    /// A batch of pick-ups is sent when it is this large, or after this many seconds without another.
    static constexpr int Max_Picked_Exp = 100, Max_Picked_Coin = 100;
    static constexpr float Interval_Send_Msg = 3;

    /// For the root object: uses up the items in use and sends the batches, for as long as the game runs.
    Routine UpdateEverySec();

    // For a pet's script. A start lends it `carePet`, and an end takes that away.

    void StartAction(BasePetScript& pet, const Ptr<BagItem>& item);
    /// Reports each bowl that nobody is left at.
    void EndAction(BasePetScript& pet);
    void StartTouchAction(BasePetScript& pet);
    void EndTouchAction(BasePetScript& pet);
    /// Water is no item.
    void StartBathAction(BasePetScript& pet, const Ptr<BagItem>& item);
    /// With `isSendMsg`, reports all that was used on the pet since it got into the bath.
    void EndBathAction(BasePetScript& pet, bool isSendMsg);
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
    /// As the game ends: reports the meals under way and sends the batches of pick-ups at once.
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
        Ref<BasePetScript> script;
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

    OrderedMap<std::string, Diners> petDic;                 ///< By item key.
    OrderedMap<int, std::vector<std::string>> bathItemDic;  ///< The keys of the items used, by pet id.
    Ptr<BagItem> currentBathItem;
    OrderedMap<int, int> petExpDic, userExpDic;
    OrderedMap<CoinSource, int> userCoinDic;
    int expCount = 0, coinCount = 0;
    double expTimer = 0;
};

}  // namespace tamsel
