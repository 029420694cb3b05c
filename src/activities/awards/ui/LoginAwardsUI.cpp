/*
 * Runs the sign-in window: it draws the calendar, the prize strip, the month steps and the
 * packages from the manager's shared data, passes the player's taps to the manager and redraws
 * when replies come. Start takes hold of that data, so it must run before the draw methods. A
 * prize draw runs on two tracks: OnClickStartRand sends the request and starts the strip,
 * DrawReplied stores the prize, and FixedUpdate slows the strip onto it before EndDraw announces
 * it. OpenUI leaves the opening panel and the way back to the shop in static members, which Start
 * and OnClickClose read.
 */
#include "activities/awards/ui/LoginAwardsUI.h"

#include <algorithm>
#include <cmath>

#include "activities/awards/LoginAwardsProtocol.h"
#include "activities/awards/ui/InviteRows.h"
#include "client/BaseData.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/ItemPaths.h"
#include "shop/Shop.h"
#include "ui/PopUps.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/items/StdItem.h"
#include "world/platform/TsPlat.h"
#include "world/user/MoneyData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr Color SignedDay = Color::Hex(0xffb88a);
constexpr float Grey = 165.0f / 255;
/// How much of the offset the screen shows: the strip is drawn at half its length.
constexpr float StripScale = 0.5f;
/// The slot at the strip's window lies this many slots behind the offset, so that a draw whose reply came before
/// the offset of 10000 comes to rest with its prize in the middle.
constexpr float ViewSlot = 10.13f;

// May be null, so callers test it before use.
Ptr<UserData> Me() {
    return UserMgr::i().MyUserData();
}

const std::string& ItemName(const std::string& itemId) {
    // Static, so that the reference returned for an unknown item stays valid after the call.
    static const std::string none;
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    return item ? item->Name() : none;
}

void ShowIcon(const Ref<Picture>& picture, const std::string& itemId) {
    if (picture) picture->SetTexture(EngineTools::GetResources<Texture>(GameTool::GetIcon(itemId)));
}

void Tint(const Ref<Widget>& widget, float shade) {
    if (widget) widget->SetColor(Color(shade, shade, shade, 1));
}

/// The month as the edition names it in the title: "June" in English, 6 in Chinese, which puts 月 after it.
const std::string& MonthName(int month) {
    return LangMgr::GetMsgContent("MONTH_NAME_" + std::to_string(month));
}

// A list of exceptions: a platform code not named here, even an empty one, shows the invite
// button.
bool IsActInvite() {
    const std::string plat = TsPlat::GetPlat();
    return std::ranges::none_of(std::array{"2301", "2300", "700", "900", "800", "1600"},
                                [&](const char* code) { return plat == code; });
}

}  // namespace

REGISTER_COMPONENT(firstChargePackageItem);
REGISTER_COMPONENT(LoginAwardsUI);

// ---- A first-purchase package

void firstChargePackageItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, Icon, spriteBlink, lblPackName, lblNameShadow, lblCredit, lblHaveGot, maskObj, gotNoteObj);
    BIND_HANDLERS(bind, OnClickBtn);
}

// A null record is ignored and leaves the package as it was. m_Prop must be set before the two
// calls, which read it.
void firstChargePackageItem::SetData(const ChargeAwardsProp* prop) {
    if (!prop) return;
    m_Prop = prop;
    FreshLanguage();
    Draw();
}

void firstChargePackageItem::FreshLanguage() {
    // The texts may be asked for before SetData has given a record.
    if (!m_Prop) return;
    lblPackName->SetText(m_Prop->name);
    lblNameShadow->SetText(m_Prop->name);
    lblHaveGot->SetText(LocalLang::ACHIEVEMENT_HAVE_REWARD);
    // A credit of 1 is met by any purchase and has its own wording; a credit of 6 reads as the
    // number 6 and the credit word.
    lblCredit->SetText(m_Prop->nCredit == 1 ? std::string(LocalLang::ANY_CREDIT())
                                            : std::to_string(m_Prop->nCredit) + " " + LocalLang::CREDIT);
}

