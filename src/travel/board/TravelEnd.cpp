// The journey's end: the exit and the score in the order that the way of ending asks, the summary, and playing the
// same map again.
#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/Text.h"
#include "engine/text/TextLayout.h"
#include "items/Items.h"
#include "lang/LocalLang.h"
#include "travel/board/TravelMapScene.h"
#include "travel/ui/TravelNoticeUI.h"
#include "travel/ui/TravelWaitUI.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

namespace Score = E_TRAVEL_GET_SCORE_TYPE;

constexpr float PaidSeconds = 1.5f;
constexpr char Br[] = "\n";

Ptr<UserData> Me() {
    return UserMgr::i().MyUserData();
}

}  // namespace

// The ways to the end

void TravelMapScene::ExitManual() {
    TravelMgr::i().LeaveByHand();
}

void TravelMapScene::GetScoreCallBack(const TravelScore& score) {
    StartRoutine(WaitForPopNotice(score));
}

// The summary

Routine TravelMapScene::WaitForPopNotice(TravelScore score) {
    const bool complete = score.reason == Score::E_COMPLETE;
    // A refused score pays nothing and says nothing of a completion: the exit button asks again.
    if (complete && !score.success) co_return;
    std::string text;
    if (score.reason == Score::E_NO_ENERGY) text = LocalLang::NO_ENERGY_IF_EXIT + Br;
    if (score.completionPaid) {
        // The coins came into the purse with the reply; they drop at the dog.
        PropManager::i()->CreatPickedCoin(score.gold, petTrans, CoinSource::Travel);
        co_await Seconds(PaidSeconds);
    }
    text += Summary(score);
    ShowSummary(score.reason, text);
}

std::string TravelMapScene::Summary(const TravelScore& score) {
    std::string lines;
    if (score.energy != 0)
        lines += LocalLang::MiniGames::FANFANLE_TIPS_SUCC + TravelMgr::Times(LocalLang::ENERGY(), score.energy) + Br;
    if (score.emotion != 0) lines += LocalLang::PET_TRAVEL_END_ADD_EMOTION + Br;
    if (score.credit != 0) lines += LocalLang::TRAVEL_GET_CREDIT(score.credit) + Br;
    if (score.gold != 0) lines += TravelMgr::Times(LocalLang::GOLD(), score.gold) + Br;
    if (const auto parts = text::Split(score.item, '_'); parts.size() >= 2)
        if (const Ptr<StdItem> item = ItemMgr::i().GetStdItem(parts[0]))
            lines += TravelMgr::Times(EscapeMarkup(item->Name()), CommonUtils::ParseInt(parts[1])) + Br;
    if (BaseData::IsActTime() && score.activityPoints > 0)
        lines += "[FF0000]" + LocalLang::GET_ACTIVITY_COIN(1, score.activityPoints) + "[-]" + Br;
    return lines + LocalLang::IF_EXIT_TRAVEL_MAP();
}

void TravelMapScene::ShowSummary(int reason, const std::string& text) {
    auto tip = New<TipParam>();
    tip->m_strText = text;
    tip->m_markup = true;
    switch (reason) {
        case Score::E_COMPLETE:
            tip->m_lay = TipLayout::OKCANCEL;
            tip->m_strTitle = LocalLang::MISSION_COMPLETE;
            tip->m_strOk = LocalLang::EXIT;
            tip->m_strCancel = LocalLang::RE_PLAY;
            tip->m_OkCallFunc = [] { BackToStreet(); };
            tip->m_CancelCallFunc = Callback(&TravelMapScene::RePlay);
            break;
        case Score::E_MANUAL:
            if (text.empty()) return;
            tip->m_lay = TipLayout::OKCANCEL;
            tip->m_OkCallFunc = Callback([] { TravelMgr::i().LeaveAfterSummary(); });
            break;
        default:
            if (text.empty()) return;
            tip->m_OkCallFunc = [] { BackToStreet(); };
    }
    TipMgr::i().AddTip(tip);
}

// Again

void TravelMapScene::RePlay() {
    if (!m_data) return;
    if (!TravelMgr::i().IsTheCoutryOpen(m_data->nMapId)) return NoticeUI::INote(LocalLang::OPEN_SOON);
    const Ptr<UserData> me = Me();
    const std::string power = me && me->Power() < me->MaxPower() ? LocalLang::TRAVEL_NEED_ENERGY() : std::string();
    if (!TravelMgr::i().HasTickets(*m_data)) {
        const std::string text = TravelMgr::JoinClauses(
            {power, LocalLang::NO_ENOUGH_TICKET(), LocalLang::IF_GO_USE_BONE(m_data->nNeedBoneNum)});
        return TipMgr::i().ConfirmWithNoTitle(text, Callback(&TravelMapScene::ConfirmEnter));
    }
    TipMgr::i().ConfirmWithNoTitle(TravelMgr::JoinClauses({power, LocalLang::IF_GO_USE_TICKET(m_data->nNeedTicketNum)}),
                                   Callback(&TravelMapScene::EnterByTicket));
}

void TravelMapScene::ConfirmEnter() {
    if (!m_data) return NoticeUI::INote(LocalLang::POOR_BONE_TO_BUY);
    Enter(TravelConst::ENTER_BY_MONEY);
}

void TravelMapScene::EnterByTicket() {
    if (m_data) Enter(TravelConst::ENTER_BY_TICKET);
}

void TravelMapScene::Enter(int enterType) {
    const TravelVerdict verdict =
        TravelMgr::i().EnterCountry(*m_data, enterType, Callback(&TravelMapScene::RePlayCallBack));
    if (verdict == TravelVerdict::PoorBones) return NoticeUI::INote(LocalLang::POOR_BONE_TO_BUY);
    // The tickets went from the bag while the question was up: it is asked again, now offering bones.
    if (verdict == TravelVerdict::NoTicket) return RePlay();
    if (verdict == TravelVerdict::Sent) TravelWaitUI::OpenUI();
}

void TravelMapScene::RePlayCallBack(BaseDto& dto) {
    // What the entry took went with it, and a refusal gave it back.
    if (!dto.IsSuccess() || !m_data) return TravelWaitUI::RemoveUI();
    InitScene();
}

}  // namespace tamsel
