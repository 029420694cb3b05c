/*
 * Fills the card of one contest entry and turns taps on it into a vote or a visit. SetData copies
 * the entry into the widgets and keeps the owner's data, which later votes, visits and late
 * pictures refer to. A vote goes from OnVote through a confirmation and PreVote to DoVote;
 * BeautyMgr gives a verdict before the question and again on sending.
 */
#include "beauty/ui/BeautyInfoAttr.h"

#include "beauty/BeautyConst.h"
#include "beauty/BeautyData.h"
#include "beauty/BeautyMgr.h"
#include "beauty/ui/BeautyRows.h"
#include "beauty/ui/BeautyUI.h"
#include "common/audio/AudioConst.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "ui/UISound.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Says why the vote cannot be cast; false when it can.
bool TellRefusal(BeautyMgr::VoteVerdict verdict) {
    using enum BeautyMgr::VoteVerdict;
    // Without a default case, a verdict not listed here would count as refused, with no message
    // shown.
    switch (verdict) {
        case Go: return false;
        case NotVoteTime: NoticeUI::INote(LocalLang::BEAUTY_NOT_VOTE_TIME); break;
        case LowLevel:
            TipMgr::i().Alert(LocalLang::BEAUTY_NO_ENOUGH_VOTE_LEVEL(BtyConst::BEAUTY_VOTE_REQUIR_LEVEL));
            break;
        case NoBone:
            TipMgr::i().Alert(
                LocalLang::BEAUTY_NO_ENOUGH_VOTE_BONE(BeautyMgr::VoteCost(UserMgr::i().MyUserData()->btyCnt)));
            break;
    }
    return true;
}

}  // namespace

REGISTER_COMPONENT(BeautyInfoAttr);

void BeautyInfoAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_lblFamily, m_lblName, m_lblLv, m_lblCare, m_lblPopular, m_lblPlate, m_BtnVote, m_BtnVisit,
                m_texUserHead, m_texPetHead, m_spGender, m_gBg);
    BIND_HANDLERS(bind, OnBtnClick);
}

void BeautyInfoAttr::FreshLanguage() {
    m_BtnVote->SetText(LocalLang::BEAUTY_VOTE);
    m_BtnVisit->SetText(LocalLang::Beauty::BEAUTY_VISIT);
}

void BeautyInfoAttr::SetData(const Ptr<BeautyData>& bdata, int no) {
    // bdata and its m_data are read unchecked, so neither may be null; BeautyUI::ShowBeautyInfo
    // turns away a null bdata before it gets here.
    m_data = bdata->m_data;
    m_nNo = no;
    const HomeInfoData& card = *m_data;
    m_lblFamily->SetText(card.m_strFamName);
    SetActive(m_lblFamily, !card.m_strFamName.empty());
    m_lblName->SetText(card.m_strUserName);
    m_lblLv->SetText("Lv." + std::to_string(card.m_nLv));
    m_lblCare->SetText(std::to_string(card.m_nCare));
    m_lblPopular->SetText(std::to_string(card.m_nPopular));
    m_lblPlate->SetText(std::to_string(card.m_nPlate));
    m_spGender->SetSprite(card.m_bGender ? "gender_b" : "gender_g");
    // The default picture goes in first, so the previous owner's face does not stay while the new
    // one is fetched, or when none arrives.
    GameTool::InitDefaultUserHeadImg(card.m_userdata, m_texUserHead);
    // A picture that arrives after the card has moved on to another entry is not this one's.
    GameTool::GetHeadImg(card.m_userdata, Callback([this, shown = m_data](const Ptr<Texture>& picture) {
                             if (shown == m_data && picture) m_texUserHead->SetTexture(picture);
                         }));
    const std::string petHead = GameTool::GetPetIconSpriteName(bdata->m_petdata);
    SetActive(m_texPetHead, !petHead.empty());
    if (!petHead.empty()) m_texPetHead->SetSprite(petHead);
    SetShow(true);
}

void BeautyInfoAttr::SetShow(bool bShow) {
    // isShow starts as true, so the SetShow(false) in BeautyUI::Awake gets past this test and does
    // hide the card.
    if (isShow == bShow) return;
    isShow = bShow;
    GetNode().SetActive(bShow);
}

void BeautyInfoAttr::OnBtnClick(Node& obj) {
    if (&obj == &m_BtnVisit->GetNode()) return DoVisit();
    if (&obj == &m_BtnVote->GetNode()) return OnVote();
    if (&obj != m_gBg.Get()) return;
    UISound::Play(AudioConst::MSG_BTN_CLICK);  // the card's face is no button
    SetShow(false);
}

void BeautyInfoAttr::OnVote() {
    // Whether there is a ticket is settled here: it picks the question and travels as the flag to
    // DoVote.
    const bool withTicket = BeautyMgr::VoteTicket() != nullptr;
    if (TellRefusal(BeautyMgr::CheckVote(withTicket))) return;
    if (withTicket) return TipMgr::i().Confirm(LocalLang::BEAUTY_VOTE_TIPS_1, Callback([this] { PreVote(true); }));
    const int cost = BeautyMgr::VoteCost(UserMgr::i().MyUserData()->btyCnt);
    TipMgr::i().Confirm(LocalLang::BEAUTY_VOTE_TIPS_2(cost), Callback([this] { PreVote(false); }));
}

void BeautyInfoAttr::PreVote(const std::any& param) {
    // The pointer form of any_cast gives null for an empty value or another type, so such a param
    // counts as no ticket instead of throwing.
    const bool* hasTicket = std::any_cast<bool>(&param);
    DoVote(hasTicket && *hasTicket);
}

void BeautyInfoAttr::DoVote(bool hasTicket) {
    const Ref<BeautyUI> window = BeautyUI::i();
    if (!m_data || !window) return;
    // This second verdict is told too, since things may have changed while the question stood
    // open. The answer goes to the window, whose AfterVote hides the card.
    TellRefusal(BeautyMgr::i().SendBeautyVoteMsg(m_nNo, m_data->m_userdata->userId, hasTicket,
                                                 window->Callback(&BeautyUI::BeautyUICallBack)));
}

void BeautyInfoAttr::DoVisit() {
    if (m_data) VisitContestant(m_data->m_userdata->userId);
}

}  // namespace tamsel
