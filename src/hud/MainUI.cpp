/*
 * Runs the head-up display: the buttons that fit the player's place, the buff bar, the option and
 * location rings, the arrows to pets and the online package. Awake prepares the ring's
 * destinations and the listed buttons and subscribes to changes of location; from then on
 * OnSceneChanged passes a new place to ShowIn. Buffs go through DoubleExp and Hunli to
 * LayoutBuffs, and timers switch them off again. Both rings share the corner with the left pet
 * arrow, so whoever changes a ring's state calls PointToPets afterwards.
 */
#include "hud/MainUI.h"

#include "common/TsCfgMgr.h"
#include "engine/core/Time.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Template.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/Canvas.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "game/Root.h"
#include "game/tool/Pictures.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "hud/HudMgr.h"
#include "hud/HudTools.h"
#include "hud/MenuUI.h"
#include "hud/PetsUI.h"
#include "hud/UserUI.h"
#include "pet/training/PracticeUI.h"
#include "pet/training/SoundSpeakUI.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tasks/TaskUI.h"
#include "ui/TSTweenTool.h"
#include "ui/WindowKit.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"
#include "world/pet/PetData.h"
#include "world/platform/TsPlat.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

using hud::ClickSound;

constexpr char TASK_SPRITE[] = "renwushu", TASK_SPRITE_NEW[] = "renwushu_01";
// OnOptionTweenFinish runs after this time and hides the ring's buttons, so it must not be shorter
// than their tweens, or they would vanish on the way.
constexpr float RingTweenTime = 0.2f;
/// How much of the robots' bar stays on screen while it is slid away: its arrow end.
constexpr float FoldedTab = 35;
/// Between the features' buttons, as the layout has it.
constexpr float FeatureGap = 8;

/// The places away from the house are offered once their scenes ship with the game.
MainUI::GotoList Shipped(MainUI::GotoList places) {
    // Only the street and the park are looked up; every other destination stays in the list
    // unasked.
    std::erase_if(places, [](const Ptr<GotoElementData>& place) {
        const bool away = place->dest == Location::Street || place->dest == Location::Park;
        return away && !Resources::Exists<Template>("Scenes/" + std::string(NameOf(place->dest)));
    });
    return places;
}

bool IsTrue(const Ref<Node>& node) {
    // This reads the node's own flag, not its parents'. A button inside a hidden bar therefore
    // still counts as on, which lets FreshBuffNode bring the bar back.
    return node && node->ActiveSelf();
}

/// The rating prompt waits for a player who has come back three days in a row, and asks them once.
bool Star5Due() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return BaseData::isStar5 && UserMgr::i().continueLoginDays >= 3 && me && !me->isStar5;
}

HudPlaces PlaceOf(Location space) {
    using enum Location;
    switch (space) {
        case Street: return HudPlaces::Street;
        case Park: return HudPlaces::Park;
        case Travel: return HudPlaces::Travel;
        default: return HudPlaces::Home;
    }
}

/// How many of the buff bar's buttons light up its background.
int ShownBuffs(bool doubleExp, bool hunli) {
    // The two robots' buttons count whether lit or not, so the result runs from 2 to 4: with
    // double experience alone it is 3.
    return 2 + (doubleExp ? 1 : 0) + (hunli ? 1 : 0);
}

}  // namespace

REGISTER_COMPONENT(MainUI);

std::map<Location, MainUI::GotoList> MainUI::GotoTable() {
    std::map<Location, GotoList> table;
    // A place without ways gets no entry at all, and that is what the lookups in Awake and
    // OnSceneChanged test for. Each way is copied into an object of its own.
    for (const auto& [place, ways] : Places)
        for (const GotoElementData& way : ways) table[place].push_back(New<GotoElementData>(way));
    return table;
}

bool MainUI::showMarket() {
    static constexpr std::array Codes = {"202", "203", "204", "205", "502", "503", "504",
                                         "505", "602", "603", "604", "605", "2500"};
    const std::string plat = TsPlat::GetPlat();
    return std::ranges::find(Codes, plat) != Codes.end();
}

void MainUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, userUI, petsUI, m_powerObj, objUserUI, objMainUI, hideWhenMenuOpen, features, moreFeatures,
                LeftTopAnchor, RightTopAnchor, gotoBtnObj, gotoBtn, gotoButton, gotoElementsAttrs, taskBtn, btnTask,
                spriteTaskNotice, mBtnOption, optionElements, buffNode, buffGrid, buffsBg, rightMenuArrow, mBtnStar5,
                mBtnAudio, mBtnHunli, mBtnWeiyang, mBtnShouhu, mBtnDoubleExp, mBtnActivity, mBtnMarket, mBtnBinAccount,
                btnHelp, btnPackage, btnExchange, btnOnlinePackage, btnWater, spOnlinePackage, feedRobotBg,
                guardRobotBg, lblOnlinePackageTimeLeft, findPetsLeft, findPetsRight, findPetsLeftFace,
                findPetsRightFace);
    BIND_HANDLERS(bind, OnClickOption, OnClickBuffBg, OnClickTask, OnPressAudio, OnClickDoubleExp, OnClickHunLi,
                  OnClickOnLinePackageBtn, OnClickStar5, OnClickReqBaby, OnClickHelp, OnClickActivity, OnClickWater,
                  OnClickLeftFindPetsBtn, OnClickRightFindPetsBtn, OnClickGoTo);
}

void MainUI::Awake() {
    // Read before LayoutBuffs first changes the width: every later width is a share of this one,
    // and a value read afterwards would already be reduced.
    buffBgWidth = Widget::Of(buffsBg->GetNode()).Width();
    // The order is noted while all buttons still stand in the first column, because FitFeatures
    // later moves some of them to the second.
    featureOrder = features->Children();
    for (auto& [place, ways] : GotoTable()) gotoDestDic[place] = Shipped(std::move(ways));
    GlobalParameters::ChangeLocationEvent.Add(this, &MainUI::OnSceneChanged);
    // Has to come before ShowListed below, which goes through the list that this fills.
    ListenToButtons();

    // Without a house, or in a place that has no ring, the player is taken to be in the living room.
    const Location current = GlobalParameters::CurLocation();
    const Location here = House::i() && gotoDestDic.contains(current) ? current : Location::Lobby;
    SetGotoElementsAttrs(gotoDestDic[here]);
    SetGoToSprite(here);
    // SetGotoElementsAttrs has just switched on the buttons in use, but the ring starts closed.
    for (const auto& element : gotoElementsAttrs) element->GetNode().SetActive(false);
    petsUI->SetAwake(false);

    ShowListed();
    SetActive(btnWater, false);
    SetActive(mBtnStar5, Star5Due());
    SetActive(mBtnAudio, false);
    SetActive(btnOnlinePackage, false);
    // The margin is added to the present positions, so this may run only once per window; a second
    // pass would push the corner further in.
    if (TsPlat::IsIPhoneX() && Root::Exists())
        for (const Ref<Node>& child : LeftTopAnchor->Children())
            child->SetLocalPosition(child->LocalPosition() + Vec3(Root::NotchMargin(), 0, 0));
}

void MainUI::Start() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (me) {
        const DateTime& now = BaseData::nowServerDateTime;
        DoubleExp(me->doubleExpEndTime > now);
        FreshRobotUI();
    }
    // Done even without a player's record, so that the bar gets its size and arrow in that case
    // too.
    Hunli(false);
    SetTaskNotice(TaskMgr::i().IsHaveNewTask());
}

void MainUI::OnEnable() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Before Start has run there is nothing to correct, as Start sets the buff itself. Later, the
    // buff may have ended while the window was disabled, so its end time is compared again.
    if (!me || !IsStarted) return;
    isDoubleExp = me->doubleExpEndTime > BaseData::nowServerDateTime;
    SetActive(mBtnDoubleExp, isDoubleExp);
    SetActive(mBtnDoubleExp->Parent(), isDoubleExp);
}

