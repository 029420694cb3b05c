// The invite panel of the sign-in window, and its rows.
#include "activities/awards/LoginAwardsConst.h"
#include "activities/awards/LoginAwardsMgr.h"
#include "activities/awards/ui/InviteRows.h"
#include "activities/awards/ui/LoginAwardsUI.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/ItemPaths.h"
#include "game/tool/Pictures.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Multiplies the colour channels, so a dimmed icon is drawn at about 65% of its brightness.
constexpr float Grey = 165.0f / 255;

LoginAwardsData& Awards() {
    return LoginAwardsMgr::i().data;
}

/// The item's name and its icon, "icon/" and the catalogue's icon id; nothing for what the catalogue lacks.
Ptr<StdItem> ShowItem(const Ref<Picture>& picture, const std::string& itemId) {
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    // A null picture is allowed. An unknown item sets no texture, so whatever the picture showed
    // before stays.
    if (item && picture) picture->SetTexture(EngineTools::GetResources<Texture>(GameTool::GetIcon(itemId)));
    return item;
}

// Stays silent for an id that the catalogue lacks, since the text needs the item's name.
void NoteAward(const std::string& itemId, int num) {
    if (const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId))
        NoticeUI::INote(LocalLang::TIP_GET_LOGIN_AWARDS(item->Name(), num));
}

}  // namespace

REGISTER_COMPONENT(InviteItemSrc);
REGISTER_COMPONENT(SuperInviteGiftSrc);

// ---- The window's side

void LoginAwardsUI::OnClickInvite() {
    FreshInvitedList();
}

void LoginAwardsUI::FreshInvitedList() {
    // Nothing changes on screen until the reply comes; InvitedListCame then does the switching of
    // panels.
    LoginAwardsMgr::i().AskInvited(Callback(&LoginAwardsUI::InvitedListCame));
}

// A refusal shows the panel with every slot empty. The button that opened it stands aside until the panel is left.
void LoginAwardsUI::InvitedListCame(BaseDto&) {
    SetActive(invitePanel, true);
    SetActive(btnInvite, false);
    SetActive(awardPanel, false);
    SetActive(chargePanel, false);
    // The reply itself is not read: the rows are drawn from the shared awards data.
    DrawInviteRows();
}

void LoginAwardsUI::DrawInviteRows() {
    for (std::size_t k = 0; k < inviteItems.size(); ++k) {
        // Slots count from 0 and are the keys of the map; a missing key and a null entry are
        // treated alike.
        const auto found = Awards().invitedFriendsData.find(static_cast<int>(k));
        Ptr<InviteItemData> entry = found != Awards().invitedFriendsData.end() ? found->second : nullptr;
        if (!entry) {
            // The blank entry belongs to the slot alone and is not put into the map. Its index
            // must be set, because a tap on the empty slot hands it to OnClickInviteFriend as the
            // slot to fill.
            entry = New<InviteItemData>();
            entry->index = static_cast<int>(k);
        }
        inviteItems[k]->SetInviteData(entry);
    }
    // Super gifts count from 1 in the table, so superGifts[0] asks for id 1. Init hides the row
    // when the answer is null.
    for (std::size_t j = 0; j < superGifts.size(); ++j)
        superGifts[j]->Init(LoginAwardsMgr::i().GetSuperInviteProp(static_cast<int>(j) + 1));
    invitePanelTitle->SetText(LocalLang::INVITE_FRIEND);
    inviteTitle->SetText(LocalLang::INVITE_FRD_EARN_CARDS);
    inviteIntroduce->SetText(LocalLang::INVITE_INTRODUCE);
}

// Opens the account page for one slot. The slot is kept in index until OnClickInputOK sends it
// with the text, and the field is cleared so that an account typed for another slot is not sent
// again.
void LoginAwardsUI::OnClickInviteFriend(int idx) {
    DebugTool::Log("OnClickInvite:{}", idx);
    SetActive(InputPage, true);
    std::string title = LocalLang::INPUT_INVITED_PERSON_ACCOUNT;
    if (TsPlat::GetPlat() == "2000") title += "\n" + LocalLang::INPUT_INVITED_PERSON_PLAT_ID_QQ;
    inputTitle->SetText(title);
    inviteInputPanelBtn->SetText(LocalLang::CONFIRM);
    input->SetText("");
    index = idx;
}

void LoginAwardsUI::OnClickInputOK() {
    // False means that the entry was turned down on the spot, and the page stays open for a
    // correction. Otherwise the page closes at once and Invited tells the outcome later.
    if (!LoginAwardsMgr::i().Invite(index, input->Text(), Callback(&LoginAwardsUI::Invited)))
        return NoticeUI::INote(LocalLang::INPUT_VALID_ACCONT);
    SetActive(InputPage, false);
}

void LoginAwardsUI::OnClickInviteClose() {
    DebugTool::Log("OnClickInviteClose");
    // index keeps its slot; the next OnClickInviteFriend overwrites it.
    SetActive(InputPage, false);
}

