/*
 * Fills the bar from the player's records and keeps it current through the events that Awake
 * subscribes to. The listeners for level, power and experience read the player's own record afresh
 * and ignore their argument, so other methods call them with a dummy value for a redraw.
 * FreshUserUI switches the bar between the player and a host, and remembers whose record is on
 * show for the head picture that arrives later. Money goes through moneyHeld, which freezes the
 * labels. A photo takes two routines in a row: one writes the shot, the next copies it to the
 * album.
 */
#include "hud/UserUI.h"

#include <filesystem>

#include "account/ui/SelfInfoUI.h"
#include "common/DebugTool.h"
#include "engine/device/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/GlobalParameters.h"
#include "game/tool/Pictures.h"
#include "house/House.h"
#include "hud/HudTools.h"
#include "shop/Shop.h"
#include "ui/WindowKit.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using hud::ClickSound;

// SetGiftSprite also compares with GIFT_OTHERS to decide whether the caption shows, so the name is
// both the icon and the mark of a visit.
constexpr char GIFT_MINE[] = "shouchong", GIFT_OTHERS[] = "songli";
constexpr char SHOT_NAME[] = "ScreenShot.png";
/// The shop's page of bones, and the sub-tab of power among the consumables.
constexpr int ShopTypeBones = 4;
/// Mating all pairs at once is for VIPs of this level, at home.
constexpr int OneBabyVip = 4;

void SetNumber(const Ref<Label>& label, int value) {
    if (label) label->SetText(std::to_string(value));
}

void SetMoney(const Ref<Label>& label, int value) {
    if (label) label->SetText(CommonUtils::MoneyText(value));
}

/// Whether the house shown, if there is one, is the player's own.
bool AtMyPlace() {
    // With no house on show the player counts as being at home, so a click on the photo then opens
    // the own record.
    return !House::i() || House::IsMyRoom();
}

}  // namespace

REGISTER_COMPONENT(UserUI);

void UserUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, userName, gold, bone, bindBone, userPower, userLevel, userCare, giftBtn, objGift, objPhoto, head,
                addMoneyBtn, addBoneBtn, addEnergyBtn, normalPanel, otherPanel, userExpBar, btnOneBaby, giftCaption);
    BIND_HANDLERS(bind, OnClickUserPhoto, OnClickGift, OnClickNews, OnClickAddGold, OnClickAddBone, OnClickAddPower,
                  OnClickCare, OnClickOneBaby, OnClickDiary, OnClickTakePhoto, ShowMoney);
}

void UserUI::FreshLanguage() {}

void UserUI::Awake() {
    ins = this;
    FreshLanguage();
    MoneyData::BoneChanged.Add(this, &UserUI::OnUserBoneChanged);
    MoneyData::GoldChanged.Add(this, &UserUI::OnUserGoldChanged);
    MoneyData::BindBoneChanged.Add(this, &UserUI::OnUserBindBoneChanged);
    GlobalParameters::ChangeLocationEvent.Add(this, &UserUI::OnLocChanged);
    UserData::VipLevelChanged.Add(this, [this](int) { ShowOneBaby(GlobalParameters::CurLocation()); });
    UserData::UserPowerChanged.Add(this, &UserUI::OnUserPowerChanged);
    UserData::UserLevelChanged.Add(this, &UserUI::OnUserLevelChanged);
    UserData::UserCareChanged.Add(this, &UserUI::OnUserCareChanged);
    // The listener's argument is unused, so a new maximum needs only the same redraw, for example
    // from 30/50 to 30/60.
    UserData::UserMaxPowerChanged.Add(this, [this](int) { OnUserPowerChanged(0); });
    UserData::ExpChanged.Add(this, &UserUI::OnUserExpChanged);

    // Runs ahead of the early returns below, so the buttons fit the location even while there is
    // no player record.
    OnLocChanged(GlobalParameters::CurLocation());
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return;
    const Ptr<UserData> shown = UserMgr::i().VisitData();
    userName->SetText(shown ? shown->m_NickName : me->m_NickName);
    OnUserPowerChanged(me->Power());
    OnUserLevelChanged(me->m_nLv());
    SetNumber(userCare, me->m_nCare());
    // A record without money ends the set-up here; the gift icon, the head picture and the photo
    // button are then not touched.
    if (!me->moneyData) return;
    ShowMyMoney();
    SetGiftSprite(AtMyPlace() ? GIFT_MINE : GIFT_OTHERS);
    FreshUserUI(me);
    OnUserExpChanged(false);
    SetActive(objPhoto, true);
}