void MainUI::EnterGame() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return;
    ShowListed();  // the gift package waits for the record
    SetActive(btnOnlinePackage, me->isActOnlinePackage());
}

void MainUI::HideBindBtn() {
    SetActive(mBtnBinAccount, false);
}

void MainUI::JustShowUserUI() {
    SetActive(objUserUI, true);
    SetActive(objMainUI, false);
}

void MainUI::RevealMainUI() {
    SetActive(objUserUI, true);
    SetActive(objMainUI, true);
}

void MainUI::OnMenuUI(bool isClose) {
    SetActive(hideWhenMenuOpen, isClose);
}

void MainUI::SetMoneyCovered(bool covered) {
    SetActive(RightTopAnchor, !covered);
}

void MainUI::SetTaskNotice(bool isVisible) {
    // The mark and the task button carry the same sprite name; OnClickTask reads it back from the
    // mark to tell new tasks from seen ones.
    spriteTaskNotice->GetNode().SetActive(isVisible);
    SetTaskSprites(isVisible ? TASK_SPRITE_NEW : TASK_SPRITE);
}

void MainUI::SetTaskSprites(const char* sprite) {
    spriteTaskNotice->SetSprite(sprite);
    hud::SetIcon(taskBtn->GetNode(), sprite);
}

// Away from home and back.

void MainUI::ShowIn(HudPlaces where) {
    // Stored first, because ShowListed and FreshBuffNode below read it.
    place = where;
    const bool home = where == HudPlaces::Home;
    SetActive(btnTask, where != HudPlaces::Travel);
    SetActive(mBtnAudio, false);
    SetActive(mBtnOption, home);
    // A buff shows only while it lasts; the wedding never does.
    SetActive(mBtnDoubleExp, home && isDoubleExp);
    SetActive(mBtnHunli, false);
    ShowListed();
    // Comes after the buff buttons were set, since it counts which of them are on.
    FreshBuffNode();
    if (!home)
        if (const auto menu = MenuUI::i()) menu->MenuClose();
    SetActive(btnHelp, home);
    SetActive(btnWater, where == HudPlaces::Park);
    SetActive(mBtnStar5, (home || where == HudPlaces::Street) && Star5Due());
}

// Splits the visible feature buttons over two columns: the first takes as many as fit above what
// stands below it, the second takes the rest.
void MainUI::FitFeatures() {
    std::vector<Ref<Node>> shown;
    for (const Ref<Node>& button : featureOrder)
        if (button->ActiveSelf()) shown.push_back(button);
    // With the same buttons in the same place the columns stay as they are, which saves moving
    // nodes and laying them out again.
    if (shown == featuresPlaced && place == featuresPlacedIn) return;
    featuresPlaced = shown;
    featuresPlacedIn = place;
    // Below the columns stand, at home, the bag's button and its caption in the screen's bottom right corner, and in
    // the street the friends' button at the middle of the right side.
    constexpr float BagRoom = 140, FriendsAboveMiddle = 110;
    const float screen = Canvas::ScreenSize().y;
    // On a screen 720 high the floor lies at 580 at home and at 250 in the street.
    const float floor = place == HudPlaces::Street ? screen / 2 - FriendsAboveMiddle : screen - BagRoom;
    // The offset of the columns' container is added, so a negative one shortens the room.
    const float room = floor + Widget::Of(*hideWhenMenuOpen).Layout().offset.y;
    float used = 0;
    std::size_t fit = 0;
    for (; fit < shown.size(); ++fit) {
        // The gap counts before every button but the first. Three buttons of 80 need 80, 168 and
        // 256, so in a room of 250 two of them fit.
        used += Widget::Of(*shown[fit]).Height() + (fit > 0 ? FeatureGap : 0);
        // Here `fit` stays at the first button that is too low. All after it go to the second
        // column too, even a smaller one, so the order is kept.
        if (used > room) break;
    }
    // Hidden buttons are walked as well and go back to the first column, so that none is left
    // behind in the second.
    for (const Ref<Node>& button : featureOrder) {
        const auto at = std::ranges::find(shown, button);
        const bool second = at != shown.end() && static_cast<std::size_t>(at - shown.begin()) >= fit;
        button->SetParent(second ? moreFeatures : features, Keep::LocalPose);
    }
    // Both columns are laid out only after every button has its final parent.
    Widget::Of(*features).UpdateLayout();
    Widget::Of(*moreFeatures).UpdateLayout();
}

