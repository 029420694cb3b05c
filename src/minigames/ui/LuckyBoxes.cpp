/*
 * Runs a play of boxes against the number in the player's own box. Begin locks the boxes and
 * Started frees them; each tap then asks the manager what the box holds, claims a lucky prize at
 * once and reveals it. Opening the own box lights the lucky boxes found before it. The end panel
 * needs the own box and the manager's full count of boxes opened, and every claim answered. The
 * particulars of a game come in through claim, showPrize and showEnd.
 */
#include "minigames/ui/LuckyBoxes.h"

#include "engine/widgets/Sprite.h"
#include "game/Hud.h"
#include "minigames/ui/MiniGameKit.h"
#include "ui/Refusals.h"
#include "ui/TSTweenTool.h"
#include "ui/WindowKit.h"
#include "world/items/ItemConstants.h"

namespace tamsel {
namespace {

constexpr Color Forbid{150 / 255.f, 150 / 255.f, 150 / 255.f, 1};
constexpr float EndDelay = 1.5f;

MiniGameMgr& Mgr() {
    return MiniGameMgr::i();
}

}  // namespace

REGISTER_COMPONENT(LuckyNumberItem);
REGISTER_COMPONENT(LuckyBoxes);

// A box

void LuckyNumberItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, cap01, cap02, flag, sprCap01, bg, bgForward, number, sprPriceType, numbers);
}

void LuckyNumberItem::Init() {
    for (const Ref<Sprite>& part : {bg, sprCap01, bgForward}) part->SetColor(Color::White);
    SetActive(cap01, true);
    SetActive(cap02, false);
    SetActive(bgForward, false);
    SetActive(number, false);
    SetActive(flag, false);
    for (const Ref<Sprite>& digit : numbers) SetActive(digit, false);
    // Clearing hasShow lets the box be opened again in the next play.
    hasShow = isDirect = false;
    SetTouchable(true);
}

void LuckyNumberItem::SetTouchable(bool on) {
    Widget::Of(GetNode()).SetTouchable(on);
}

void LuckyNumberItem::SetNumber(int n) {
    selfNumber = n;
    // The picture's name is the number after a zero, so 7 shows "07".
    number->SetSprite(MiniGameKit::Sprite("0" + std::to_string(n)));
    SetActive(number, false);
}

void LuckyNumberItem::SetNumbers(int prize) {
    const int digits = MiniGameKit::ShowDigits(numbers, prize);
    // All digits go off before the needed ones go on, so a prize of 50 shown after one of 100
    // leaves no third digit behind.
    for (const Ref<Sprite>& digit : numbers) SetActive(digit, false);
    for (int place = 0; place < digits; ++place) SetActive(numbers[place], true);
    const Vec3 place = flag->LocalPosition();
    flag->SetLocalPosition(Vec3(MiniGameKit::ForDigits(Xs, digits), place.y, place.z));
    SetActive(flag, false);
}

// Any other item leaves the picture as it was.
void LuckyNumberItem::SetPriceType(const std::string& itemId) {
    if (itemId == ItemConstants::ITEM_GOLD_ID) sprPriceType->SetSprite(MiniGameKit::Sprite("jinbi"));
    if (itemId == ItemConstants::ITEM_BIND_BONE_ID) sprPriceType->SetSprite(MiniGameKit::Sprite("banggu"));
}

void LuckyNumberItem::ShowPrice(int myNumber) {
    hasShow = true;
    SetActive(cap01, false);
    SetActive(cap02, true);
    if (selfNumber == myNumber) {
        // A match lights up now only if the own box is already open. Before that the light would
        // give the own number away, so LuckyBoxes keeps the box in its spark list instead.
        isDirect = Mgr().HasShowMyBox();
        if (isDirect) ShowCapLight();
    }
    SetActive(bgForward, true);
    SetActive(number, true);
    // The prize rises into its place from below, after a moment in which it waits there.
    const Vec3 place = flag->LocalPosition(), below = place - Vec3(0, 50, 0);
    // The resting place was read before this move, and the tween brings the flag back to it.
    flag->SetLocalPosition(below);
    SetActive(flag, true);
    TSTweenTool::SetTweenPosition(*flag, 0.1f, 1, below, place);
    SetTouchable(false);
}

void LuckyNumberItem::ShowCapLight() {
    SetActive(cap02, true);
    // Light uses this node without a check of its own, so it is started only when the node exists.
    if (cap02->Find("light")) StartRoutine(Light());
}

Routine LuckyNumberItem::Light() {
    // A box opened after the own one waits a second, until its prize begins to rise. A box lit by
    // the opening of the own box flashes at once.
    if (isDirect) co_await Seconds(1);
    const Ref<Node> light = cap02->Find("light");
    light->SetActive(true);
    // Twenty half turns of 0.1 seconds make two seconds of flashing; afterwards the rotation is
    // put back to zero.
    for (int flash = 0; flash < 20; ++flash) {
        light->SetLocalEuler(flash % 2 == 0 ? Vec3(0, 180, 0) : Vec3(0));
        co_await Seconds(0.1f);
    }
    light->SetLocalEuler(Vec3(0));
}

void LuckyNumberItem::BecomeDark() {
    for (const Ref<Sprite>& part : {bg, sprCap01, bgForward}) part->SetColor(Forbid);
}

