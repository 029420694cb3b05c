/*
 * Drives two panels, the menu and the search, each as a small state machine. A click starts a
 * slide and sets Opening or Closing; the slide's finish callback reads that state and moves it on
 * to Open or Close, so the state has to be set before the slide starts. The search has one more
 * state, Waiting, which lasts from a request until StreetUI passes on the end of the search
 * through FindFinish. The menu's places open through StreetDoors, and StreetUI is told of changes
 * that its cards must make room for.
 */
#include "street/ui/StreetMainUI.h"

#include <charconv>
#include <string>

#include "common/CommonUtils.h"
#include "common/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "game/GlobalParameters.h"
#include "game/Root.h"
#include "street/StreetDoors.h"
#include "street/StreetMgr.h"
#include "street/scene/StreetScene.h"
#include "street/scene/ZoneUnit.h"
#include "street/ui/StreetUI.h"
#include "ui/TSTweenTool.h"
#include "ui/ToolTip.h"
#include "ui/WaitUI.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// How far the background moves to show that a search has jumped along the street.
constexpr float FindJump = 1000;
/// A tip beside the search button that stands this far up clears the open search box.
constexpr int OverSearchBox = 62;

/// A plate typed, if it is a number at all: one too long for a plate is out of range, not an error.
std::optional<long long> ReadPlate(std::string_view digits) {
    long long plate = 0;
    // The end is compared as well as the error, because from_chars stops quietly at the first
    // character that is no digit: "12a" would otherwise read as 12. A number too long even for
    // long long comes back as an error, so it too yields nothing.
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), plate);
    if (fault != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return plate;
}

}  // namespace

REGISTER_COMPONENT(StreetMainUI);

void StreetMainUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, menuCorner, m_BtnMenu, m_BtnParent, m_BtnLeftParent, m_BtnNotice, m_BtnRace, m_BtnRank,
                m_BtnBeauty, m_BtnLottery, m_BtnFamily, m_BtnTravel, m_gFind, m_BtnFind, m_BtnCloseFind, m_BtnRand,
                m_InputFind, m_BtnFindBg, m_BtnBackHome);
    BIND_HANDLERS(bind, OnBtnClick, OnSubmitFind);
}

void StreetMainUI::Awake() {
    // The search starts folded, so its button gets the notch margin here, before any slide has
    // run.
    MoveFindButton(Root::NotchMargin());
    for (const Ref<Button>& button : {m_BtnMenu, m_BtnNotice, m_BtnRace, m_BtnRank, m_BtnBeauty, m_BtnLottery,
                                      m_BtnFamily, m_BtnTravel, m_BtnFind, m_BtnRand, m_BtnBackHome})
        button->onHover.Add(this, [this, button](bool over) {
            if (button) OnHover(button->GetNode(), over);
        });
}

void StreetMainUI::Start() {
    SetActive(m_BtnFindBg, false);
}

// Only the node is switched. m_MenuState stays as it is, so uncovering brings the menu back folded
// or open as it was.
void StreetMainUI::CoverCorner(bool covered) {
    SetActive(menuCorner, !covered);
}

// Puts both groups where Close, the initial m_MenuState, says they are. The random button waits
// for the search to be open.
void StreetMainUI::InitUI() {
    FreshLanguage();
    m_BtnParent->SetLocalPosition(vMenuStart);
    m_BtnLeftParent->SetLocalPosition(vLeftMenuStart);
    SetActive(m_BtnRand, false);
    m_BtnParent->SetActive(true);
    m_BtnLeftParent->SetActive(true);
}

void StreetMainUI::OnSubmitFind() {
    // In any other state Return does nothing, so it cannot send a second request while one is
    // Waiting.
    if (m_FindState == UIState::Open) DoFind(m_InputFind->Text());
}

// The hint is the only text set on a widget here; the tips read theirs at each hover.
void StreetMainUI::FreshLanguage() {
    m_InputFind->SetHint(LocalLang::StreetUI::TIP_FINDINPUT);
}