void MainUI::ShowListed() {
    // The buttons of the option ring are left out: OnClickOption and OnOptionTweenFinish switch
    // those.
    for (const auto& [node, show] : listed)
        if (!show.inOptions) SetActive(node, show.ShowsIn(place));
}

void MainUI::OnSceneChanged(Location space) {
    // The arrows point to pets of the place just left, so they go at once, even if the new place
    // has no ring.
    SetLeftFindPetsSprite(false);
    SetRightFindPetsSprite(false);
    petsUI->SetAwake(false);
    const auto entry = gotoDestDic.find(space);
    // Without an entry the rest is skipped, and mCurrSpace keeps the last place that had one; the
    // next change is compared with that.
    if (entry == gotoDestDic.end()) return;
    SetGotoElementsAttrs(entry->second);
    // Folds the ring again after the line above has switched its used buttons on.
    GotoBtnReset();
    SetGoToSprite(space);
    const HudPlaces to = PlaceOf(space);
    // The house's rooms lead into one another without a change of buttons; the park is left through OnExitPark.
    if (to != HudPlaces::Home || mCurrSpace == Location::Travel || mCurrSpace == Location::Street) ShowIn(to);
    // Coming back from a journey brings back the ring's button, and LeftTravel is told of the
    // return.
    if (space == Location::Street && mCurrSpace == Location::Travel) {
        SetActive(gotoBtnObj, true);
        LeftTravel();
    }
    // Set last, because the tests above need the place the player comes from.
    mCurrSpace = space;
}

// Buffs and robots.

void MainUI::DoubleExp(bool on) {
    // Kept apart from the button's state: ShowIn hides the button away from home and uses this
    // flag to show it again on return.
    isDoubleExp = on;
    SetActive(mBtnDoubleExp, on);
    SetActive(mBtnDoubleExp->Parent(), on);
    LayoutBuffs(ShownBuffs(on, IsTrue(mBtnHunli)));
    // A card used from the bag switches the buff on too, and it must go off when the card runs out.
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (on && me && me->doubleExpEndTime > BaseData::nowServerDateTime) StartEndTimer(0, me->doubleExpEndTime);
}

void MainUI::Hunli(bool on) {
    SetActive(mBtnHunli, on);
    SetActive(mBtnHunli->Parent(), on);
    // The new state is passed directly, while the other buff's is read from its button.
    LayoutBuffs(ShownBuffs(IsTrue(mBtnDoubleExp), on));
}

void MainUI::FreshBuffNode() {
    // An empty bar is not drawn.
    const bool any = std::ranges::any_of(std::array{mBtnWeiyang, mBtnShouhu, mBtnDoubleExp, mBtnHunli}, IsTrue);
    SetActive(buffNode, place == HudPlaces::Home && any);
}

void MainUI::LayoutBuffs(int shown) {
    // Multiplied before the division, so that whole numbers lose less. With a base width of 200,
    // three buttons give 150 + 15 = 165 and all four give 215.
    const int width = static_cast<int>(buffBgWidth) * shown / 4 + 15;
    Widget& background = Widget::Of(buffsBg->GetNode());
    background.SetWidth(static_cast<float>(width));
    // Slid away, the bar leaves only its arrow end at the screen's edge, as a tab that brings it back.
    const float toEdge = -Widget::Of(*buffNode).Layout().offset.x;
    // With an offset of -10 and a width of 165 the bar slides to 10 + 165 - 35 = 140. The target
    // depends on the width, so it is set anew on each layout.
    if (const auto slide = buffNode->GetComponent<TweenPosition>()) slide->to.x = toEdge + width - FoldedTab;
    const Vec3 at = rightMenuArrow->GetNode().LocalPosition();
    // The arrow follows the end of the background: at a background position of 0 and a width of
    // 165 it stands at -152. Its height is kept.
    rightMenuArrow->GetNode().SetLocalPosition({-(background.GetNode().LocalPosition().x + width - 13), at.y, 0});
    Widget::Of(*buffGrid).UpdateLayout();
    FreshBuffNode();
}

