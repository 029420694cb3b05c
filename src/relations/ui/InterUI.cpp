/*
 * Keeps the window over another player's dog in step with the pair: its place on the screen, its
 * progress bar and a ring of buttons that unfolds one by one. Open checks the two dogs,
 * SetInitData resets the view and asks for the relations, and a successful CMD_GET reply brings
 * the pair in through FreshUI and OnShow. Opening clicks fill waitOpenList, and the RingSteps
 * routine moves its nodes into openList, whose order decides the slots. isOpenedSubMenu and
 * openMenu together tell which phase a group is in, so clicks and routine must change them in
 * step.
 */
#include "relations/ui/InterUI.h"

#include <algorithm>

#include "client/BaseData.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/FreeScreen.h"
#include "game/Modes.h"
#include "game/UIFollowTarget.h"
#include "items/Items.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/InterMgr.h"
#include "relations/InterProtocol.h"
#include "relations/ui/InterMenu.h"
#include "relations/ui/RequestBabyUI.h"
#include "social/Social.h"
#include "ui/WindowKit.h"
#include "world/items/BagConst.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = InterConst;

constexpr char GreetingGift[] = "ItemRes/Other/61500101";
constexpr float HouseHeadOffset = -70;
/// Where the level, its name and the bar stand below the menu and above it.
constexpr Vec3 ProgressBelow{0, -285, 0}, ProgressAbove{0, 120, 0};
/// How far the ring's slots and its close button stand up from its centre, down and out to each side, with their
/// labels.
constexpr float RingReachUp = 275, RingReachDown = 255, RingHalfWidth = 250;
constexpr float CloseReach = 20;  ///< Half the way out's button.
constexpr Vec2 ProgressHalfSize{120, 30};

bool IsMine(const PetData& pet) {
    return pet.IsMy();
}

}  // namespace

REGISTER_COMPONENT(InterUI);

// The slots run clockwise from the upper left, so a node inserted into openList pushes the later
// ones on clockwise.
const std::array<Vec3, 8> InterUI::interPosArr = {Vec3{-140, 140, 0}, {0, 200, 0},  {140, 140, 0},   {200, 0, 0},
                                                  {140, -140, 0},     {0, -200, 0}, {-140, -140, 0}, {-200, 0, 0}};

void InterUI::Open(Ref<NNPetAI> myAI, Ref<NNPetAI> otherAI, bool isInteraction) {
    if (!myAI || !otherAI) return;
    const Ptr<PetData> mine = myAI->mPetData(), other = otherAI->mPetData();
    DebugTool::Log("[InterUI.Open] {} with {}", myAI->PetKey(), otherAI->PetKey());
    if (!mine || !other || !IsMine(*mine) || IsMine(*other))
        return DebugTool::LogError("[InterUI.Open] not a dog of the player's with another player's");
    // A window that is already open is used again for the new pair; SetInitData puts its view back
    // to the start.
    const Ref<InterUI> ui = i() ? i() : AddUI();
    if (!ui) return DebugTool::LogError("[InterUI.Open] the window did not load");
    ui->SetInitData(isInteraction, myAI, otherAI);
}

void InterUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnCloseMenu, objMenu1, objMenu2, menu, goFollow, displayInter, objInterProgress,
                objShowInInteracte, useItemPage, objParkInter, objBaiNian, menus, frame, labInterName, uiSlider,
                sprInter, requestBabyUI);
    BIND_HANDLERS(bind, ClickInteraction, ClickParkInteraction, OnClickItem1, OnClickItem2, OnClickItem3, OnClickItem4,
                  OnClickBaiNian, OnCloseMenu);
}

void InterUI::Awake() {
    // Kept before KeepRingInView first moves the button, as this is the place it returns to with
    // the full ring.
    ringCloseAt = btnCloseMenu->LocalPosition();
    isCanBaiNian = BaseData::IsActBn();
    InterMgr::PolledRelationsCame.Add(this, [this] { FreshCurMenu(); });
    // Only marks the list as stale; the next ClearOfLowWindows call gathers it again.
    ChatUI::Covers.Add(this, [this] { lowWindowsKnown = false; });
}

void InterUI::LateUpdate() {
    KeepRingInView();
    const bool shown = objMenu2->IsActive() && menu->IsActive();
    // Listeners hear only changes, not every frame, and ringShown is already set when they are
    // called.
    if (shown != ringShown) RingShown(ringShown = shown);
}

