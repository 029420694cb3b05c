/*
 * Stands in for a store's checkout. Open puts up a window that holds the native call, Show fills
 * it from the call's arguments, and the player's click sends the one answer the call gets: a
 * signed note of the purchase, or an empty one on cancel. The answered flag is shared by both
 * click handlers, so the call is answered once however the clicks fall.
 */
#include "account/native/PlayMoneyUI.h"

#include <atomic>

#include "client/BaseConst.h"
#include "common/Coding.h"
#include "common/Json.h"
#include "engine/core/Time.h"
#include "game/tool/Pictures.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/platform/NativeConst.h"
#include "world/platform/TsPlat.h"

namespace tamsel {
namespace {

/// Unique across runs and devices, as a store's order numbers are.
std::string NewOrderId() {
    // The count starts again with each run. Within a run it keeps apart two orders made in the
    // same millisecond, which would end in, say, -1 and -2.
    static std::atomic<int> count = 0;
    return fmt::format("{}-{}-{}", TsPlat::GetMIEI(), engine::Time::DateMs(), ++count);
}

/// What a store signs: the order and the item. The server checks the sum before it credits anything.
JsonTable SignedPurchase(const std::string& itemId) {
    // The sum is taken over this exact text, and the same text is sent, so nothing may encode the
    // table again in between.
    const std::string note = Json::Encode(JsonTable{{"order_id", NewOrderId()}, {BaseConst::ITEM_ID, itemId}});
    return {{NativeConst::PAY_SIGNED_DATA, note}, {NativeConst::PAY_SIGNATURE, CommonUtils::Md5(note)}};
}

}  // namespace

REGISTER_COMPONENT(PlayMoneyUI);

void PlayMoneyUI::Open(const NativeCall& call) {
    const Ref<PlayMoneyUI> checkout = AddUI();
    // Show reads the arguments from the window's own copy of the call, so the copy must come
    // first.
    checkout->call = call;
    checkout->Show();
}

void PlayMoneyUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, lblName, lblPrice, order, paid);
    BIND_HANDLERS(bind, OnClickPay, OnClickCancel, GC);
}

void PlayMoneyUI::Show() {
    const std::string itemId = call.args.Text(BaseConst::ITEM_ID);
    const auto item = ItemMgr::i().GetStdItem(itemId);
    // An item that the item table lacks still shows the name that the caller sent.
    lblName->SetText(item ? item->Name() : call.args.Text(NativeConst::ITEM_NAME));
    lblPrice->SetText(TsPlat::cashTag() + fmt::format("{:.2f}", call.args.Float(NativeConst::PRICE)));
    GameTool::LoadAndSetIconTexure(item && !item->iconId.empty() ? item->iconId : itemId, icon);
    SetActive(order, true);
    SetActive(paid, false);
}

void PlayMoneyUI::OnClickPay() {
    if (answered) return;
    // Set before the answer goes out, so that a second click, even one during Answer, sends
    // nothing.
    answered = true;
    call.Answer(SignedPurchase(call.args.Text(BaseConst::ITEM_ID)));
    SetActive(order, false);
    SetActive(paid, true);
}

void PlayMoneyUI::OnClickCancel() {
    // After a payment this button only closes the window.
    if (!answered) call.Answer();
    answered = true;
    RemoveUI();
}

}  // namespace tamsel
