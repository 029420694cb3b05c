// The head-up display's buttons that open another feature's window, and the places that its ring leads to from each
// place. A new feature adds its button here, a new place its line of the ring.
#include "account/login/BindAccountUI.h"
#include "account/ui/SettingUI.h"
#include "game/start/Wiring.h"
#include "house/robot/RobotUI.h"
#include "hud/MainUI.h"
#include "pet/ui/AdoptUI.h"
#include "pet/ui/StorageUI.h"
#include "shop/Shop.h"
#include "store/TradeUI.h"
#include "tasks/achievements/AchievementUI.h"

namespace tamsel {

void Wiring::ListHud() {
    constexpr bool InOptions = true;
    MainUI::Buttons = {
        {"btnShop", [] { ShopUI::OpenUI(); }},
        {"mBtnMarket", [] { TradeUI::OpenUI(); }},
        {"mBtnBinAccount", [] { BindAccountUI::OpenUI(); }},
        {"mBtnWeiyang", [] { RobotUI::OpenUI(RobotUI::FEED_ROBOT); }},
        {"mBtnShouhu", [] { RobotUI::OpenUI(RobotUI::DEFEND_ROBOT); }},
        // TODO(activities): {"btnExchange", [] { ZExchangeUI::OpenUI(); }}
        // TODO(activities): {"btnPackage", [] { GiftPackageUI::OpenUI(); }}
        {"btnSetting", [] { SettingUI::OpenUI(); }, InOptions},
        {"btnAchievement", [] { AchievementUI::OpenUI(false); }, InOptions},
        // TODO(activities): {"btnVip", [] { VipUI::OpenUI(E_SUPER_VIP, false, false, {}); }, InOptions}
        {"btnStorage", [] { StorageUI::OpenUI(false); }, InOptions},
        {"btnAdopt", [] { AdoptUI::OpenUI(false); }, InOptions},
    };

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

}  // namespace tamsel
