/*
 * Runs the window that sends a gift or exchanges credit for one. Open stores the target in static
 * fields and LoadUI sets giftType; Start then fills the list and the purse from them. A click on a
 * row passes its gift to OnSelect, and OnSend checks it and asks for confirmation before
 * CallBackSend hands it to GiftMgr, except that an exchange goes straight through. The manager's
 * verdict goes to Tell at once, while the server's reply comes later to FreshUI. The flag
 * isSending spans that gap and holds back a second send.
 */
#include "social/gift/ui/GiftUI.h"

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "social/FrdMgr.h"
#include "social/gift/GiftMgr.h"
#include "social/gift/GiftProtocol.h"
#include "social/news/MsgBoradMgr.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Reads through two pointers without a check, so the player's UserData and its moneyData must
// exist before the window shows or refuses anything. The result refers to the live purse, not a
// copy.
const MoneyData& Money() {
    return *UserMgr::i().MyUserData()->moneyData;
}

// An empty name means that the currency has no sprite here, and GiftItem::Init then makes no
// SetSprite call.
std::string PriceSprite(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Gold: return "coin";
        case CurrencyType::JIFEN: return "ticket";
        case CurrencyType::Bone: return "bone";
        default: return {};
    }
}

}  // namespace

REGISTER_COMPONENT(GiftItem);
REGISTER_COMPONENT(GiftUI);

// A row

void GiftItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, texIcon, sprPrice, sprVip, lblName, lblPrice, objVip, chosenFrame);
    BIND_HANDLERS(bind, OnClickIcon);
}

// Rows are reused between lists, so a null gift is a normal argument: it hides the row and clears
// bagItem, which keeps ShowChosen from framing it. The row is switched on again when a later list
// reaches it.
void GiftItem::Init(const Ptr<BagItem>& gift) {
    bagItem = gift;
    GetNode().SetActive(gift != nullptr);
    if (!gift) return;
    GameTool::LoadAndSetIconTexure(gift->sId, texIcon);
    if (const std::string sprite = PriceSprite(gift->giftCurrencyType); !sprite.empty()) sprPrice->SetSprite(sprite);
    lblName->SetText(gift->Std() ? gift->Std()->Name() : std::string());
    lblPrice->SetText(std::to_string(gift->giftPrice));
    // An item without a standard record counts as level 0, here and in OnClickIcon, so it has no
    // badge and is open to everyone. Level 2 would show the sprite "vip2".
    const int vip = gift->Std() ? gift->Std()->vip : 0;
    SetActive(objVip, vip >= 1);
    if (vip >= 1) sprVip->SetSprite("vip" + std::to_string(vip));
}

void GiftItem::ShowChosen(const Ptr<BagItem>& chosen) {
    // Compares sId and giftType rather than pointers, so the frame returns after a list is rebuilt
    // from other BagItem objects. The same sId under another giftType is a different choice.
    const bool same = bagItem && chosen && bagItem->sId == chosen->sId && bagItem->giftType == chosen->giftType;
    SetActive(chosenFrame, same);
}

void GiftItem::OnClickIcon() {
    const int vip = bagItem->Std() ? bagItem->Std()->vip : 0;
    // Stops the click before it reaches the window, so the earlier choice stays. With an item of
    // level 3 and a player of level 2, the alert names 3 and OnSelect is not called.
    if (UserMgr::i().MyUserData()->VipLevel() < vip) return TipMgr::i().Alert(LocalLang::POOR_VIP_LV_TO_UPD(vip));
    if (const Ref<GiftUI> window = GiftUI::i()) window->OnSelect(bagItem);
}

// Opening