void MainUI::SetRobot(const Ref<Button>& button, const Ref<Sprite>& background, const std::string& sprite, bool on,
                      const std::string& onBackground) {
    button->GetNode().SetActive(true);
    SetActive(button->GetNode().Parent(), true);
    // A robot that is off keeps its button, in the variant with "_1": "31" turns into "31_1", and
    // the background changes to the common one.
    button->SetSprite(on ? sprite : sprite + "_1");
    background->SetSprite(on ? onBackground : "rightIconBg");
}

void MainUI::CareRobot(bool on) {
    SetRobot(mBtnWeiyang->GetComponent<Button>(), feedRobotBg, "31", on, "feedRobotBg");
}

void MainUI::GuardRobot(bool on) {
    SetRobot(mBtnShouhu->GetComponent<Button>(), guardRobotBg, "30", on, "guardRobotBg");
}

void MainUI::FreshRobotUI() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return;
    const DateTime& now = BaseData::nowServerDateTime;
    CareRobot(me->careRobotEndTime > now);
    // A timer is started only for a robot that still runs; for one that has ended, the line above
    // has already set the button to off.
    if (me->careRobotEndTime > now) StartEndTimer(1, me->careRobotEndTime);
    GuardRobot(me->guardRobotEndTime > now);
    if (me->guardRobotEndTime > now) StartEndTimer(2, me->guardRobotEndTime);
}

void MainUI::StartEndTimer(int which, const DateTime& end) {
    // The old timer is stopped first. Otherwise a buff that was prolonged would still be switched
    // off at its earlier end.
    endTimers[which].Stop();
    // The time left is counted from the server's clock, the same one that the end times are
    // compared with elsewhere.
    const double seconds = (end - BaseData::nowServerDateTime).TotalSeconds();
    endTimers[which] = Invoke(static_cast<float>(seconds), [this, which] {
        // The number picks what ends: 0 is double experience, 1 the care robot, 2 the guard robot.
        // DoubleExp(false) starts no new timer, so the chain stops there.
        if (which == 0) return DoubleExp(false);
        if (which == 1) return CareRobot(false);
        GuardRobot(false);
    });
}

void MainUI::SetLeftFindPetsSprite(bool bActive) {
    if (findPetsLeft && findPetsLeft->ActiveSelf() != bActive) findPetsLeft->SetActive(bActive);
}

void MainUI::SetRightFindPetsSprite(bool bActive) {
    if (findPetsRight && findPetsRight->ActiveSelf() != bActive) findPetsRight->SetActive(bActive);
}

void MainUI::PointToPets(const Ref<NNPetAI>& left, const Ref<NNPetAI>& right) {
    // Both pets are remembered, so that the rings can call this again with the same ones when they
    // open or close.
    leftPet = left;
    rightPet = right;
    // The rings of the corner rise through the left arrow's place: while one is open, that arrow waits for it.
    PointTo(findPetsLeft, findPetsLeftFace, inOptionState || isInGotoState ? nullptr : left);
    PointTo(findPetsRight, findPetsRightFace, right);
}

void MainUI::PointTo(const Ref<Node>& arrow, const Ref<Sprite>& face, const Ref<NNPetAI>& pet) {
    // A pet whose data is missing counts as no pet, and its arrow is hidden.
    const Ptr<PetData> data = pet ? pet->mPetData() : nullptr;
    // The face is set before the arrow appears, so it does not show the previous pet for a moment.
    if (face && data) face->SetSprite(GameTool::GetPetIconSpriteName(data));
    if (arrow && arrow->ActiveSelf() != bool(data)) arrow->SetActive(bool(data));
}

