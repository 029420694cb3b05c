/*
 * Lets the player switch a robot's services on and off and add a battery, then sends both
 * together. OpenUI stores the kind in a static field, and InitUI paints the window from that kind
 * and the player's data. Clicks on the rows and a battery chosen in the bag change only the
 * window's own state until OnClickOk passes them to RobotMgr. When the setting has gone through,
 * ChargeSuccess repaints the window from the player's data.
 */
#include "house/robot/RobotUI.h"

#include "client/BaseData.h"
#include "client/resource/EngineTools.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/Hud.h"
#include "game/tool/ItemPaths.h"
#include "house/robot/RobotMgr.h"
#include "shop/Shop.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemConstants.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(RobotUI);

namespace {

// One bit for each row, from the top: the first and third rows switched on give 1 + 4 = 5.
constexpr int RowBits[] = {1, 2, 4};
constexpr char SelectedBg[] = "selBg", FreeBg[] = "funcBox";
constexpr ShopPlace BatteryShelf{0, 0, 4};

bool HasBatteries() {
    return !BagMgr::i()
                .GetItemsByTypeSub(UserMgr::i().strMyUserId(), ItemTypes::Consumables, ConsumablesSubs::Battery)
                .empty();
}

}  // namespace

void RobotUI::OpenUI(std::string kind) {
    // Set before AddUI, because the window reads the kind when it starts.
    robotType = std::move(kind);
    AddUI();
}

void RobotUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, label_RobotName, label_RemainTime, rowNames, checks, backgrounds, goThreeItem,
                texture_BatteryIcon, sprite_RobotIcon, feedModel, guardModel);
    BIND_HANDLERS(bind, OnClickFirstSprite, OnClickSecondSprite, OnClickThreeSprite, OnClicknBatterySlot, OnClickOk,
                  OnClickQuit, OnClickExplain, CloseUI);
}

void RobotUI::Awake() {
    // Registered as the window wakes, so that a change of services without a battery is reported
    // too; OpenEnergyBag sets it again, and CloseUI clears it.
    RobotMgr::i().chargeSuccessCallBack = Callback(&RobotUI::ChargeSuccess);
}

// Runs at the start and again after each success, so it first clears the battery's picture and
// then sets everything else anew.
void RobotUI::InitUI() {
    texture_BatteryIcon->SetTexture(nullptr);
    texture_BatteryIcon->GetNode().SetActive(false);
    const auto me = UserMgr::i().MyUserData();
    label_RobotName->SetText(IsCare() ? LocalLang::FEED_ROBOT_NAME() : LocalLang::GUARD_ROBOT_NAME());
    sprite_RobotIcon->SetSprite(IsCare() ? "feedRobot" : "guardRobot");
    feedModel->SetActive(IsCare());
    guardModel->SetActive(!IsCare());
    // Without player data, only the name, icon and model are set.
    if (!me) return;
    const DateTime end = IsCare() ? me->careRobotEndTime : me->guardRobotEndTime;
    preRobotFuncType = IsCare() ? static_cast<int>(me->careRobotType) : static_cast<int>(me->guardRobotType);
    // In seconds: 93600 left gives 93600 / 86400 = 1 day and 26 % 24 = 2 hours. Below 3600 a fixed
    // text stands in, as the count would read 0 days and 0 hours.
    const double left = (end - BaseData::nowServerDateTime).TotalSeconds();
    // Expiry is tested first, since an expired robot would otherwise fall under the text for less
    // than an hour.
    if (IsCare() ? me->IsFeedRobotOverrude() : me->IsGuardRobotOverrude())
        label_RemainTime->SetText(LocalLang::HAVE_EXPIRED());
    else if (left < 3600)
        label_RemainTime->SetText(LocalLang::NOT_ENOUTH_HOUR());
    else
        label_RemainTime->SetText("[804000]" + LocalLang::GOODS_TIMES_LEFT(int(left / 86400), int(left / 3600) % 24) +
                                  "[-]");
    rowNames[0]->SetText(IsCare() ? LocalLang::AUTO_FEED_FUNC() : LocalLang::DEFEND_STRANGER());
    rowNames[1]->SetText(IsCare() ? LocalLang::AUTO_PICK_UP_EXP() : LocalLang::AUTO_PICK_UP_GOLD());
    rowNames[2]->SetText(LocalLang::FORBID_STRANGER_MSG());
    // The third row, bit 4, is offered for the guard only.
    goThreeItem->SetActive(!IsCare());
    if (IsCare() && preRobotFuncType > 3) return;
    for (int row = 0; row < Rows; ++row) ShowRow(row, (preRobotFuncType & RowBits[row]) != 0);
}