void GiftUI::Open(GiftType type, const Ptr<UserData>& user) {
    // A missing user and the player's own record both end here, before tUserData changes, so
    // nobody can open the window to send a gift to themselves.
    if (!user || user->userId == UserMgr::i().MyUserId()) return DebugTool::Log("[GiftUI.Open] Open userData is Empty");
    // Being a friend is looked up first because ForbidsMessagesFrom lets friends through whatever
    // the robot's type.
    if (ForbidsMessagesFrom(*user, FrdMgr::i().ContainsFrd(user->userId)))
        return TipMgr::i().Alert(LocalLang::TIPS_FOR_CANNOT_LEAVE_MSG);
    tUserData = user;
    LoadUI(type);
}

void GiftUI::Open(GiftType type, GiftInterTarget inter) {
    if (!inter.inter.has_value()) return DebugTool::Log("[GiftUI.Open] Open interData is Empty");
    // The target is static and outlives the window. giftType decides in OnSend and CallBackSend
    // whether it or tUserData is used, so a target left from an earlier opening does not receive
    // the gift.
    tInterData = std::move(inter);
    LoadUI(type);
}

void GiftUI::LoadUI(GiftType type) {
    // Start reads giftType for the list, the wedding buttons and the tabs, so it must not run
    // before the assignment below has been made.
    AddUI();
    giftType = type;
}

void GiftUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, gridRoot, moneyGroup, creditGroup, helpPanel, tabs, btnFemale, btnMale, scrollView, selIcon,
                lblName, lblGold, lblBone, lblBindBone, lblCredit, lblSend, input, toggleBindBones, tabGift, tabFlower,
                tabExchange);
    BIND_HANDLERS(bind, OnClose, OnClickGift, OnClickFlower, OnClickExchange, OnSend, OnClickCheckbox, OnClickHelp,
                  OnClickCloseHelp);
}

void GiftUI::Start() {
    FreshList();
    SetActive(btnFemale, giftType == GiftType::WEDDING);
    SetActive(btnMale, giftType == GiftType::WEDDING);
    ShowMoney();
    // Registered under this window's pointer, and the lambdas use its labels. OnDestroy has to
    // remove all three, or a later change of money would call into a destroyed window.
    MoneyData::GoldChanged.Add(this, [this](int value) { lblGold->SetText(CommonUtils::MoneyText(value)); });
    MoneyData::BoneChanged.Add(this, [this](int value) { lblBone->SetText(CommonUtils::MoneyText(value)); });
    MoneyData::BindBoneChanged.Add(this, [this](int value) { lblBindBone->SetText(CommonUtils::MoneyText(value)); });
    // The stored number is the reverse of the check box: 0 or no entry means bound bones first, 1
    // means not. OnClickCheckbox writes it the same way.
    isFirstUseBindBones =
        !EngineTools::HasPrefs(USE_BIND_BONES_FIRST) || EngineTools::GetPrefsInt(USE_BIND_BONES_FIRST) == 0;
    // GiftMgr gets the same value as the box, since Tell reads the manager's flag and not the
    // window's.
    GiftMgr::isUsedBindBonesFirst = isFirstUseBindBones;
    toggleBindBones->SetChecked(isFirstUseBindBones);
    tabGift->SetChecked(true);
    input->SetSelectsOnFocus(true);  // the gift's own words stand until the player writes theirs
    ShowTab();
    SetActive(helpPanel, false);
    // A relation's gifts are listed by its relationCode while giftId is 0. Hiding the tabs keeps
    // the player from replacing that list with one of the general kinds.
    SetActive(tabs, giftType != GiftType::FROM_INTER);
}

void GiftUI::OnDestroy() {
    MoneyData::GoldChanged.Remove(this);
    MoneyData::BoneChanged.Remove(this);
    MoneyData::BindBoneChanged.Remove(this);
}

void GiftUI::ShowMoney() {
    const MoneyData& money = Money();
    lblGold->SetText(CommonUtils::MoneyText(money.Gold()));
    lblBone->SetText(CommonUtils::MoneyText(money.Bone()));
    lblBindBone->SetText(CommonUtils::MoneyText(money.BindBone()));
}

// The list and the tabs

