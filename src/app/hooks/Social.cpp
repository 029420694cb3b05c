// The answers to the hooks of friends, chat and the records: their windows, which the managers do not know, and what
// they need of the street and the account beside them.
#include "account/pay/PayProtocol.h"
#include "app/hooks/Hooks.h"
#include "client/GameBridge.h"
#include "social/Social.h"
#include "street/Street.h"

namespace tamsel {

void Wiring::ConnectSocialHooks() {
    FrdMgr::StreetUserData.Connect([](int userId) {
        return StreetMgr::Exists() ? StreetMgr::i().GetStreetUserData(userId) : nullptr;
    });
    FreshNewsData::PaymentReported.Connect([] {
        if (GameBridge::tsClient) GetLogic<PayLogic>().PayOK();
    });
    // TODO(social): FrdMgr::FreshPanel.Connect(...): FrdListUI::i()->UpdateCurrTab(cmd) if the panel is open
}

}  // namespace tamsel