// Measures how far the visible parts reach, works out where the frame would stand unshifted, moves
// that point into the free space and stores the difference as the frame's local position.
void InterUI::KeepRingInView() {
    const bool ringShows = menu->IsActive(), progressShows = objInterProgress->IsActive();
    if (!ringShows && !progressShows) return;
    // How far what shows reaches from the centre, in units.
    float reachUp = ringShows ? RingReachUp : 0, reachDown = ringShows ? RingReachDown : 0;
    float reachSide = ringShows ? RingHalfWidth : 0;
    if (ringShows && !objMenu2->IsActive()) {
        // Only the first buttons or the park's items show, beside or above the head, which reach less far than the
        // ring of groups around it.
        Node& page = objMenu1->IsActive() ? *objMenu1 : *useItemPage;
        // The rectangle is relative to the page, so the page's position is added. A page from
        // (-100, -40) to (100, 40) placed at (0, 100) has its corner at (100, 140): it reaches 140
        // up and -60 down, since its lower edge is still above the centre.
        const Rect own = Widget::Of(page).LocalRect();
        const Vec3 at = page.LocalPosition();
        // Their way out stands at their top right corner, not at the ring's.
        const Vec2 corner(own.Max().x + at.x, own.Max().y + at.y);
        btnCloseMenu->SetLocalPosition({corner.x + CloseReach + FreeScreen::Gap, corner.y - CloseReach, 0});
        reachUp = corner.y;
        reachDown = -(own.Min().y + at.y);
        reachSide = std::max(corner.x + 2 * CloseReach + FreeScreen::Gap, -(own.Min().x + at.x));
    } else if (ringShows) {
        btnCloseMenu->SetLocalPosition(ringCloseAt);
    }
    if (progressShows) {
        // At ProgressAbove this is 120 + 30 = 150, which counts when the ring is hidden but stays
        // below the full ring's 275.
        reachUp = std::max(reachUp, displayInter->LocalPosition().y + ProgressHalfSize.y);
        reachSide = std::max(reachSide, ProgressHalfSize.x);
    }
    const Vec2 screen = Screen::Size();
    const std::optional<Vec2> middle = frame->FromScreen(screen / 2.f);
    if (!middle) return;
    // The ring and the progress move together, from where the dog's head would have them (in pixels).
    const Vec3 shift = frame->GetNode().LocalPosition();
    const float perUnit = Canvas::PixelsPerUnit();
    // Takes last frame's shift out again, so that corrections do not build up. With 2 pixels per
    // unit, a screen middle of (540, 960), middle (50, 100) and shift (10, 0), the origin is (540
    // - 120, 960 - 200) = (420, 760).
    const Vec2 origin = screen / 2.f - (*middle + Vec2(shift.x, shift.y)) * perUnit;
    const float up = reachUp * perUnit, down = reachDown * perUnit, half = reachSide * perUnit;
    const FreeScreen::Band band = FreeScreen::OpenBand();
    Vec2 centre = origin;
    const float low = ClearOfLowWindows(band.low, centre.x - half, centre.x + half);
    // The upper limit is applied last, so where the space is too low for both, the top edge is
    // respected and the bottom gives way.
    centre.y = std::min(std::max(centre.y, low + down), band.high - FreeScreen::Gap - up);
    // Then clear of the buttons down the sides, between the bars.
    float left = 0, right = screen.x;
    for (const Rect& cover : FreeScreen::HudCovered()) {
        // A button wholly above or below the ring's height does not narrow the space beside it.
        if (cover.Max().y < centre.y - down || cover.Min().y > centre.y + up) continue;
        if (cover.Center().x > screen.x / 2)
            right = std::min(right, cover.Min().x - FreeScreen::Gap);
        else
            left = std::max(left, cover.Max().x + FreeScreen::Gap);
    }
    // Where the gap is narrower than the ring, its middle is taken; std::clamp must not be called
    // with a lower bound above the upper one.
    centre.x = left + half > right - half ? (left + right) / 2 : std::clamp(centre.x, left + half, right - half);
    Vec2 moved = (centre - origin) / perUnit;
    // Never further aside than its own half width, so that it goes along with a dog that walks or is scrolled away.
    moved.x = std::clamp(moved.x, -RingHalfWidth, RingHalfWidth);
    frame->GetNode().SetLocalPosition({moved.x, moved.y, shift.z});
}