bool firstChargePackageItem::IsClaimed() const {
    return LoginAwardsMgr::i().IsChargeGiftClaimed(m_Prop->id);
}

void firstChargePackageItem::Draw() {
    Icon->SetSprite("Credits/" + std::to_string(m_Prop->nCredit));
    // Sent is read here as "may be claimed". The package then has one of three looks: open and
    // blinking, masked, or masked with the got note once claimed.
    const bool open = LoginAwardsMgr::i().CanClaimChargeGift(*m_Prop) == LoginAwardsMgr::ChargeGiftVerdict::Sent;
    SetActive(maskObj, !open);
    SetActive(spriteBlink, open);
    SetActive(gotNoteObj, !open && IsClaimed());
    SetActive(lblHaveGot, IsClaimed());
}

void firstChargePackageItem::OnClickBtn() {
    if (!m_Prop) return;
    using Verdict = LoginAwardsMgr::ChargeGiftVerdict;
    const Verdict verdict = LoginAwardsMgr::i().CanClaimChargeGift(*m_Prop);
    if (verdict == Verdict::Claimed) return DebugTool::Log("[firstChargePackageItem.OnClickBtn] claimed already");
    // Once a claim has been sent, further taps end here without a confirm box.
    if (bIsClicked || !Me()) return;
    const int bought = Me()->VIPBoneNum();
    // Short of credit, the confirm box leads to the shop's pay page; otherwise it leads to Claim.
    // Both texts name the bones bought so far.
    if (verdict == Verdict::ShortOfCredit)
        return TipMgr::i().Confirm(LocalLang::CANT_GET_LOGIN_PACK(bought, m_Prop->name), LocalLang::VIP::VIP_PAY,
                                   [] { ShopUI::OpenUI(0, ShopUI::PAY_TYPE, 0); });
    TipMgr::i().Confirm(LocalLang::CONFIRM_IF_GET_LOGIN_PACK(bought, m_Prop->name), LocalLang::VIP::VIP_GET_ENERGY,
                        Callback(&firstChargePackageItem::Claim));
}

void firstChargePackageItem::Claim() {
    // The verdict is taken afresh, since things may have changed while the confirm box stood open.
    // Only a claim really sent sets the flag.
    bIsClicked = LoginAwardsMgr::i().ClaimChargeGift(*m_Prop, Callback(&firstChargePackageItem::Claimed)) ==
                 LoginAwardsMgr::ChargeGiftVerdict::Sent;
}

void firstChargePackageItem::Claimed(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    Draw();
    // One notice for each prize; empty ids and items that the catalogue lacks are passed over, as
    // they have no name to show.
    for (const auto& [itemId, count] : m_Prop->awardsIdNum)
        if (!itemId.empty() && ItemMgr::i().GetStdItem(itemId))
            NoticeUI::INote(LocalLang::CONRATULATE_GOT + " " + LocalLang::PRIZE_COUNT(ItemName(itemId), count));
}

// ---- The window

void LoginAwardsUI::OpenUI(State state, bool bIsOpenShopAftClose) {
    // The wishes are left in static members for Start and OnClickClose to read later. Start must
    // not run inside AddUI, or it would open on the former state.
    AddUI();
    m_InitState = state;
    m_bIsOpenShopAftClose = bIsOpenShopAftClose;
}

void LoginAwardsUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, awardPanel, chargePanel, invitePanel, awardsTitle, dailySignDays, markRegisters, arrSignLabels,
                signBtn, resignBtn, startRandBtn, btnInvite, btnRecharge, resignInfo, leftTimes, monthContinuous,
                randScroll, arrAwardsItems, monthContinuousDaysAwards, monthContinuousTextures,
                monthContinuesAwardsNumLabel, day3, day7, day18, day28, chargeAwardsItem, chargeTitle, chargeBtnName,
                chargeBtnShadow, chargeBottomTitle);
    BIND_FIELDS(bind, invitePanelTitle, inviteTitle, inviteIntroduce, inviteItems, superGifts, InputPage, input,
                inputTitle, inputLabel, inviteInputPanelBtn);
    BIND_HANDLERS(bind, OnClickSign, OnClickResign, OnClickStartRand, OnClickDay3, OnClickDay7, OnClickDay15,
                  OnClickDay28, OnClickRecharge, OnClickCloseCharge, OnClickCharge, OnClickGetChargeGifts,
                  OnClickInvite, OnClickClose, OnClickInputOK, OnClickInviteClose);
}

