/*
 * Turns a SummerActivityData into a row of icons, counts, labels and a claim button, for the award
 * panels and for the sign-in calendar. Each SetData keeps the record in mData, fills the widgets
 * from it and sets the state through the shared ShowState. A tap goes through Claim to the
 * manager, and a true result redraws the state from the same record. Bind has to come first,
 * because SetData dereferences the widgets that it ties.
 */
#include "activities/events/ui/SummerRows.h"

#include "activities/events/ui/SummerActivityUI.h"
#include "common/Text.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr char BoneItem[] = "60b00101";
constexpr int Claimed = 2;

// Cuts an award at its underscores: "a_5" gives "a" and "5", while a plain "a" gives "a" and "0".
// Parts after the second are dropped.
std::pair<std::string, std::string> IdAndCount(const std::string& award) {
    const std::vector<std::string> parts = text::Split(award, '_');
    return {parts[0], parts.size() > 1 ? parts[1] : "0"};
}

/// States 0 and 2 take no taps; 1, and any other, show the button that claims.
void ShowState(int state, Button& button, Node& claimedMark) {
    button.GetNode().SetActive(state != Claimed);
    // Only state 1 is touchable. A state such as 3 gets the same picture as 1 but takes no taps,
    // and state 0 stays visible with a picture of its own.
    button.SetTouchable(state == 1);
    button.SetSprite(state == 0 ? "ActivityUI/2" : "ActivityUI/11");
    claimedMark.SetActive(state == Claimed);
}

bool Claim(const Ptr<SummerActivityData>& row, int panel) {
    return SummerActivityMgr::i().Claim(row, panel, &SummerActivityUI::SummerActivityUICallBack);
}

}  // namespace

REGISTER_COMPONENT(SummerActivityWrapItem);
REGISTER_COMPONENT(SummerRegistrationWrapItem);

void SummerActivityWrapItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, icons, lblNums, items, des, lblVip, lblVipGet, btnReceive, flagReceived);
    BIND_HANDLERS(bind, OnReceiveAward);
}

void SummerActivityWrapItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    mData = data.As<SummerActivityData>();
    if (!mData) return;
    int shown = 0, offset = 0;
    // Bones take slot 0 and push the items one slot on. With bones, two items and three icons, the
    // items land in slots 1 and 2, and `shown` ends at 3.
    if (mData->awardBone >= 1 && !icons.empty()) {
        GameTool::LoadAndSetIconTexure(BoneItem, icons[0]);
        lblNums[0]->SetText("×" + std::to_string(mData->awardBone));
        SetActive(icons[0], true);
        SetActive(lblNums[0], true);
        shown = offset = 1;
    }
    // Walks the slots and not the awards, so slots left over from a longer row are hidden, and
    // awards beyond the last icon are not drawn.
    for (size_t j = 0; j + offset < icons.size(); ++j) {
        const bool award = j < mData->items.size();
        SetActive(icons[j + offset], award);
        SetActive(lblNums[j + offset], award);
        if (!award) continue;
        const auto [itemId, count] = IdAndCount(mData->items[j]);
        GameTool::LoadAndSetIconTexure(itemId, icons[j + offset]);
        lblNums[j + offset]->SetText("×" + count);
        ++shown;
    }
    if (shown > 0) SetItemPosition(shown);
    // All three labels go off first, so a row filled before for another panel does not keep that
    // panel's text.
    SetActive(des, false);
    SetActive(lblVip, false);
    SetActive(lblVipGet, false);
    const int panel = SummerActivityMgr::i().CurrentPanelIdx();
    if (panel == SummerActivityMgr::Recharge) {
        SetActive(des, true);
        des->SetText(LocalLang::GET_RECHARGE_AWARD(mData->requiredBone));
    } else if (panel == SummerActivityMgr::Vip) {
        SetActive(lblVip, true);
        lblVip->SetText("VIP" + std::to_string(mData->requiredVip));
        SetActive(lblVipGet, true);
        lblVipGet->SetText(LocalLang::CAN_GET_AWARD);
    }
    SetItemState(mData->receivedState);
}

// Changes only x, so the slots keep their height and depth. A count of 2 puts them at -170 and
// -20; a count above 3 moves nothing.
void SummerActivityWrapItem::SetItemPosition(int count) {
    const auto place = [this](size_t k, float x) {
        if (k >= items.size()) return;
        Vec3 position = items[k]->LocalPosition();
        position.x = x;
        items[k]->SetLocalPosition(position);
    };
    if (count == 3)
        for (size_t k = 0; k < 3; ++k) place(k, positionXForNum3[k]);
    if (count == 2)
        for (size_t k = 0; k < 2; ++k) place(k, positionXForNum2[k]);
    if (count == 1) place(0, positionXForNum1);
}

void SummerActivityWrapItem::SetItemState(int state) {
    ShowState(state, *btnReceive, *flagReceived);
}

void SummerActivityWrapItem::OnReceiveAward() {
    if (!mData) return;
    Log(LogLevel::Debug, "id : " + std::to_string(mData->id));
    // receivedState is read again after the claim, and a false result leaves the button as it was.
    if (Claim(mData, SummerActivityMgr::i().CurrentPanelIdx())) SetItemState(mData->receivedState);
}

void SummerRegistrationWrapItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, lblDay, btnReceive, flagReceived, objSecret, sprItemBg);
    BIND_HANDLERS(bind, OnReceiveAward);
}

void SummerRegistrationWrapItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    mData = data.As<SummerActivityData>();
    if (!mData) return;
    if (!mData->items.empty()) GameTool::LoadAndSetIconTexure(IdAndCount(mData->items[0]).first, icon);
    lblDay->SetText(LocalLang::ACTIVITY_DAYILY(mData->id));
    SetItemState(mData->receivedState);
    // Has to follow SetItemState, which hides the secret mark and may show the button again.
    if (mData->isHidden) SetItemSecret();
}

void SummerRegistrationWrapItem::SetItemState(int state) {
    objSecret->SetActive(false);
    ShowState(state, *btnReceive, *flagReceived);
    sprItemBg->SetSprite(state == 0 || state == Claimed ? "ActivityUI/9" : "ActivityUI/5");
}

void SummerRegistrationWrapItem::SetItemSecret() {
    SetActive(btnReceive, false);
    flagReceived->SetActive(false);
    objSecret->SetActive(true);
    icon->SetTexture(nullptr);
    sprItemBg->SetSprite("ActivityUI/1");
}

void SummerRegistrationWrapItem::OnReceiveAward() {
    if (!mData) return;
    // Names its panel outright, where the award row asks the manager for the current one.
    if (Claim(mData, SummerActivityMgr::Registration)) SetItemState(mData->receivedState);
}

}  // namespace tamsel