// The play

void LuckyBoxes::Bind(Binder& bind) {
    BIND_FIELDS(bind, myBox, tips, myBg, myCap, myNumber, luckyNumbers);
    BIND_HANDLERS(bind, OnClickBox, OnClickMyBox);
}

// A lucky box's prize is claimed as it opens, but the player learns that it was won only from the own box: until the
// end panel says so, the money shown keeps its count.
void LuckyBoxes::Begin() {
    Hud::HoldMoney(true);
    SetActive(myCap, true);
    SetActive(myNumber, false);
    SetMyBoxState(false);
    SetActive(tips, false);
    // Init makes a box touchable, so the lock has to come after it. Started runs Init again, which
    // frees the boxes.
    for (const Ref<LuckyNumberItem>& box : luckyNumbers) box->Init(), box->SetTouchable(false);
}

void LuckyBoxes::Started() {
    for (const Ref<LuckyNumberItem>& box : luckyNumbers) box->Init();
}

// The colour and the touch change together, so a greyed box is also one that cannot be tapped.
void LuckyBoxes::SetMyBoxState(bool canClick) {
    for (const Ref<Sprite>& part : {myBg, myCap}) part->SetColor(canClick ? Color::White : Forbid);
    Widget::Of(*myBox).SetTouchable(canClick);
}

void LuckyBoxes::OnClickBox(Node& obj) {
    AudioFactory::i()->PlayBtnClickOk();
    // The tapped box is found by the address of its node. An unknown node or a box already open
    // does nothing.
    const auto box = std::ranges::find_if(luckyNumbers, [&obj](const auto& each) { return &each->GetNode() == &obj; });
    if (box == luckyNumbers.end() || (*box)->HasShow()) return;
    const std::optional<MiniGameMgr::OpenedBox> opened = Mgr().ShowBox();
    // The manager may give no box; then nothing is shown or claimed.
    if (!opened) return;
    if (opened->lucky) {
        // Raised before the claim is made, so that an answer arriving during the call still finds
        // it counted.
        ++claimsOnTheirWay;
        claim(opened->prize);
    }
    (*box)->SetNumber(opened->number);
    // The number and the prize are filled in first, because ShowPrice compares the number and puts
    // them on view.
    showPrize(**box, *opened);
    (*box)->ShowPrice(Mgr().myBoxesNumber);
    // Kept until the own box opens and lights them all together.
    if (opened->lucky && !Mgr().HasShowMyBox()) sparkBoxList.push_back(*box);
    if (!Mgr().AllBoxesOpened()) return;
    // The last box greys out those left closed and lets the own box be tapped. If the own box was
    // opened earlier, nothing remains to be done and the end begins here.
    DisableAllBox();
    SetMyBoxState(true);
    if (Mgr().HasShowMyBox()) StartRoutine(ShowEndTips());
}

void LuckyBoxes::OnClickMyBox() {
    AudioFactory::i()->PlayBtnClickOk();
    if (Mgr().HasShowMyBox()) return;
    const int n = Mgr().MyBoxesNumber();
    // If boxes are still to be opened, the end is left to OnClickBox, which starts it with the
    // last one.
    if (Mgr().AllBoxesOpened()) StartRoutine(ShowEndTips());
    for (const Ref<LuckyNumberItem>& box : sparkBoxList) box->ShowCapLight();
    sparkBoxList.clear();
    myNumber->SetSprite(MiniGameKit::Sprite("0" + std::to_string(n)));
    SetActive(myCap, false);
    SetActive(myNumber, true);
    Widget::Of(*myBox).SetTouchable(false);
}

void LuckyBoxes::DisableAllBox() {
    for (const Ref<LuckyNumberItem>& box : luckyNumbers) {
        box->SetTouchable(false);
        if (!box->HasShow()) box->BecomeDark();
    }
}

void LuckyBoxes::ClaimAnswered(const BaseDto& reply, int prize) {
    // Lowered for a refusal as well, because ShowEndTips waits for answers and not for successes.
    // Only a success adds its prize to the winnings.
    --claimsOnTheirWay;
    if (reply.IsSuccess())
        won.push_back(prize);
    else
        Refusals::Tell(reply);
}

ParamDtoDelegate LuckyBoxes::Answer(int prize) {
    // The answer may come after the boxes are gone, and is then ignored. The prize is carried
    // along, so it need not be read from the reply.
    return [boxes = Ref<LuckyBoxes>(this), prize](BaseDto& reply) {
        if (boxes) boxes->ClaimAnswered(reply, prize);
    };
}

/// After the own box, and only once every claim has been answered: a refused one wins nothing.
Routine LuckyBoxes::ShowEndTips() {
    // Both click handlers can ask for the end; the first call goes on and later ones return at
    // once.
    if (ending) co_return;
    ending = true;
    co_await Seconds(EndDelay);
    co_await Until([this] { return claimsOnTheirWay <= 0; });
    // The winnings are complete only after the wait above. The money is released last, so the
    // count changes with the panel already up.
    showEnd(won);
    SetActive(tips, true);
    Hud::HoldMoney(false);
}

void LuckyBoxes::OnDestroy() {
    // Leaving before the end panel would otherwise keep the shown money held.
    Hud::HoldMoney(false);
}

}  // namespace tamsel