// At the entry it comes up unasked, so it waits for the news and the like to be read.
void LoginAwardsUI::Awake() {
    PopUps::Join(*this);
}

void LoginAwardsUI::OnDestroy() {
    // Undoes the Join of Awake, so that PopUps is not left with a destroyed window.
    PopUps::Leave(*this);
}

void LoginAwardsUI::Start() {
    // In step order, so that DrawTexts can use the step as index. day18 belongs to the third step,
    // the one that OnClickDay15 claims.
    monthContinuesLabels = {day3, day7, day18, day28};
    // Must come before the Draw calls, which read it untested.
    mAwardData = &LoginAwardsMgr::i().data;
    SetActive(btnRecharge, false);
    SetActive(InputPage, false);
    SetState(m_InitState);
    DrawCalendar();
    DrawElements();
    DrawStripSlots();
}

// Switches the panels. Invite changes nothing until the friend list has come, when InvitedListCame
// does the switching; None leaves the panels as they stand. The charge texts are set only when
// that panel opens.
void LoginAwardsUI::SetState(State state) {
    if (state == State::Invite) return FreshInvitedList();
    if (state == State::None) return;
    SetActive(awardPanel, state == State::LoginAwards);
    SetActive(chargePanel, state == State::Charge);
    SetActive(invitePanel, false);
    SetActive(btnInvite, IsActInvite());
    if (state != State::Charge) return;
    chargeTitle->SetText(LocalLang::FIRST_CHARGE_GIVE_BIG_GIFT);
    chargeBtnName->SetText(LocalLang::QUICK_RECHARGE);
    chargeBtnShadow->SetText(LocalLang::QUICK_RECHARGE);
}

void LoginAwardsUI::DrawCalendar() {
    const std::vector<bool>& days = mAwardData->isSignDaily;
    // Without days nothing is drawn, not even the re-sign price further down.
    if (days.empty()) return;
    for (std::size_t i = 0; i < dailySignDays.size(); ++i) {
        // The data has one entry for each day of the month: with 30 entries a 31st cell is hidden.
        // Marks and labels are lists of their own and may be shorter than the cells.
        const bool inMonth = i < days.size();
        SetActive(dailySignDays[i], inMonth);
        if (!inMonth) continue;
        if (i < markRegisters.size()) SetActive(markRegisters[i], days[i]);
        if (i < arrSignLabels.size()) arrSignLabels[i]->SetColor(days[i] ? SignedDay : Color::White);
    }
    const int times = Me() ? Me()->loginAwardsResignTimes : 0;
    const int cost = LoginAwardsMgr::ShownResignCost(times);
    // The count of re-signs picks the wording: 0 reads as free, 1 to 6 use the phrase with the
    // cost in it, and from 7 on the bare number stands before the word for bones.
    if (times < 1)
        resignInfo->SetText(LocalLang::FREE);
    else if (times <= 6)
        resignInfo->SetText(LocalLang::COST_NUM_BONE(cost));
    else
        resignInfo->SetText(std::to_string(cost) + " " + LocalLang::BONE);
}

void LoginAwardsUI::DrawElements() {
    // Table ids count from 1, so picture 0 shows row 1 and picture 13 shows row 14. A 15th picture
    // would show row 1 again, and DrawStripSlots would lay it over the first.
    for (std::size_t i = 0; i < arrAwardsItems.size(); ++i)
        if (const LoginAwardsItem* row = LoginAwardsMgr::i().GetLoginAwardsItem(static_cast<int>(i % StripSlots) + 1))
            ShowIcon(arrAwardsItems[i], row->item_id);
    for (int step = 0; step < static_cast<int>(monthContinuousDaysAwards.size()); ++step) DrawStep(step);
    for (std::size_t i = 0; i < chargeAwardsItem.size(); ++i)
        chargeAwardsItem[i]->SetData(LoginAwardsMgr::i().GetChargeProp(static_cast<int>(i) + 1));
    // The button is dead while a draw is running as well as when no spins are left. EndDraw and
    // DrawReplied therefore clear the flag before they come back here.
    const bool canDraw = mAwardData->leftRandAwardTimes >= 1 && !bIsClickedRandBtn;
    startRandBtn->SetInteractable(canDraw);
    startRandBtn->GetLabel()->SetAlpha(canDraw ? 1 : 0.5f);
    DrawSignButton();
    DrawTexts();
}

