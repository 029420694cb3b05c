// Turns a reward into a few objects of fixed values that pop out of a pet, a piece of furniture or a character,
// bounce on the floor and wait to be picked up. Large sums come out over time, fifty at a time.
#pragma once

#include <array>
#include <string>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/scene/Component.h"
#include "world/pet/PetConst.h"

namespace tamsel {

class PickedCoin;

class PropManager final : public Component {
public:
    /// The component on "_immortalObjects/PropManager", or null.
    static Ref<PropManager> i();

    static constexpr int MAX_EXP_NUM = 50;

    /// Gives a coin thrown beside its source, out of the room, the looks of the scene it is in; that scene answers.
    static inline Hook<void(PickedCoin& coin)> DressAsideCoin;

    /// Coins worth `coinNum`, as far as the source's pool allows.
    void CreatPickedCoin(int coinNum, Ref<Node> fromTf, CoinSource source);
    void CreatPickedCoin(int coin3Num, int coin2Num, int coin1Num, Ref<Node> fromTf, CoinSource source);
    /// Experience worth `expNum` for the pet, and as much for the player, as far as the pools allow.
    void CreatPickedExp(int expNum, Ref<Node> tfPet, int petId);
    /// Bubbles of 10, 5 and 1 for the pet and the player, whatever the pools hold.
    void CreatPickedExp(int exp3Num, int exp2Num, int exp1Num, Ref<Node> tfPet, int petId);
    void CreatPickedCare(int num, Ref<Node> fromTf);
    /// Tokens of a reward granted already, which fly to a point of the screen when picked.
    void CreatPickedItem(int num, Ref<Node> fromTf, Ref<Node> itemTemplate, Vec2 targetScreenPos);

private:
    void Awake() override;
    void OnDestroy() override;
    void LoadPrototypes();

    Routine SpawnCoinBatches(int batches, Ref<Node> fromTf, CoinSource source);
    Routine SpawnExpBatches(int batches, Ref<Node> tfPet, int petId);
    void SpawnCoins(int n, Ref<Node> fromTf, CoinSource source);
    void SpawnExp(int n, Ref<Node> tfPet, int petId);
    void CreatCoin(int num, int templateIndex, int value, Ref<Node> fromTf, CoinSource source);
    void CreatExp(int num, int templateIndex, int value, Ref<Node> tfPet, int petId, bool fromPools = true);
    /// A coin of the contest or the travel board, beside its source.
    Ref<PickedCoin> SpawnAside(int templateIndex, Ref<Node> fromTf, CoinSource source);
    void SpawnBubble(const Ref<Node>& prototype, const Ref<Node>& tfPet, int value, bool forPet, int ownerId);

    /// The templates: pet bubbles of 1, 5 and 10 and the player's bubble; coins of 10, 3 and 1; the heart. Built
    /// a few frames after this wakes, or by the first of the calls above, whichever comes first.
    std::array<Ref<Node>, 4> expTemplate;
    std::array<Ref<Node>, 3> coinTemplate;
    Ref<Node> careTemplate;
    bool prototypesLoaded = false;
};

}  // namespace tamsel