void StreetMainUI::OnBtnClick(Node& control) {
    const auto is = [&control](const Ref<Button>& button) { return &button->GetNode() == &control; };
    if (is(m_BtnMenu)) {
        // A click during the slide, in Opening or Closing, is dropped: SlideMenu starts from a
        // fixed place, and the groups would jump.
        if (m_MenuState == UIState::Open)
            DoOpenMenu(false);
        else if (m_MenuState == UIState::Close)
            DoOpenMenu(true);
    } else if (is(m_BtnNotice)) {
        GotoNotice();
    } else if (is(m_BtnRace)) {
        GotoRace();
    } else if (is(m_BtnRank)) {
        GotoRank();
    } else if (is(m_BtnBeauty)) {
        GotoBeauty();
    } else if (is(m_BtnLottery)) {
        GotoLottery();
    } else if (is(m_BtnFamily)) {
        GotoFamily();
    } else if (is(m_BtnTravel)) {
        GotoTravel();
    } else if (is(m_BtnCloseFind)) {
        // Closing is allowed while Waiting, so a slow reply does not hold the panel open.
        if (m_FindState == UIState::Open || m_FindState == UIState::Waiting) DoOpenFind(false);
    } else if (is(m_BtnFind)) {
        // One button does both jobs: the first click unfolds the search, and a click once it is
        // open searches.
        if (m_FindState == UIState::Open)
            DoFind(m_InputFind->Text());
        else if (m_FindState == UIState::Close)
            DoOpenFind(true);
    } else if (is(m_BtnRand)) {
        DoRand();
    } else if (is(m_BtnBackHome)) {
        if (const Ref<StreetUI> panel = StreetUI::i()) panel->OnBackHome();
    }
}

void StreetMainUI::OnHover(Node& control, bool over) {
    const Ref<ToolTip> tip = ToolTip::i();
    if (!tip) return;
    if (!over) return tip->Hide();
    const Ref<Node> at = &control;
    const auto is = [&control](const Ref<Button>& button) { return &button->GetNode() == &control; };
    namespace Tips = LocalLang::StreetUI;
    if (is(m_BtnMenu)) return tip->SetTextL(Tips::TIP_MENU, at, 60);
    if (is(m_BtnNotice)) return tip->SetTextT(Tips::TIP_NOTICE, at, ToolTip::RECT_Y);
    if (is(m_BtnRace)) return tip->SetTextL(Tips::TIP_RACE, at, -ToolTip::RECT_X);
    if (is(m_BtnRank)) return tip->SetTextT(Tips::TIP_RANK, at, ToolTip::RECT_Y);
    if (is(m_BtnBeauty)) return tip->SetTextL(Tips::TIP_BEAUTY, at, -ToolTip::RECT_X);
    if (is(m_BtnLottery)) return tip->SetTextL(Tips::TIP_LOTTERY, at, -ToolTip::RECT_X);
    if (is(m_BtnFamily)) return tip->SetTextT(Tips::TIP_FAMILY, at, ToolTip::RECT_Y);
    if (is(m_BtnTravel)) return tip->SetTextL(LocalLang::PET_TRAVEL, at, -ToolTip::RECT_X);
    if (is(m_BtnBackHome)) return tip->SetTextR(LocalLang::MainUI::TIP_BACK_HOME, at, ToolTip::RECT_X);
    // Beside the open search's button and above its box: below the button stands the way home, and above it the tip
    // would leave the screen.
    if (is(m_BtnFind) && m_FindState == UIState::Open)
        return tip->SetText(Tips::TIP_FIND, at, DirectionType::RIGHT, ToolTip::RECT_X, OverSearchBox);
    // While the search slides or waits, its button matches neither test and gets no tip.
    if (is(m_BtnFind) && m_FindState == UIState::Close) return tip->SetTextR(Tips::TIP_FIND, at, ToolTip::RECT_X);
    if (is(m_BtnRand) && m_FindState == UIState::Open) return tip->SetTextB(Tips::TIP_FINDRAND, at, -ToolTip::RECT_Y);
}

// A tip that names a button as it was is wrong once the menu or the search moves, and would stand in their way.
void StreetMainUI::HideTip() {
    if (const Ref<ToolTip> tip = ToolTip::i()) tip->Hide();
}

