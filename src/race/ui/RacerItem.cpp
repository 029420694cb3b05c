/*
 * Shows racers in the race window's slots and entries in its ranking lists. A slot keeps a user
 * and a dog together: both setters store the pair and then draw it through one shared method, and
 * clearing drops the pair and brings the add flag back. Taps go by the race type that the window
 * holds, so a slot either passes its number on or empties itself. Ranking entries are first
 * wrapped as list elements, and each row then unwraps its element when it is given data.
 */
#include "race/ui/RacerItem.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "race/ui/RaceUI.h"
#include "ui/WindowKit.h"
#include "world/user/UserConst.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr Color RankRed{1, 0, 0, 1}, LabelColor{112 / 255.0f, 60 / 255.0f, 2 / 255.0f, 1};

}  // namespace

REGISTER_COMPONENT(RacerItem);
REGISTER_COMPONENT(RaceFrdRankWrapItem);

// A racer's slot

void RacerItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, info, addFlag, sprSexFlag, sprSelectFlag, texPetHead, lblPetName, lblUserName, lblUserLevel,
                texUserHead, button);
    BIND_HANDLERS(bind, OnClick);
}

void RacerItem::Awake() {
    info->SetActive(false);
    addFlag->SetActive(true);
    SetActive(sprSelectFlag, false);
}

void RacerItem::SetRaceData(const RandomRacerData& data) {
    userData = data.userData;
    petData = data.petData;
    Show();
}

void RacerItem::SetMyData(const Ptr<PetData>& pet) {
    userData = UserMgr::i().MyUserData();
    petData = pet;
    Show();
}

// Draws only a complete pair; with the user or the dog missing, the slot's look stays as it was.
void RacerItem::Show() {
    if (!userData || !petData) return;
    lblPetName->SetText(petData->m_NickName);
    lblUserName->SetText(userData->m_NickName);
    lblUserLevel->SetText(fmt::format("LV {}", userData->m_nLv()));
    const int gender = userData->m_nGender;
    // Any other gender value gives an empty sprite name.
    sprSexFlag->SetSprite(gender == UserConst::GENDER_FEMALE ? "nv02"
                          : gender == UserConst::GENDER_MALE ? "nan02"
                                                             : "");
    // The default picture goes in first, since the user's own head arrives through a callback; a
    // null texture leaves the default in place.
    GameTool::InitDefaultUserHeadImg(userData, texUserHead);
    GameTool::GetHeadImg(userData, Callback([this](const Ptr<Texture>& head) {
                             if (head) texUserHead->SetTexture(head);
                         }));
    texPetHead->SetSprite(GameTool::GetPetIconSpriteName(petData));
    info->SetActive(true);
    addFlag->SetActive(false);
}

// A slot without a user returns at once, so clearing twice is harmless. The selection flag is not
// touched here.
void RacerItem::ClearData() {
    if (!userData) return;
    userData = nullptr;
    petData = nullptr;
    for (const Ref<Label>& label : {lblPetName, lblUserName, lblUserLevel}) label->SetText("");
    info->SetActive(false);
    addFlag->SetActive(true);
}

void RacerItem::SetSelectFlag(bool show) {
    SetActive(sprSelectFlag, show);
}

void RacerItem::SetColliderOn(bool on) {
    button->SetTouchable(on);
}

void RacerItem::OnClick() {
    AudioFactory::i()->PlayBtnClickOk();
    const Ref<RaceUI> window = RaceUI::i();
    if (!window) return;
    if (window->SelectedType() == RaceType::BETRACE) return window->ChoosePlayer(slot);
    // In a challenge, a tap removes a friend, but the player's own slot stays filled. An empty
    // slot fails the userData test before its id is read.
    if (window->SelectedType() == RaceType::CHALLENGERACE && userData && userData->userId != UserMgr::i().MyUserId())
        ClearData();
}

// A row of a ranking

void RaceFrdRankWrapItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, lblUserName, lblRank, lblRecord);
    BIND_OPTIONAL_FIELDS(bind, texUserHead, lblUserId, sprSexFlag);
}

void RaceFrdRankWrapItem::Awake() {
    // The user id label is an optional field, hence the null test.
    for (const Ref<Label>& label : {lblUserName, lblRank, lblRecord, lblUserId})
        if (label) label->SetColor(LabelColor);
}

TsUIWrapContent::List RaceRankRow::Of(const std::vector<Ptr<RaceRank>>& ranking) {
    TsUIWrapContent::List rows;
    rows.reserve(ranking.size());
    for (const Ptr<RaceRank>& entry : ranking) rows.push_back(New<RaceRankRow>(entry));
    return rows;
}

// With three places, 12.3456 gives "12.345m" and 12.5 gives "12.5m", as trailing zeros are
// dropped.
std::string RaceFrdRankWrapItem::RecordText(float metres) {
    return RaceUI::CutDecimals(metres, 3) + "m";
}

void RaceFrdRankWrapItem::SetData(const Ptr<TsWrapItemData>& data, int realIdx) {
    this->realIdx = realIdx;
    const auto row = std::dynamic_pointer_cast<RaceRankRow>(data);
    // The assignment inside the test also stores the entry in item; a null entry ends the call
    // with the labels unchanged.
    if (!row || !(item = row->entry)) return;
    const UserData& user = *item->userData;
    lblUserName->SetText(user.m_NickName);
    lblRank->SetText(std::to_string(item->rank));
    // Both colours are set explicitly, so a row that showed rank 3 in red returns to the label
    // colour when it gets rank 4.
    lblRank->SetColor(item->rank <= 3 ? RankRed : LabelColor);
    lblRecord->SetText(RecordText(item->record));
    // A non-zero nPlate is shown in place of the user id.
    if (lblUserId) lblUserId->SetText(std::to_string(user.nPlate != 0 ? user.nPlate : user.userId));
    if (sprSexFlag && user.m_nGender <= UserConst::GENDER_MALE) sprSexFlag->SetSprite("sex01");
    if (sprSexFlag && user.m_nGender == UserConst::GENDER_FEMALE) sprSexFlag->SetSprite("sex02");
    if (texUserHead) {
        GameTool::InitDefaultUserHeadImg(item->userData, texUserHead);
        GameTool::GetHeadImg(item->userData, Callback([this](const Ptr<Texture>& head) {
                                 if (head && texUserHead) texUserHead->SetTexture(head);
                             }));
    }
}

}  // namespace tamsel
