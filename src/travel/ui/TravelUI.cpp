/*
 * Runs the entry window, where the player picks a country, pays to enter it or resumes a journey
 * left halfway. SelectType keeps the choice in the travel manager's chosenMapId and in m_Data, and
 * refills the recipes, the ticket count and the row marks from it. TicketGo checks the country and
 * asks how to pay; the answer goes through SendEntry to the travel manager, and a successful reply
 * leads to EnterMap, which opens the board and closes this window. A resumed journey joins that
 * path at EnterMap, past the payment.
 */
#include "travel/ui/TravelUI.h"

#include "client/resource/EngineTools.h"
#include "common/Constants.h"
#include "engine/render/Texture.h"
#include "game/tool/Pictures.h"
#include "travel/TravelMgr.h"
#include "travel/ui/TravelHandBookUI.h"
#include "travel/ui/TravelWaitUI.h"
#include "ui/WindowKit.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Ordered by travel level, from 0 to 9. These are keys, not texts: the text is fetched when
// TravelLevelTitle calls the key.
const std::array<TextKey, 10> TravelLevelNames{
    LocalLang::HOME_BOY,      LocalLang::VISITOR,   LocalLang::TRAVEL_LOVE_MAN,   LocalLang::EXPERIENCE_VISITOR,
    LocalLang::TRAVEL_LEADER, LocalLang::TRAVELLER, LocalLang::TRAVEL_CONSULTANT, LocalLang::ADVENTURE,
    LocalLang::EXPLORER,      LocalLang::POINEER};

TravelMgr& Travel() {
    return TravelMgr::i();
}

/// What the entry is asked with: a clause on power that is not full, or none.
std::string PowerClause() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->Power() < me->MaxPower() ? LocalLang::TRAVEL_NEED_ENERGY() : std::string();
}

int TicketsOwned(const TravelCountryData& country) {
    return BagMgr::i().GetItemNumByItemId(country.strTicketId);
}

}  // namespace

// Levels outside the table take the nearest title: -1 gives the first one and 12 the tenth.
const std::string& TravelLevelTitle(int level) {
    return TravelLevelNames[std::clamp(level, 0, static_cast<int>(TravelLevelNames.size()) - 1)]();
}

REGISTER_COMPONENT(TravelUI);
REGISTER_COMPONENT(TravelCountryUIWrapItemAttr);

void TravelUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_objTicketGo, m_lblTicketNum, m_lblUiTitle, m_lblSouvenirTitle, m_lblTravelCreditTitle,
                m_lblTravelCreditNum, m_lblTravelSignName, m_spProgressBar, m_ticketTt, m_CountriesContent,
                m_CombinesContent);
    BIND_HANDLERS(bind, TicketGo, OnClickHandBook, OnClickCloseBtn);
}

void TravelUI::OpenUI() {
    AddUI();
}

void TravelUI::Start() {
    // Comes first, as the country list and the choice below are read from the travel manager.
    Travel().InitTravelData();
    m_CountriesContent->SetItemList(Travel().GetCountryWrapDataLt());
    FillLevel();
    FreshLanguage();
    // Runs after the country rows are filled, because it marks the chosen one among them. The
    // choice is kept in the manager, so the window reopens on the country last picked.
    SelectType(Travel().chosenMapId);
    // 0 stands for no current country; only then is it asked whether a journey was left open.
    if (Travel().m_nCurrentMapId == 0) AskForJourney();
}

void TravelUI::FreshLanguage() {
    m_lblUiTitle->SetText(LocalLang::PET_TRAVEL);
    m_lblSouvenirTitle->SetText(LocalLang::SOUVENIR);
    m_lblTravelCreditTitle->SetText(LocalLang::TRAVEL_CREDIT);
}

void TravelUI::FillLevel() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return;
    m_spProgressBar->SetValue(me->TravelLvlExpPercent());
    m_lblTravelSignName->SetText(TravelLevelTitle(me->TravelLv()));
    // The table's size is the top level. If it had ten entries, level 9 would show progress such
    // as "120/200", while level 10 would show the total "120" alone.
    const bool hasNext = me->TravelLv() < static_cast<int>(Constants::LVL_TRAVEL_EXP_ARR.size());
    m_lblTravelCreditNum->SetText(hasNext ? fmt::format("{}/{}", me->travelExp, me->NextTravelLvExp())
                                          : std::to_string(me->travelExp));
}