std::vector<Ref<GiftItem>> GiftUI::Rows() const {
    std::vector<Ref<GiftItem>> rows;
    for (const Ref<Node>& node : gridRoot->Children())
        if (const auto row = node->GetComponent<GiftItem>()) rows.push_back(row);
    return rows;
}

void GiftUI::FreshList() {
    // giftId 0 means that no tab has been picked yet: the list then follows the purpose the window
    // was opened for. Any other value is a GiftKind and lists that kind alone.
    const BagItems gifts =
        giftId == 0 ? GiftMgr::i().GetItems(giftType, tInterData.relationCode) : GiftMgr::i().GetDataByType(giftId);
    std::vector<Ref<GiftItem>> rows = Rows();
    // The first row is the template for new ones, so the grid must hold at least one whenever
    // there are gifts. With 3 rows and 5 gifts two are cloned; with 3 rows and 2 gifts the third
    // row gets null and hides.
    while (rows.size() < gifts.size())
        rows.push_back(rows.front()->GetNode().Clone(gridRoot)->GetComponent<GiftItem>());
    for (std::size_t n = 0; n < rows.size(); ++n) rows[n]->Init(n < gifts.size() ? gifts[n] : nullptr);
    // The choice survives a change of tab, so the frame is worked out again for the new rows.
    ShowChosen();
    scrollView->ScrollTo(0);
}

void GiftUI::ShowChosen() {
    for (const Ref<GiftItem>& row : Rows()) row->ShowChosen(selBagItem);
}

void GiftUI::SelectTab(GiftKind kind) {
    // Clicking the open tab again does no work, which also keeps the list from jumping back to the
    // top through FreshList.
    if (giftId == static_cast<int>(kind)) return;
    giftId = static_cast<int>(kind);
    FreshList();
    ShowTab();
}

void GiftUI::ShowTab() {
    const bool exchange = giftId == static_cast<int>(GiftKind::Exchange);
    tabGift->SetChecked(giftId == static_cast<int>(GiftKind::Gift));
    tabFlower->SetChecked(giftId == static_cast<int>(GiftKind::Flower));
    tabExchange->SetChecked(exchange);
    SetActive(moneyGroup, !exchange);
    SetActive(creditGroup, exchange);
    SetActive(toggleBindBones, !exchange);  // credit is no purse
    // Set on each call, whatever the tab, because FreshUI relies on ShowTab to show the credit
    // after a successful reply.
    lblCredit->SetText(LocalLang::CREDIT + ":" + std::to_string(UserMgr::i().wGiftFlowerData->allSendVal));
    lblSend->SetText(exchange ? LocalLang::EXCHANGE() : LocalLang::SEND());
}

void GiftUI::OnSelect(const Ptr<BagItem>& gift) {
    selBagItem = gift;
    // Choosing a row ends the wait for an earlier reply, so the new gift can be sent at once.
    isSending = false;
    const Ptr<StdItem> item = gift->Std();
    lblName->SetText(item ? item->Name() : std::string());
    GameTool::LoadAndSetIconTexure(gift->sId, selIcon);
    // The item's description becomes the words to send and replaces whatever was typed for the
    // previous choice.
    input->SetText(item ? item->Des() : std::string());
    ShowChosen();
}

// Sending

void GiftUI::OnSend() {
    if (!selBagItem) return TipMgr::i().Alert(LocalLang::NOT_SELECT_GIFT);
    if (isSending) return TipMgr::i().Alert(LocalLang::IS_SENDING);
    // An exchange has no receiver to confirm and is paid in credit, so it skips both CheckSend and
    // the question. GiftMgr::Exchange gives its own verdict, which Tell reports.
    if (selBagItem->giftType == static_cast<int>(GiftKind::Exchange)) return CallBackSend();
    // Checked before the question, so that the player isn't asked to confirm a gift that would be
    // refused. CallBackSend reports the manager's verdict again, as the purse may have changed
    // while the question stood open.
    if (const GiftVerdict verdict = GiftMgr::CheckSend(*selBagItem); verdict != GiftVerdict::Go)
        return Tell(verdict, *selBagItem);
    const std::string receiver =
        giftType == GiftType::FROM_INTER ? tInterData.nickName : (tUserData ? tUserData->m_NickName : std::string());
    const std::string name = selBagItem->Std() ? selBagItem->Std()->Name() : std::string();
    TipMgr::i().Confirm(LocalLang::SEND_GIFT_CONFIRM(name, receiver), Callback(&GiftUI::CallBackSend));
}