void UserUI::OnDestroy() {
    // The events drop the listeners of a destroyed owner by themselves; this is only for order's sake.
    MoneyData::BoneChanged.Remove(this);
    MoneyData::GoldChanged.Remove(this);
    MoneyData::BindBoneChanged.Remove(this);
    GlobalParameters::ChangeLocationEvent.Remove(this);
    UserData::UserPowerChanged.Remove(this);
    UserData::UserLevelChanged.Remove(this);
    UserData::UserCareChanged.Remove(this);
    UserData::UserMaxPowerChanged.Remove(this);
    UserData::ExpChanged.Remove(this);
}

void UserUI::FreshUserUI() {
    FreshUserUI(UserMgr::i().MyUserData());
}

void UserUI::FreshUserUI(const Ptr<UserData>& userData) {
    // A null record is stored too, which makes GetHeadCallback drop a picture still on its way for
    // the earlier one.
    m_UserData = userData;
    if (!userData) return;
    DebugTool::Log("[UserUi.FreshUserUI] {}", userData->Log());
    const bool mine = userData->IsMyRealData();
    if (mine) {
        SetNumber(userCare, userData->m_nCare());
        ShowMoney();
    } else {
        // Swaps the panels through the button's own handler, so the click sound plays as well.
        OnClickPropPanel();
        for (const Ref<Label>& label : {bindBone, bone, gold}) SetMoney(label, 0);
    }
    userName->SetText(userData->m_NickName);
    SetGiftSprite(mine ? GIFT_MINE : GIFT_OTHERS);
    SetActive(objGift, true);
    // This call ends in OnUserExpChanged, which puts the player's own experience into the bar. The
    // fill for userData therefore has to be set after it, at the end of the method, or a host
    // would appear with the visitor's progress.
    OnUserLevelChanged(0);
    OnUserPowerChanged(0);
    // The default picture stands until GetHeadImg delivers, and remains if a null texture comes.
    GameTool::InitDefaultUserHeadImg(userData, head);
    GameTool::GetHeadImg(userData, [self = Ref<UserUI>(this), userData](const Ptr<Texture>& tex) {
        // The bar may be gone by the time the picture comes, so the captured reference is tested
        // first.
        if (self) self->GetHeadCallback(userData, tex);
    });
    userExpBar->SetValue(userData->lvlExpPercent());
}

void UserUI::GetHeadCallback(const Ptr<UserData>& shown, const Ptr<Texture>& tex) {
    // A picture that arrives after the bar has moved on to somebody else is not theirs.
    if (!tex || !head || shown != m_UserData) return;
    head->SetTexture(tex);
    if (shown->IsMyRealData()) shown->headIcon = tex;
}

void UserUI::FreshHeadImg(const Ptr<Texture>& tex) {
    if (tex && head) head->SetTexture(tex);
}

void UserUI::SetGiftSprite(const std::string& name) {
    hud::SetIcon(giftBtn->GetNode(), name);
    SetActive(giftCaption, name == GIFT_OTHERS);
}

Ref<Node> UserUI::EnergyLblTrans() const {
    return userPower ? Ref<Node>(userPower->GetNode()) : nullptr;
}

// The records' events.

void UserUI::OnUserGoldChanged(int val) {
    // A change during a hold is not queued. If gold goes from 100 to 150 meanwhile, the label
    // stays at 100 until HoldMoney(false) reads the record again.
    if (!moneyHeld) SetMoney(gold, val);
}
void UserUI::OnUserBoneChanged(int val) {
    if (!moneyHeld) SetMoney(bone, val);
}
void UserUI::OnUserBindBoneChanged(int val) {
    if (!moneyHeld) SetMoney(bindBone, val);
}
void UserUI::OnUserCareChanged(int val) {
    SetNumber(userCare, val);
}

// The level, the power and the hearts are always the player's own, wherever the bar stands; only the name, the head
// picture and the bar's fill that a visit sets show the host.
void UserUI::OnUserLevelChanged(int /*val*/) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (userLevel && me) userLevel->SetText(fmt::format("LV{}", me->m_nLv()));
    OnUserExpChanged(true);
}

void UserUI::OnUserPowerChanged(int /*val*/) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (userPower && me) userPower->SetText(fmt::format("{}/{}", me->Power(), me->MaxPower()));
}

void UserUI::OnUserExpChanged(bool /*bChange*/) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (userExpBar && me) userExpBar->SetValue(me->lvlExpPercent());
}

void UserUI::OnLocChanged(Location loc) {
    const bool travel = loc == Location::Travel;
    for (const Ref<Node>& button : {addMoneyBtn, addBoneBtn, addEnergyBtn}) SetActive(button, !travel);
    ShowOneBaby(loc);
}

void UserUI::ShowOneBaby(Location loc) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Level 3 hides the button and level 4 shows it; a missing record hides it. The VIP level can
    // change while the location stays the same, so Awake ties both events to this check.
    SetActive(btnOneBaby, IsHome(loc) && House::IsMyRoom() && me && me->VipLevel() >= OneBabyVip);
}

