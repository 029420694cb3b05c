#include "race/scene/RaceAIScript.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "minigames/Minigames.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "race/RaceMgr.h"
#include "race/scene/RaceItems.h"
#include "race/scene/RaceScene.h"

namespace tamsel {
namespace {

using Mgr = RaceMgr;

constexpr float Sf = Mgr::speedFactor;
constexpr float A = Mgr::speedAccelerate * Sf;
constexpr float Cap = Sf * Mgr::raceMaxSpeed;
constexpr float Ground = Mgr::petsStartPosition[0].y;
constexpr float HurdleRunOn = RaceModel::HurdleRunOn;
constexpr float StartX = Mgr::petsStartPosition[0].x;
constexpr int Banana = 0, Hurdle = 1;

int AiLevel(int level) {
    return std::clamp(level, 1, 5);
}

int AIKeyOf(RaceType type) {
    return IsPromotion(type) ? static_cast<int>(type) : 1;
}

}  // namespace

REGISTER_COMPONENT(RaceAIScript);

// The component

void RaceAIScript::Awake() {
    instance = this;
    Init();
}

void RaceAIScript::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void RaceAIScript::Init() {
    racers.clear();
    betRows.clear();
    isStart = false;
}

void RaceAIScript::Register(int key, const Ref<Node>& node) {
    Racer& racer = racers[key];
    racer = Racer{.node = node, .pet = node ? node->GetComponent<NNPetAI>() : nullptr};
}

void RaceAIScript::InitAIPets(RaceType type, const std::map<int, Ref<Node>>& dic, int palyerTrackId) {
    Init();
    for (const auto& [key, node] : dic)
        if (key != palyerTrackId) Register(key, node);
    MiniGameMgr::Weights weights;
    const auto row = Mgr::aiDistributionDic.find(AIKeyOf(type));
    if (row != Mgr::aiDistributionDic.end()) {
        int level = 0;
        for (const std::string& weight : CommonUtils::Split(row->second.ai, '_'))
            weights[++level] = CommonUtils::ParseInt(weight);
    }
    for (auto& [key, racer] : racers) {
        racer.level = AiLevel(MiniGameMgr::RandomResult(weights));
        DebugTool::Log("AI {} is of level {}", key, racer.level);
    }
}

void RaceAIScript::DoAIStart() {
    for (auto& [key, racer] : racers) {
        const bool bet = RaceMgr::i().race.currentRaceType == RaceType::BETRACE;
        racer.startIn = bet ? racer.bet.startIn : engine::Random::Range(Mgr::aiStartMinTime, Mgr::aiStartMaxTime);
        DebugTool::Log("AI {} starts after {}", key, racer.startIn);
    }
    isStart = true;
}

void RaceAIScript::Start(int key, Racer& racer) {
    const float delay = racer.startIn;
    racer.startIn = -1;
    racer.speed = 0;
    float q = 15;
    if (delay <= Mgr::specialMaxTime) {
        DebugTool::Log("AI {} has a flying start", key);
        racer.speed = Mgr::specialStartSpeed * Sf;
        q = 40;
    }
    racer.ended = false;
    racer.rate = Mgr::Clamp(racer.speed / q + (racer.speed > 0 ? 0.5f : 1.2f));
    Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, racer.rate);
}

void RaceAIScript::Play(Racer& racer, std::string_view clip, float rate, bool backToRun) {
    if (!racer.pet) return;
    NAICallbackDelegate then;
    if (backToRun)
        then = Callback([this, node = racer.node](NAICallbackDelegateParam&) {
            for (auto& [key, other] : racers)
                if (other.node == node) Play(other, NAIBehaviorConst::BEHAVIOR_YD_RUN, other.rate);
        });
    NAIUtils::PlayAnim(racer.pet, clip, rate, std::move(then), {}, true);
}

void RaceAIScript::FixedUpdate() {
    if (!isStart) return;
    const float dt = Time::FixedDelta();
    const bool bet = RaceMgr::i().race.currentRaceType == RaceType::BETRACE;
    for (auto& [key, racer] : racers) {
        if (!racer.node) continue;
        if (bet) {
            RunBet(key, racer, dt);
            continue;
        }
        if (racer.startIn >= 0) {
            racer.startIn -= dt;
            if (racer.startIn <= 0) Start(key, racer);
            continue;
        }
        if (!racer.ended) Run(key, racer, dt);
    }
}

void RaceAIScript::Jump(Racer& racer) {
    racer.inAir = true;
    racer.jumpSpeed = Sf * Mgr::jumpSpeedY;
    AudioFactory::i()->PlaySound("Audio/Sound/race_jump");
    Play(racer, NAIAnimConst::ANIM_YD_JUMP, 1.2f);
}

