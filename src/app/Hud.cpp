// The head-up display's buttons that open another feature's window, with where and when each shows, and the places
// that its ring leads to from each place. A new feature adds its button here, a new place its line of the ring. A
// button without a line here is left as its layout has it.
#include "account/login/BindAccountUI.h"
#include "account/login/LoadMgr.h"
#include "account/ui/SettingUI.h"
#include "activities/Activities.h"
#include "client/BaseData.h"
#include "game/start/Wiring.h"
#include "house/robot/RobotUI.h"
#include "hud/MainUI.h"
#include "pet/ui/AdoptUI.h"
#include "pet/ui/StorageUI.h"
#include "shop/Shop.h"
#include "social/Social.h"
#include "store/TradeUI.h"
#include "tasks/achievements/AchievementUI.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

namespace {

void ListButtons() {
    using enum HudPlaces;
    constexpr HudShow InOptions{.inOptions = true};
    MainUI::Buttons = {
        {"btnShop", [] { ShopUI::OpenUI(); }},
        {"mBtnMarket", [] { TradeUI::OpenUI(); }, {Home, MainUI::showMarket}},
        {"mBtnBinAccount", [] { BindAccountUI::OpenUI(); }, {Home | Park, [] { return !LoadMgr::i().bIsHaveBind(); }}},
        {"mBtnWeiyang", [] { RobotUI::OpenUI(RobotUI::FEED_ROBOT); }, {Home}},
        {"mBtnShouhu", [] { RobotUI::OpenUI(RobotUI::DEFEND_ROBOT); }, {Home}},
        // The display's own click counts the days to the start.
        {"mBtnActivity", nullptr, {Home, [] { return BaseData::IsActTime() || BaseData::IsShowActTime(); }}},
        {"btnExchange",
         [] { ZExchangeUI::OpenUI(); },
         {Home | Street, [] { return !BaseData::IsActTime() && UserMgr::i().IsMyRoom(); }}},
        {"btnPackage",
         [] { GiftPackageUI::OpenUI(); },
         {Home, [] { return UserMgr::i().MyUserData() && UserMgr::i().MyUserData()->showGiftPackage(); }}},
        {"btnSetting", [] { SettingUI::OpenUI(); }, InOptions},
        {"btnAchievement", [] { AchievementUI::OpenUI(false); }, InOptions},
        {"btnVip", [] { VipUI::OpenUI(E_VIP_TYPE::E_SUPER_VIP, false, false, {}); }, InOptions},
        {"btnStorage", [] { StorageUI::OpenUI(false); }, InOptions},
        {"btnAdopt", [] { AdoptUI::OpenUI(false); }, InOptions},
    };
}

void ListPlaces() {
    using enum Location;
    const auto to = [](const char* icon, Location dest) { return GotoElementData(icon, dest); };
    MainUI::Places = {
        {Lobby, {to("gotoYard", Yard), to("gotoStreet", Street), to("upstair", Lobby2)}},
        {Lobby2, {to("downstair", Lobby), to("gotoStreet", Street), to("gotoYard", Yard)}},
        {BedRoom, {to("upstair", Lobby2), to("gotoStreet", Street)}},
        {BathRoom, {to("gotoYard", Yard), to("gotoStreet", Street)}},
        {Yard, {to("gotoLobby", Lobby), to("gotoStreet", Street)}},
        {Street, {to("gotoLobby", Lobby), to("gotoPark", Park)}},
        {Park, {to("gotoStreet", Street)}},
        {Travel, {to("gotoStreet", Street)}},
    };
}

}  // namespace

void Wiring::ListHud() {
    ListButtons();
    ListPlaces();
}

}  // namespace tamsel
