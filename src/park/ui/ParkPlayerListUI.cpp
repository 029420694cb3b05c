/*
 * Lists the other players of the park and answers the buttons on their rows. Start writes the
 * column titles and hands ParkMgr's player list to the wrap content; a row receives its entry
 * through SetData and keeps it in `data`, from which the click handlers take the player.
 * Friendship and blocking are not stored in the row but asked of FrdMgr and ParkMgr whenever data
 * is set, so a row that is given another player shows that player's state.
 */
#include "park/ui/ParkPlayerListUI.h"

#include "account/ui/SelfInfoUI.h"
#include "engine/widgets/Sprite.h"
#include "park/ParkMgr.h"
#include "social/Social.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// These two name the picture of the block button by the current state: the first while the player
// is not blocked, the second while he is.
constexpr char SPR_NAME_NO_FORBID[] = "noforbid";
constexpr char SPR_NAME_FORBIDED[] = "forbid1";

}  // namespace

/// A row: the player's level, name and VIP badge, the dog's name, and the buttons.
class ParkPlayerItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override {
        BIND_FIELDS(bind, lbLvValue, lbNickName, lbPetName, sprAddFrd, sprState, sprVip);
        BIND_HANDLERS(bind, OnClickAddFrd, OnClickState, OnClickItem, OnClickVisit);
    }

    void SetData(const Ptr<TsWrapItemData>& rowData, int /*realIdx*/) override {
        data = rowData.As<ParkPlayerItemData>();
        // `data` is replaced before this test, so a row without a usable entry no longer acts for
        // the player it held before.
        if (!data || !data->userData || !data->petData) return;
        const UserData& user = *data->userData;
        lbLvValue->SetText(std::to_string(user.m_nLv()));
        lbNickName->SetText(user.m_NickName);
        lbPetName->SetText(data->petData->m_NickName);
        // The badge needs VIP level 1 or more; level 3, for instance, takes the picture "VIP3",
        // and level 0 hides the badge without asking for a picture.
        SetActive(sprVip, user.VipLevel() >= 1);
        if (user.VipLevel() >= 1) sprVip->SetSprite(fmt::format("VIP{}", user.VipLevel()));
        SetActive(sprAddFrd, !FrdMgr::i().ContainsFrd(user.userId));
        sprState->SetSprite(ParkMgr::i().IsMyBlock(user.userId) ? SPR_NAME_FORBIDED : SPR_NAME_NO_FORBID);
    }

private:
    // Zero stands for "no player here", and the handlers that need an id do nothing on it.
    int UserId() const { return data && data->userData ? data->userData->userId : 0; }
    std::string NickName() const { return data && data->userData ? data->userData->m_NickName : std::string(); }

    void OnClickAddFrd() {
        AudioFactory::i()->PlayBtnClickOk();
        if (!UserId()) return;
        // Hidden at once, without waiting for an answer to the request; the next SetData decides
        // again by the friend list.
        SetActive(sprAddFrd, false);
        FrdMgr::i().SendAdd(UserId());
    }

    /// Blocks stay on this client, for this visit: the room is not told.
    void OnClickState() {
        AudioFactory::i()->PlayBtnClickOk();
        if (!UserId()) return;
        ParkMgr& park = ParkMgr::i();
        // The button is a toggle whose state lives in ParkMgr: a blocked player is released and
        // the method returns, otherwise it falls through to the blocking below.
        if (park.IsMyBlock(UserId())) {
            sprState->SetSprite(SPR_NAME_NO_FORBID);
            park.RemoveMyBlock(UserId());
            return TipMgr::i().Alert(LocalLang::CANCEL_FORBID(NickName()));
        }
        sprState->SetSprite(SPR_NAME_FORBIDED);
        park.AddMyBlock(UserId());
        TipMgr::i().Alert(LocalLang::FORBID_HINT(NickName()));
    }

    void OnClickItem() {
        AudioFactory::i()->PlayBtnClickOk();
        if (data && data->userData) SelfInfoUI::Open(data->userData);
    }

    void OnClickVisit() {
        AudioFactory::i()->PlayBtnClickOk();
        if (UserId()) UserMgr::i().VisitByUserId(UserId());
    }

    Ptr<ParkPlayerItemData> data;
    Ref<Label> lbLvValue, lbNickName, lbPetName;
    Ref<Sprite> sprAddFrd, sprState, sprVip;
};

REGISTER_COMPONENT(ParkPlayerItem);
REGISTER_COMPONENT(ParkPlayerListUI);

std::vector<std::string> ParkPlayerListUI::Titles() {
    return {LocalLang::LEVEl(), LocalLang::StreetUI::VISIT(),   LocalLang::NICK_NAME(),
            LocalLang::DOG(),   LocalLang::StreetUI::ADD_FRD(), LocalLang::FORBID()};
}

void ParkPlayerListUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbTitles, wrapContent);
    BIND_HANDLERS(bind, OnClickClose);
}

void ParkPlayerListUI::Start() {
    const std::vector<std::string> titles = Titles();
    // Stops at the shorter of the two lists, so a window with fewer or more labels than titles
    // stays within both.
    for (std::size_t index = 0; index < lbTitles.size() && index < titles.size(); ++index)
        lbTitles[index]->SetText(titles[index]);
    wrapContent->SetItemList(ParkMgr::i().GetParkPlayerList());
}

}  // namespace tamsel