void LoginAwardsUI::Invited(BaseDto& dto) {
    // The four named outcomes are compared before the success test, so each gets its own notice
    // and none of them reaches the redraw at the end.
    const std::string result = dto.GetRecd<std::string>(LoginAwardsConst::RET_TYPE);
    using C = LoginAwardsConst;
    if (result == C::INVITE_RET_TYPE_INVITED) return NoticeUI::INote(LocalLang::INVITE_INVITED);
    if (result == C::INVITE_RET_TYPE_OLD_USER) return NoticeUI::INote(LocalLang::INVITE_OLD_USER);
    if (result == C::INVITE_RET_TYPE_USED_MACHINE) return NoticeUI::INote(LocalLang::INVITE_USED_MACHINE);
    if (result == C::INVITE_RET_TYPE_NOT_EXITS) return NoticeUI::INote(LocalLang::INVITE_USER_NOT_EXITS);
    // Only an invitation that the server took is a success; a refusal of another kind, or none, says nothing.
    if (!dto.IsSuccess()) return;
    NoticeUI::INote(LocalLang::INVITE_SUCESS);
    // Redraws from the data at hand; the list is not asked for again.
    DrawInviteRows();
}

// ---- An invite slot

void InviteItemSrc::Bind(Binder& bind) {
    BIND_FIELDS(bind, awardIcon, userImg, awardLevel, userLevel, userId, bGeted, addSprite, lvBox);
    BIND_HANDLERS(bind, OnClickAward, OnClickInvite);
}

// The award to show next, one past the last claimed. With 2 claimed and more to come it is award
// 3; at MAX_AWARDS_INDEX it stays on that last award, so a finished slot still has an icon. A slot
// without data counts as 0 claimed and shows award 1. The result may be null, so callers test it.
const InviteAwardsProp* InviteItemSrc::NextAward() const {
    const int claimed = mData ? mData->getAwardIndex : 0;
    return LoginAwardsMgr::i().GetInviteProp(claimed < InviteItemData::MAX_AWARDS_INDEX ? claimed + 1 : claimed);
}

// Fills the slot and picks one of its two looks. The icon is set before the choice, because an
// empty slot also shows the award that an invited friend would earn. AwardReplied passes the
// slot's own mData to redraw it after a claim.
void InviteItemSrc::SetInviteData(const Ptr<InviteItemData>& data) {
    mData = data;
    const InviteAwardsProp* award = NextAward();
    if (award) ShowItem(awardIcon, award->item_id);
    if (IsEmpty())
        DrawEmpty(mData ? mData->getAwardIndex : 0);
    else
        DrawFriend(award);
}

// The same row is redrawn as friends come in, so whatever DrawFriend switches on has to be
// switched off here, and the other way round.
void InviteItemSrc::DrawEmpty(int claimed) {
    for (const Ref<Node>& hidden : {bGeted, lvBox}) SetActive(hidden, false);
    SetActive(userImg, false);
    for (const Ref<Label>& label : {userLevel, userId, awardLevel}) label->SetText("");
    SetActive(awardIcon, true);
    awardIcon->SetColor(Color(Grey, Grey, Grey, 1));
    SetActive(addSprite, true);
    // Once the last award is claimed the add sprite still shows, but it no longer takes a tap.
    Widget::Of(*addSprite).SetTouchable(claimed < InviteItemData::MAX_AWARDS_INDEX);
}

// Call it only when IsEmpty is false, as it reads mData->userData without a test; award may be
// null.
void InviteItemSrc::DrawFriend(const InviteAwardsProp* award) {
    const Ptr<UserData>& user = mData->userData;
    // With an award at level 25, a friend at 24 leaves the icon grey and one at 25 lights it.
    // NextAward goes on returning an award after the last claim, so the level alone could light an
    // icon with nothing left to claim; an index above 3 therefore stays grey.
    EnableAwardIcon(award && user->m_nLv() >= award->level && mData->getAwardIndex <= 3);
    SetActive(bGeted, false);
    SetActive(addSprite, false);
    SetActive(userImg, true);
    SetActive(lvBox, true);
    GameTool::InitDefaultUserHeadImg(user, userImg);
    // The default portrait stands until the fetched one arrives. By then the row may be gone or
    // hold another friend, so the callback checks that it still shows the same user; without that
    // a late picture would land on the wrong friend. A null texture leaves the default in place.
    GameTool::GetHeadImg(user, [self = Ref<InviteItemSrc>(this), user](const Ptr<Texture>& tex) {
        if (self && tex && self->mData && self->mData->userData == user) self->userImg->SetTexture(tex);
    });
    userId->SetText("ID:" + std::to_string(user->nPlate));
    userLevel->SetText(std::to_string(user->m_nLv()));
    awardLevel->SetText(award ? LocalLang::AWARD_LEVEL(award->level) : std::string());
}