float InterUI::ClearOfLowWindows(float floor, float fromX, float toX) {
    // The exchange marks the list as known while testing the old value, so the windows are
    // gathered once for each change and not every frame.
    if (!std::exchange(lowWindowsKnown, true)) {
        const std::vector<Rect> hud = FreeScreen::HudCovered();
        const float middle = Screen::Size().y / 2.f;
        lowWindows.clear();
        // Leaves out this window itself and the head-up display's rectangles, which KeepRingInView
        // goes round sideways. Only windows whose top is below the screen's middle can raise the
        // floor.
        for (const Rect& cover : FreeScreen::Covered({&GetNode()}))
            if (cover.Max().y < middle && std::ranges::find(hud, cover) == hud.end()) lowWindows.push_back(cover);
    }
    // For a stretch from 100 to 600, a window from 500 to 900 with its top at 300 raises the floor
    // to 300 plus the gap; one that starts at 600 only touches and is passed over.
    for (const Rect& cover : lowWindows)
        if (cover.Max().x > fromX && cover.Min().x < toX) floor = std::max(floor, cover.Max().y + FreeScreen::Gap);
    return floor;
}

void InterUI::OnDestroy() {
    // No LateUpdate follows to report the change, so whatever stepped aside for the ring is told
    // here that it has gone.
    if (std::exchange(ringShown, false)) RingShown(false);
    interData = nullptr;
    mMyAI = mOtherAI = nullptr;
}

// Relies on Open having checked both dogs and their data for null.
void InterUI::SetInitData(bool isInteraction, Ref<NNPetAI> myAI, Ref<NNPetAI> otherAI) {
    mMyAI = myAI;
    mOtherAI = otherAI;
    petData = myAI->mPetData();
    tPetData = otherAI->mPetData();
    IsInteraction = isInteraction;
    openedFrame = Time::Frame();
    // Must come before the request: the reply's OnShow sets some of the same nodes, and a later
    // reset would undo it.
    ResetUI();
    InterMgr::i().AskRelations(petData->m_nPetId, Callback(&InterUI::FreshUI));
}

void InterUI::FreshUI(BaseDto& dto) {
    // Failed replies and those of another type leave the view as it is.
    if (!dto.IsSuccess() || !dynamic_cast<InterDto*>(&dto)) return;
    if (dto.cmd == C::CMD_GET) {
        OnShow();
        FreshCurMenu();
    } else if (dto.cmd == C::CMD_UPD || dto.cmd == C::CMD_DEL) {
        FreshCurMenu();
    }
}

void InterUI::OnShow() {
    // Reset may have dropped the dogs while the reply was on its way.
    if (!petData || !tPetData || !mOtherAI) return;
    interData = InterMgr::i().GetInterData(petData->m_nPetId, tPetData->m_nPetId);
    // The entries need the pair before FreshUI goes on to FreshCurMenu.
    for (const Ref<InterMenu>& entry : menus) entry->Init(interData);
    objShowInInteracte->SetActive(IsInteraction);
    PlaceProgress(IsInteraction);
    UIFollowTarget::AddToPetHead(mOtherAI, goFollow, InPark() ? 0 : HouseHeadOffset, 0);
}

void InterUI::ResetUI() {
    objMenu2->SetActive(true);
    objShowInInteracte->SetActive(true);
    objInterProgress->SetActive(false);
    requestBabyUI->GetNode().SetActive(false);
    menu->SetActive(true);
    objMenu1->SetActive(true);
    objParkInter->SetActive(InPark());
    objBaiNian->SetActive(isCanBaiNian);
    useItemPage->SetActive(false);
    PlaceProgress(true);
    for (const Ref<InterMenu>& entry : menus) entry->Reset();
    isOpenMain = isOpenedSubMenu = closingForAnother = false;
    waitOpenList.clear();
    openList.clear();
    openIdx = closeCnt = 0;
    openMenu = nullptr;
    // A routine left waiting would find the emptied lists, take its work as done and mark the ring
    // as open.
    ring.Stop();
    objMenu2->SetActive(false);
    objShowInInteracte->SetActive(false);
}

