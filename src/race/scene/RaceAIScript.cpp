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
constexpr int Banana = 0, Hurdle = 1;

}  // namespace

REGISTER_COMPONENT(RaceAIScript);

// The component

void RaceAIScript::Awake() {
    instance = this;
    Init();
    Model().StartedOver.Add(this, [this] { Init(); });
    Model().BetRacePlanned.Add(this, [this](bool planned) {
        if (planned) RunBetRace();
    });
}

void RaceAIScript::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void RaceAIScript::Init() {
    racers.clear();
}

RaceModel& RaceAIScript::Model() {
    return RaceMgr::i().race;
}

AIRun* RaceAIScript::RunOf(int key) {
    auto& runs = Model().aiRuns;
    return runs.contains(key) ? &runs.at(key) : nullptr;
}

void RaceAIScript::Register(int key, const Ref<Node>& node) {
    racers[key] = Racer{.node = node, .pet = node ? node->GetComponent<NNPetAI>() : nullptr};
}

void RaceAIScript::InitAIPets(RaceType type, const std::map<int, Ref<Node>>& dic, int palyerTrackId) {
    Init();
    std::vector<int> lanes;
    for (const auto& [key, node] : dic)
        if (key != palyerTrackId) {
            Register(key, node);
            lanes.push_back(key);
        }
    Model().DrawAIRacers(type, lanes);
}

void RaceAIScript::DoAIStart() {
    Model().StartAIRacers();
}

void RaceAIScript::Start(int key, Racer& racer, AIRun& run) {
    const float delay = run.startIn;
    run.startIn = -1;
    run.speed = 0;
    float q = 15;
    if (delay <= Mgr::specialMaxTime) {
        DebugTool::Log("AI {} has a flying start", key);
        run.speed = Mgr::specialStartSpeed * Sf;
        q = 40;
    }
    run.ended = false;
    run.rate = Mgr::Clamp(run.speed / q + (run.speed > 0 ? 0.5f : 1.2f));
    Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, run.rate);
}

void RaceAIScript::Play(Racer& racer, std::string_view clip, float rate, bool backToRun) {
    if (!racer.pet) return;
    NAICallbackDelegate then;
    if (backToRun)
        then = Callback([this, node = racer.node](NAICallbackDelegateParam&) {
            for (auto& [key, other] : racers)
                if (other.node == node)
                    if (const AIRun* run = RunOf(key)) Play(other, NAIBehaviorConst::BEHAVIOR_YD_RUN, run->rate);
        });
    NAIUtils::PlayAnim(racer.pet, clip, rate, std::move(then), {}, true);
}

void RaceAIScript::FixedUpdate() {
    if (!Model().aiStarted) return;
    const float dt = Time::FixedDelta();
    const bool bet = Model().CurrentRaceType() == RaceType::BETRACE;
    for (auto& [key, racer] : racers) {
        AIRun* run = RunOf(key);
        if (!racer.node || !run) continue;
        if (bet) {
            RunBet(key, racer, *run, dt);
            continue;
        }
        if (run->startIn >= 0) {
            run->startIn -= dt;
            if (run->startIn <= 0) Start(key, racer, *run);
            continue;
        }
        if (!run->ended) Run(key, racer, *run, dt);
    }
}

void RaceAIScript::Jump(Racer& racer, AIRun& run) {
    run.inAir = true;
    run.jumpSpeed = Sf * Mgr::jumpSpeedY;
    AudioFactory::i()->PlaySound("Audio/Sound/race_jump");
    Play(racer, NAIAnimConst::ANIM_YD_JUMP, 1.2f);
}

bool RaceAIScript::Fly(AIRun& run, Vec3& at, float dt) {
    if (!run.inAir) return false;
    run.jumpSpeed += RaceConst::gravity * Sf;
    at.y += run.jumpSpeed * dt;
    if (at.y >= RaceConst::JumpTop) run.jumpSpeed = 0;
    if (at.y > Ground) return false;
    at.y = Ground;
    run.inAir = false;
    return std::exchange(run.runAnimWhenFall, true);
}

void RaceAIScript::Run(int key, Racer& racer, AIRun& run, float dt) {
    if (run.speed < Cap) run.speed += dt * A;
    Vec3 at = racer.node->LocalPosition();
    if (Fly(run, at, dt)) {
        run.rate = Mgr::Clamp(run.rate);
        Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, run.rate);
    }
    at.x += run.speed * dt;
    racer.node->SetLocalPosition(at);
    if (std::abs(RaceMgr::i().GetTerminalPositionX()) - at.x <= Mgr::racerIntervalTerminal) Arrive(key, run);
}

void RaceAIScript::Arrive(int key, AIRun& run) {
    run.speed = 0;
    run.ended = true;
    if (const Ref<RaceScene> scene = RaceScene::i()) scene->DoRunEnd(key);
}

