/*
 * Splits a reward into coins, bubbles, hearts or tokens and spawns each as a copy of a template.
 * Amounts for coins and experience are cut into a remainder below fifty, spawned at once, and
 * batches of fifty that follow from a routine. Each group then passes the play-time share and,
 * depending on its source, the user's pools, before its objects get their values and owners. The
 * pools are charged when an object is spawned, not when it is picked. The templates must be loaded
 * first, which is why the calls that use them begin with LoadPrototypes.
 */
#include "items/pickup/PropManager.h"

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/physics/Collider.h"
#include "game/GlobalParameters.h"
#include "game/PlayTime.h"
#include "items/ItemFacts.h"
#include "items/pickup/Pickups.h"
#include "world/Facts.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float BatchPause = 0.5f;
/// When the templates are built, unless something is given out before: after the first frames, which they would
/// only have delayed.
constexpr float PrototypesAfterSeconds = 0.2f;
constexpr char PlayTimeLimitedPlat[] = "2301";

// These are indices into the template arrays, so their order must match the numbered resources
// that LoadPrototypes loads: Coin10 is Gold1 and Coin1 is Gold3, while PlayerExp is Exp4.
enum CoinTemplate { Coin10, Coin3, Coin1 };
enum ExpTemplate { Exp1, Exp5, Exp10, PlayerExp };

Ref<PropManager> instance;

float Draw(int from, int to) {
    return static_cast<float>(CommonUtils::GetRandomInt(from, to + 1));
}

/// On the channel with the play-time limit, the share of `num` that may still be given.
int AfterPlayTime(int num) {
    if (TsPlat::GetPlat() != PlayTimeLimitedPlat) return num;
    CallFunctions::TipFCM(false);
    return static_cast<int>(static_cast<float>(num) * CallFunctions::OffRate());
}

Ref<Node> ItemLayer() {
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    return global ? global->itemTier : nullptr;
}

/// A copy of the template under `parent`, upright at a local position.
template <class T>
Ref<T> Spawn(const Ref<Node>& prototype, Ref<Node> parent, Vec3 local) {
    // A template that failed to load gives null, and callers must check for that before setting
    // values.
    if (!prototype) return nullptr;
    const Ref<Node> copy = prototype->Clone(parent);
    // The templates are kept inactive, so a copy has to be switched on.
    copy->SetActive(true);
    copy->SetLocalPosition(local);
    copy->SetLocalRotation(NoRotation);
    return copy->GetOrAddComponent<T>();
}

/// Takes `value` from the pool when it holds as much.
bool TakeFrom(int& pool, int value) {
    if (pool < value) return false;
    pool -= value;
    return true;
}

/// As much of `value` as the pool still holds, taken from it.
int ShareOf(int& pool, int value) {
    const int share = std::clamp(pool, 0, value);
    pool -= share;
    return share;
}

// The collider's world size along y, or along z when `depth` is set. Without a collider it is 0,
// and the coin starts level with its source.
float ColliderHeight(const Node& node, bool depth) {
    const Ref<Collider> collider = node.GetComponent<Collider>();
    if (!collider) return 0;
    const Vec3 size = collider->WorldBounds().Size();
    return depth ? size.z : size.y;
}

}  // namespace

Ref<PropManager> PropManager::i() {
    return instance;
}

void PropManager::Awake() {
    instance = this;
    Invoke(PrototypesAfterSeconds, [this] { LoadPrototypes(); });
}

void PropManager::LoadPrototypes() {
    if (prototypesLoaded) return;
    // Set before loading, so the timer and the first reward don't both build the templates. A
    // resource that is missing is not tried again.
    prototypesLoaded = true;
    const auto load = [](const std::string& name) {
        const Ref<Node> copy = EngineTools::GetResources<Node>("ItemRes/Other/" + name);
        if (copy) copy->SetActive(false);
        return copy;
    };
    for (int i = 0; i < 4; ++i) expTemplate[i] = load("Exp" + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i) coinTemplate[i] = load("Gold" + std::to_string(i + 1));
    careTemplate = load("Care");
    for (const Ref<Node>& prototype : {expTemplate[0], expTemplate[1], expTemplate[2], expTemplate[3], coinTemplate[0],
                                       coinTemplate[1], coinTemplate[2], careTemplate})
        if (prototype) prototype->SetParent(&GetNode(), Keep::LocalPose);
}

void PropManager::OnDestroy() {
    // Cleared only by the component that holds it, so one that woke later keeps its place.
    if (instance == this) instance = nullptr;
}

// Coins

void PropManager::CreatPickedCoin(int coinNum, Ref<Node> fromTf, CoinSource source) {
    LoadPrototypes();
    // For 120, coins worth 20 come at once and two batches of 50 follow after half a second and a
    // second. For exactly 50 nothing comes at once.
    SpawnCoins(coinNum % MAX_EXP_NUM, fromTf, source);
    if (coinNum >= MAX_EXP_NUM) StartRoutine(SpawnCoinBatches(coinNum / MAX_EXP_NUM, fromTf, source));
}