// The menu

void StreetMainUI::DoOpenMenu(bool open) {
    HideTip();
    if (open) {
        m_MenuState = UIState::Opening;
        // The menu's foot row comes out over the road, where a walker's card hangs.
        if (const Ref<StreetUI> panel = StreetUI::i()) panel->FoldWalkerCard();
        // The buttons are shown before they slide in, but hidden only in OnMenuTweenFinish, after
        // they have slid out, so that both movements are seen.
        ShowMenuButtons(true);
        StreetDoors::PlacesMenuShown(true);
        return SlideMenu(vMenuStart, vMenuEnd, vLeftMenuStart, vLeftMenuEnd);
    }
    // CloseFindAndMenu closes without asking for the state, so a menu already folded or folding
    // must be left alone.
    if (m_MenuState == UIState::Closing || m_MenuState == UIState::Close) return;
    m_MenuState = UIState::Closing;
    SlideMenu(vMenuEnd, vMenuStart, vLeftMenuEnd, vLeftMenuStart);
}

void StreetMainUI::SlideMenu(Vec3 menuFrom, Vec3 menuTo, Vec3 leftFrom, Vec3 leftTo) {
    // Both slides last fDuraMenu, so one callback, on the second, is enough; one on each would run
    // the finish twice.
    TSTweenTool::SetTweenPosition(*m_BtnLeftParent, fDuraMenu, leftFrom, leftTo);
    TSTweenTool::SetTweenPosition(*m_BtnParent, fDuraMenu, menuFrom, menuTo,
                                  Callback(&StreetMainUI::OnMenuTweenFinish));
}

void StreetMainUI::OnMenuTweenFinish() {
    if (m_MenuState == UIState::Opening) {
        m_MenuState = UIState::Open;
    } else if (m_MenuState == UIState::Closing) {
        m_MenuState = UIState::Close;
        ShowMenuButtons(false);
        StreetDoors::PlacesMenuShown(false);
    }
}

void StreetMainUI::ShowMenuButtons(bool shown) {
    for (const Ref<Button>& button : {m_BtnNotice, m_BtnRace, m_BtnRank, m_BtnBeauty, m_BtnLottery})
        SetActive(button, shown);
}

// The search panel

void StreetMainUI::DoOpenFind(bool open) {
    HideTip();
    // Done once, on the first call in either direction. The margin is added to the tween's own
    // target, so repeating this would send the panel further out at each opening.
    if (!findTween) {
        findTween = m_gFind->GetComponent<TweenPosition>();
        findTween->to.x += static_cast<float>(Root::NotchMargin());
        findTween->SetOnFinished(Callback(&StreetMainUI::OnFindTweenFinish));
    }
    if (open) {
        m_FindState = UIState::Opening;
        findTween->PlayForward();
        return SetActive(m_BtnFindBg, true);
    }
    if (m_FindState == UIState::Closing || m_FindState == UIState::Close) return;
    m_FindState = UIState::Closing;
    // The random button goes as soon as closing starts and returns only when opening has finished,
    // so it is not on offer during a slide.
    SetActive(m_BtnRand, false);
    findTween->PlayReverse();
    SetActive(m_BtnFindBg, false);
}

void StreetMainUI::OnFindTweenFinish() {
    const Ref<StreetUI> panel = StreetUI::i();
    if (m_FindState == UIState::Opening) {
        m_FindState = UIState::Open;
        SetActive(m_BtnRand, true);
        // The open panel has already travelled further by the margin, so the button gives its own
        // share back. The steps are relative: with a margin of 40, Awake adds 40, this takes 40
        // away, and the finished closing adds 40 again.
        MoveFindButton(-Root::NotchMargin());
        if (panel) panel->KeepClearOfSearch(m_BtnFindBg->VisibleRect().Max().x);
    } else if (m_FindState == UIState::Closing) {
        m_FindState = UIState::Close;
        MoveFindButton(Root::NotchMargin());
        // An edge of 0 tells StreetUI that no search is in the way, and its cards may use the full
        // width again.
        if (panel) panel->KeepClearOfSearch(0);
    }
}