// The bet race runs by its plans: the same steps as the plan took, with the rows' looks on top.
void RaceAIScript::RunBet(int key, Racer& racer, AIRun& run, float dt) {
    if (run.bet.arrived) return;
    const bool wasStarted = run.bet.started;
    const float before = run.bet.speed;
    int row = 0;
    const auto planned = [&run](int n, float) { return run.stepSpeed.at(n); };
    const BetRun::Event event = run.bet.Step(dt, Model().itemList, planned, row);
    if (!wasStarted && run.bet.started) {
        run.ended = false;
        run.rate = Mgr::Clamp(run.bet.speed / (run.bet.speed > 0 ? 40 : 15) + (run.bet.speed > 0 ? 0.5f : 1.2f));
        Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, run.rate);
    }
    Vec3 at = racer.node->LocalPosition();
    if (Fly(run, at, dt)) Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, run.rate);
    at.x = run.bet.x;
    racer.node->SetLocalPosition(at);
    if (event == BetRun::Event::Row) ShowBetRow(key, racer, run, row, before);
    if (event == BetRun::Event::HurdleFall) {
        run.runAnimWhenFall = false;
        Play(racer, NAIAnimConst::ANIM_ZL_QIANGUNFAN_RACE, 1.8f, true);
        AudioFactory::i()->PlaySound("Audio/Sound/race_down");
        if (const Ref<RaceBaseItem> item = BetItem(key, row))
            if (const Ref<RaceHurdles> hurdle = item->GetNode().GetComponent<RaceHurdles>()) hurdle->DoAnimHurdles();
    }
    if (run.bet.arrived) Arrive(key, run);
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
void RaceAIScript::ShowBetRow(int key, Racer& racer, AIRun& run, int row, float before) {
    const int kind = Model().itemList.at(row - 1);
    const Ref<RaceBaseItem> item = BetItem(key, row);
    if (kind == Hurdle) {
        // The rate takes the row's speed at the jump; the speed itself holds until the racer has run past it.
        run.rate = Mgr::Clamp(run.rate + (run.bet.hurdleSpeed - before) / RaceConst::fSpeedFactor);
        if (!run.inAir) Jump(racer, run);
        return;
    }
    const float after = run.bet.speed;
    run.rate = Mgr::Clamp(run.rate + (after - before) / RaceConst::fSpeedFactor);
    if (kind != Banana) {
        if (before <= after) AudioFactory::i()->PlaySound("Audio/Sound/fast");
        return Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, run.rate);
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

void RaceAIScript::RunBetRace() {
    Init();
    if (const Ref<RaceScene> scene = RaceScene::i())
        for (const auto& [key, node] : scene->Racers()) Register(key, node);
}

// Bananas, hurdles and accelerators in the other races

int RaceAIScript::LevelChance(const Racer& racer, const AIRun& run) const {
    const Ref<RaceScene> scene = RaceScene::i();
    const Ref<Node> player = scene ? scene->RacePet() : nullptr;
    const bool behind = player && racer.node && racer.node->LocalPosition().x <= player->LocalPosition().x;
    return RaceModel::AvoidChance(run.level, behind);
}

void RaceAIScript::DoBarrierAI(RaceBaseItem& barrier, const Ref<Node>& pet, RaceItem kind) {
    const auto found = std::ranges::find_if(racers, [&](const auto& entry) { return entry.second.node == pet; });
    if (found == racers.end()) return;
    const int key = found->first;
    Racer& racer = found->second;
    AIRun* const run = RunOf(key);
    if (!run) return;
    DebugTool::Log("DoBarrierAI : {}", key);
    if (kind == RaceItem::KUALAN && !run->inAir) Jump(racer, *run);
    if (!RaceModel::Roll(LevelChance(racer, *run))) {
        if (kind == RaceItem::XIANGJIAO) {
            barrier.GetNode().Destroy();
            run->speed *= 0.6f;
            run->rate = Mgr::Clamp(run->rate - 0.4f * run->speed / RaceConst::fSpeedFactor);
            Play(racer, NAIAnimConst::ANIM_YD_SKID, 2, true);
            AudioFactory::i()->PlaySound("Audio/Sound/race_down");
        } else if (kind == RaceItem::KUALAN) {
            run->runAnimWhenFall = false;
            StartRoutine(DoNormalHurdle(&barrier, key, 0.5f));
        } else {
            run->rate = Mgr::Clamp(run->rate);
            Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, run->rate);
        }
        return;
    }
    run->rate += 0.3f;
    if (kind != RaceItem::XIANGJIAO) return;
    if (const Ref<RaceBarrier> banana = barrier.GetNode().GetComponent<RaceBarrier>()) banana->ThrowBarrier();
    run->rate = Mgr::Clamp(run->rate);
    Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, run->rate);
}

Routine RaceAIScript::DoNormalHurdle(Ref<RaceBaseItem> barrier, int key, float slowFactor) {
    AIRun* run = RunOf(key);
    if (!run) co_return;
    run->rate = Mgr::Clamp(run->rate - run->speed * slowFactor / RaceConst::fSpeedFactor);
    co_await Seconds(HurdleRunOn / std::max(run->speed, 1.0f));
    run = RunOf(key);
    if (!run || !racers.contains(key)) co_return;
    Play(racers.at(key), NAIAnimConst::ANIM_ZL_QIANGUNFAN_RACE, 1.8f, true);
    AudioFactory::i()->PlaySound("Audio/Sound/race_down");
    if (barrier)
        if (const Ref<RaceHurdles> hurdle = barrier->GetNode().GetComponent<RaceHurdles>()) hurdle->DoAnimHurdles();
    run->speed -= run->speed * slowFactor;
}

void RaceAIScript::DoAcceleratorAI(int id) {
    AIRun* const run = RunOf(id);
    if (!run || !racers.contains(id)) return;
    Racer& racer = racers.at(id);
    const int gain = run->level * RaceModel::GainFactor(LevelChance(racer, *run));
    run->speed += Sf * static_cast<float>(gain);
    run->rate = Mgr::Clamp(run->rate + static_cast<float>(gain) * Sf / RaceConst::fSpeedFactor);
    Play(racer, NAIBehaviorConst::BEHAVIOR_YD_RUN, run->rate);
    AudioFactory::i()->PlaySound("Audio/Sound/fast");
}

}  // namespace tamsel
