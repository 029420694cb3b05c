// The journey's end: the exit and the score in the order that the way of ending asks, the summary, and playing the
// same map again.
#include "client/BaseData.h"
#include "common/Text.h"
#include "engine/text/TextLayout.h"
#include "items/Items.h"
#include "lang/LocalLang.h"
#include "street/Street.h"
#include "travel/board/TravelMapScene.h"
#include "travel/ui/TravelNoticeUI.h"
#include "travel/ui/TravelWaitUI.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"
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
    auto dto = GetDto<TravelDto>();
    dto->nMapId = TravelMgr::i().m_nCurrentMapId;
    dto->uiCallback = Callback(&TravelMapScene::SendExitMsgCbk);
    GetLogic<TravelLogic>().SendExitMsg(dto);
}

void TravelMapScene::SendExitMsgCbk(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    if (const Ptr<UserData> me = Me()) StreetMgr::i()._nStartPlate = me->nPlate;
    AchievementMgr::i().UpdateAchievementProgress(ETaskActionType::E_TRAVEL);
    AchievementMgr::i().UpdateAchievementProgress(ETaskActionType::E_ARRIVE_DFF_SCENE_SPOT);
    TaskMgr::i().UpdateTaskProgress(ETaskActionType::E_TRAVEL);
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
    auto dto = GetDto<TravelDto>();
    dto->nMapId = TravelMgr::i().m_nCurrentMapId;
    dto->nIndex = TravelMgr::i().m_nCurrentSpaceIdx;
    dto->uiCallback = Callback(&TravelMapScene::GetScoreCallBack);
    GetLogic<TravelLogic>().SendGetScoreMsg(dto);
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
        const int gold = dto->GetRecd<int>(TravelConst::GAME_MONEY);
        PropManager::i()->CreatPickedCoin(gold, petTrans, CoinSource::Travel);
        if (const Ptr<UserData> me = Me()) me->moneyData->SetGold(me->moneyData->Gold() + gold);
        AchievementMgr::i().UpdateAchievementProgress(ETaskActionType::E_FINISH_WALK_MAP);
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
    const Ptr<UserData> me = Me();
    if (!me || !m_data || !me->HasEnoughBone(m_data->nNeedBoneNum)) return NoticeUI::INote(LocalLang::POOR_BONE_TO_BUY);
    auto dto = GetDto<TravelDto>();
    dto->nMapId = m_data->nMapId;
    dto->nEnterType = TravelConst::ENTER_BY_MONEY;
    dto->uiCallback = Callback(&TravelMapScene::RePlayCallBack);
    GetLogic<TravelLogic>().SendEnterScene(dto);
    TravelWaitUI::OpenUI();
}

void TravelMapScene::EnterByTicket() {
    if (!m_data) return;
    // A country that asks for no tickets is entered again without one, as from the travel window.
    const Ptr<BagItem> ticket = BagMgr::i().GetDataByItemId(m_data->strTicketId);
    if (!ticket && m_data->nNeedTicketNum > 0) return;
    auto dto = GetDto<TravelDto>();
    dto->nMapId = m_data->nMapId;
    dto->nEnterType = TravelConst::ENTER_BY_TICKET;
    if (ticket && m_data->nNeedTicketNum > 0) {
        dto->strBagItem = ticket->sId;
        dto->idx = ticket->idx;
    }
    dto->uiCallback = Callback(&TravelMapScene::RePlayCallBack);
    GetLogic<TravelLogic>().SendEnterScene(dto);
    TravelWaitUI::OpenUI();
}

void TravelMapScene::RePlayCallBack(BaseDto& dto) {
    if (!dto.IsSuccess() || !m_data) return TravelWaitUI::RemoveUI();
    if (dto.GetSend<int>(TravelConst::ENTER_TYPE) == TravelConst::ENTER_BY_TICKET) {
        const Ptr<BagItem> ticket = BagMgr::i().GetDataByItemId(m_data->strTicketId);
        if (ticket && m_data->nNeedTicketNum > 0) BagMgr::i().DecreaseItemNum(ticket, m_data->nNeedTicketNum);
    } else {
        UserMgr::i().PayBone(m_data->nNeedBoneNum);
    }
    InitScene();
}

}  // namespace tamsel