void StreetMainUI::MoveFindButton(int step) {
    if (step == 0) return;
    Node& button = m_BtnFind->GetNode();
    button.SetLocalPosition(button.LocalPosition() + Vec3(static_cast<float>(step), 0, 0));
}

void StreetMainUI::FindFinish() {
    // Only Waiting turns to Open. If the player closed the search before the reply came, it stays
    // closed.
    if (m_FindState == UIState::Waiting) m_FindState = UIState::Open;
}

// Searching

void StreetMainUI::DoFind(std::string_view text) {
    const std::string typed = text::Trim(text);
    if (typed.empty()) return TipMgr::i().Alert(LocalLang::Street::STREET_TIP1);
    if (!CommonUtils::IsNumberOnly(typed)) return TipMgr::i().Alert(LocalLang::Street::STREET_TIP2);
    const std::optional<long long> plate = ReadPlate(typed);
    // The size is tested before the cast to int. Otherwise 4294967297, which is 2^32 + 1, could
    // wrap round to 1 and find the wrong house. An unreadable number, one too large and one
    // outside the street's range all get the same tip.
    if (!plate || *plate > std::numeric_limits<int>::max() || !PlateIsValid(static_cast<int>(*plate)))
        return TipMgr::i().Alert(LocalLang::Street::STREET_TIP3(typed));
    DoRealFind(static_cast<int>(*plate));
}

void StreetMainUI::DoRealFind(int plate) {
    StreetMgr& street = StreetMgr::i();
    // When FindRQ returns true the search waits, and FindFinish ends that state. When it returns
    // false the plate goes to FindDirect and the state is left as it was.
    if (street.FindRQ(plate)) {
        m_FindState = UIState::Waiting;
        if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(true);
    } else {
        street.FindDirect(plate);
    }
    // The background moves on, to show the jump.
    if (const Ref<StreetScene> scene = StreetScene::i(); scene && scene->m_ZoneUnit())
        scene->m_ZoneUnit()->DoMoveOnlyBg(FindJump);
}

void StreetMainUI::DoRand() {
    const StreetMgr& street = StreetMgr::i();
    // Before the first reply the street knows no range of plates.
    if (street.m_nMaxPlate <= street.m_nMinPlate) return;
    // The plate is drawn between the same bounds that PlateIsValid tests, so it skips the checks
    // DoFind makes on typed text.
    DoRealFind(CommonUtils::GetRandomInt(street.m_nMinPlate, street.m_nMaxPlate));
}

bool StreetMainUI::PlateIsValid(int plate) {
    const StreetMgr& street = StreetMgr::i();
    // Both ends belong to the range: with plates 1 to 500, 1 and 500 pass while 0 and 501 do not.
    return street.m_nMinPlate <= plate && plate <= street.m_nMaxPlate;
}

// The places

void StreetMainUI::GotoNotice() {
    StreetDoors::OpenNotices();
}

void StreetMainUI::GotoRace() {
    // Only a selected pet that is conceiving bars the way; with no pet selected the races still
    // open.
    if (const Ptr<PetData> pet = GlobalParameters::CurSelectedMyPetData(); pet && pet->IsConceive())
        return NoticeUI::INote(LocalLang::CONCEIVE_PET_CANNOT_DO_SPORTS);
    StreetDoors::OpenRaces();
}

void StreetMainUI::GotoRank() {
    StreetDoors::OpenBoards();
}

void StreetMainUI::GotoBeauty() {
    StreetDoors::OpenBeauty();
}

void StreetMainUI::GotoLottery() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // A missing player record is treated like too low a level. Level 12 itself is enough, 11 is
    // not.
    if (!me || me->m_nLv() < LotteryLevel)
        return TipMgr::i().Alert(LocalLang::ShowTime::MLXC_NO_ENOUGH_LEVEL(LotteryLevel));
    StreetDoors::OpenCharmShow();
}

void StreetMainUI::GotoFamily() {
    StreetDoors::OpenFamilies();
}

void StreetMainUI::GotoTravel() {
    StreetDoors::OpenTravel();
}

}  // namespace tamsel