bool RaceAIScript::Fly(Racer& racer, Vec3& at, float dt) {
    if (!racer.inAir) return false;
    racer.jumpSpeed += gravity * Sf;
    at.y += racer.jumpSpeed * dt;
    if (at.y >= RaceScene::JumpTop) racer.jumpSpeed = 0;
    if (at.y > Ground) return false;
    at.y = Ground;
    racer.inAir = false;
    return std::exchange(racer.runAnimWhenFall, true);
}

void RaceAIScript::Run(int key, Racer& racer, float dt) {
    if (racer.speed < Cap) racer.speed += dt * A;
    Vec3 at = racer.node->LocalPosition();
    if (Fly(racer, at, dt)) {
        racer.rate = Mgr::Clamp(racer.rate);
        Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, racer.rate);
    }
    at.x += racer.speed * dt;
    racer.node->SetLocalPosition(at);
    if (std::abs(RaceMgr::i().GetTerminalPositionX()) - at.x <= Mgr::racerIntervalTerminal) Arrive(key, racer);
}

void RaceAIScript::Arrive(int key, Racer& racer) {
    racer.speed = 0;
    racer.ended = true;
    if (const Ref<RaceScene> scene = RaceScene::i()) scene->DoRunEnd(key);
}

// The bet race runs by its plans: the same steps as the plan took, with the rows' looks on top.
void RaceAIScript::RunBet(int key, Racer& racer, float dt) {
    if (racer.bet.arrived) return;
    const bool wasStarted = racer.bet.started;
    const float before = racer.bet.speed;
    int row = 0;
    const auto planned = [&racer](int n, float) { return racer.stepSpeed.at(n); };
    const BetRun::Event event = racer.bet.Step(dt, betRows, planned, row);
    if (!wasStarted && racer.bet.started) {
        racer.ended = false;
        racer.rate =
            Mgr::Clamp(racer.bet.speed / (racer.bet.speed > 0 ? 40 : 15) + (racer.bet.speed > 0 ? 0.5f : 1.2f));
        Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, racer.rate);
    }
    Vec3 at = racer.node->LocalPosition();
    if (Fly(racer, at, dt)) Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, racer.rate);
    at.x = racer.bet.x;
    racer.node->SetLocalPosition(at);
    if (event == BetRun::Event::Row) ShowBetRow(key, racer, row, before);
    if (event == BetRun::Event::HurdleFall) {
        racer.runAnimWhenFall = false;
        Play(racer, NAIAnimConst::ANIM_ZL_QIANGUNFAN_RACE, 1.8f, true);
        AudioFactory::i()->PlaySound("Audio/Sound/race_down");
        if (const Ref<RaceBaseItem> item = BetItem(key, row))
            if (const Ref<RaceHurdles> hurdle = item->GetNode().GetComponent<RaceHurdles>()) hurdle->DoAnimHurdles();
    }
    if (racer.bet.arrived) Arrive(key, racer);
}

Ref<RaceBaseItem> RaceAIScript::BetItem(int lane, int row) const {
    const Ref<RaceScene> scene = RaceScene::i();
    if (!scene || !scene->nodeObjects) return nullptr;
    for (const Ref<Node>& node : scene->nodeObjects->Children())
        if (const Ref<RaceBaseItem> item = node->GetComponent<RaceBaseItem>();
            item && item->idx == row && item->trackId == lane)
            return item;
    return nullptr;
}

// What a bet racer shows at a row: a jump over a hurdle, a skid or a throw at a banana, a boost on a mat.
void RaceAIScript::ShowBetRow(int key, Racer& racer, int row, float before) {
    const int kind = betRows.at(row - 1);
    const Ref<RaceBaseItem> item = BetItem(key, row);
    if (kind == Hurdle) {
        // The rate takes the row's speed at the jump; the speed itself holds until the racer has run past it.
        racer.rate = Mgr::Clamp(racer.rate + (racer.bet.hurdleSpeed - before) / fSpeedFactor);
        if (!racer.inAir) Jump(racer);
        return;
    }
    const float after = racer.bet.speed;
    racer.rate = Mgr::Clamp(racer.rate + (after - before) / fSpeedFactor);
    if (kind != Banana) {
        if (before <= after) AudioFactory::i()->PlaySound("Audio/Sound/fast");
        return Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, racer.rate);
    }
    const Ref<RaceBarrier> banana = item ? item->GetNode().GetComponent<RaceBarrier>() : nullptr;
    if (after >= before) {
        if (banana) banana->ThrowBarrier();
        return;
    }
    if (item) item->GetNode().Destroy();
    Play(racer, NAIAnimConst::ANIM_YD_SKID, 2, true);
    AudioFactory::i()->PlaySound("Audio/Sound/race_down");
}

