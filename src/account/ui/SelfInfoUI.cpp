/*
 * Shows a player's profile and lets its owner edit it. Open() sets the player, and Init() fills
 * every part from userData and leaves the window in viewing mode. Modify() turns the lines into
 * text boxes; OnSave() checks them and asks, CallConfirmSave() sends the changes, and FreshUI()
 * fills the window again when the server agrees. The ways out to other windows pass through
 * MayLeave(), so that unsaved edits are not dropped without a question.
 */
#include "account/ui/SelfInfoUI.h"

#include "account/SelfInfoMgr.h"
#include "account/login/FormChecks.h"
#include "account/ui/PetIconItem.h"
#include "account/ui/ProfileInputs.h"
#include "common/Constants.h"
#include "common/DebugTool.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "ui/ProfileParts.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

// The limit for name, address and birthday: a length of 12 passes and 13 is refused. The sign is
// not held to it.
constexpr int LongestLine = 12;

bool InPark() {
    return GlobalParameters::CurLocation() == Location::Park;
}

}  // namespace

REGISTER_COMPONENT(SelfInfoUI);

void SelfInfoUI::Open(Ptr<UserData> userData) {
    if (!userData) return DebugTool::Log("SelfInfoUI  Open UserData == null");
    // Has to be read before AddUI(), after which a window exists in either case.
    const bool wasOpen = static_cast<bool>(i());
    const auto ui = AddUI();
    if (!ui) return;
    ui->userData = std::move(userData);
    // A new window is filled by Start(); one that was already open has started before and must be
    // filled again here.
    if (wasOpen) ui->Init();
}

void SelfInfoUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbLv, doorNum, lbAdoptNum, sexChange, sign, nickName, address, birthday, family);
    BIND_FIELDS(bind, uiWrapContent, icon, vipObj, vipLvSprite, objNormal, objEdit, cameraBadge, goBtnAchieve);
    BIND_FIELDS(bind, btnAddFriend, btnVip);
    BIND_HANDLERS(bind, Modify, CancelModify, OnSave, Close, OnClickModifyHead);
    BIND_HANDLERS(bind, OnclickStorage, OnClickAchieve, OnClickVip, OnClickAdd);
}

bool SelfInfoUI::IsMine() const {
    return userData->userId == UserMgr::i().MyUserId();
}

// The text lines that are edited alike. The sex is a widget of another type, so each method that
// walks these lines handles it separately.
std::array<Ref<ChangeAbleInput>, 4> SelfInfoUI::Lines() const {
    return {sign, nickName, address, birthday};
}

void SelfInfoUI::Init() {
    // Comes first, because IsMine() and all the parts below read userData. Without a given player
    // the window shows the user's own profile.
    if (!userData) userData = UserMgr::i().MyUserData();
    ShowProfile();
    ShowPets();
    ShowHead();
    CancelModify();
    cameraBadge->SetActive(IsMine());
    goBtnAchieve->SetActive(!InPark());
    vipObj->SetActive(userData->IsVip());
    if (userData->IsVip()) vipLvSprite->SetSprite(fmt::format("vip{}", userData->VipLevel()));
    btnAddFriend->SetActive(!IsMine() && MayAddFriend(userData->userId));
    btnVip->SetActive(OffersVip());
}

void SelfInfoUI::ShowProfile() {
    const UserData& user = *userData;
    lbLv->SetText(std::to_string(user.m_nLv()));
    doorNum->SetText(user.isInvalidPlate() ? LocalLang::NOT_ASSIGNED() : std::to_string(user.nPlate));
    sexChange->Init(std::to_string(user.m_nGender));
    sign->Init(user.m_nSign);
    nickName->Init(LocalLang::FIELD_NAME(LocalLang::NICK_NAME()), user.m_NickName);
    address->Init(LocalLang::FIELD_NAME(LocalLang::ADDRESS()), user.m_nAddress);
    birthday->Init(LocalLang::FIELD_NAME(LocalLang::BIRTHDAY()), user.m_Birthday);
    family->Init(LocalLang::FIELD_NAME(LocalLang::StreetUI::TIP_FAMILY()), user.m_strFamilyName);
}

void SelfInfoUI::ShowPets() {
    // The count is of the dogs listed; the plus after them adopts, so only the player's own profile offers it.
    const auto pets = userData->GetAllMyPetDatas(false, true);
    lbAdoptNum->SetText(fmt::format("{}/{}", pets.size(), userData->maxAdoptNumber()));
    std::vector<Ptr<PetIconData>> icons;
    for (const auto& pet : pets) icons.push_back(New<PetIconData>(pet));
    if (IsMine()) icons.push_back(New<PetIconData>(nullptr));
    uiWrapContent->SetItemList(icons);
}