// The three numbers count coins of 10, 3 and 1, in that order. The largest draw on the pool first:
// with 5 left, one of each gives no 10 but still a 3 and a 1.
void PropManager::CreatPickedCoin(int coin3Num, int coin2Num, int coin1Num, Ref<Node> fromTf, CoinSource source) {
    LoadPrototypes();
    CreatCoin(coin3Num, Coin10, PickedCoin::COIN_VAL_10, fromTf, source);
    CreatCoin(coin2Num, Coin3, PickedCoin::COIN_VAL_3, fromTf, source);
    CreatCoin(coin1Num, Coin1, PickedCoin::COIN_VAL_1, fromTf, source);
}

Routine PropManager::SpawnCoinBatches(int batches, Ref<Node> fromTf, CoinSource source) {
    for (int batch = 0; batch < batches; ++batch) {
        co_await Seconds(BatchPause);
        // The source may have gone during the pause; its batch is then skipped and its pool not
        // charged.
        if (fromTf) SpawnCoins(MAX_EXP_NUM, fromTf, source);
    }
}

void PropManager::SpawnCoins(int n, Ref<Node> fromTf, CoinSource source) {
    // 47 becomes four coins of 10, two of 3 and one of 1.
    CreatPickedCoin(n / 10, n % 10 / 3, n % 10 % 3, fromTf, source);
}

// Touching a pet draws on strokeCoins and a found painting on settleCoins; coins of other sources
// draw on no pool here and are placed by SpawnAside.
void PropManager::CreatCoin(int num, int templateIndex, int value, Ref<Node> fromTf, CoinSource source) {
    if (num < 1 || (num = AfterPlayTime(num)) < 1) return;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return;
    for (int i = 0; i < num; ++i) {
        if (!fromTf) return;
        Ref<PickedCoin> coin;
        if (source == CoinSource::TouchPet) {
            if (!TakeFrom(me->strokeCoins, value)) {
                DebugTool::Log("none touch coin!");
                continue;
            }
            const Vec3 at = fromTf->Position() + Vec3(Draw(-30, 29), 50, 30);
            coin = Spawn<PickedCoin>(coinTemplate[templateIndex], ItemLayer(), at);
            if (coin) coin->petTrans = fromTf;
            AudioFactory::i()->PlaySound("Audio/Sound/touch_money");
        } else if (source == CoinSource::FindPaint) {
            // The pool is charged before the spawn, and a coin it can't cover is left out without
            // ending the loop.
            if (!TakeFrom(me->settleCoins, value)) continue;
            const Vec3 at =
                fromTf->Position() + Vec3(Draw(-10, 9), ColliderHeight(*fromTf, false), ColliderHeight(*fromTf, true));
            coin = Spawn<PickedCoin>(coinTemplate[templateIndex], ItemLayer(), at);
            AudioFactory::i()->PlaySound("Audio/Sound/exp_1");
        } else {
            coin = SpawnAside(templateIndex, fromTf, source);
        }
        if (!coin) continue;
        coin->coinValue = value;
        coin->mcoinSource = source;
        coin->userId = UserMgr::i().MyUserId();
    }
}

Ref<PickedCoin> PropManager::SpawnAside(int templateIndex, Ref<Node> fromTf, CoinSource source) {
    const Ref<Node> parent = fromTf->Parent();
    Ref<PickedCoin> coin;
    if (source == CoinSource::Beauty) {
        const Vec3 from = fromTf->LocalPosition();
        coin = Spawn<PickedCoin>(coinTemplate[templateIndex], parent, {from.x + Draw(-60, 59), 300, Draw(-100, 99)});
    } else {
        const Vec3 from = fromTf->LocalPosition();
        coin = Spawn<PickedCoin>(coinTemplate[templateIndex], parent, {from.x + Draw(-5, 4), from.y + 100, -1500});
        // The coin's FixedUpdate needs petTrans to know how deep it may fall, and it is set before
        // the scene's hook sees the coin.
        if (coin) coin->petTrans = fromTf;
        if (coin) DressAsideCoin(*coin);
    }
    // Comes after the hook, so a scale set there would be overwritten.
    if (coin) coin->GetNode().SetLocalScale(Vec3(3));
    AudioFactory::i()->PlaySound("Audio/Sound/exp_1");
    return coin;
}

// Experience

void PropManager::CreatPickedExp(int expNum, Ref<Node> tfPet, int petId) {
    LoadPrototypes();
    SpawnExp(expNum % MAX_EXP_NUM, tfPet, petId);
    if (expNum >= MAX_EXP_NUM) StartRoutine(SpawnExpBatches(expNum / MAX_EXP_NUM, tfPet, petId));
}