void GiftUI::CallBackSend() {
    // Sending until a reply comes or another row is chosen, even when the manager refuses.
    isSending = true;
    // The flag above is set before the request, so a reply that came during the call could still
    // clear it. This pointer keeps the gift alive for Tell even if selBagItem changes meanwhile.
    const Ptr<BagItem> gift = selBagItem;
    GiftMgr& gifts = GiftMgr::i();
    const auto shown = Callback(&GiftUI::FreshUI);
    if (gift->giftType == static_cast<int>(GiftKind::Exchange)) return Tell(gifts.Exchange(gift, shown), *gift);
    if (giftType == GiftType::FROM_INTER)
        return Tell(gifts.SendForAdvance(gift, tInterData.inter, input->Text(), shown), *gift);
    Tell(gifts.Send(gift, tUserData ? tUserData->userId : 0, input->Text(), shown), *gift);
}

void GiftUI::Tell(GiftVerdict verdict, const BagItem& gift) {
    const MoneyData& money = Money();
    const int price = gift.giftPrice;
    switch (verdict) {
        case GiftVerdict::NoBones: {
            // The sum shown has to match the purse that would pay: TotalBone when bound bones go
            // first, Bone alone when they don't.
            const int held = GiftMgr::isUsedBindBonesFirst ? money.TotalBone() : money.Bone();
            return TipMgr::i().Alert(LocalLang::BUY_USE_BONE_LACK(held, price));
        }
        case GiftVerdict::NoGold: return TipMgr::i().Alert(LocalLang::BUY_USE_GLOD_LACK(money.Gold(), price));
        case GiftVerdict::Exchanged: return TipMgr::i().Alert(LocalLang::EXCHANGED);
        case GiftVerdict::NoCredit: return TipMgr::i().Alert(LocalLang::JIFEN_NOT_RECEIVED(GiftMgr::CreditOf(gift)));
        // Go stays silent because the request has only been made; FreshUI announces the success
        // when the reply arrives.
        case GiftVerdict::Go: return;
    }
}

void GiftUI::FreshUI(BaseDto& dto) {
    // Cleared before the result is looked at, so a failed reply also lets the player try again.
    isSending = false;
    if (!dto.IsSuccess()) return;
    if (dto.cmd != GiftConst::CMD_EXCHANGE) NoticeUI::INote(LocalLang::SEND_SUCCESS);
    ShowMoney();
    ShowTab();
}

// The rest

void GiftUI::OnClickCheckbox(bool on) {
    // The first call is swallowed whatever its value: it only clears isFirstInited and leaves the
    // preference alone.
    if (std::exchange(isFirstInited, false)) return;
    if (on == isFirstUseBindBones) return;
    // Must come before the assignment below, because it stores the old state. Unticking the box
    // finds the flag still true and writes 1, which Start reads as off; ticking it writes 0, which
    // reads as on.
    EngineTools::SetPrefsInt(USE_BIND_BONES_FIRST, isFirstUseBindBones ? 1 : 0);
    isFirstUseBindBones = on;
    GiftMgr::isUsedBindBonesFirst = on;
}

void GiftUI::OnClickHelp() {
    SetActive(helpPanel, true);
}

void GiftUI::OnClickCloseHelp() {
    SetActive(helpPanel, false);
}

void GiftUI::OnClose() {
    GC();
}

}  // namespace tamsel
