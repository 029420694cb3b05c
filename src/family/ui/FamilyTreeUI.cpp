/*
 * Shows the family's tree, its progress and the player's next step, and sends waterings and
 * harvests. Fresh takes the family anew and redraws everything from it; it runs at the start and
 * after each successful answer. Between those, FixedUpdate only renews the line with the running
 * time. Water and Harvest ask FamilyMgr for a verdict before they send anything. The clouds run on
 * their own tweens and depend on none of this.
 */
#include "family/ui/FamilyTreeUI.h"

#include <algorithm>

#include "client/BaseData.h"
#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "family/FamilyMgr.h"
#include "family/FamilyProtocol.h"
#include "family/ui/FamilyProfileUI.h"
#include "shop/Shop.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = FamilyConst;

constexpr char Green[] = "[458600]", Red[] = "[ff1212]", Brown[] = "[692b06]", End[] = "[-]";
constexpr double FreshEvery = 1;

std::string Wrap(const char* colour, const std::string& text) {
    return colour + text + End;
}

std::string TwoDigits(int value) {
    // Negative values show as "00", and values over 99 keep all their digits.
    return fmt::format("{:02}", std::max(value, 0));
}

/// The wait before the next watering, as minutes and seconds in red.
std::string NextWaterHint(const TimeSpan& wait) {
    // The minutes are the whole wait, not the part within an hour, so 75 minutes and 5 seconds
    // give "75:05".
    const std::string rest = TwoDigits(static_cast<int>(wait.TotalMinutes())) + ":" + TwoDigits(wait.Seconds());
    return LocalLang::NEXT_WATER_HINT(Wrap(Red, rest));
}

void AlertInColour(const std::string& text) {
    auto tip = New<TipParam>(TipParam{TipLevel::TIP, TipLayout::OK, LocalLang::HINT, text, LocalLang::CONFIRM});
    // The text carries colour codes, which is why the tip is built by hand with markup switched
    // on.
    tip->m_markup = true;
    TipMgr::i().AddTip(std::move(tip));
}

UserData& Me() {
    return *UserMgr::i().MyUserData();
}

/// The tree's pictures by the waterings they begin at, where they stand, and their sizes.
struct TreeStage {
    int from;
    const char* picture;
    Vec3 position;
    Vec2 size;
    float animY;
};
// The rows must rise by `from` and begin at 0, because StageOf keeps the last one reached. 299
// waterings still show tree1, and 300 show tree2.
constexpr TreeStage Stages[] = {
    {0, "Texture/FamilyTree/tree0", {10, -236, 0}, {120, 142}, -60},
    {150, "Texture/FamilyTree/tree1", {10, -236, 0}, {245, 357}, 60},
    {300, "Texture/FamilyTree/tree2", {35, -310, 0}, {425, 530}, 192},
    {C::ALL_MAX_VAL, "Texture/FamilyTree/tree3", {35, -310, 0}, {658, 549}, 192},
};

const TreeStage& StageOf(int waterAllCount) {
    const TreeStage* stage = &Stages[0];
    for (const TreeStage& next : Stages)
        if (waterAllCount >= next.from) stage = &next;
    return *stage;
}

/// Where each cloud starts, the edges that it drifts between, its first speed and the length of its loop.
struct Cloud {
    Vec3 start, left, right;
    float speed, loop;
};
// The rows match cloudTps by position. Each start lies to the right of its left edge, which keeps
// the first duration positive.
constexpr Cloud Clouds[] = {
    {{-103, 0, 0}, {-360, 0, 0}, {940, 0, 0}, 46, 25},       {{512, 0, 0}, {-530, 0, 0}, {940, 0, 0}, 46, 25},
    {{96, 90, 0}, {-693, 90, 0}, {604, 90, 0}, 20, 60},      {{-576, 36, 0}, {-1172, 36, 0}, {604, 36, 0}, 20, 60},
    {{143, -40, 0}, {-1090, -40, 0}, {604, -40, 0}, 20, 60},
};

}  // namespace

REGISTER_COMPONENT(FamilyTreeUI);

const char* FamilyTreeUI::TreePicture(int waterAllCount) {
    return StageOf(waterAllCount).picture;
}

std::string FamilyTreeUI::Progress(int waterAllCount) {
    const double percent = std::min(waterAllCount, C::ALL_MAX_VAL) * 100.0 / C::ALL_MAX_VAL;
    // Rounds half up to one decimal and then cuts a bare ".0". 100 of 450 is 22.22 and gives
    // "22.2%", 45 gives "10%", and anything above 450 stays at "100%".
    std::string text = fmt::format("{:.1f}", std::floor(percent * 10 + 0.5) / 10);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text + "%";
}

void FamilyTreeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbProgress, lbWater, lbGet, lbLine1, lbLine2, lbPower, lbRuleTitle, lbRuleContent, btnWater,
                btnGet, btnInfo, btnRuleConfirm, objRuleUI, objWaterAnim, animParent, tree, progressSlider, cloudTps);
    BIND_HANDLERS(bind, OnClickBtns, OnClickAddPower, GC);
}

void FamilyTreeUI::Start() {
    InitCloudTp();
    Fresh();
}

// Sends each cloud once from its starting place to the left edge; CallBackEndTp then puts it on
// the endless run from right to left. Clouds without a row in the table, or rows without a cloud,
// are passed over.
void FamilyTreeUI::InitCloudTp() {
    if (cloudTps.empty()) return;
    cloudPositionDatas.assign(cloudTps.size(), {});
    for (size_t k = 0; k < cloudTps.size() && k < std::size(Clouds); ++k) {
        const Cloud& cloud = Clouds[k];
        cloudPositionDatas[k] = {cloud.start, cloud.left, cloud.right};
        TweenPosition& tween = *cloudTps[k];
        tween.ResetToBeginning();
        tween.from = cloud.start;
        tween.to = cloud.left;
        tween.style = TweenStyle::Once;
        // Distance over speed: the first cloud covers 257 units at 46 a second, about 5.6 seconds.
        tween.duration = (cloud.start.x - cloud.left.x) / cloud.speed;
        tween.SetOnFinished(Callback([this, k] { CallBackEndTp(static_cast<int>(k)); }));
        // Reset again, now that `from` is set, so that the run begins at the cloud's own start.
        tween.ResetToBeginning();
        tween.PlayForward();
    }
}

void FamilyTreeUI::CallBackEndTp(int cloud) {
    if (cloud < 0 || cloud >= static_cast<int>(cloudTps.size())) return;
    TweenPosition& tween = *cloudTps[cloud];
    // The cloud is hidden while it jumps from the left edge to the right one.
    tween.GetNode().SetActive(false);
    tween.SetOnFinished({});
    tween.from = cloudPositionDatas[cloud].rightPosition;
    tween.to = cloudPositionDatas[cloud].leftPosition;
    // The loop has a fixed length instead of a speed. The first cloud crosses 1300 units in 25
    // seconds, 52 a second, slightly faster than its first run.
    tween.duration = Clouds[cloud].loop;
    tween.style = TweenStyle::Loop;
    tween.ResetToBeginning();
    tween.GetNode().SetActive(true);
    tween.PlayForward();
}

void FamilyTreeUI::Fresh() {
    infoData = FamilyMgr::i().GetMyFamilyInfoData();
    objRuleUI->SetActive(false);
    // The methods below read infoData without a test, so a player without a family must not get
    // past this line.
    if (!infoData) return GetNode().SetActive(false);
    lbPower->SetText(fmt::format("{}/{}", Me().Power(), Me().MaxPower()));
    InitTree();
    InitBottom();
}

void FamilyTreeUI::InitTree() {
    const int total = infoData->waterAllCount;
    lbProgress->SetText(Progress(total));
    // The cast avoids a whole-number division, which would give 0 until the tree is full.
    // Waterings beyond the top leave the bar at 1.
    progressSlider->SetValue(std::min(1.0f, static_cast<float>(total) / C::ALL_MAX_VAL));
    const TreeStage& stage = StageOf(total);
    tree->SetTexture(EngineTools::GetResources<Texture>(stage.picture));
    tree->GetNode().SetLocalPosition(stage.position);
    Widget::Of(tree->GetNode()).SetSize(stage.size);
}

TimeSpan FamilyTreeUI::WaitLeft() const {
    return FamilyMgr::WaterWait(*infoData);
}

TimeSpan FamilyTreeUI::RipeLeft() const {
    TimeSpan left = infoData->treeRipeTime.AddHours(C::TREE_RESET_INTERVAL_IN_HOUR) - BaseData::nowServerDateTime;
    // With a full day left, one second is taken off, so the clock opens at 23:59:59 rather than
    // 24:00:00.
    if (left.ticks >= TimeSpan::Day) left.ticks -= TimeSpan::Second;
    return left;
}

void FamilyTreeUI::InitBottom() {
    // Past the top the tree stays ripe.
    const bool ripe = infoData->waterAllCount >= C::ALL_MAX_VAL;
    btnWater->SetActive(!ripe);
    btnGet->SetActive(ripe);
    if (ripe) {
        FreshRipeLine();
        lbLine2->SetText(Wrap(Brown, LocalLang::QUICKLY_HARVEST_BONE));
        return;
    }
    const int today = infoData->todayWaterCount;
    const std::string left = std::to_string(C::MAX_WATER_COUNT - today);
    // With three waterings a day, one done shows a green 2 and three done show a red 0.
    lbLine1->SetText(
        LocalLang::TODAY_REMAIN_WATER_TIME(Wrap(today < C::MAX_WATER_COUNT ? Green : Red, left), C::MAX_WATER_COUNT));
    FreshWaitLine();
}

