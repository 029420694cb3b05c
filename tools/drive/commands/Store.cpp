// Opens the bag, the shop and the market as their buttons on the head-up display do.
#include "bag/ui/BagUI.h"
#include "shop/Shop.h"
#include "store/TradeUI.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

DRIVE_COMMAND(Bag, "bag <mode> [sub-tab]", "opens the bag on a mode (0 feed, 1 dress, 2 furniture, 4 yard)") {
    driver.Start();
    const int mode = args.Int();
    BagUI::OpenUI(static_cast<BagUITypeDef>(mode), args.Int(0));
    driver.Wait(0.5);
}

DRIVE_COMMAND(Shop, "shop [type sub-tab]", "opens the shop, on its first tab or on a shop type and sub-tab") {
    driver.Start();
    if (args.IsEmpty()) {
        ShopUI::OpenUI();
    } else {
        const int type = args.Int();
        ShopUI::OpenUI(0, type, args.Int(0));
    }
    driver.Wait(0.5);
}

DRIVE_COMMAND(Market, "market", "opens the market") {
    driver.Start();
    TradeUI::OpenUI();
    driver.Wait(0.5);
}

}  // namespace
}  // namespace drive