Routine PropManager::SpawnExpBatches(int batches, Ref<Node> tfPet, int petId) {
    for (int batch = 0; batch < batches; ++batch) {
        co_await Seconds(BatchPause);
        if (tfPet) SpawnExp(MAX_EXP_NUM, tfPet, petId);
    }
}

void PropManager::SpawnExp(int n, Ref<Node> tfPet, int petId) {
    // An odd ten gets a bubble of its own and the rest go in pairs as bubbles of 20, which keeps
    // the number down. 37 gives one of 10, one of 20, one of 5 and one of 2.
    int tens = n / 10;
    if (tens % 2 == 1) {
        CreatExp(1, Exp10, PickedExp::EXP_VAL_10, tfPet, petId);
        --tens;
    }
    CreatExp(tens / 2, Exp10, 2 * PickedExp::EXP_VAL_10, tfPet, petId);
    CreatExp(n % 10 / 5, Exp5, PickedExp::EXP_VAL_5, tfPet, petId);
    if (const int rest = n % 10 % 5; rest > 0) CreatExp(1, Exp1, rest, tfPet, petId);
}

void PropManager::CreatPickedExp(int exp3Num, int exp2Num, int exp1Num, Ref<Node> tfPet, int petId) {
    LoadPrototypes();
    // The last argument leaves the pools alone; the play-time share still applies.
    CreatExp(exp3Num, Exp10, PickedExp::EXP_VAL_10, tfPet, petId, false);
    CreatExp(exp2Num, Exp5, PickedExp::EXP_VAL_5, tfPet, petId, false);
    CreatExp(exp1Num, Exp1, PickedExp::EXP_VAL_1, tfPet, petId, false);
}

void PropManager::CreatExp(int num, int templateIndex, int value, Ref<Node> tfPet, int petId, bool fromPools) {
    if (num < 1 || (num = AfterPlayTime(num)) < 1) return;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return;
    for (int i = 0; i < num && tfPet; ++i) {
        // The pet's and the player's pools are drawn on separately, so one may be empty while the
        // other still gives a bubble. A pool running low gives a smaller bubble, not none.
        const int petShare = fromPools ? ShareOf(me->petsExpPool, value) : value;
        if (petShare > 0) SpawnBubble(expTemplate[templateIndex], tfPet, petShare, true, petId);
        const int userShare = fromPools ? ShareOf(me->userExpPool, value) : value;
        if (userShare > 0) SpawnBubble(expTemplate[PlayerExp], tfPet, userShare, false, UserMgr::i().MyUserId());
    }
}

void PropManager::SpawnBubble(const Ref<Node>& prototype, const Ref<Node>& tfPet, int value, bool forPet, int ownerId) {
    const Vec3 at = tfPet->LocalPosition() + Vec3(Draw(-10, 9), 60, 0);
    const Ref<PickedExp> bubble = Spawn<PickedExp>(prototype, ItemLayer(), at);
    AudioFactory::i()->PlaySound("Audio/Sound/touch_money");
    if (!bubble) return;
    bubble->expValue = value;
    // isPetExp decides which id PickedExp::Arrive reads, so it must agree with the one id that is
    // set next; the other keeps its default.
    bubble->isPetExp = forPet;
    (forPet ? bubble->petId : bubble->userId) = ownerId;
}

// Hearts and tokens

void PropManager::CreatPickedCare(int num, Ref<Node> fromTf) {
    LoadPrototypes();
    DebugTool::Log("CreatCare");
    num = AfterPlayTime(num);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || !fromTf || me->userCarePool < 1 || num < 1) return;
    for (int i = 0; i < num; ++i) {
        --me->userCarePool;
        const Ref<PickedCare> heart =
            Spawn<PickedCare>(careTemplate, ItemLayer(), fromTf->Position() + Vec3(0, 50, 30));
        if (heart) heart->GetNode().SetLocalScale(Vec3(1.5f));
        AudioFactory::i()->PlaySound("Audio/Sound/touch_money");
    }
    // Tells the number left after the play-time share, once for the whole drop.
    Facts::Tell(HeartsDropped{num});
}

// Neither a pool nor the play-time share limits these, and the caller brings the template, so
// LoadPrototypes isn't needed.
void PropManager::CreatPickedItem(int num, Ref<Node> fromTf, Ref<Node> itemTemplate, Vec2 targetScreenPos) {
    if (!itemTemplate || !fromTf) return;
    for (int i = 0; i < num; ++i) {
        const Ref<PickedItem> token =
            Spawn<PickedItem>(itemTemplate, ItemLayer(), fromTf->Position() + Vec3(0, 50, 30));
        if (token) token->targetScreenPos = targetScreenPos;
        AudioFactory::i()->PlaySound("Audio/Sound/touch_money");
    }
}

REGISTER_COMPONENT(PropManager);

}  // namespace tamsel
