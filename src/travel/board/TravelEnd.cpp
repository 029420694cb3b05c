// The journey's end: the exit and the score in the order that the way of ending asks, the summary, and playing the
// same map again.
#include "client/BaseData.h"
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
    m_eGetStoreType = Score::E_MANUAL;
    if (bIsFinish && !bIsGotExitSceneAwards) return SendExitSceneMsg();
    GetScore();
}

void TravelMapScene::SendExitSceneMsg() {
    TravelMgr::i().ExitScene(Callback(&TravelMapScene::SendExitMsgCbk));
}

void TravelMapScene::SendExitMsgCbk(BaseDto& dto) {
    // The journey was counted for the tasks with the reply.
    if (!dto.IsSuccess()) return;
    if (bIsFinish) {
        m_eGetStoreType = Score::E_COMPLETE;
        return GetScore();
    }
    switch (m_eGetStoreType) {
        case Score::E_MANUAL: return BackToStreet();
        case Score::E_NONE:
        case Score::E_NO_ENERGY: return GetScore();
        default: return;
    }
}

void TravelMapScene::GetScore() {
    const bool completion = m_eGetStoreType == Score::E_COMPLETE && !bIsGotExitSceneAwards;
    TravelMgr::i().GetScore(completion, Callback(&TravelMapScene::GetScoreCallBack));
}

void TravelMapScene::GetScoreCallBack(BaseDto& dto) {
    StartRoutine(WaitForPopNotice(dto.Shared<BaseDto>()));
}

// The summary

Routine TravelMapScene::WaitForPopNotice(Ptr<BaseDto> dto) {
    const bool complete = m_eGetStoreType == Score::E_COMPLETE;
    // A refused score pays nothing and says nothing of a completion: the exit button asks again.
    if (complete && !dto->IsSuccess()) co_return;
    std::string text;
    if (m_eGetStoreType == Score::E_NO_ENERGY) text = LocalLang::NO_ENERGY_IF_EXIT + Br;
    if (complete && !bIsGotExitSceneAwards) {
        bIsGotExitSceneAwards = true;
        // The coins came into the purse with the reply; they drop at the dog.
        PropManager::i()->CreatPickedCoin(dto->GetRecd<int>(TravelConst::GAME_MONEY), petTrans, CoinSource::Travel);
        co_await Seconds(PaidSeconds);
    }
    text += Summary(*dto);
    ShowSummary(text);
}

std::string TravelMapScene::Summary(const BaseDto& dto) const {
    std::string lines;
    if (const int energy = dto.GetRecd<int>(TravelConst::ENERGY); energy != 0)
        lines += LocalLang::MiniGames::FANFANLE_TIPS_SUCC + TravelMgr::Times(LocalLang::ENERGY(), energy) + Br;
    if (dto.GetRecd<int>(TravelConst::EMOTION) != 0) lines += LocalLang::PET_TRAVEL_END_ADD_EMOTION + Br;
    if (const int credit = dto.GetRecd<int>(TravelConst::CREDIT); credit != 0)
        lines += LocalLang::TRAVEL_GET_CREDIT(credit) + Br;
    if (const int gold = dto.GetRecd<int>(TravelConst::GAME_MONEY); gold != 0)
        lines += TravelMgr::Times(LocalLang::GOLD(), gold) + Br;
    if (const auto parts = text::Split(dto.GetRecd<std::string>(TravelConst::ITEM_ID), '_'); parts.size() >= 2)
        if (const Ptr<StdItem> item = ItemMgr::i().GetStdItem(parts[0]))
            lines += EscapeMarkup(item->Name()) + " x" + parts[1] + Br;
    if (const int points = dto.GetRecd<int>(TravelConst::ACT_POINT); BaseData::IsActTime() && points > 0)
        lines += "[FF0000]" + LocalLang::GET_ACTIVITY_COIN(1, points) + "[-]" + Br;
    return lines + LocalLang::IF_EXIT_TRAVEL_MAP();
}

void TravelMapScene::ShowSummary(const std::string& text) {
    auto tip = New<TipParam>();
    tip->m_strText = text;
    tip->m_markup = true;
    switch (m_eGetStoreType) {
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
            tip->m_OkCallFunc = Callback([this] {
                if (!bIsGotExitSceneAwards) return SendExitSceneMsg();
                BackToStreet();
            });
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
    if (BagMgr::i().GetItemNumByItemId(m_data->strTicketId) < m_data->nNeedTicketNum) {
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
    if (verdict == TravelVerdict::Sent) TravelWaitUI::OpenUI();
}

void TravelMapScene::RePlayCallBack(BaseDto& dto) {
    // What the entry took went with it, and a refusal gave it back.
    if (!dto.IsSuccess() || !m_data) return TravelWaitUI::RemoveUI();
    InitScene();
}

}  // namespace tamsel
