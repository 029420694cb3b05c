/*
 * Shows congratulations one at a time from a queue held by the window. OpenUI() and
 * OpenUIStdItem() add to the queue, InitUI() draws its front entry, and the confirm button removes
 * that entry and draws the next. The window closes itself when the queue is empty.
 */
#include "account/ui/UserUpgradeUI.h"

#include "client/GameBridge.h"
#include "game/tool/Pictures.h"
#include "ui/WindowKit.h"
#include "world/items/BaseItem.h"
#include "world/items/StdItem.h"
#include "world/tasks/UserGuideMgr.h"

namespace tamsel {

using enum E_UPGRADE_UI_TYPE;

REGISTER_COMPONENT(UserUpgradeUI);

void UserUpgradeUI::OpenUI(E_UPGRADE_UI_TYPE eUType, const Ptr<BaseItem>& item, std::string strTxt, int num) {
    OpenUIStdItem(eUType, item ? item->Std() : nullptr, std::move(strTxt), num);
}

void UserUpgradeUI::OpenUIStdItem(E_UPGRADE_UI_TYPE eUType, Ptr<StdItem> item, std::string strTxt, int num) {
    // Congratulations that come outside the game or during the guide are dropped, not kept for
    // later.
    if (!GameBridge::tsClient || !GameBridge::tsClient->isEnterGame) return;
    if (UserGuideMgr::i().IsGuideGoing()) return;
    const auto ui = AddUI();
    if (!ui) return;
    // Levels reached one after another are one congratulation, on the last of them.
    auto& queue = ui->upgradeItemQueue;
    // A waiting level entry keeps its place and takes the new text: level 5 and a prize, followed
    // by level 6, become level 6 and the prize. Other types are appended each time.
    const auto level = std::ranges::find(queue, E_UPGRADE_NO_PRIZE, &UpgradeItem::eType);
    if (eUType != E_UPGRADE_NO_PRIZE || level == queue.end())
        return queue.push_back({eUType, std::move(item), std::move(strTxt), num});
    level->strTxt = std::move(strTxt);
    // Only an entry on display needs redrawing; one further back is read when it reaches the
    // front.
    if (level == queue.begin() && ui->GetNode().IsActive()) ui->InitUI();
}

void UserUpgradeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, normalPanel, normal_CongratulateContent);
    BIND_FIELDS(bind, prizePanel, prize_Title, prize_CongratulateContent, prizeIcon);
    BIND_HANDLERS(bind, OnConfirmBtnClick);
}

void UserUpgradeUI::Awake() {
    PopUps::Join(*this);
}

void UserUpgradeUI::Start() {
    // Once its turn comes.
    AudioFactory::i()->PlaySound(AudioConst::UP_LEVEL);
    InitUI();
}

void UserUpgradeUI::InitUI() {
    if (upgradeItemQueue.empty()) return RemoveUI();
    // A reference into the queue, no longer valid once OnConfirmBtnClick() has popped the entry.
    const UpgradeItem& shown = upgradeItemQueue.front();
    if (shown.eType == E_NONE) return OnConfirmBtnClick();  // it has no button to close it with
    const bool plain = shown.eType == E_UPGRADE_NO_PRIZE;
    normalPanel->SetActive(plain);
    prizePanel->SetActive(!plain);
    if (plain) return normal_CongratulateContent->SetText(shown.strTxt);
    ShowPrize(shown);
}

void UserUpgradeUI::ShowPrize(const UpgradeItem& prize) {
    const bool gift = prize.eType == E_GOT_PRIZE;
    prize_Title->SetText(gift ? LocalLang::CONGRATULATION() : LocalLang::UPGRADE());
    // A gift without a text of its own gets one made from the item's name and count.
    prize_CongratulateContent->SetText(gift && prize.item && prize.strTxt.empty()
                                           ? LocalLang::MiniGames::FANFANLE_TIPS_SUCC +
                                                 LocalLang::PRIZE_COUNT(prize.item->Name(), prize.num)
                                           : prize.strTxt);
    // Cleared first, so that the previous prize's icon does not remain when this one has no item.
    prizeIcon->SetTexture(nullptr);
    if (prize.item) GameTool::LoadAndSetIconTexure(prize.item->iconId, prizeIcon);
}

// InitUI() may call back here for an E_NONE entry. Each round removes one entry, so this ends at
// the latest with the empty queue.
void UserUpgradeUI::OnConfirmBtnClick() {
    if (!upgradeItemQueue.empty()) upgradeItemQueue.pop_front();
    InitUI();
}

}  // namespace tamsel