void MainUI::FindPet(const Ref<NNPetAI>& pet) {
    if (!pet) return;
    // Both arrows go at once, without waiting for the camera to arrive.
    SetLeftFindPetsSprite(false);
    SetRightFindPetsSprite(false);
    if (const auto house = House::i())
        if (const auto camera = house->GetHouseCamera()) camera->MoveX2(pet->GetNode().Position().x);
    ClickSound();
}

// The online package.

void MainUI::FreshOnlinePackageText(const std::string& txt) {
    lblOnlinePackageTimeLeft->SetText(txt);
}

void MainUI::SetOnlinePackageON() {
    // "time02" is the look of a package that can be taken; OnClickOnLinePackageBtn puts "time01"
    // back when the next wait begins.
    spOnlinePackage->SetSprite("time02");
}

void MainUI::OnClickOnLinePackageBtn() {
    if (!HudMgr::i().ClaimOnlinePackage(Callback(&MainUI::OnlinePackageCallback))) return;
    // The record can be used without a test, since a claim succeeds only when there is one. The
    // question is asked after the claim, which has already moved on to the next package.
    SetActive(btnOnlinePackage, UserMgr::i().MyUserData()->isActOnlinePackage());
    spOnlinePackage->SetSprite("time01");
}

// Only tells the player what came; TakePackage has put the items in the bag by then. Either part
// of the reply may be absent.
void MainUI::OnlinePackageCallback(BaseDto& dto) {
    const JsonTable& reply = dto.Recd();
    if (reply.Has("money_data")) {
        const JsonTable money = reply.Table("money_data");
        if (money.Int("add_game_money") > 0)
            TipMgr::i().Alert(
                LocalLang::GET_SOME_ITEM(CommonUtils::MoneyText(money.Int("add_game_money")), LocalLang::GOLD()));
        if (money.Int("add_bind_money") > 0)
            TipMgr::i().Alert(
                LocalLang::GET_SOME_ITEM(CommonUtils::MoneyText(money.Int("add_bind_money")), LocalLang::BIND_BONE()));
    }
    if (!reply.Has("bag_data")) return;
    for (const auto& [key, value] : reply.Table("bag_data").Entries()) {
        const auto row = value.As<JsonTable>(nullptr);
        const auto item = ItemMgr::i().GetStdItem(row.Text("item_id"));
        // Unknown items are passed over here as in TakePackage, so none is announced that did not
        // enter the bag.
        if (!item) continue;
        TipMgr::i().Alert(LocalLang::GET_SOME_ITEM(1, item->Name()));
    }
}

// Prompts.

void MainUI::OnClickStar5() {
    // Cancelling has no callback, so the button stays and the player can return to it.
    TipMgr::i().Confirm(LocalLang::HINT, LocalLang::STAR_5, LocalLang::OKBTN, Callback(&MainUI::OnClickStar5OK),
                        LocalLang::CANCEL, {});
}

void MainUI::OnClickStar5OK() {
    const TsCfgData& cfg = TsCfgMgr::i().tsCfgData;
    TsPlat::OpenMarket(TsPlat::IsIPhone() ? cfg.marketURLIPhone : cfg.marketURL);
    // Agreeing to open the store page counts as having rated. The record is marked here, and
    // Star5Due stays false from then on, so ShowIn does not bring the button back.
    HudMgr::i().RateFiveStars();
    SetActive(mBtnStar5, false);
}

void MainUI::OnClickReqBaby() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->VipLevel() < 8) return TipMgr::i().Alert(LocalLang::MUST_VIP8);
    AskForBaby();
}

void MainUI::OnClickHelp() {
    TipMgr::i().ConfirmWithCancel(LocalLang::OPEN_HELP,
                                  Callback([] { GameUtils::OpenPage(TsCfgMgr::i().tsCfgData.faqURL); }), {});
}