// Once today is signed the button reads so and looks spent; a tap still says why nothing more comes of it.
void LoginAwardsUI::DrawSignButton() {
    const bool signedToday = LoginAwardsMgr::i().bIsTodaySigned();
    signBtn->SetGrey(signedToday);
    if (const Ref<Label> label = signBtn->GetLabel())
        label->SetText(signedToday ? LocalLang::CHECK_IN_COMPLETE() : LocalLang::CHECK_IN());
}

// Shows one month step; only a step reached and not yet claimed is bright, highlighted and
// tappable. monthContinuousDaysAwards sets the number of steps and must not be longer than
// continuousDaysStep and continuousDaysPrize, which are indexed untested. The lists of textures
// and numbers may be shorter.
void LoginAwardsUI::DrawStep(int step) {
    const bool reached = mAwardData->monthContinuousDays >= LoginAwardsData::continuousDaysStep[step];
    const bool claimed = mAwardData->IsGetContinuousDaysAwards(step);
    const bool open = reached && !claimed;
    if (step < static_cast<int>(monthContinuousTextures.size())) Tint(monthContinuousTextures[step], open ? 1 : Grey);
    const Ref<Node>& node = monthContinuousDaysAwards[step];
    // Button and highlight are found by their names in the layout; a node renamed there is
    // silently passed over.
    if (const Ref<Node> icon = node->FindDescendant("icon"))
        if (const Ref<Button> button = icon->GetComponent<Button>()) button->SetInteractable(open);
    if (const Ref<Node> highlight = node->FindDescendant("Sprite")) highlight->SetActive(open);

    const LoginAwardsItem* prize =
        LoginAwardsMgr::i().GetContinueLoginAwardsItem(LoginAwardsData::continuousDaysPrize[step]);
    if (step < static_cast<int>(monthContinuesAwardsNumLabel.size())) {
        const Ref<Label>& count = monthContinuesAwardsNumLabel[step];
        // A single prize shows no number: 1 hides the label, 5 reads ×5.
        SetActive(count, prize && prize->num > 1);
        if (prize) count->SetText("×" + std::to_string(prize->num));
    }
    if (step < static_cast<int>(monthContinuousTextures.size())) {
        SetActive(monthContinuousTextures[step], prize != nullptr);
        if (prize) ShowIcon(monthContinuousTextures[step], prize->item_id);
    }
}

void LoginAwardsUI::DrawTexts() {
    FreshLanguage();
    for (int step = 0; step < static_cast<int>(monthContinuesLabels.size()); ++step) {
        const Ref<Label>& label = monthContinuesLabels[step];
        // The label gives way while the step can be claimed. Otherwise it reads as got, or names
        // the days needed.
        SetActive(label, !mAwardData->CanGetContinuousDaysAwards(step));
        label->SetText(mAwardData->IsGetContinuousDaysAwards(step)
                           ? std::string(LocalLang::VIP::VIP_GOT_ENERGY())
                           : LocalLang::CONTINUOUS_DAYS(LoginAwardsData::continuousDaysStep[step]));
    }
}

void LoginAwardsUI::FreshLanguage() {
    SetActive(btnInvite, IsActInvite());
    // The language may be refreshed before Start has set the data; the button above does not need
    // it.
    if (!mAwardData) return;
    // The server's month decides, not the clock of the device.
    awardsTitle->SetText(LocalLang::MONTH_SIGN(MonthName(BaseData::nowServerDateTime.Month())));
    // A new account's spins begin with its second day, and the day's last spin leaves none until the next: either
    // way, what is true is when the next ones come.
    const int left = mAwardData->leftRandAwardTimes;
    leftTimes->SetText(left > 0 ? LocalLang::LEFT_AWARD_TIMES(left) : std::string(LocalLang::LEFT_AWARD_TOMORROW()));
}