// Changes the tint only. A grey icon still takes taps, and OnClickAward leaves the decision to the
// manager's verdict.
void InviteItemSrc::EnableAwardIcon(bool enable) {
    SetActive(awardIcon, true);
    const float shade = enable ? 1 : Grey;
    awardIcon->SetColor(Color(shade, shade, shade, 1));
}

void InviteItemSrc::OnClickAward() {
    // On an empty slot the award icon acts like the add button and opens the account page for this
    // slot, or for slot 0 when no data was ever set.
    if (IsEmpty()) {
        if (const Ref<LoginAwardsUI> window = LoginAwardsUI::i()) window->OnClickInviteFriend(mData ? mData->index : 0);
        return;
    }
    if (IsInGetAwardState) return;
    // Set before the claim goes out, so that a second tap cannot send it twice, and so that a
    // reply handled inside the call could clear it without being overwritten.
    IsInGetAwardState = true;
    using Verdict = LoginAwardsMgr::GiftVerdict;
    const Verdict verdict = LoginAwardsMgr::i().ClaimInviteGift(mData, Callback(&InviteItemSrc::AwardReplied));
    if (verdict == Verdict::Sent) return;
    IsInGetAwardState = false;
    // Only a friend of too low a level gets an explanation; other verdicts end quietly. The level
    // told is that of the award after the last claimed: with 1 claimed, award 2.
    if (verdict != Verdict::TooLow) return;
    EnableAwardIcon(false);
    SetActive(bGeted, false);
    if (const InviteAwardsProp* award = LoginAwardsMgr::i().GetInviteProp(mData->getAwardIndex + 1))
        TipMgr::i().Alert(LocalLang::YOUR_FRD_LV_NOT_ENOUTH(award->level));
}

void InviteItemSrc::AwardReplied(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    // The award number is read from the callback parameter, because getAwardIndex may have moved
    // on by now and NextAward would then name the following award. any_cast throws if the
    // parameter holds anything but an int.
    if (const InviteAwardsProp* award = LoginAwardsMgr::i().GetInviteProp(std::any_cast<int>(dto.uiCallbackParam)))
        NoteAward(award->item_id, award->num);
    SetInviteData(mData);
    IsInGetAwardState = false;
}

void InviteItemSrc::OnClickInvite() {
    // A filled slot has nobody left to invite, so the tap is dropped.
    if (!IsEmpty()) return;
    if (const Ref<LoginAwardsUI> window = LoginAwardsUI::i()) window->OnClickInviteFriend(mData ? mData->index : 0);
}

// ---- A super gift

void SuperInviteGiftSrc::Bind(Binder& bind) {
    BIND_FIELDS(bind, condition, icon);
    BIND_HANDLERS(bind, OnClickSuperAward);
}

// Shows one super gift, or hides the whole row for null. The pointer is kept, not the record, so
// the record must outlive this widget.
void SuperInviteGiftSrc::Init(const SuperInviteAwardsProp* data) {
    mData = data;
    GetNode().SetActive(data != nullptr);
    if (!data) return;
    condition->SetText(LocalLang::SUPER_AWARD_CONDITION(data->minMatchNum, data->level));
    ShowItem(icon, data->item_id);
    // Lit only while unclaimed and with enough friends: when 3 are needed, a count of 2 leaves it
    // dim and 3 lights it.
    EnableAwardIcon(!IsClaimed() && GetLevelMatchedInvitedFriend(*data) >= data->minMatchNum);
}

void SuperInviteGiftSrc::EnableAwardIcon(bool enable) {
    const float shade = enable ? 1 : 0.5f;
    icon->SetColor(Color(shade, shade, shade, 1));
}

bool SuperInviteGiftSrc::IsClaimed() const {
    // Reads mData untested, so it may be called only after Init was given a record.
    return Awards().IsSuperGiftClaimed(mData->id);
}

int SuperInviteGiftSrc::GetLevelMatchedInvitedFriend(const SuperInviteAwardsProp& data) const {
    return Awards().FriendsAtLevel(data.level);
}

void SuperInviteGiftSrc::OnClickSuperAward() {
    if (!mData) return;
    using Verdict = LoginAwardsMgr::GiftVerdict;
    // The icon is dimmed as soon as the claim is out, and Replied undoes that on a refusal by
    // running Init again. A verdict other than the two below changes nothing on screen.
    const Verdict verdict = LoginAwardsMgr::i().ClaimSuperGift(*mData, Callback(&SuperInviteGiftSrc::Replied));
    if (verdict == Verdict::TooLow) return TipMgr::i().Alert(LocalLang::YOUR_FRD_LV_MORE_THAN_25_NOT_ENOUTH);
    if (verdict == Verdict::Sent) EnableAwardIcon(false);
}

void SuperInviteGiftSrc::Replied(BaseDto& dto) {
    if (!dto.IsSuccess()) return Init(mData);  // the gift was not paid: it may be claimed again
    // No redraw is needed here: the icon was already dimmed when the claim was sent.
    NoteAward(mData->item_id, mData->num);
}

}  // namespace tamsel