void InterUI::Reset() {
    interData = nullptr;
    petData = tPetData = nullptr;
    mMyAI = mOtherAI = nullptr;
    ResetUI();
}

bool InterUI::BelongToCurInterMy(const NNPetAI& pet) const {
    return mMyAI.Get() == &pet;
}

bool InterUI::BelongToCurInterOther(const NNPetAI& pet) const {
    return mOtherAI.Get() == &pet;
}

// The during-interaction view

void InterUI::ShowInter() {
    PlaceProgress(true);
    objShowInInteracte->SetActive(true);
    // Lets OpenMainMenu unfold the ring again, as it returns early while this is set.
    isOpenMain = false;
}

void InterUI::HideInter() {
    objShowInInteracte->SetActive(false);
    PlaceProgress(false);
}

bool InterUI::IsShowInter() const {
    return objShowInInteracte->IsActive();
}

void InterUI::ExitInter() {
    // The tap on the dog that opened the window reaches the scene too, but is no tap beside it.
    if (Modes::In(Mode::ActingTogether) || Time::Frame() == openedFrame) return;
    HideInter();
    // In the park only the view is hidden; elsewhere the scene's interaction mode is left as well,
    // if it is on.
    if (InPark() || !Modes::In(Mode::Interacting)) return;
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->ExitInterMode(mMyAI, mOtherAI);
}

void InterUI::PlaceProgress(bool atBottom) {
    displayInter->SetLocalPosition(atBottom ? ProgressBelow : ProgressAbove);
}

// The relation's level

void InterUI::FreshCurMenu() {
    // A group still opening or closing is not refreshed, but the progress is.
    if (isOpenedSubMenu && openMenu) openMenu->Fresh();
    FreshProgress();
}

void InterUI::FreshProgress() {
    if (!interData) return;
    const int index = InterMgr::GetRealRelationIndex(*interData);
    if (index == C::INTER_INDEX_NONE) return objInterProgress->SetActive(false);
    objInterProgress->SetActive(true);
    const auto& bounds = InterMgr::InterLevels;
    const int value = interData->val;
    // Stays full for an index that neither branch below takes, such as INTER_INDEX_LOVER.
    float fill = 1;
    if (index > 0 && index < C::INTER_INDEX_LOVER) {
        // The share of the way from this level's bound to the next: with bounds 100 and 300, a
        // value of 150 gives 50 / 200 = 0.25. The bounds must rise strictly, or the span would be
        // zero.
        const float gained = float(value - bounds[index]), span = float(bounds[index + 1] - bounds[index]);
        fill = gained > span ? 1 : gained / span;
    } else if (index == 0) {
        const float span = float(bounds[1] - bounds[0]);
        const float gained = value >= bounds[0] ? float(value - bounds[0]) : float(bounds[0] - value);
        fill = value >= bounds[0] ? std::min(gained / span, 1.f) : (gained > span ? 0 : gained / span);
    }
    uiSlider->SetValue(fill);
    labInterName->SetText(InterMgr::GetInterLevelName(interData));
    sprInter->SetSprite(InterMgr::GetRelationIconSpriteName(interData, petData));
}

// Into the interaction

void InterUI::ClickInteraction() {
    if (!interData || !petData || !tPetData) return;
    // The limit holds back only a pair without a relation; a pair that has one goes on whatever
    // the count.
    if (InterMgr::GetRealRelationIndex(*interData) == C::INTER_INDEX_NONE &&
        InterMgr::i().CountRelations(petData->m_nPetId) > C::RELATION_LIMIT)
        return TipMgr::i().Alert(LocalLang::TOO_MORE_RELATIVE(C::RELATION_LIMIT));
    // True if the second dog is a parent of the first or shares a parent with it; null parents are
    // skipped. Parents 5 and 6 against 6 and 7 match on 6. The parent test works one way only, so
    // the check below asks in both orders.
    const auto isParentOf = [](const PetData& parentOf, const PetData& pet) {
        return std::ranges::any_of(parentOf.parents, [&](const Ptr<PetData>& parent) {
            return parent && (parent->m_nPetId == pet.m_nPetId ||
                              std::ranges::any_of(pet.parents, [&](const Ptr<PetData>& theirs) {
                                  return theirs && theirs->m_nPetId == parent->m_nPetId;
                              }));
        });
    };
    if (isParentOf(*petData, *tPetData) || isParentOf(*tPetData, *petData))
        return TipMgr::i().Alert(LocalLang::HAS_BLOOD_RELATION);
    if (petData->IsConceive() || tPetData->IsConceive())
        return TipMgr::i().Alert(LocalLang::CANNOT_INTER_WHEN_PREGNANCY);
    if (petData->level() < C::INTER_OPEN_LVL || tPetData->level() < C::INTER_OPEN_LVL)
        return TipMgr::i().Alert(LocalLang::INTER_LEVEL_LIMIT_DOUBLE_HINT(C::INTER_OPEN_LVL));
    // Reached only when every check has passed, so a refusal changes neither the mode nor the
    // menus.
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->EnterInterMode(pets->MyPetAI(), pets->OtherPetAI(), true);
    objMenu1->SetActive(false);
    objMenu2->SetActive(true);
    OpenMainMenu();
}