// ---- Signing

void LoginAwardsUI::OnClickSign() {
    // False is taken to mean that today is signed already. Otherwise Signed does the rest when the
    // reply comes.
    if (LoginAwardsMgr::i().Sign(Callback(&LoginAwardsUI::Signed))) return;
    DebugTool::Log("[LoginAwardsUI.OnClickSign] today is signed already");
    NoticeUI::INote(LocalLang::HAVE_SIGNED);
}

void LoginAwardsUI::Signed(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    NoticeUI::INote(LocalLang::SIGN_SUCCESS);
    DrawCalendar();
    // Signing can change more than the day's cell, so the sign button, the month steps and the
    // spins left are drawn again too.
    DrawElements();
}

void LoginAwardsUI::OnClickResign() {
    if (!Me()) return;
    using Verdict = LoginAwardsMgr::ResignVerdict;
    // Two refusals have a notice of their own; other verdicts pass without one. The redraw waits
    // for Resigned.
    const Verdict verdict = LoginAwardsMgr::i().Resign(Callback(&LoginAwardsUI::Resigned));
    if (verdict == Verdict::PoorBone) NoticeUI::INote(LocalLang::POOR_BONE);
    if (verdict == Verdict::NoDate) NoticeUI::INote(LocalLang::NO_RESIGN_DATE);
}

void LoginAwardsUI::Resigned(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    NoticeUI::INote(LocalLang::RESIGN_SUCCESS);
    DrawCalendar();
    DrawElements();
}

// ---- The prize draw

void LoginAwardsUI::OnClickStartRand() {
    if (bIsClickedRandBtn) return;
    using Verdict = LoginAwardsMgr::DrawVerdict;
    // Raised before the request, so that a second tap is dropped. It stays up through the spin and
    // falls in EndDraw, or in DrawReplied when there is no prize.
    bIsClickedRandBtn = true;
    const Verdict verdict = LoginAwardsMgr::i().Draw(Callback(&LoginAwardsUI::DrawReplied));
    if (verdict != Verdict::Sent) {
        bIsClickedRandBtn = false;
        if (verdict == Verdict::TooSoon)
            NoticeUI::INote(LocalLang::SERVERAL_MINUTES_SECOND_AWARDS(LoginAwardsMgr::i().MinutesToNextDraw()));
        return;
    }
    // Runs with the flag up and so deadens the button. The reply has to come after StartStrip,
    // which sets mNeedIndex back to 0 and would wipe a prize stored earlier.
    DrawElements();
    StartStrip();
    AudioFactory::i()->PlaySound("Audio/Sound/daily_start");
}

void LoginAwardsUI::DrawReplied(BaseDto& dto) {
    // 0 stands for "no prize known". A valid prize is only stored here: FixedUpdate finds it on a
    // later step and begins to brake.
    mNeedIndex = dto.IsSuccess() ? dto.GetRecd<int>(LoginAwardsConst::DAILY_LOGIN_REWARD_IDX) : 0;
    if (mNeedIndex != 0 && LoginAwardsMgr::i().GetLoginAwardsItem(mNeedIndex)) return;
    // A refusal, a reply without a prize or one that the table lacks: the strip stops; a draw that the server did
    // not make is back already.
    mNeedIndex = 0;
    StopStrip();
    bIsClickedRandBtn = false;
    DrawElements();
}

void LoginAwardsUI::StartStrip() {
    if (IsNeedRandom) return;
    // Starting from 0 makes the free run pass through the same offsets in every spin, which the
    // resting place in DrawStripSlots is built on.
    offset = 0;
    mNeedIndex = 0;
    IsNeedRandom = true;
    DrawStripSlots();
}