void MainUI::OnClickActivity() {
    const DateTime start = CommonUtils::DateParse(BaseData::actStartTime);
    // One is added because a started day counts: with 2 days and 5 hours to go the notice says 3,
    // and in the last hours before the start it says 1.
    if (BaseData::nowServerDateTime < start)
        return NoticeUI::INote(LocalLang::SOME_DAYS_LATER_START((start - BaseData::nowServerDateTime).Days() + 1));
    ClickSound();
    OpenActivity();
}

void MainUI::OnClickWater() {
    ClickSound();
    OfferWash();
    // The offer is made once per visit: the button returns when ShowIn is next called for the
    // park.
    SetActive(btnWater, false);
}

// The option ring.

void MainUI::OnClickOption() {
    // Switched before anything else, because PointToPets and OnOptionTweenFinish decide by the new
    // state.
    inOptionState = !inOptionState;
    if (inOptionState) {
        SetActive(gotoBtnObj, false);
        SetActive(btnTask, false);
        for (const Ref<Node>& element : optionElements) {
            element->SetActive(true);
            if (const auto tween = element->GetComponent<TweenPosition>()) tween->PlayForward();
        }
        AudioFactory::i()->PlaySound(AudioConst::OPEN_BAG);
    } else {
        // The buttons stay switched on while they slide back; OnOptionTweenFinish hides them
        // afterwards.
        FoldOptionTweens();
        AudioFactory::i()->PlaySound(AudioConst::CLOSE_BAG);
    }
    PointToPets(leftPet, rightPet);
    // Also called after opening, where it finds the ring open and changes nothing.
    Invoke(RingTweenTime, &MainUI::OnOptionTweenFinish);
}

// Folds the ring without its closing sound, as OnClickListed plays a click of its own. A closed
// ring is left alone, so callers need not ask first.
void MainUI::FoldOptions() {
    if (!inOptionState) return;
    inOptionState = false;
    PointToPets(leftPet, rightPet);
    FoldOptionTweens();
    Invoke(RingTweenTime, &MainUI::OnOptionTweenFinish);
}

void MainUI::FoldOptionTweens() {
    for (const Ref<Node>& element : optionElements)
        if (const auto tween = element->GetComponent<TweenPosition>()) tween->PlayReverse();
}

void MainUI::OnOptionTweenFinish() {
    // The ring may have been opened again while it was still folding. A call that arrives late
    // must then not hide the buttons that have just come out.
    if (inOptionState) return;
    SetActive(gotoBtnObj, true);
    SetActive(btnTask, true);
    for (const Ref<Node>& element : optionElements) element->SetActive(false);
}

void MainUI::OnClickBuffBg() {
    isReverse = !isReverse;
    // True sends the bar to the edge, to the target that LayoutBuffs has worked out, and false
    // brings it back.
    if (const auto tween = buffNode->GetComponent<TweenPosition>()) tween->Play(isReverse);
    // The arrow points the way that the next tap moves the bar.
    rightMenuArrow->SetSprite(isReverse ? "glyph_left" : "glyph_right");
    ClickSound();
}

// The location ring.

void MainUI::SetGotoElementsAttrs(const GotoList& datas) {
    // Goes by the buttons, not by the ways: spare buttons are hidden, and ways beyond the last
    // button are not shown.
    for (std::size_t i = 0; i < gotoElementsAttrs.size(); ++i) {
        const Ref<GotoElementAttr>& element = gotoElementsAttrs[i];
        element->GetNode().SetActive(true);
        const bool used = i < datas.size();
        if (!used) element->GetNode().SetActive(false);
        // Spare buttons get null, so that none keeps a destination of the previous place.
        element->SetData(used ? datas[i] : nullptr);
    }
}

void MainUI::SetGoToSprite(Location loc) {
    using enum Location;
    switch (loc) {
        case Lobby:
        case Travel:
        case Beauty:
        case Lobby2:
        case CharmShowTime: return SetGotiSprite("gotoLobby");
        case Yard: return SetGotiSprite("gotoYard");
        case Street: return SetGotiSprite("gotoStreet");
        case Park: return SetGotiSprite("gotoPark");
        // The bedroom and the bathroom come here: the button keeps the picture it had.
        default: return;
    }
}

