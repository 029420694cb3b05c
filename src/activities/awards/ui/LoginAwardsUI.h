// The sign-in window: the month's calendar with the sign and re-sign buttons, the prize strip, the four month steps,
// the first-purchase packages, the charge panel and the invite panel.
#pragma once

#include <vector>

#include "activities/awards/LoginAwardsMgr.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;
class LoginAwardsDto;
class InviteItemSrc;
class SuperInviteGiftSrc;

/// A first-purchase package: open once the bones ever bought reach its credit, and claimed once.
class firstChargePackageItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetData(const ChargeAwardsProp* prop);
    void FreshLanguage() override;

private:
    void Draw();
    bool IsClaimed() const;
    void OnClickBtn();
    void Claim();
    void Claimed(BaseDto& dto);

    Ref<Sprite> Icon, spriteBlink;
    Ref<Label> lblPackName, lblNameShadow, lblCredit, lblHaveGot;
    Ref<Node> maskObj, gotNoteObj;
    // Null until SetData; the text refresh and the tap handler test for that.
    const ChargeAwardsProp* m_Prop = nullptr;
    // Set when a claim is sent; a further tap then opens no confirm box.
    bool bIsClicked = false;
};

// Shows one of three panels at a time, switched by SetState and InvitedListCame. The draw methods
// read the manager's data afresh on each call, so they can be repeated after every reply.
class LoginAwardsUI final : public TsWindow<LoginAwardsUI> {
public:
    // None keeps whichever panels are showing; Invite waits for the friend list before it shows
    // its panel.
    enum class State { None = 0, LoginAwards = 1, Charge = 2, Invite = 3 };

    // Distance between neighbouring slots in offset units; 14 of them make a turn of 3388.
    static constexpr float SlotSpacing = 242;
    // Prize ids 1 to 14 lie on the slots 0 to 13.
    static constexpr int StripSlots = 14;
    /// One turn of the strip; the slots are placed by the offset modulo this.
    static constexpr float StripLength = SlotSpacing * StripSlots;

    static void OpenUI(State state = State::LoginAwards, bool bIsOpenShopAftClose = false);

    void Bind(Binder& bind) override;
    void FixedUpdate() override;
    void FreshLanguage() override;
    void SetState(State state);

    float StripOffset() const { return offset; }
    // True through the free run and the braking, until the strip rests or the draw falls through.
    bool IsStripMoving() const { return IsNeedRandom; }
    /// The invite panel opens the account page for a slot.
    void OnClickInviteFriend(int idx);

    // Static, because OpenUI sets both for a window whose Start runs later; OnClickClose puts them
    // back.
    static inline State m_InitState = State::LoginAwards;
    static inline bool m_bIsOpenShopAftClose = false;

    // Points at the manager's own data, not at a copy. Null until Start, which FreshLanguage
    // allows for.
    LoginAwardsData* mAwardData = nullptr;

private:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void DrawCalendar();
    void DrawElements();
    void DrawSignButton();
    void DrawStep(int step);
    void DrawStripSlots();
    void DrawTexts();

    void OnClickSign();
    void Signed(BaseDto& dto);
    void OnClickResign();
    void Resigned(BaseDto& dto);
    void OnClickStartRand();
    void DrawReplied(BaseDto& dto);
    void StartStrip();
    void StopStrip();
    void SlowStrip(float y);
    void MoveStrip(float to);
    void EndDraw();

    // Steps are numbered 0 to 3. The days in the handler names play no part: the days needed and
    // the prize come from the step tables in LoginAwardsData.
    void OnClickDay3() { ClaimStep(0); }
    void OnClickDay7() { ClaimStep(1); }
    void OnClickDay15() { ClaimStep(2); }
    void OnClickDay28() { ClaimStep(3); }
    void ClaimStep(int step);
    void StepReplied(LoginAwardsDto& sent);

    void OnClickRecharge() { SetState(State::Charge); }
    void OnClickCloseCharge();
    void OnClickCharge();
    void OnClickGetChargeGifts();
    void ChargeGiftsReplied(BaseDto& dto);
    void OnClickClose();

    // The invite panel (InvitePanel.cpp).
    void OnClickInvite();
    void FreshInvitedList();
    void InvitedListCame(BaseDto& dto);
    void DrawInviteRows();
    void OnClickInputOK();
    void OnClickInviteClose();
    void Invited(BaseDto& dto);

    Ref<Node> awardPanel, chargePanel, invitePanel;
    Ref<Label> awardsTitle;
    std::vector<Ref<Node>> dailySignDays, markRegisters;
    std::vector<Ref<Label>> arrSignLabels;
    Ref<Button> signBtn, resignBtn, startRandBtn, btnInvite, btnRecharge;
    Ref<Label> resignInfo, leftTimes, monthContinuous;
    Ref<Widget> randScroll;
    std::vector<Ref<Picture>> arrAwardsItems;
    std::vector<Ref<Node>> monthContinuousDaysAwards;
    std::vector<Ref<Picture>> monthContinuousTextures;
    std::vector<Ref<Label>> monthContinuesAwardsNumLabel;
    Ref<Label> day3, day7, day18, day28;
    std::vector<Ref<Label>> monthContinuesLabels;
    std::vector<Ref<firstChargePackageItem>> chargeAwardsItem;
    Ref<Label> chargeTitle, chargeBtnName, chargeBtnShadow, chargeBottomTitle;

    Ref<Label> invitePanelTitle, inviteTitle, inviteIntroduce;
    std::vector<Ref<InviteItemSrc>> inviteItems;
    std::vector<Ref<SuperInviteGiftSrc>> superGifts;
    Ref<Node> InputPage;
    Ref<TextInput> input;
    Ref<Label> inputTitle, inputLabel, inviteInputPanelBtn;
    // The slot whose account page was opened last; -1 until one has been.
    int index = -1;

    // Up from the tap on the draw button until the strip rests or the draw falls through.
    bool bIsClickedRandBtn = false;
    // The prize strip, in offset units along it.
    bool IsNeedRandom = false;
    // The prize's table id, counted from 1; 0 while no prize is known.
    int mNeedIndex = 0;
    // Grows from 0 during a spin and stays where it stopped.
    float offset = 0;
    // maxOffSet is the full speed, 60 a step, and miniOffSet the present speed while braking.
    // minOffClip is at first the earliest offset for braking, then the offset where it began.
    // offsetClipExtra is added to the slots still to go, so a braking run is never shorter than
    // 5500.
    float maxOffClip = 50000, minOffClip = 10000, maxOffSet = 60, miniOffSet = 60, offsetClipExtra = 5500;
    // Length of the braking run, counted from minOffClip.
    float stopOffClip = 0;
    int mItemIndex = 0;
    // Each marks work for the first braking step alone: fixing the stop, and then the braking
    // time.
    bool bIsFirst = true, bCalFirst = true;
    // Braking time in the unit of Time::FixedDelta. It is 0 between spins, so it must be set
    // before it serves as a divisor.
    float time = 0;
};

}  // namespace tamsel