void LoginAwardsUI::StopStrip() {
    // Puts the braking state back for the next spin; minOffClip must be restored because SlowStrip
    // overwrites it. offset and mNeedIndex are left alone: the strip stays where it rests, and
    // EndDraw still needs the prize.
    IsNeedRandom = false;
    time = 0;
    bIsFirst = bCalFirst = true;
    miniOffSet = maxOffSet;
    minOffClip = 10000;
}

void LoginAwardsUI::FixedUpdate() {
    const float y = offset;
    if (y >= maxOffClip || !IsNeedRandom) return;
    // Full speed until the prize is known and the offset has reached minOffClip. At 60 a step from
    // 0, the first offset past 10000 is 10020, after 167 steps, and braking begins there if the
    // reply is in.
    if (mNeedIndex == 0 || y < minOffClip) return MoveStrip(y + maxOffSet);
    SlowStrip(y);
}

// Brakes from the present offset to the prize, one fixed step per call. The first call also fixes
// the stopping point and the braking time.
void LoginAwardsUI::SlowStrip(float y) {
    // The slot number at this offset, 0 to 13: 10020 / 242 is about 41.4, two turns of 14 less is
    // 13.4, which gives 13.
    mItemIndex = static_cast<int>(std::floor(std::fmod(y / SlotSpacing, static_cast<float>(StripSlots))));
    if (bIsFirst) {
        // Slots still to go, counted forward only. From 13 to prize 5 that is 5 - 13 + 14 = 6, so
        // stopOffClip is 5500 + 6 × 242 = 6952. minOffClip now becomes the offset where braking
        // began, which puts the stop at 10020 + 6952 = 16972.
        const int slots = mNeedIndex - mItemIndex + (mNeedIndex < mItemIndex ? StripSlots : 0);
        stopOffClip = offsetClipExtra + SlotSpacing * static_cast<float>(slots);
        minOffClip = y;
        bIsFirst = false;
    }
    const float stopAt = stopOffClip + minOffClip;
    if (stopOffClip == 0 || y >= stopAt) return StopStrip(), EndDraw();
    if (bCalFirst) {
        // The time to cover all but one slot's length at half the full speed: with 6952 to go,
        // 6710 / 30 or about 224 steps. It must be worked out before the division below, as
        // StopStrip leaves time at 0.
        time = (stopOffClip - SlotSpacing) / ((maxOffSet * 0.5f) / Time::FixedDelta());
        bCalFirst = false;
    }
    // The speed falls evenly from 60, in the example by about 0.27 a step. Once it is used up the
    // strip creeps: the speed is set to 3, falls again and is set to 3 again until the stop is
    // reached.
    miniOffSet -= Time::FixedDelta() * (maxOffSet / time);
    if (miniOffSet <= 0) miniOffSet = 3;
    // Cut to the stop, so the strip cannot overshoot. The next call finds y at stopAt and ends the
    // draw.
    MoveStrip(std::min(y + miniOffSet, stopAt));
}

void LoginAwardsUI::MoveStrip(float to) {
    offset = to;
    DrawStripSlots();
}

void LoginAwardsUI::DrawStripSlots() {
    // Slot k rests in the middle of the window at the offsets ViewSlot + k slots, and at every turn after.
    for (std::size_t k = 0; k < arrAwardsItems.size(); ++k) {
        // fmod keeps the sign of its first argument, so the two lines below bring the result into
        // the half turn either side of the middle, -1694 to 1694. At offset 0, slot 0 gives
        // -2451.46, is lifted to 936.54 and drawn at 468.27. At a stop of 16972, slot 4, which
        // holds prize 5, gives 0.54, nearly the middle.
        float along = std::fmod(offset - SlotSpacing * (ViewSlot + static_cast<float>(k)), StripLength);
        if (along < -StripLength / 2) along += StripLength;
        if (along >= StripLength / 2) along -= StripLength;
        Node& slot = arrAwardsItems[k]->GetNode();
        slot.SetLocalPosition(Vec3(0, along * StripScale, 0));
    }
}

