/*
 * Shows one board at a time in a list of reused rows. Choosing a tab sets the current type,
 * empties the list and asks PhbMgr for the board; the answer only signals that the manager's
 * record is ready, and FreshUI reads the rows from there. A row opens its own buttons after the
 * window has closed those of the others.
 */
#include "social/rank/ui/PhbUI.h"

#include "common/CommonUtils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "social/gift/ui/GiftUI.h"
#include "social/rank/PhbProtocol.h"
#include "ui/TsTabButton.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(PhbItem);
REGISTER_COMPONENT(PhbUI);

// A row

void PhbItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, labs, btns, btnVisit, btnGift, bg);
    BIND_HANDLERS(bind, OnClickItem, OnClickVisit, OnClickSendGift);
}

bool PhbItem::IsMine() const {
    // A row counts as the player's own when UserMgr offers no visit to its user; a row without
    // data never does.
    return phbData && !UserMgr::i().ShowVisitBtn(phbData->userId);
}

void PhbItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    phbData = data.As<PhbData>();
    realIdx = index;
    if (!phbData) return;
    const std::vector<std::string> values = phbData->GetValues();
    // The labels follow the order of GetValues: rank, plate, name, value. The shorter of the two
    // lists ends the loop.
    for (std::size_t column = 0; column < labs.size() && column < values.size(); ++column)
        labs[column]->SetText(values[column]);
    // Rows are reused while scrolling, so buttons opened for an earlier player must not stay open
    // over this one.
    HideBtns();
    SetActive(btnVisit, !IsMine());
    SetActive(btnGift, true);
    bg->SetSprite(IsMine() ? "selfBg" : index % 2 == 1 ? "rank_row_odd" : "rank_row_even");
}

void PhbItem::HideBtns() {
    SetActive(btns, false);
}

void PhbItem::OnClickItem() {
    if (!phbData || IsMine()) return;
    // Read before the window closes the buttons of all rows, this one included; read afterwards,
    // it would be true every time. A second tap thus closes the row.
    const bool hidden = !btns->IsActive();
    if (hidden)
        if (const Ref<PhbUI> window = PhbUI::i()) window->HideBtns();
    SetActive(btns, hidden);
}

void PhbItem::OnClickVisit() {
    if (!UserMgr::i().CanVisitAndHint(phbData->userId)) return;
    UserMgr::i().VisitByUserId(phbData->userId);
    if (const Ref<PhbUI> window = PhbUI::i()) window->GC();
}

void PhbItem::OnClickSendGift() {
    if (const Ref<PhbUI> window = PhbUI::i()) window->GC();
    auto user = New<UserData>();
    user->m_NickName = phbData->nickName;
    user->userId = phbData->userId;
    user->nPlate = phbData->platId;
    // Only the level board fills level; on the others it is still 0 and would pass for the
    // player's real level.
    if (phbData->type == PHBConst::TYPE_LEVEL) user->SetLv(phbData->level);
    GiftUI::Open(GiftType::HOME, user);
}

// The window

void PhbUI::OpenUI() {
    // The old window goes first, so the new one starts without a chosen tab or rows.
    if (i()) i()->GC();
    AddUI();
}

void PhbUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, titles, myBank, wrapContent);
    BIND_HANDLERS(bind, OnClose, FreshTab);
}

void PhbUI::Start() {
    if (titles.size() >= 3) {
        titles[0]->SetText(LocalLang::ShowTime::MLXC_RANK());
        titles[1]->SetText(LocalLang::ShowTime::MLXC_PLATE());
        titles[2]->SetText(LocalLang::NICK_NAME());
    }
    // Ordered by board type from 1, as FreshTitles reads index type - 1: the beauty cups, type 5,
    // stand at index 4.
    fourTitles = {"LV",
                  LocalLang::GOLD(),
                  LocalLang::POPULARITY(),
                  LocalLang::CARE(),
                  LocalLang::BEAUTY_CUP(),
                  LocalLang::WEEK_SEND_VAL(),
                  LocalLang::WEEK_REC_VAL()};
    // A tab may have been chosen before this ran, when the titles were still empty and FreshTitles
    // skipped them; the heading is set now.
    if (curType != 0) FreshTitles(curType);
}

void PhbUI::FreshTab(const TabParam& param) {
    if (!param.tabObj) return;
    curType = CommonUtils::ParseInt(param.tabParam);
    FreshTitles(curType);
    // Must come before the request: a fresh board answers within RequestDatas, and emptying the
    // list afterwards would wipe its rows.
    InitItems();
    RequestDatas(false);
}

void PhbUI::FreshTitles(int type) {
    if (type < 1 || type > Boards || titles.size() < 4 || fourTitles[type - 1].empty()) return;
    titles[3]->SetText(fourTitles[type - 1]);
}

void PhbUI::InitItems() {
    wrapContent->SetItemList(TsUIWrapContent::List{});
    myBank->SetText({});
}

void PhbUI::RequestDatas(bool isMust) {
    PhbMgr::i().Ask(curType, isMust, Callback([this](BaseDto& reply) { FreshUI(reply); }));
}

void PhbUI::FreshUI(BaseDto& dto) {
    const auto* phb = dynamic_cast<PhbDto*>(&dto);
    // A late answer for a tab the player has left is dropped: with board 2 open, a reply for board
    // 1 must not fill the list.
    if (!dto.IsSuccess() || !phb || phb->type != curType) return;
    const PhbRecord& record = PhbMgr::i().GetRecord(curType);
    wrapContent->SetItemListLast(record.datas);
    // Covers both 0 and the -1 that Parse stores when the reply names no rank.
    myBank->SetText(record.myRank < 1 ? LocalLang::MY_RANK_AFTER_100()
                                      : LocalLang::MY_RANK(std::to_string(record.myRank)));
}

void PhbUI::HideBtns() {
    // Only rows in use are touched; the cast passes over any row of another kind.
    for (const Ref<TsWrapItemAttr>& row : wrapContent->Rows())
        if (auto* item = dynamic_cast<PhbItem*>(row.Get()); item && row->GetNode().IsActive()) item->HideBtns();
}

}  // namespace tamsel
