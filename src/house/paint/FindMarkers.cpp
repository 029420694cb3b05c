/*
 * Drives the two markers over a searchable piece. A tap on the coin looks the piece up by its key
 * and leads to repair, the mirror or the search window, depending on its state. The countdown is
 * seeded from the server's clock and then runs on a local one-second tick; at zero it hides itself
 * and hands the piece to PaintMgr for the finish marker.
 */
#include "house/paint/FindMarkers.h"

#include "client/BaseData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GlobalParameters.h"
#include "house/paint/FindPaintUI.h"
#include "house/paint/PaintMgr.h"
#include "shop/Shop.h"
#include "ui/WindowKit.h"
#include "world/items/BagMgr.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(FindCoinCtrl);
REGISTER_COMPONENT(TimeLeftCtrl);

namespace {

/// The bureau opens the magic mirror instead of a search.
constexpr int Bureau = PaintSubs::Bureau;
constexpr float FadeSeconds = 3, PressedScale = 1.2f;

}  // namespace

void AlertPowerShortage() {
    TipMgr::i().Alert(LocalLang::HINT, LocalLang::TIP_POWER_NOT_ENOUGH, LocalLang::OKBTN,
                      [] { ShopMgr::i().OpenShopPower(); });
}

// The coin.

bool FindCoinCtrl::CallOnFingerDown(const FingerEvent&) {
    Press(true);
    return true;
}

bool FindCoinCtrl::CallOnFingerUp() {
    Press(false);
    return true;
}

void FindCoinCtrl::Press(bool down) {
    GetNode().SetLocalScale(Vec3(down ? PressedScale : 1));
}

bool FindCoinCtrl::CallOnTap() {
    const Ptr<BagItem> item = BagMgr::i().GetItemByKey(itemKey);
    if (!item) return true;
    // Comes before the test for the bureau, so an expired bureau is offered for repair and does
    // not open the mirror.
    if (item->IsExpire()) {
        PaintMgr::OfferRepair(item);
        return true;
    }
    if (item->Sub() == Bureau) {
        if (PaintMgr::i().m_isInPaintState || !UserMgr::i().IsMyRoom()) return true;
        if (GlobalParameters::NoMyPetInCurLoc()) {
            TipMgr::i().Alert(LocalLang::NO_MY_PET_CUR_SCENE);
        } else {
            TipMgr::i().Confirm(LocalLang::ENTER_MAGICAL_MIRROR, [] { PaintMgr::OpenMagicalMirror(); });
        }
        return true;
    }
    if (!UserGuideMgr::i().isEnd()) {
        NoticeUI::INote(LocalLang::FIND_AFTER_STORY);
        return true;
    }
    UISound::Play(AudioConst::MSG_BTN_CLICK);  // the coin over the piece answers like a button
    FindPaintUI::OpenUI(item);
    return true;
}

// The countdown.

void TimeLeftCtrl::Bind(Binder& bind) {
    BIND_FIELDS(bind, timeText);
}

void TimeLeftCtrl::SetData(const Ptr<BagItem>& item, Ref<Node> target) {
    mItem = item;
    mTarTf = std::move(target);
    // Comes last: if the search is already over, UpdateTime runs at once and passes mTarTf and
    // mItem on.
    SetTime(item->findEndTime);
}

void TimeLeftCtrl::SetTime(DateTime end) {
    mEndTime = end;
    // A later call resets the numbers but keeps the running tick, as a second tick would make the
    // countdown run twice as fast.
    if (!timing) {
        timing = true;
        InvokeRepeating(1, 1, [this] { OnTimeElapsed(); });
    }
    const double left = (end - BaseData::nowServerDateTime).TotalSeconds();
    // Fractions are dropped: 3725.8 seconds left give 1, 2 and 5, shown as 1:2:5 without padding.
    mHours = static_cast<int>(left / 3600);
    mMinutes = static_cast<int>(left / 60) % 60;
    mSeconds = static_cast<int>(left) % 60;
    UpdateTime();
}

void TimeLeftCtrl::UpdateTime() {
    if (timeText)
        timeText->SetText(mHours < 1 ? fmt::format("{}:{}", mMinutes, mSeconds)
                                     : fmt::format("{}:{}:{}", mHours, mMinutes, mSeconds));
    if (mHours < 1 && mMinutes < 1 && mSeconds < 1) {
        GetNode().SetActive(false);
        PaintMgr::i().AddFindFinishTf(mTarTf, mItem);
    }
}

void TimeLeftCtrl::OnTimeElapsed() {
    // Borrows from the next larger unit: 1:0:0 becomes 0:59:59, and 0:1:0 becomes 0:0:59. With
    // nothing left to borrow, the seconds stay at 0.
    if (--mSeconds < 0) {
        if (mMinutes > 0) {
            --mMinutes;
            mSeconds = 59;
        } else {
            mSeconds = 0;
            if (mHours > 0) {
                --mHours;
                mMinutes = mSeconds = 59;
            }
        }
    }
    UpdateTime();
}

void TimeLeftCtrl::FreshAlpha() {
    GetNode().SetActive(true);
    // Without this, the wait of an earlier call would hide the numbers before the new three
    // seconds are over.
    fading.Stop();
    fading = StartRoutine(Fade());
}

Routine TimeLeftCtrl::Fade() {
    co_await Seconds(FadeSeconds);
    GetNode().SetActive(false);
}

}  // namespace tamsel
