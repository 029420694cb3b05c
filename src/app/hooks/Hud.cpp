// The head-up display's answers to the hooks of game/Hud.h, and the features of the world that it opens.
#include "game/Hud.h"
#include "activities/Activities.h"
#include "app/hooks/Hooks.h"
#include "game/FreeScreen.h"
#include "game/GameTool.h"
#include "hud/DecreaseFloatTextUI.h"
#include "hud/IntroduceUI.h"
#include "hud/MainUI.h"
#include "hud/MenuUI.h"
#include "hud/PetsUI.h"
#include "hud/UserUI.h"
#include "park/Park.h"
#include "relations/Relations.h"
#include "social/Social.h"
#include "street/Street.h"
#include "street/ui/StreetUI.h"
#include "travel/Travel.h"
#include "travel/board/ui/TravelMainUI.h"
#include "ui/TipMgr.h"
#include "ui/UIParent.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Connects the display's hooks to the bars, the menu, the dog's panel and the windows they open. A
// request looks up its window when it fires and is dropped if the window is not there; nothing
// here stores it, so a state sent while the bars are closed must be sent again once they open.
// Questions get null, false or an empty value instead. Leaving for the street or for home is an
// event with listeners, which the park and street parts share.
Ref<Node> NodeOf(const Ref<TsBaseUI>& window) {
    return window ? &window->GetNode() : nullptr;
}

// Runs the action on the bars, or does nothing while they are closed. The action runs before this
// returns, which is why callers may capture their own arguments by reference; keeping it for later
// would leave those references dangling.
template <class Act>
void WithBars(Act act) {
    if (const Ref<MainUI> bars = MainUI::i()) act(*bars);
}

// The menu is a window of its own and may be missing while the bars are open, so a change that
// concerns both has to go through both helpers.
template <class Act>
void WithMenu(Act act) {
    if (const Ref<MenuUI> menu = MenuUI::i()) act(*menu);
}

/// The dog's panel of the bars, while they are open.
template <class Act>
void WithPetPanel(Act act) {
    // Open bars may still lack a dog's panel, so both are checked before the action runs.
    if (const Ref<MainUI> bars = MainUI::i(); bars && bars->petsUI) act(*bars->petsUI);
}

void ConnectHudWindows() {
    Hud::OpenBars.Connect([] { MainUI::AddUI(); });
    Hud::OpenMenu.Connect([] { MenuUI::AddUI(); });
    // The result of HideUI is cast to void because both branches of the conditional must have the
    // same type, and RevealUI returns nothing.
    Hud::ShowBars.Connect([](bool shown) { shown ? UIParent::RevealUI<MainUI>() : void(UIParent::HideUI<MainUI>()); });
    Hud::ShowMenu.Connect([](bool shown) { shown ? UIParent::RevealUI<MenuUI>() : void(UIParent::HideUI<MenuUI>()); });
    Hud::Bars.Connect([] { return NodeOf(MainUI::i()); });
    Hud::Menu.Connect([] { return NodeOf(MenuUI::i()); });
    Hud::MenuRing.Connect([] {
        const Ref<MenuUI> menu = MenuUI::i();
        return menu ? menu->Ring() : nullptr;
    });
    // Without bars the answer is an empty optional, which the asker can tell apart from a band
    // that has no height.
    FreeScreen::KeptBand.Connect([]() -> std::optional<FreeScreen::Band> {
        const Ref<MainUI> bars = MainUI::i();
        return bars ? std::optional(bars->OpenBand()) : std::nullopt;
    });
}