bool SelfInfoUI::HasModify() const {
    return sexChange->HasModify() || std::ranges::any_of(Lines(), [](const auto& line) { return line->HasModify(); });
}

void SelfInfoUI::Modify() {
    sexChange->ShowModify();
    for (const auto& line : Lines()) line->ShowModify();
    objNormal->SetActive(false);
    objEdit->SetActive(true);
}

void SelfInfoUI::CancelModify() {
    sexChange->CancelModify();
    for (const auto& line : Lines()) line->CancelModify();
    // The buttons of the viewing mode belong to the owner, so on somebody else's profile both
    // button groups stay hidden.
    objNormal->SetActive(IsMine());
    objEdit->SetActive(false);
}

// Change() is empty for an untouched line, and an empty optional differs from "". A sign that was
// blank all along therefore passes, while one that the player has just cleared is refused. The
// checks stop at the first that fails.
bool SelfInfoUI::CheckEdits() {
    using FormChecks::Require;
    const auto fits = [](const Ref<InputAblePair>& line) { return text::Length(line->GetNewValue()) <= LongestLine; };
    return Require(sign->Change() != "", LocalLang::IS_NULL(LocalLang::SIGN)) &&
           Require(fits(nickName) && fits(address) && fits(birthday), LocalLang::INPUT_CANT_MORE_THAN(LongestLine)) &&
           Require(nickName->Change() != "", LocalLang::IS_NULL(LocalLang::NICK_NAME));
}

// Without changes it returns to viewing and sends nothing. A forbidden word in the name stops the
// save, whereas the other lines are not checked for one here and have such words replaced in
// CallConfirmSave().
void SelfInfoUI::OnSave() {
    if (!CheckEdits()) return;
    if (!HasModify()) return CancelModify();
    if (!FormChecks::NoForbiddenWord(nickName->GetNewValue())) return;
    TipMgr::i().ConfirmWithCancel(LocalLang::SAVE_SET, Callback(&SelfInfoUI::CallConfirmSave),
                                  Callback(&SelfInfoUI::CancelModify));
}

void SelfInfoUI::CallConfirmSave() {
    // Must precede the Change() calls below, so that the cleaned text is what gets compared and
    // sent. A line that equals its old value after cleaning counts as unchanged.
    for (const auto& line : Lines()) line->RemoveDirtyWords();
    const auto dto = GetDto<UserDto>();
    dto->nickName = nickName->Change();
    if (sexChange->HasModify()) dto->sexChange = sexChange->GetNewSex();
    dto->sign = sign->Change();
    dto->address = address->Change();
    dto->birthday = birthday->Change();
    SelfInfoMgr::i().SaveInfo(dto, Callback(&SelfInfoUI::FreshUI));
}

void SelfInfoUI::FreshUI(BaseDto& dto) {
    // A refusal leaves the boxes open with the player's text, ready to be corrected.
    if (!dto.IsSuccess()) return Refusals::TellUnless(dto, {Refusals::DirtyWord});
    Init();
    Hud::ShowUser(UserMgr::i().MyUserData());
}

// After the question the answer is false whichever button is pressed. Saving does not resume what
// the player was leaving for, so they have to choose it again.
bool SelfInfoUI::MayLeave() {
    if (!HasModify()) return true;
    TipMgr::i().Confirm(LocalLang::HINT, LocalLang::SAVE_INFO_CONFIRM, LocalLang::OKBTN, Callback(&SelfInfoUI::OnSave),
                        LocalLang::CANCEL, RemoveUI);
    return false;
}

void SelfInfoUI::Close() {
    if (MayLeave()) GC();
}

void SelfInfoUI::OnclickStorage() {
    if (InPark()) return TipMgr::i().Alert(LocalLang::CANT_OPT);
    if (!MayLeave()) return;
    OpenStorage();
    RemoveUI();
}

void SelfInfoUI::OnClickAchieve() {
    if (!MayLeave()) return;
    OpenAchievements();
    RemoveUI();
}

void SelfInfoUI::OnClickVip() {
    if (!MayLeave()) return;
    OpenVip();
    RemoveUI();
}

void SelfInfoUI::OnClickAdd() {
    // The id is copied at the tap, so the request goes to the player shown then, even if the
    // window has changed to another one before the confirmation.
    const auto send = [userId = userData->userId] { AddFriend(userId); };
    TipMgr::i().ConfirmWithNoTitle(LocalLang::IF_ADD_FRD, Callback(send));
}

}  // namespace tamsel