void FamilyTreeUI::FreshWaitLine() {
    const TimeSpan wait = WaitLeft();
    if (infoData->todayWaterCount < C::MAX_WATER_COUNT && wait.ticks > 0) {
        return lbLine2->SetText(NextWaterHint(wait));
    }
    lbLine2->SetText(Wrap(Brown, LocalLang::NO_WATER_COUNT(Wrap(Red, std::to_string(C::MAX_WATER_COUNT)))));
}

void FamilyTreeUI::FreshRipeLine() {
    const TimeSpan left = RipeLeft();
    const std::string rest = TwoDigits(static_cast<int>(left.TotalHours())) + ":" + TwoDigits(left.Minutes()) + ":" +
                             TwoDigits(left.Seconds());
    lbLine1->SetText(LocalLang::TREE_WILL_RESET(rest));
}

void FamilyTreeUI::FixedUpdate() {
    const double now = engine::Time::Now();
    // Fixed steps come far more often than the text changes, so the lines are rewritten at most
    // once per FreshEvery.
    if (now - lastFreshTime < FreshEvery || !infoData) return;
    lastFreshTime = now;
    if (infoData->waterAllCount < C::ALL_MAX_VAL) {
        // With the day's waterings used up, the line holds no running time and needs no renewal.
        if (infoData->todayWaterCount < C::MAX_WATER_COUNT) FreshWaitLine();
        return;
    }
    // At the end of the ripe day the lines stop: the server starts the new tree.
    if (RipeLeft().ticks > 0) FreshRipeLine();
}

void FamilyTreeUI::OnClickBtns(Node& button) {
    // All four buttons share this handler and are told apart by their address.
    if (&button == btnWater.Get()) return Water();
    if (&button == btnGet.Get()) return Harvest();
    if (&button == btnInfo.Get()) return objRuleUI->SetActive(true);
    if (&button == btnRuleConfirm.Get()) return objRuleUI->SetActive(false);
}

void FamilyTreeUI::Water() {
    switch (FamilyMgr::CanWater(*infoData)) {
        case FamilyTreeVerdict::NoWaterLeft: return TipMgr::i().Alert(LocalLang::NO_WATER_COUNT(C::MAX_WATER_COUNT));
        case FamilyTreeVerdict::TooSoon: return AlertInColour(NextWaterHint(WaitLeft()));
        case FamilyTreeVerdict::NoPower: return TipMgr::i().Alert(LocalLang::NO_POWER_TO_WATER(C::POWER_TO_WATER));
        default: break;
    }
    // The animation starts at once, without waiting for the server; the numbers and the picture
    // change only when a successful answer reaches FreshUI.
    PlayWaterAnim();
    FamilyMgr::i().Water(infoData, Callback(&FamilyTreeUI::FreshUI));
}

void FamilyTreeUI::Harvest() {
    switch (FamilyMgr::CanHarvest(*infoData)) {
        case FamilyTreeVerdict::NotWatered: return TipMgr::i().Alert(LocalLang::HARVEST_ONLY_WATER_MEMBER);
        case FamilyTreeVerdict::Harvested: return TipMgr::i().Alert(LocalLang::REPEAT_HARVESTED);
        default: break;
    }
    // The purse is noted before the request goes out, since FreshUI reports the harvest as the
    // difference: 120 before and 170 after announce 50.
    lastBindBone = Me().moneyData->BindBone();
    FamilyMgr::i().Harvest(infoData, Callback(&FamilyTreeUI::FreshUI));
}

void FamilyTreeUI::PlayWaterAnim() {
    // Each watering plays on its own copy, so the template stays unchanged and a second one can
    // start while the first still runs. The height follows the tree's stage, from -60 for the
    // smallest to 192 for the two largest.
    const Ref<Node> copy = objWaterAnim->Clone(animParent);
    copy->SetLocalScale(Vec3(1));
    copy->SetLocalPosition({-50, StageOf(infoData->waterAllCount).animY, 0});
    copy->SetLocalEuler({0, 180, 0});
    copy->SetActive(true);
}

void FamilyTreeUI::OnClickAddPower() {
    ShopMgr::i().OpenPowerToUse();
}

void FamilyTreeUI::FreshUI(BaseDto& dto) {
    // After a refusal the window keeps what it showed.
    if (!dto.IsSuccess()) return;
    if (dto.cmd == C::CMD_HARVEST)
        TipMgr::i().Alert(LocalLang::HARVEST_SUCCESS(Me().moneyData->BindBone() - lastBindBone));
    Fresh();
}

void FamilyTreeUI::GC() {
    TsWindow::GC();
    // Closing the tree leads back to the family's window.
    UIParent::RevealUI<FamilyProfileUI>();
}

}  // namespace tamsel