void ConnectHudBars() {
    // The answer tells the caller whether a user bar was there to take the data; on false the user
    // has been shown nowhere.
    Hud::ShowUser.Connect([](const Ptr<UserData>& user) {
        const Ref<UserUI> bar = UserUI::i();
        if (bar) bar->FreshUserUI(user);
        return static_cast<bool>(bar);
    });
    Hud::ShowOwnHead.Connect([](const Ptr<Texture>& picture) {
        if (const Ref<UserUI> bar = UserUI::i()) bar->FreshHeadImg(picture);
    });
    Hud::CoverCorners.Connect([](bool covered) {
        WithMenu([&](MenuUI& menu) { menu.SetCovered(covered); });
        WithBars([&](MainUI& bars) { bars.SetMoneyCovered(covered); });
        // In the street the bag stands over the places' corner and the friend panel's button instead.
        if (const Ref<StreetUI> street = StreetUI::i()) street->CoverCorner(covered);
        // A friend panel that is open outside the street is left as it is.
        if (const Ref<FrdListUI> friends = FrdListUI::i(); friends && StreetUI::i()) friends->SetCovered(covered);
    });
    Hud::HoldMoney.Connect([](bool held) {
        if (const Ref<UserUI> bar = UserUI::i()) bar->HoldMoney(held);
    });
    Hud::ShowUnderRing.Connect([](bool shown) { WithBars([&](MainUI& bars) { bars.OnMenuUI(shown); }); });
    Hud::ShowLeftTop.Connect(
        [](bool shown) { WithBars([&](MainUI& bars) { GameTool::SetActive(shown, bars.LeftTopGroup()); }); });
    Hud::ShowUserBarOnly.Connect(
        [](bool bathing) { WithBars([&](MainUI& bars) { bathing ? bars.JustShowUserUI() : bars.RevealMainUI(); }); });
    Hud::HideBindButton.Connect([] { WithBars([](MainUI& bars) { bars.HideBindBtn(); }); });
    Hud::ShowDoubleExp.Connect([](bool on) { WithBars([&](MainUI& bars) { bars.DoubleExp(on); }); });
    Hud::FreshRobots.Connect([] { WithBars([](MainUI& bars) { bars.FreshRobotUI(); }); });
    Hud::ShowTaskNotice.Connect([](bool shown) { WithBars([&](MainUI& bars) { bars.SetTaskNotice(shown); }); });
}

void ConnectHudMenu() {
    // A missing menu counts as a closed one.
    Hud::IsMenuOpen.Connect([] {
        const Ref<MenuUI> menu = MenuUI::i();
        return menu && menu->IsOpen();
    });
    Hud::CloseMenu.Connect([] { WithMenu([](MenuUI& menu) { menu.MenuClose(); }); });
    // The ring is folded only while the menu is open, so the hook can be fired without asking
    // IsMenuOpen first.
    Hud::FoldRing.Connect([] {
        WithMenu([](MenuUI& menu) {
            if (menu.IsOpen()) menu.FoldRing();
        });
    });
    Hud::SetMenuSprite.Connect(
        [](const std::string& sprite) { WithMenu([&](MenuUI& menu) { menu.ChangeMainSprite(sprite); }); });
    Hud::MenuButton.Connect([] {
        const Ref<MenuUI> menu = MenuUI::i();
        return menu ? menu->mainBtnTf() : nullptr;
    });
}

void ConnectHudPanels() {
    Hud::ShowPet.Connect([](const Ptr<PetData>& pet) { WithPetPanel([&](PetsUI& panel) { panel.SetDogData(pet); }); });
    // Only the panel that is open follows its dog; a closed one stays closed.
    Hud::FreshPet.Connect([](const PetData& pet) {
        WithPetPanel([&](PetsUI& panel) {
            if (panel.GetNode().IsActive()) panel.FreshValues(pet);
        });
    });
    Hud::ClosePet.Connect([] { WithPetPanel([](PetsUI& panel) { panel.SetAwake(false); }); });
    Hud::Introduce.Connect([](const std::string& title, const std::string& text) { IntroduceUI::OpenUI(title, text); });
    Hud::ShowStars.Connect([](float x, float y) {
        if (const Ref<ExpEffectUI> stars = ExpEffectUI::Get()) stars->ShowExpEffect(x, y, 0);
    });
    UserData::PowerLost.Connect([](int loss) { DecreaseFloatTextUI::INote(1, loss); });
}

