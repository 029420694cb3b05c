#include "street/scene/QuestionMark.h"

#include <algorithm>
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
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// A game that a mini-game event may offer, and what it costs in bones to start it.
struct Offer {
    QuestionMark::MiniGame game;
    int bones;
    TextKey name;
};

constexpr Offer Offers[] = {
    {QuestionMark::TurnCards, 0, LocalLang::MiniGames::JINGXIFANPAI},
    {QuestionMark::FanFanLe, 2, LocalLang::MiniGames::FANFANLE},
    {QuestionMark::WishFountain, 0, LocalLang::MiniGames::XUYUANCHI},
    {QuestionMark::LuckyNumbers, 10, LocalLang::MiniGames::XINGYUNSHUZI},
};

bool HasBones(int count) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return count == 0 || (me && me->moneyData && me->HasEnoughBone(count));
}

std::string OfferText(const Offer& offer) {
    using namespace LocalLang::MiniGames;
    return offer.bones ? SPEND_BONE_START_MINIGAMES(offer.bones, offer.name()) : START_MINIGAMES(offer.name());
}

}  // namespace

REGISTER_COMPONENT(QuestionMark);

void QuestionMark::Start() {
    restPosition = GetNode().LocalPosition();
}

void QuestionMark::Update() {
    const float turn = static_cast<float>(std::fmod(Time::Now(), BobSeconds) / BobSeconds);
    GetNode().SetLocalPosition(restPosition + Vec3(0, BobHeight * std::sin(turn * 2 * Pi), 0));
}

void QuestionMark::OnTap() {
    if (isTaped) return;
    isTaped = true;
    StreetMgr::i().OpenQuestionMark(m_nPlate, Callback(&QuestionMark::QuestionCallBack));
    AudioFactory::i()->PlaySound(AudioConst::STREET_QUESTION);
}

void QuestionMark::QuestionCallBack(BaseDto& dto, int event) {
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
    const auto [game, offer] = MiniGameOffer(Random::Range(TurnCards, LuckyNumbers + 1));
    // Nothing is paid here: the game asks for its bones when it starts.
    TipMgr::i().Confirm(offer, [game] { MiniGamesCallBack(game); });
}

std::pair<int, std::string> QuestionMark::MiniGameOffer(int drawn) {
    const auto found = std::ranges::find(Offers, drawn, &Offer::game);
    const Offer& offer = found != std::end(Offers) && HasBones(found->bones) ? *found : Offers[0];
    return {offer.game, OfferText(offer)};
}

void QuestionMark::MiniGamesCallBack(int kind) {
    StreetMgr::OpenMiniGame(kind);
}

void QuestionMark::DoTaskEvent() {
    TaskMgr& tasks = TaskMgr::i();
    const auto& repeats = tasks.repeatList;
    if (repeats.empty()) return;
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
