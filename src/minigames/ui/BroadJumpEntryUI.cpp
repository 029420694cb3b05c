/*
 * Shows the ranking window and the scene object that opens it. On start the window asks the
 * manager for the rows; the reply fills the list first and the player's own place after it. Each
 * list item fills its labels from one row and keeps that row for its friend button.
 */
#include "minigames/ui/BroadJumpEntryUI.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/ui/MiniGameKit.h"
#include "social/Social.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(BroadJumpWrapAttr);
REGISTER_COMPONENT(BroadJumpEntryUI);
REGISTER_COMPONENT(BroadJumpEntry);

bool BroadJumpEntry::CallOnTap() {
    BroadJumpEntryUI::OpenUI();
    return true;
}

void BroadJumpWrapAttr::Bind(Binder& bind) {
    TsWrapItemAttr::Bind(bind);
    BIND_FIELDS(bind, sprBg, lbs);
    BIND_HANDLERS(bind, OnClickAddFrd);
}

void BroadJumpWrapAttr::SetData(const Ptr<TsWrapItemData>& data, int index) {
    // Data of another type is ignored and leaves the item as it was.
    const auto row = std::dynamic_pointer_cast<BroadJumpInfoData>(data);
    if (!row) return;
    mData = row;
    realIdx = index;
    const UserData* user = row->userData.get();
    // A player who has no house yet has no number to show.
    const std::string plate = !user ? "" : user->isInvalidPlate() ? "-" : std::to_string(user->nPlate);
    const std::string texts[] = {std::to_string(row->rank), plate, user ? user->m_NickName : "",
                                 MiniGameMgr::LengthText(row->score)};
    // Stops at the shorter of labels and texts, so a layout with fewer or more than four columns
    // stays within both.
    for (size_t column = 0; column < lbs.size() && column < std::size(texts); ++column)
        lbs[column]->SetText(texts[column]);
    // Odd and even rows take different backgrounds, which makes stripes.
    sprBg->SetSprite(MiniGameKit::Sprite(index % 2 == 1 ? "32" : "31"));
    // Players cannot befriend themselves. The button is set either way, so an item that is given
    // another row gets it back.
    if (const Ref<Node> add = GetNode().FindDescendant("btnAddFrd"))
        add->SetActive(row->userId != UserMgr::i().MyUserId());
}

void BroadJumpWrapAttr::OnClickAddFrd() {
    AudioFactory::i()->PlayBtnClickOk();
    if (mData) FrdMgr::i().SendAdd(mData->userId);
}

void BroadJumpEntryUI::OpenUI() {
    AddUI();
}

void BroadJumpEntryUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbRank, wrapContent);
    BIND_HANDLERS(bind, OnClickClose);
}

void BroadJumpEntryUI::Start() {
    // Stands until the reply arrives, and remains if the player turns out to have no rank.
    lbRank->SetText(LocalLang::MY_RANK_AFTER_100);
    MiniGameMgr::i().GetJumpRank(
        [self = Ref<BroadJumpEntryUI>(this)](const std::vector<Ptr<BroadJumpInfoData>>& rows, const std::any&) {
            // The reply may come after the window has closed; then it is dropped.
            if (!self) return;
            self->wrapContent->SetItemList(rows);
            self->UpdateMyInfo();
        });
}

void BroadJumpEntryUI::UpdateMyInfo() {
    const int rank = MiniGameMgr::i().GetMyRank();
    // Rank 0 stands for no place in the list, so it gets the fixed text instead of a number.
    lbRank->SetText(rank == 0 ? std::string(LocalLang::MY_RANK_AFTER_100) : LocalLang::MY_RANK(rank));
}

void BroadJumpEntryUI::OnClickClose() {
    GC();
}

}  // namespace tamsel