/// The shortcut to the street starts it at the player's own house. The one home from outside the house leaves the
/// street first and then forgets it, so that its leaving runs before the manager that would run it is gone.
void ConnectHudStreet() {
    GotoElementAttr::LeftForStreet.Remove(&Wiring::Listener());
    GotoElementAttr::LeftForStreet.Add(&Wiring::Listener(), [] {
        const Ptr<UserData> me = UserMgr::i().MyUserData();
        // A player whose plate is 12 starts the street at 12; without user data the start plate is
        // -1, as it is when the house is left without a known owner.
        StreetMgr::i().SetStartPlate(me ? me->nPlate : -1);
    });
    GotoElementAttr::LeftForHome.Remove(&Wiring::Listener());
    GotoElementAttr::LeftForHome.Add(&Wiring::Listener(), [] {
        // Asking i() would make the manager just to leave it, so its existence is checked first.
        if (!StreetMgr::Exists()) return;
        StreetMgr::i().Exit();
        StreetMgr::Destory();
    });
}

void ConnectHudPark() {
    MainUI::OfferWash.Connect([] {
        // The wash is for the park only; anywhere else the offer is ignored.
        if (!Park::i()) return;
        ParkInterUI::WashOwnDog();
    });
    GotoElementAttr::OpenParkLobby.Connect([] { ParkLobbyUI::OpenUI(); });
    // The park listens apart from the street, whose answer to the same event would otherwise replace this one: the
    // park must be left before the street's buttons are shown.
    static Tracked parkListener;
    // The listener is static and so is the same object at each connection, which lets Remove find
    // what an earlier run added.
    GotoElementAttr::LeftForStreet.Remove(&parkListener);
    GotoElementAttr::LeftForStreet.Add(&parkListener, [] {
        if (const Ref<Park> park = Park::i()) park->OnLeave();
    });
}

}  // namespace

// Runs the groups and then ties the remaining buttons to their features. The park is connected
// before the street, so its listener to LeftForStreet is added first. A repeated run removes and
// adds both in the same order, so keep these two calls as they stand.
void Wiring::ConnectHudHooks() {
    ConnectHudWindows();
    ConnectHudBars();
    ConnectHudMenu();
    ConnectHudPanels();
    // The features of the world that the display opens
    MainUI::OpenActivity.Connect([] { SummerActivityUI::OpenUI(); });
    UserUI::OpenGifts.Connect([] {
        // In the player's own room the button opens the login awards; on a visit it opens the
        // gifts for the home of the host, whom VisitData gives.
        if (UserMgr::i().IsMyRoom()) return LoginAwardsUI::OpenUI();
        GiftUI::Open(GiftType::HOME, UserMgr::i().VisitData());
    });
    GiftPackageUI::Redeemed.Connect([] {
        // The button is found by its node name. If that node were renamed, the search would find
        // nothing and the button would stay visible without any error.
        if (const Ref<MainUI> hud = MainUI::i())
            if (const Ref<Node> button = hud->GetNode().FindDescendant("btnPackage")) button->SetActive(false);
    });
    // The request goes out only from the confirm button's callback; cancelling has an empty
    // callback and sends nothing.
    MainUI::AskForBaby.Connect([] {
        TipMgr::i().Confirm(LocalLang::ONE_BABY_REQUEST, LocalLang::SEND_BABY_REQUEST, LocalLang::OKBTN,
                            [] { InterMgr::i().AskBabiesOfAll(); }, LocalLang::CANCEL, {});
    });
    ConnectHudPark();
    ConnectHudStreet();
    MainUI::LeftTravel.Connect([] {
        TravelNoticeUI::RemoveUI();
        TravelMainUI::CloseUI();
        TravelBlackBackgroundUI::CloseUI();
    });
    UserUI::OpenNews.Connect([] { NewsAndBoradUI::OpenUI(NewsAndBoradUIOpenType::FreshNews); });
    UserUI::OpenBabyCreate.Connect([] {
        // A second press while the window is open adds no second one.
        if (!BabyCreateUI::i()) BabyCreateUI::AddUI();
    });
    DogInfoUI::IsFriend.Connect([](int owner) { return FrdMgr::i().ContainsFrd(owner); });
}

}  // namespace tamsel