void InterUI::OnCloseMenu() {
    // Hides the ring alone: the window stays, and LateUpdate reports the ring as gone.
    menu->SetActive(false);
}

// The ring

void InterUI::OpenMainMenu() {
    if (isOpenMain) return;
    waitOpenList.clear();
    openList.clear();
    for (const Ref<InterMenu>& entry : menus) {
        entry->GetNode().SetActive(true);
        // The entry itself is on, but its button stays hidden until PlaceRing reaches it.
        entry->menu->SetActive(false);
        waitOpenList.push_back(entry->menu);
    }
    ring.Stop();
    ring = StartRoutine(RingSteps(Step::OpenMain));
}

// A node's place in openList is its slot, so this runs after each insertion or removal to move the
// others along. Nodes past the eighth slot are left untouched.
void InterUI::PlaceRing() {
    for (std::size_t slot = 0; slot < openList.size() && slot < interPosArr.size(); ++slot) {
        openList[slot]->SetLocalPosition(interPosArr[slot]);
        openList[slot]->SetActive(true);
    }
}

// Makes one change to the ring and returns false once nothing is left to do. The two opening steps
// share the tail that drops the node just used from waitOpenList; closing returns by itself.
bool InterUI::RingStep(Step step) {
    switch (step) {
        case Step::OpenMain:
            if (waitOpenList.empty()) return false;
            openList.push_back(waitOpenList.front());
            break;
        case Step::OpenGroup: {
            if (waitOpenList.empty()) return false;
            // After the open entry's own button, which a click elsewhere meanwhile does not move.
            const int after = (openMenu ? openMenu->type : openIdx) + 1;
            // With groups A B C D and B opening b1 and b2, b2 is waiting first: A B b2 C D, then A
            // B b1 b2 C D. The bound turns a place past the end into an append.
            const auto at = openList.begin() + std::min<std::size_t>(after, openList.size());
            openList.insert(at, waitOpenList.front());
            break;
        }
        case Step::CloseGroup: {
            if (closeCnt <= 0) return false;
            // The same place is emptied each time, as the rest moves up: A B b1 b2 C D, A B b2 C
            // D, A B C D. closingType is kept apart because openMenu is already null by now.
            const std::size_t after = std::size_t(closingType) + 1;
            if (after < openList.size()) {
                openList[after]->SetActive(false);
                openList.erase(openList.begin() + after);
            }
            // Counts down even if there was no node to remove, so the routine ends in any case.
            --closeCnt;
            PlaceRing();
            return true;
        }
    }
    waitOpenList.erase(waitOpenList.begin());
    PlaceRing();
    return true;
}

Routine InterUI::RingSteps(Step step) {
    while (RingStep(step)) co_await Seconds(waitSeconds);
    if (step == Step::OpenMain) {
        isOpenMain = true;
    } else if (step == Step::OpenGroup) {
        isOpenedSubMenu = true;
    } else {
        // Must be cleared before OpenSubMenu is called, which would otherwise take the group as
        // still closing and return.
        isOpenedSubMenu = false;
        if (std::exchange(closingForAnother, false)) OpenSubMenu(openIdx);
    }
}

