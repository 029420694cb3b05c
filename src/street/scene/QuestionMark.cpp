/*
 * Floats a marker before a house and turns its first tap into one event. OnTap asks StreetMgr to
 * open the mark for its plate, and QuestionCallBack removes the node and starts a mini-game offer,
 * a repeat task or a story by the event number in the reply. The event handlers are static, so
 * they need nothing from the removed mark.
 */
#include "street/scene/QuestionMark.h"

#include <cmath>
#include <utility>

#include "common/DebugTool.h"
#include "common/audio/AudioConst.h"
#include "common/audio/AudioFactory.h"
#include "engine/core/Time.h"
#include "lang/LocalLang.h"
#include "street/StreetMgr.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/tasks/TaskMgr.h"

namespace tamsel {
namespace {

/// The name of each game that a mini-game event may offer.
TextKey GameName(StreetMgr::MiniGame game) {
    using namespace LocalLang::MiniGames;
    switch (game) {
        case StreetMgr::FanFanLe: return FANFANLE;
        case StreetMgr::WishFountain: return XUYUANCHI;
        case StreetMgr::LuckyNumbers: return XINGYUNSHUZI;
        default: return JINGXIFANPAI;
    }
}

std::string OfferText(const StreetMgr::MiniGameOffer& offer) {
    using namespace LocalLang::MiniGames;
    const std::string name = GameName(offer.game)();
    // A game that costs no bones is offered without naming a price.
    return offer.bones ? SPEND_BONE_START_MINIGAMES(offer.bones, name) : START_MINIGAMES(name);
}

}  // namespace

REGISTER_COMPONENT(QuestionMark);

void QuestionMark::Start() {
    // Update works from this position and not from the current one, so the bobbing never adds up
    // to a drift.
    restPosition = GetNode().LocalPosition();
}

void QuestionMark::Update() {
    // The share of the current bob, from 0 up to but not including 1. At 2.0 seconds it is 0.4 /
    // 1.6 = 0.25, the top of the sine, so the mark is 5 above its rest.
    const float turn = static_cast<float>(std::fmod(Time::Now(), BobSeconds) / BobSeconds);
    GetNode().SetLocalPosition(restPosition + Vec3(0, BobHeight * std::sin(turn * 2 * Pi), 0));
}

void QuestionMark::OnTap() {
    // The flag is not cleared again here, so more taps while the reply is awaited send no second
    // request.
    if (isTaped) return;
    isTaped = true;
    StreetMgr::i().OpenQuestionMark(m_nPlate, Callback(&QuestionMark::QuestionCallBack));
    AudioFactory::i()->PlaySound(AudioConst::STREET_QUESTION);
}

void QuestionMark::QuestionCallBack(BaseDto& dto, int event) {
    // The mark goes whatever the outcome; a failed request leaves just a notice.
    GetNode().Destroy();
    if (!dto.IsSuccess()) return NoticeUI::INote(LocalLang::NOTHING_HAPPENED);
    DebugTool::Log("[QuestionMark.QuestionCallBack] event={}", event);
    switch (event) {
        case MiniGames:
        case MoreMiniGames: return DoMiniGamesEvent();
        case Task: return DoTaskEvent();
        case Story: return DoMiniStoryEvent();
        default: return;
    }
}

void QuestionMark::DoMiniGamesEvent() {
    // The game is taken from the offer, not from the draw, so the one confirmed is the one that
    // opens.
    const auto [game, offer] = MiniGameOffer(Random::Range(TurnCards, LuckyNumbers + 1));
    // Nothing is paid here: the game asks for its bones when it starts.
    TipMgr::i().Confirm(offer, [game] { MiniGamesCallBack(game); });
}

std::pair<int, std::string> QuestionMark::MiniGameOffer(int drawn) {
    const StreetMgr::MiniGameOffer offer = StreetMgr::OfferMiniGame(drawn);
    return {offer.game, OfferText(offer)};
}

void QuestionMark::MiniGamesCallBack(int kind) {
    StreetMgr::OpenMiniGame(kind);
}

void QuestionMark::DoTaskEvent() {
    TaskMgr& tasks = TaskMgr::i();
    const auto& repeats = tasks.repeatList;
    if (repeats.empty()) return;
    // The search starts at a random task and goes once round the list: with five tasks and a start
    // at 3 it tries 3, 4, 0, 1, 2. The first one without a record is started; if all have one,
    // nothing happens.
    const int count = static_cast<int>(repeats.size()), from = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        const Ptr<TaskItem>& task = repeats[(from + step) % count];
        if (tasks.taskRecord.dataDict.contains(task->nTaskId)) continue;
        return tasks.AddTriggerTaskToCurrent(task->nActionID, TriggerTaskType, true);
    }
}

void QuestionMark::DoMiniStoryEvent() {
    StreetMgr::StartStoryGame();
}

void QuestionMark::DoMysteriousShopEvent() {
    DebugTool::Log("[QuestionMark.DoMysteriousShopEvent]");
}

}  // namespace tamsel
