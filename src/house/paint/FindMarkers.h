// What the markers over searchable furniture do: the coin opens the search window, the countdown counts down to the
// harvest.
#pragma once

#include <string>

#include "items/ItemBaseFG.h"
#include "ui/WidgetTypes.h"
#include "world/items/BagItem.h"

namespace tamsel {

/// Tells the player that power has run out, and offers the shop's power page.
void AlertPowerShortage();

/// The coin over a piece that can be searched, and the hanger over the bureau.
class FindCoinCtrl final : public ItemBaseFG {
public:
    std::string GetKey() override { return "find_coin"; }
    bool CallOnFingerDown(const FingerEvent&) override;
    bool CallOnFingerUp() override;
    bool CallOnTap() override;

    void SetData(std::string key) { itemKey = std::move(key); }

    std::string itemKey;

private:
    /// Swells a little under the finger.
    void Press(bool down);
};

/// Counts down to the end of a search, over the piece.
class TimeLeftCtrl final : public Component {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<BagItem>& item, Ref<Node> target);
    void SetTime(DateTime end);
    void UpdateTime();
    void FreshAlpha();
    bool IsReadyToHarvest() const { return mMinutes <= 0 && mSeconds <= 0 && mHours < 1; }

private:
    void OnTimeElapsed();
    Routine Fade();

    Ref<Label> timeText;
    DateTime mEndTime;
    bool timing = false;
    Ptr<BagItem> mItem;
    Ref<Node> mTarTf;
    int mHours = 0, mMinutes = 0, mSeconds = 0;
    RoutineHandle fading;
};

}  // namespace tamsel