void MainUI::SetGotiSprite(const std::string& name) {
    gotoBtn->SetSprite(name);
}

void MainUI::OnClickGoTo() {
    isInGotoState = !isInGotoState;
    if (isInGotoState) {
        // Only buttons with a destination come out; the spare ones of this place stay hidden.
        for (const auto& element : gotoElementsAttrs)
            if (!element->IsNoneAttr()) element->GetNode().SetActive(true);
        PlayGotoTweens(true);
    } else {
        // The same folding as after a choice in the ring or a change of place.
        GotoBtnReset();
    }
    PointToPets(leftPet, rightPet);
    ClickSound();
}

void MainUI::GotoBtnReset() {
    // The flag is cleared before PointToPets, which would otherwise still hold the left arrow
    // back.
    isInGotoState = false;
    PointToPets(leftPet, rightPet);
    PlayGotoTweens(false);
}

void MainUI::PlayGotoTweens(bool forwards) {
    // Each button may have a movement, a fade, both or neither. True plays them outwards and false
    // folds them; the nodes themselves stay switched on.
    for (const auto& element : gotoElementsAttrs) {
        if (const auto move = element->GetNode().GetComponent<TweenPosition>()) move->Play(forwards);
        if (const auto fade = element->GetNode().GetComponent<TweenAlpha>()) fade->Play(forwards);
    }
}

// Buttons that open windows.

void MainUI::OnClickTask() {
    // A task window that is already open is left as it is.
    if (!TaskUI::i()) TaskUI::OpenUI();
    // The mark stays, but plain: the tasks are seen, though not yet done.
    if (spriteTaskNotice->GetSprite() == TASK_SPRITE_NEW) SetTaskSprites(TASK_SPRITE);
    ClickSound();
}

void MainUI::ListenToButtons() {
    // Emptied first, so that a repeated call does not list a button twice.
    listed.clear();
    for (const HudButton& button : Buttons) {
        const Ref<Node> node = GetNode().FindDescendant(button.node);
        // A button that the layout does not contain is passed over and is then neither shown nor
        // hidden by ShowListed.
        if (!node) continue;
        listed.emplace_back(node, button.show);
        // A button without an action is still listed, for its visibility alone. The entry is
        // copied into the handler, which runs long after this loop has ended.
        if (button.open) Widget::Of(*node).onClick.Add(this, [this, button] { OnClickListed(button); });
    }
}

void MainUI::OnClickListed(const HudButton& button) {
    // A choice from the option ring closes the ring before its window opens.
    if (button.show.inOptions) FoldOptions();
    button.open();
    ClickSound();
}

void MainUI::OnClickAudio() {
    Root::ListenForSpeech("");
}

void MainUI::OnReleaseSoundOpen() {
    // The speech panel may be gone already. The platform is told to stop listening before the
    // music returns.
    if (const auto panel = SoundSpeakUI::i()) panel->OnClose();
    TsPlat::CallNativeJSON("closeSpeeck");
    Root::RecoverMusic();
}

void MainUI::OnClickDoubleExp() {
    ClickSound();
}

void MainUI::OpenPractice(const Ptr<PetData>& pet) {
    if (!pet) return;
    if (!PracticeUI::i()) PracticeUI::OpenUI();
    // Looked up again, because the window may have been opened by the line above. One that was
    // already open is reused and shows the new pet.
    if (const auto practice = PracticeUI::i()) practice->OpenSelectUI(pet);
}

FreeScreen::Band MainUI::OpenBand() {
    const std::int64_t frame = Time::Frame();
    const std::uint64_t tree = Node::TreeVersion();
    // The band is measured again only in a new frame or after the node tree has changed. Further
    // calls in the same frame get the stored one, and a window opened in between still counts
    // through the tree's version.
    if (frame != openBand.frame || tree != openBand.tree) openBand = {frame, tree, FreeScreen::MeasureBand()};
    return openBand.band;
}

}  // namespace tamsel