// openMenu and isOpenedSubMenu give four phases: null and false is closed, set and false is
// opening, set and true is open, null and true is closing. A click acts only when closed or open.
void InterUI::OpenSubMenu(int index) {
    // Stored even if the click is then turned away: while B closes to make room for C, a click on
    // D makes D the group that opens next.
    openIdx = index;
    if (index < 0 || index >= int(menus.size())) return;
    if (!openMenu) {
        if (isOpenedSubMenu) return;  // a group is still closing
        waitOpenList.clear();
        openList.clear();
        openMenu = menus[index];
        for (const Ref<InterMenu>& entry : menus) {
            entry->GetNode().SetActive(true);
            openList.push_back(entry->menu);
        }
        // Each step inserts right after the clicked button, so the last of the group goes in first.
        for (auto entry = openMenu->subMenus.rbegin(); entry != openMenu->subMenus.rend(); ++entry)
            if ((*entry)->xmlData) waitOpenList.push_back((*entry)->GetNode());
        ring.Stop();
        ring = StartRoutine(RingSteps(Step::OpenGroup));
        return;
    }
    if (!isOpenedSubMenu) return;  // still opening
    // A click on the open group only closes it; a click on another closes this one first and then
    // opens that.
    closingForAnother = openMenu->type != index;
    // Must count by the same test that filled waitOpenList, or entries would stay in the ring or a
    // main button would be removed.
    closeCnt = int(std::ranges::count_if(openMenu->subMenus, [](const Ref<InterSubMenu>& e) { return e->xmlData; }));
    closingType = openMenu->type;
    openMenu = nullptr;
    ring.Stop();
    ring = StartRoutine(RingSteps(Step::CloseGroup));
}

// Touches only the other entries; the given one is left as it is.
void InterUI::CloseSubMenu(InterMenu& shown) {
    for (const Ref<InterMenu>& entry : menus)
        if (entry.Get() != &shown) entry->ShowSubMenu(false);
}

void InterUI::ShowRequstBabyUI() {
    if (!interData) return;
    // The ring stays hidden until BabyRequestClosed brings it back.
    menu->SetActive(false);
    requestBabyUI->GetNode().SetActive(true);
    requestBabyUI->Init(interData);
}

void InterUI::BabyRequestClosed() {
    menu->SetActive(true);
}

// The park's items

void InterUI::ClickParkInteraction() {
    // With objMenu1 off, KeepRingInView measures the item page instead.
    objMenu1->SetActive(false);
    objMenu2->SetActive(false);
    useItemPage->SetActive(true);
}

void InterUI::OnClickItem(int itemId) {
    if (!petData || !tPetData) return;
    UseParkItem(itemId, tPetData->userId);
    HideInter();
}

// The New Year greeting

void InterUI::OnClickBaiNian() {
    if (!petData || !tPetData) return;
    // Checked before the interaction mode is entered, so a refusal leaves the scene alone.
    if (!InterMgr::CanGreet()) return TipMgr::i().Alert(LocalLang::NEED_POWER_TO_BAINIAN(InterMgr::GreetingPower));
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->EnterInterMode(pets->MyPetAI(), pets->OtherPetAI(), true);
    TipMgr::i().Confirm(LocalLang::BAINIAN_TIPS(InterMgr::GreetingPower, tPetData->m_NickName),
                        Callback(&InterUI::DoBaiNian));
}

void InterUI::DoBaiNian() {
    if (!petData) return;
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->StartBaiNianInterAction(pets->MyPetAI(), pets->OtherPetAI());
    InterMgr::i().Greet(petData->PetKey(), &InterUI::ShowGreetingGift);  // also once the window has closed
}

void InterUI::ShowGreetingGift(BaseDto& reply) {
    if (!reply.IsSuccess() || !BaseData::IsActBn() || !reply.RecHasKey(BagConst::DATA)) return;
    // The pointer form of any_cast gives null for another type instead of throwing. The dog is
    // then looked up by key, as this static method has no window to ask.
    const auto* key = std::any_cast<std::string>(&reply.uiCallbackParam);
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ref<NNPetAI> pet = key && pets ? pets->GetBind(*key) : nullptr;
    const Ref<PropManager> props = PropManager::i();
    if (!pet || !props) return;
    const Ref<Node> gift = EngineTools::GetResources<Node>(GreetingGift);
    if (!gift) return;
    const Vec2 screen = Screen::Size();
    props->CreatPickedItem(1, &pet->GetNode(), gift, {screen.x - 10, screen.y / 2 + 80});
}

}  // namespace tamsel