void TravelUI::FreshUI() {
    // Goes through the whole selection again, so that ticket and ingredient counts follow the bag.
    // With no country chosen yet it falls back to country 1.
    SelectType(m_Data ? Travel().chosenMapId : 1);
}

// Choosing a country

void TravelUI::SelectType(int mapId) {
    Travel().chosenMapId = mapId;
    m_CombinesContent->SetItemList(Travel().GetTravelCombineWrapDataDict(mapId, TravelConst::NORMAL_COMBINE));
    SetActive(m_objTicketGo, true);
    m_Data = Travel().GetCountryDataByMapId(mapId);
    // For an id without a country the recipes are already replaced, but the ticket count and the
    // row marks stay as they were. With m_Data empty, TicketGo and SendEntry then do nothing.
    if (!m_Data) return;
    m_lblTicketNum->SetText(fmt::format("{}/{}", TicketsOwned(*m_Data), m_Data->nNeedTicketNum));
    for (const Ref<TsWrapItemAttr>& row : m_CountriesContent->Rows()) {
        const auto country = row.As<TravelCountryUIWrapItemAttr>();
        if (!country || !country->Data()) continue;
        if (country->Data()->nMapId == mapId)
            country->Select();
        else
            country->UnSelect();
    }
    GameTool::LoadAndSetIconTexure(m_Data->strTicketId, m_ticketTt);
}

void TravelUI::TicketGo() {
    if (!m_Data) return;
    // Tested before the lock, so a country that is not open yet says so instead of naming a
    // condition to unlock it.
    if (!Travel().IsTheCoutryOpen(m_Data->nMapId)) return NoticeUI::INote(LocalLang::OPEN_SOON);
    if (Travel().IsTheCountryLocked(m_Data->nMapId))
        return NoticeUI::INote(Travel().GetTheCountryLockCondition(m_Data->nMapId));
    // Too few tickets turn the question into an offer to pay with bones, and a yes then leads to
    // ConfirmEnter instead of ConfirmTicketEnter.
    if (!Travel().HasTickets(*m_Data)) {
        const std::string question = TravelMgr::JoinClauses(
            {LocalLang::NO_ENOUGH_TICKET(), PowerClause(), LocalLang::IF_GO_USE_BONE(m_Data->nNeedBoneNum)});
        return TipMgr::i().ConfirmWithNoTitle(question, Callback(&TravelUI::ConfirmEnter));
    }
    const std::string question =
        TravelMgr::JoinClauses({PowerClause(), LocalLang::IF_GO_USE_TICKET(m_Data->nNeedTicketNum)});
    TipMgr::i().ConfirmWithNoTitle(question, Callback(&TravelUI::ConfirmTicketEnter));
}

// Paying and setting off

void TravelUI::ConfirmEnter() {
    SendEntry(TravelConst::ENTER_BY_MONEY);
}

void TravelUI::ConfirmTicketEnter() {
    SendEntry(TravelConst::ENTER_BY_TICKET);
}

void TravelUI::SendEntry(int enterType) {
    if (!m_Data) return;
    // The verdict is known at once, while the reply comes to EnterCallBack. Too few bones, missing
    // tickets and a sent request are handled below; any other verdict leaves the window as it is.
    const TravelVerdict verdict = Travel().EnterCountry(*m_Data, enterType, Callback(&TravelUI::EnterCallBack));
    if (verdict == TravelVerdict::PoorBones) return NoticeUI::INote(LocalLang::POOR_BONE_TO_BUY);
    // The tickets went from the bag while the question was up: it is asked again, now offering bones.
    if (verdict == TravelVerdict::NoTicket) return TicketGo();
    // The wait window opens only for a request that went out; after a refusal on the spot there is
    // nothing to wait for.
    if (verdict == TravelVerdict::Sent) TravelWaitUI::OpenUI();
}

void TravelUI::EnterCallBack(BaseDto& dto) {
    // What the entry took was settled with its reply; a refusal has given it back.
    if (!dto.IsSuccess() || !m_Data) return;
    EnterMap(m_Data->nMapId);
}

void TravelUI::EnterMap(int mapId) {
    // Set before the board opens, because OpenScene passes no country along.
    Travel().m_nCurrentMapId = mapId;
    OpenScene();
}

