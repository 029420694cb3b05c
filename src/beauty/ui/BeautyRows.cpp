/*
 * Fills the rows of the contest window's lists and passes their taps on. SetData stores the row's
 * data and index, clears the marks of an earlier selection and then writes the labels. Rows do not
 * decide what is selected: they hand themselves to BeautyUI, which calls back to show or hide
 * buttons and flags. Visits from the rows, and from the entry's card, end in VisitContestant.
 */
#include "beauty/ui/BeautyRows.h"

#include "beauty/BeautyData.h"
#include "beauty/ui/BeautyUI.h"
#include "common/audio/AudioConst.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "house/House.h"
#include "ui/UISound.h"
#include "ui/WaitUI.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// A row is no button, and sounds like one when tapped.
void RowSound() {
    UISound::Play(AudioConst::MSG_BTN_CLICK);
}

}  // namespace

void VisitContestant(int userId) {
    // For the player's own id there are two ways: already inside the house, it is enough to go to
    // the lobby of floor 1; from elsewhere the wait window comes up and the house scene is opened.
    // Other ids go through UserMgr.
    if (userId == UserMgr::i().MyUserId()) {
        if (const Ref<House> house = House::i(); house && House::IsInHouse()) return house->EnterFloor1Lobby();
        if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(true);
        return House::OpenScene();
    }
    UserMgr::i().VisitByUserId(userId);
}

// A place in the rank list

REGISTER_COMPONENT(BeautyWrapItem);

void BeautyWrapItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, id, userName, userPoints, signUpNO, btns, btnCheck, btnVisit);
    BIND_HANDLERS(bind, OnClickRow, OnClickCheck, DoVisit);
}

void BeautyWrapItem::FreshLanguage() {
    btnCheck->SetText(LocalLang::VIEW);
    btnVisit->SetText(LocalLang::StreetUI::VISIT);
}

void BeautyWrapItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    realIdx = index;
    // The cast gives null for missing data or data of another type. The row then writes no labels,
    // and DoVisit and SetBtnState test itemData for the same reason.
    itemData = std::dynamic_pointer_cast<BeautyData>(data);
    FreshLanguage();
    // Has to follow the assignment of itemData, from which SetBtnState takes the name it puts
    // back.
    SetBtnState(false);
    if (!itemData) return;
    id->SetText(std::to_string(itemData->rankId));
    userName->SetText(itemData->m_data->m_strUserName);
    userPoints->SetText(std::to_string(itemData->m_nVote));
    signUpNO->SetText(std::to_string(itemData->m_nApplyNO));
}

void BeautyWrapItem::SetBtnState(bool isShow) {
    btns->SetActive(isShow);
    // The buttons stand over the owner's name, which would show through them.
    if (itemData) userName->SetText(isShow ? std::string() : itemData->m_data->m_strUserName);
}

void BeautyWrapItem::OnClickRow() {
    RowSound();
    if (const Ref<BeautyUI> window = BeautyUI::i()) window->SelectItem(*this);
}

void BeautyWrapItem::OnClickCheck() {
    if (const Ref<BeautyUI> window = BeautyUI::i()) window->CheckItem(*this);
}

void BeautyWrapItem::DoVisit() {
    if (itemData) VisitContestant(itemData->m_data->m_userdata->userId);
}

// A dog that may be signed up

REGISTER_COMPONENT(BeautyPetWrapItem);

void BeautyPetWrapItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, petHead, sexFlag, lblHunxue, lblPetName, objFlag, flag);
    BIND_HANDLERS(bind, OnClickFlag);
}

// Empty because the row's one translated text is joined with a number, which SetData does.
void BeautyPetWrapItem::FreshLanguage() {}

void BeautyPetWrapItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    realIdx = index;
    mData = std::dynamic_pointer_cast<BeautyData>(data);
    SetFlagState(false);
    if (!mData || !mData->m_petdata) return;
    const PetData& pet = *mData->m_petdata;
    sexFlag->SetSprite(pet.Sex == SexDef::Male ? "gender_b" : "gender_g");
    // The larger of the two values is shown, and a tie goes to chunZhong: 40 against a hunXue of
    // 60 shows BEAUTY_PET_HUNXUE with 60, while 50 against 50 shows PURE_BLOOD with 50.
    lblHunxue->SetText(pet.chunZhong < pet.hunXue ? LocalLang::BEAUTY_PET_HUNXUE + " " + std::to_string(pet.hunXue)
                                                  : LocalLang::PURE_BLOOD + " " + std::to_string(pet.chunZhong));
    lblPetName->SetText(pet.m_NickName);
    const std::string head = GameTool::GetPetIconSpriteName(mData->m_petdata);
    // Without an icon name the sprite is left as it is.
    if (!head.empty()) petHead->SetSprite(head);
}

void BeautyPetWrapItem::SetFlagState(bool isShow) {
    flag->SetActive(isShow);
}

void BeautyPetWrapItem::OnClickFlag() {
    RowSound();
    if (const Ref<BeautyUI> window = BeautyUI::i()) window->ChoosePet(*this);
}

// A vote cast or received

REGISTER_COMPONENT(BeatyVoteWrapItem);

void BeatyVoteWrapItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, texIcon, lblContent, lblTime, btnVisit);
    BIND_HANDLERS(bind, OnClickRow, DoVisit);
}

void BeatyVoteWrapItem::FreshLanguage() {
    btnVisit->SetText(LocalLang::StreetUI::VISIT);
}

void BeatyVoteWrapItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    realIdx = index;
    itemData = std::dynamic_pointer_cast<BeautyData>(data);
    FreshLanguage();
    ShowBtnVisit(false);
    if (!itemData) return;
    const Ptr<UserData>& other = itemData->m_data->m_userdata;
    const std::string& name = itemData->m_data->m_strUserName;
    // isVoteInfo picks the sentence; both are built from the same name and number of votes.
    lblContent->SetText(itemData->isVoteInfo ? LocalLang::BEAUTY_VOTE_INFO_2(name, itemData->m_nVote)
                                             : LocalLang::BEAUTY_VOTE_INFO_1(name, itemData->m_nVote));
    lblTime->SetText(itemData->updateTime);
    GameTool::InitDefaultUserHeadImg(other, texIcon);
    // The row may be given another record while the picture is on its way, so the record is
    // remembered and compared on arrival; a late or missing picture leaves the icon alone.
    GameTool::GetHeadImg(other, Callback([this, shown = itemData](const Ptr<Texture>& picture) {
                             if (shown == itemData && picture) texIcon->SetTexture(picture);
                         }));
}

// SetData hides the button, and BeautyUI shows it for the tapped row after hiding it on the one
// tapped before.
void BeatyVoteWrapItem::ShowBtnVisit(bool isShow) {
    btnVisit->GetNode().SetActive(isShow);
}

void BeatyVoteWrapItem::OnClickRow() {
    RowSound();
    if (const Ref<BeautyUI> window = BeautyUI::i()) window->ClickVoteWrapItem(*this);
}

void BeatyVoteWrapItem::DoVisit() {
    if (itemData) VisitContestant(itemData->userId);
}

}  // namespace tamsel