// The money shown is always the player's own: somebody else's stays hidden, and the labels hold nought meanwhile.
void UserUI::ShowMoney() {
    // During a hold this leaves the labels alone, yet the panels still switch.
    ShowMyMoney();
    SetActive(normalPanel, true);
    SetActive(otherPanel, false);
}

void UserUI::HoldMoney(bool held) {
    // The flag has to change before the refresh, because ShowMyMoney returns at once while it is
    // set. Holds are not counted: one release ends them all.
    moneyHeld = held;
    if (!held) ShowMyMoney();
}

void UserUI::ShowMyMoney() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (moneyHeld || !me || !me->moneyData) return;
    SetMoney(gold, me->moneyData->Gold());
    SetMoney(bone, me->moneyData->Bone());
    SetMoney(bindBone, me->moneyData->BindBone());
}

void UserUI::OnClickPropPanel() {
    SetActive(normalPanel, false);
    SetActive(otherPanel, true);
    ClickSound();
}

// Buttons.

void UserUI::OnClickUserPhoto() {
    const UserMgr& users = UserMgr::i();
    if (AtMyPlace()) {
        SelfInfoUI::Open(users.MyUserData());
        ShowMoney();
    } else {
        // The host is looked up by the visit's id, so the card does not depend on what the bar
        // shows at the moment.
        SelfInfoUI::Open(users.GetUserData(users.VisitId()));
    }
    ClickSound();
}

void UserUI::OnClickGift() {
    OpenGifts();
    ClickSound();
}

void UserUI::OnClickNews() {
    OpenNews();
    ClickSound();
}

void UserUI::OnClickAddGold() {
    ShopUI::OpenUI(0, ShopTypeBones, 0);
}

void UserUI::OnClickAddBone() {
    ShopUI::OpenUI(0, ShopTypeBones, 0);
}

void UserUI::OnClickCare() {
    TipMgr::i().Alert(LocalLang::CARE_HEARTS_HINT);
}

void UserUI::OnClickAddPower() {
    ShopMgr::i().OpenPowerToUse();
}

void UserUI::OnClickOneBaby() {
    OpenBabyCreate();
}

void UserUI::OnClickDiary() {
    ClickSound();
}

void UserUI::OnClickTakePhoto() {
    // The name is fixed, so a new shot takes the place of the last one; CopyPhoto gives the album
    // copies names of their own.
    PHOTO_PATH = TsPlat::ablumPath + SHOT_NAME;
    DebugTool::LogError("[UserUI.OnClickTakePhoto] {}", PHOTO_PATH);
    std::error_code ignored;
    // CopyPhoto takes the mere existence of this path as the sign that the shot is written, so an
    // old file must not be left here. The error code keeps a failed removal from throwing.
    std::filesystem::remove(PHOTO_PATH, ignored);
    StartRoutine(CapturePhoto(PHOTO_PATH));
    ClickSound();
}

// The path is passed by value because the coroutine outlives the call, and another click may
// assign PHOTO_PATH meanwhile.
Routine UserUI::CapturePhoto(std::string path) {
    // Reading the screen has to wait until the frame is fully drawn.
    co_await EndOfFrame();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    try {
        CaptureScreen().SavePng(path);
    } catch (const FileError& error) {
        DebugTool::LogWarning("[UserUI.CapturePhoto] {}", error.what());
        // A full disk gets its own message; the general one names the path instead.
        co_return TipMgr::i().Alert(error.Trouble() == FileTrouble::Full ? LocalLang::CAPTURE_NO_ROOM()
                                                                         : LocalLang::CAPTURE_FAIL(path));
    }
    StartRoutine(CopyPhoto(path));
}

Routine UserUI::CopyPhoto(std::string path) {
    namespace fs = std::filesystem;
    // Waits before it tests, so the copy starts a second after the capture at the earliest, then
    // looks again once a second.
    do co_await Seconds(1);
    while (!fs::exists(path));
    // Without an SD card nothing is copied, and the shot at its first path counts as success.
    if (!TsPlat::HasSDCard()) co_return TipMgr::i().Alert(LocalLang::CAPTURE_SUC);
    std::error_code error;
    fs::create_directories(TsPlat::ablumSavePath, error);
    // The milliseconds keep two shots of the same second from sharing a name.
    const std::string name = DateTime::Now().ToString("yyyy-MM-dd-HH-mm-ss_fff") + ".png";
    // The copy is tried only if the folder is there. Both steps report into the same error, so one
    // test below covers them.
    if (!error)
        fs::copy_file(path, fs::path(TsPlat::ablumSavePath) / name, fs::copy_options::overwrite_existing, error);
    // Only a picture that the player can find counts as taken.
    if (error) co_return DebugTool::LogError("[UserUI.CopyPhoto] {}", error.message());
    TipMgr::i().Alert(LocalLang::CAPTURE_SUC);
}

}  // namespace tamsel