bool RaceAIScript::InitBetRace(RaceModel& race, const std::map<int, Ref<Node>>& petDic) {
    Init();
    std::vector<int> lanes;
    for (const auto& [key, node] : petDic) lanes.push_back(key);
    if (!race.InitBetRace(lanes)) return false;
    betRows = race.itemList;
    for (const auto& [key, node] : petDic) {
        Register(key, node);
        const BetRaceAI& plan = race.betRaceDic.at(race.betRacersAIDic.at(key));
        Racer& racer = racers.at(key);
        racer.level = plan.ai;
        racer.stepSpeed = plan.stepSpeed;
        racer.bet = BetRun{.startIn = plan.startDelay, .startSpeed = plan.stepSpeed[0], .x = StartX};
    }
    return true;
}

// Bananas, hurdles and accelerators in the other races

int RaceAIScript::LevelChance(const Racer& racer) const {
    const AIIntelligence& level = RaceModel::Intelligence(racer.level);
    const Ref<RaceScene> scene = RaceScene::i();
    const Ref<Node> player = scene ? scene->RacePet() : nullptr;
    const bool behind = player && racer.node && racer.node->LocalPosition().x <= player->LocalPosition().x;
    return level.avoidProbality + (behind ? level.addedProbality : 0);
}

void RaceAIScript::DoBarrierAI(RaceBaseItem& barrier, const Ref<Node>& pet, RaceItem kind) {
    const auto found = std::ranges::find_if(racers, [&](const auto& entry) { return entry.second.node == pet; });
    if (found == racers.end()) return;
    const int key = found->first;
    Racer& racer = found->second;
    DebugTool::Log("DoBarrierAI : {}", key);
    if (kind == RaceItem::KUALAN && !racer.inAir) Jump(racer);
    if (!RaceModel::Roll(LevelChance(racer))) {
        if (kind == RaceItem::XIANGJIAO) {
            barrier.GetNode().Destroy();
            racer.speed *= 0.6f;
            racer.rate = Mgr::Clamp(racer.rate - 0.4f * racer.speed / fSpeedFactor);
            Play(racer, NAIAnimConst::ANIM_YD_SKID, 2, true);
            AudioFactory::i()->PlaySound("Audio/Sound/race_down");
        } else if (kind == RaceItem::KUALAN) {
            racer.runAnimWhenFall = false;
            StartRoutine(DoNormalHurdle(&barrier, key, 0.5f));
        } else {
            racer.rate = Mgr::Clamp(racer.rate);
            Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, racer.rate);
        }
        return;
    }
    racer.rate += 0.3f;
    if (kind != RaceItem::XIANGJIAO) return;
    if (const Ref<RaceBarrier> banana = barrier.GetNode().GetComponent<RaceBarrier>()) banana->ThrowBarrier();
    racer.rate = Mgr::Clamp(racer.rate);
    Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, racer.rate);
}

Routine RaceAIScript::DoNormalHurdle(Ref<RaceBaseItem> barrier, int key, float slowFactor) {
    if (!racers.contains(key)) co_return;
    {
        Racer& racer = racers.at(key);
        racer.rate = Mgr::Clamp(racer.rate - racer.speed * slowFactor / fSpeedFactor);
        co_await Seconds(HurdleRunOn / std::max(racer.speed, 1.0f));
    }
    if (!racers.contains(key)) co_return;
    Racer& racer = racers.at(key);
    Play(racer, NAIAnimConst::ANIM_ZL_QIANGUNFAN_RACE, 1.8f, true);
    AudioFactory::i()->PlaySound("Audio/Sound/race_down");
    if (barrier)
        if (const Ref<RaceHurdles> hurdle = barrier->GetNode().GetComponent<RaceHurdles>()) hurdle->DoAnimHurdles();
    racer.speed -= racer.speed * slowFactor;
}

void RaceAIScript::DoAcceleratorAI(int id) {
    if (!racers.contains(id)) return;
    Racer& racer = racers.at(id);
    const int gain = racer.level * RaceModel::GainFactor(LevelChance(racer));
    racer.speed += Sf * static_cast<float>(gain);
    racer.rate = Mgr::Clamp(racer.rate + static_cast<float>(gain) * Sf / fSpeedFactor);
    Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, racer.rate);
    AudioFactory::i()->PlaySound("Audio/Sound/fast");
}

}  // namespace tamsel