void LoginAwardsUI::EndDraw() {
    // The prize is told only now that the strip rests, though it was known since the reply.
    if (const LoginAwardsItem* row = LoginAwardsMgr::i().GetLoginAwardsItem(mNeedIndex))
        NoticeUI::INote(LocalLang::TIP_GET_LOGIN_AWARDS(ItemName(row->item_id), row->num));
    AudioFactory::i()->PlaySound("Audio/Sound/get_item");
    // Must fall before DrawElements, or the button would stay dead even with spins left.
    bIsClickedRandBtn = false;
    DrawElements();
}

// ---- The month steps

void LoginAwardsUI::ClaimStep(int step) {
    if (!mAwardData->CanGetContinuousDaysAwards(step)) return;  // the step shows as it is
    // This list and monthContinuousTextures are indexed untested, so both need an entry for each
    // of the steps 0 to 3.
    const Ref<Node>& node = monthContinuousDaysAwards[step];
    // The step is shown as spent before the reply, so that a second tap on its button does not
    // send the claim again. StepReplied redraws it from the data.
    if (const Ref<Node> icon = node->FindDescendant("icon"))
        if (const Ref<Button> button = icon->GetComponent<Button>()) button->SetInteractable(false);
    if (const Ref<Node> highlight = node->FindDescendant("Sprite")) highlight->SetActive(false);
    Tint(monthContinuousTextures[step], step == 0 ? 0.5f : Grey);
    LoginAwardsMgr::i().ClaimStep(step, ReplyAs<LoginAwardsDto>(Callback(&LoginAwardsUI::StepReplied)));
}

void LoginAwardsUI::StepReplied(LoginAwardsDto& sent) {
    // Only a success is announced, but a refusal redraws as well, which undoes the dimming of
    // ClaimStep where the step is still open.
    if (sent.IsSuccess()) {
        const LoginAwardsItem* row = LoginAwardsMgr::i().GetContinueAwardsItemById(sent.nAwardsId);
        const std::string itemId = sent.GetRecd<std::string>("item_id");
        // An item that the catalogue lacks is logged instead of announced, since it has no name to
        // show.
        if (row && !ItemMgr::i().GetStdItem(itemId))
            DebugTool::LogError("stdItem is null {}", itemId);
        else if (row)
            NoticeUI::INote(LocalLang::TIP_GET_LOGIN_AWARDS(ItemName(itemId), row->num));
    }
    DrawCalendar();
    DrawElements();
}

// ---- The charge panel and closing

void LoginAwardsUI::OnClickCloseCharge() {
    SetState(State::LoginAwards);
    AudioFactory::i()->PlaySound("Audio/Sound/btn_xx");
}

void LoginAwardsUI::OnClickCharge() {
    // The window is removed right after, so the shop is handed a function that opens it anew on
    // the sign-in panel.
    ShopUI::OpenUI(ShopPlace{0, ShopUI::PAY_TYPE, 0}, [] { LoginAwardsUI::OpenUI(); });
    RemoveUI();
}

void LoginAwardsUI::OnClickGetChargeGifts() {
    LoginAwardsMgr::i().ClaimChargePanelGifts(Callback(&LoginAwardsUI::ChargeGiftsReplied));
}

void LoginAwardsUI::ChargeGiftsReplied(BaseDto& dto) {
    const auto& packages = LoginAwardsMgr::i().GetChargePropList();
    // The notice names exactly two prizes, so with another number of packages nothing is said.
    if (!dto.IsSuccess() || packages.size() != 2) return;
    NoticeUI::INote(LocalLang::TIP_GET_CHARGE_AWARDS(ItemName(packages[0].item_id), packages[0].num,
                                                     ItemName(packages[1].item_id), packages[1].num));
}

void LoginAwardsUI::OnClickClose() {
    // The static members outlive the window, so both go back to their defaults for the next
    // opening. The flag is copied first because it is still needed at the end.
    const bool reopenShop = m_bIsOpenShopAftClose;
    m_bIsOpenShopAftClose = false;
    m_InitState = State::LoginAwards;
    GC();
    // The shop's existing window is shown again rather than a new one opened; if there is none,
    // nothing happens.
    if (reopenShop && ShopUI::i()) ShopUI::i()->GetNode().SetActive(true);
}

}  // namespace tamsel