// Keeps the stored choice, the check mark and the background in step; OnClickOk reads only
// `selected`.
void RobotUI::ShowRow(int row, bool on) {
    selected[row] = on;
    checks[row]->SetActive(on);
    backgrounds[row]->SetSprite(on ? SelectedBg : FreeBg);
}

void RobotUI::Toggle(int row) {
    ShowRow(row, !selected[row]);
}

void RobotUI::OnClicknBatterySlot() {
    if (HasBatteries()) {
        RobotMgr::i().OpenEnergyBag(Callback(&RobotUI::UseBatteryCallBack), Callback(&RobotUI::ChargeSuccess));
        Hud::ShowUnderRing(false);
        return;
    }
    // The shop takes the robot's place; when it closes, the player is back at the robot, where a battery just bought
    // can go in.
    TipMgr::i().Confirm(LocalLang::DONT_HAVE_BATTERY, LocalLang::CONFIRM, Callback([this] {
                            // The kind is copied into the call-back, because this window is closed
                            // by the time the shop calls it, and the static field may by then name
                            // the other robot.
                            ShopUI::OpenUI(BatteryShelf, [kind = robotType] {
                                if (Hud::Bars()) OpenUI(kind);
                            });
                            CloseUI();
                        }));
}

// Only holds the battery for OnClickOk: nothing is sent or paid yet. An item without an id is
// ignored, and the bag stays open.
void RobotUI::UseBatteryCallBack(const Ptr<BagItem>& item) {
    if (!item || item->sId.empty()) return;
    batteryItem = item;
    EngineTools::GetRes<Texture>(GameTool::GetIcon(item->sId), item->sId,
                                 Callback([this](auto&, auto&, const Ptr<Texture>& icon) {
                                     texture_BatteryIcon->SetTexture(icon);
                                     // An icon that fails to load hides the slot's picture, but
                                     // the battery stays chosen.
                                     texture_BatteryIcon->GetNode().SetActive(icon != nullptr);
                                 }));
    RobotMgr::i().CloseBagUI();
    Hud::ShowUnderRing(true);
}

void RobotUI::ForgetBattery() {
    batteryItem = nullptr;
    texture_BatteryIcon->SetTexture(nullptr);
    texture_BatteryIcon->GetNode().SetActive(false);
}

// Adds up the bits of the selected rows and leaves it to SetRobot to judge whether they differ
// from preRobotFuncType.
void RobotUI::OnClickOk() {
    int bits = 0;
    for (int row = 0; row < Rows; ++row) bits += selected[row] ? RowBits[row] : 0;
    // A refusal is told even once the window has closed.
    const bool sent = RobotMgr::i().SetRobot(robotType, bits, preRobotFuncType, batteryItem, [](BaseDto& reply) {
        if (!reply.IsSuccess()) Refusals::Tell(reply);
    });
    // Nothing to send, such as unchanged services without a battery: OK then simply closes the
    // window.
    if (!sent) {
        ForgetBattery();
        return CloseUI();
    }
    // The request now carries the battery, so a second click on OK must not send it again. Its
    // icon stays until ChargeSuccess clears it.
    batteryItem = nullptr;
}

void RobotUI::ChargeSuccess() {
    NoticeUI::INote(LocalLang::SET_SUCCESS());
    ForgetBattery();
    InitUI();
    Hud::FreshRobots();
}

void RobotUI::CloseUI() {
    RobotMgr::i().CloseBagUI();
    // A success that arrives later finds no call-back and so does not reach a closed window.
    RobotMgr::i().chargeSuccessCallBack = nullptr;
    GC();
}

void RobotUI::OnClickQuit() {
    CloseUI();
    RobotMgr::i().CloseBagUI();
}

void RobotUI::OnClickExplain() {
    const auto type = IsCare() ? E_INTRODUCE_TYPE::E_FEED_ROBOT : E_INTRODUCE_TYPE::E_GUARD_ROBOT;
    Hud::Introduce(IntroduceMgr::GetIntroduceTitle(type), IntroduceMgr::GetIntroduceText(type));
}

}  // namespace tamsel