void TravelUI::OpenScene() {
    TravelMgr::OpenBoard();
    RemoveUI();
}

// A journey left halfway

void TravelUI::AskForJourney() {
    Travel().AskForJourney(Callback(&TravelUI::OfferToResume));
}

void TravelUI::OfferToResume(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    TravelMgr& travel = Travel();
    // A journey is offered only if the manager has a current country and both isExitSence and
    // passedCheck are 0.
    if (travel.isExitSence != 0 || travel.m_nCurrentMapId == 0 || travel.passedCheck != 0) return;
    const Ptr<TravelCountryData> country = travel.GetCountryDataByMapId(travel.m_nCurrentMapId);
    if (!country) return;
    // Nothing is paid on this path, since it skips SendEntry; for the same reason it has to open
    // the wait window itself. The country is read again when the player agrees, not kept from when
    // the question was put.
    TipMgr::i().Confirm(LocalLang::TRAVEL_CONTINUE(country->strName), Callback([this] {
                            TravelWaitUI::OpenUI();
                            EnterMap(TravelMgr::i().m_nCurrentMapId);
                        }));
}

void TravelUI::OnClickHandBook() {
    TravelHandBookUI::OpenUI();
}

void TravelUI::OnClickCloseBtn() {
    GC();
}

// A country's row

void TravelCountryUIWrapItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_lblName, m_lblEnName, m_lblUnLock, m_lblOpenSoon, m_mapTexture, m_Bg, m_objUnlock,
                m_objOpenSoon);
    BIND_HANDLERS(bind, OnClickItem);
}

void TravelCountryUIWrapItemAttr::SetData(const Ptr<TsWrapItemData>& data, int index) {
    realIdx = index;
    const Ptr<TravelCountryData> country = data.As<TravelCountryData>();
    if (!country) return;
    m_Data = country;
    TravelMgr& travel = TravelMgr::i();
    m_lblName->SetText(country->strName);
    m_lblEnName->SetText(country->strSpriteName);
    // Where the country's own name holds the picture's already, as in the English edition ("Spring Festival" and
    // "Spring"), it is said once.
    SetActive(m_lblEnName, country->strName.find(country->strSpriteName) == std::string::npos);
    m_lblOpenSoon->SetText(LocalLang::OPEN_SOON);
    m_lblUnLock->SetText(travel.GetTheCountryLockCondition(country->nMapId));
    // The sprite name serves as both folder and file: "Spring" gives "Spring/Spring" below the
    // scene path.
    const std::string picture = TravelConst::SCENE_FILE_PATH + country->strSpriteName + "/" + country->strSpriteName;
    EngineTools::GetRes<Texture>(picture, country->strSpriteName, EngineTools::TextureCallBack(m_mapTexture));
    bIsOpen = travel.IsTheCoutryOpen(country->nMapId);
    // A country that is not open never counts as locked, so at most one of the two overlays shows.
    // Both flags are kept for OnClickItem and hold the state of the last fill, whereas TicketGo
    // asks the manager afresh.
    bIsLock = bIsOpen && country->nUnlockType >= 1 && travel.IsTheCountryLocked(country->nMapId);
    SetActive(m_objOpenSoon, !bIsOpen);
    SetActive(m_objUnlock, bIsLock);
    // SelectType marks only the rows that exist when a choice is made, so a row filled later has
    // to compare itself with the window's choice.
    if (TravelUI::i() && TravelUI::i()->Selected() == country)
        Select();
    else
        UnSelect();
}

void TravelCountryUIWrapItemAttr::Select() {
    m_Bg->SetSprite("selGoalBg");
}

void TravelCountryUIWrapItemAttr::UnSelect() {
    m_Bg->SetSprite("goalBg");
}

void TravelCountryUIWrapItemAttr::OnClickItem() {
    if (!m_Data) return;
    // A country that is not open, or is locked, cannot be chosen by a tap: the player gets the
    // reason and the earlier choice stays.
    if (!bIsOpen) return NoticeUI::INote(LocalLang::OPEN_SOON);
    if (bIsLock) return NoticeUI::INote(TravelMgr::i().GetTheCountryLockCondition(m_Data->nMapId));
    if (const Ref<TravelUI> entry = TravelUI::i()) entry->SelectType(m_Data->nMapId);
}

}  // namespace tamsel
