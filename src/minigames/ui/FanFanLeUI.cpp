/*
 * Plays one round of the pots. The window asks the manager to deal, hands the numbers out at
 * random and lets the pots be lifted in any order. Each pot reports its number once its reveal is
 * over; the manager then looks for triples, which are coloured and claimed. The total appears when
 * all pots are open and no claim is pending, and claimsOnTheirWay and shown keep it from coming
 * early or twice.
 */
#include "minigames/ui/FanFanLeUI.h"

#include <numeric>

#include "common/CommonUtils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/ui/MiniGameKit.h"
#include "ui/Refusals.h"
#include "ui/TSTweenTool.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

using namespace LocalLang::MiniGames;

constexpr float RevealSeconds = 1;
// The flag starts at -30 and rises 40 units to 10 as the pot is opened.
constexpr float FlagY = -30, FlagRisenY = 10;
constexpr Color WinColor = Color::Hex(0xff45ab);

MiniGameMgr& Mgr() {
    return MiniGameMgr::i();
}

}  // namespace

REGISTER_COMPONENT(FanFanLeItem);
REGISTER_COMPONENT(FanFanLeUI);

void FanFanLeItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, food, flag, sign, numbers);
    BIND_HANDLERS(bind, ShowPrice);
}

void FanFanLeItem::Init() {
    SetActive(food, true);
    SetActive(flag, false);
    SetActive(sign, false);
    for (const Ref<Sprite>& digit : numbers) SetActive(digit, false);
    price = 0;
    // A pot has no number yet, so it must not be lifted; SetNumbers makes it touchable.
    Widget::Of(GetNode()).SetTouchable(false);
}

void FanFanLeItem::SetNumbers(int number) {
    price = number;
    const int digits = MiniGameKit::ShowDigits(numbers, number);
    // ShowDigits picks the digits the number needs. They stay transparent until the pot is lifted,
    // when ShowPrice fades in just the active ones.
    for (const Ref<Sprite>& digit : numbers) digit->SetAlpha(0);
    const Vec3 place = flag->LocalPosition();
    // The x depends on how many digits the number has, and the y goes back to where the rise
    // begins.
    flag->SetLocalPosition(Vec3(MiniGameKit::ForDigits(Xs, digits), FlagY, place.z));
    SetActive(flag, false);
    Widget::Of(GetNode()).SetTouchable(true);
}

void FanFanLeItem::ShowPrice() {
    AudioFactory::i()->PlayBtnClickOk();
    SetActive(food, false);
    // Switched off at the first tap, so that one pot is revealed and counted only once.
    Widget::Of(GetNode()).SetTouchable(false);
    SetActive(flag, true);
    const Vec3 place = flag->LocalPosition();
    TSTweenTool::SetTweenPosition(*flag, RevealSeconds, place, Vec3(place.x, FlagRisenY, place.z));
    SetActive(sign, true);
    for (const Ref<Sprite>& digit : numbers)
        if (digit->GetNode().IsActive()) TSTweenTool::SetTweenAlpha(digit->GetNode(), 0, RevealSeconds, 0, 1);
    TSTweenTool::SetTweenAlpha(sign->GetNode(), 0, RevealSeconds, 0, 1);
    StartRoutine(CountLater());
}

Routine FanFanLeItem::CountLater() {
    // Waits exactly as long as the fade and the rise, so a win is not coloured before its number
    // can be read. If the window has gone by then, the number is dropped.
    co_await Seconds(RevealSeconds);
    if (const Ref<FanFanLeUI> window = FanFanLeUI::i()) window->PotCounted(price);
}

void FanFanLeItem::ShowWinColor() {
    for (const Ref<Sprite>& digit : numbers) digit->SetColor(WinColor);
}

void FanFanLeUI::OpenUI() {
    AddUI();
}

void FanFanLeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, items, tips, tips1, tips2, tipsPanel, tipsAward, tipsSprite);
    BIND_HANDLERS(bind, CloseUI);
}

void FanFanLeUI::Start() {
    MiniGameKit::PlayGameMusic();
    tips->SetText(FANFANLE_TIPS(3, 5));
    SetActive(tipsPanel, false);
    // All pots are covered and locked before the request goes out, so none can be lifted while the
    // numbers are on their way.
    for (const Ref<FanFanLeItem>& pot : items) pot->Init();
    SendFanFanLeInitMsg();
}

void FanFanLeUI::OnDestroy() {
    MiniGameKit::RestoreMusic();
}

void FanFanLeUI::CloseUI() {
    GC();
}

void FanFanLeUI::SendFanFanLeInitMsg() {
    Mgr().InitFanFanLe(Callback(&FanFanLeUI::InitCallBack));
}

void FanFanLeUI::InitCallBack(BaseDto& dto) {
    // Two cases close the window: a refusal, which is told with its own reason, and a success that
    // dealt no numbers, which gets a general notice.
    if (!dto.IsSuccess() || !Mgr().FanFanLeDealt()) {
        dto.IsSuccess() ? NoticeUI::INote(LocalLang::CANT_OPT) : Refusals::Tell(dto);
        return CloseUI();
    }
    StartGame(Mgr().numberList);
}

// The list is a copy because it is used up here. A drawn number is erased, so 5, 5, 8 gives
// exactly two pots a 5. Once the list is empty, the remaining pots stay locked.
void FanFanLeUI::StartGame(std::vector<int> list) {
    for (const Ref<FanFanLeItem>& pot : items) {
        pot->Init();
        if (list.empty()) continue;
        const auto drawn = list.begin() + CommonUtils::GetRandomInt(0, static_cast<int>(list.size()));
        pot->SetNumbers(*drawn);
        list.erase(drawn);
    }
}

// The number must be added before the check, or the pot that completes a triple would not count.
// The claim goes out before the last call, so that its pending count holds the result back when
// this was the final pot.
void FanFanLeUI::PotCounted(int number) {
    Mgr().AddNumber(number);
    const std::vector<int> triples = Mgr().CheckFanFanLeNumber();
    if (!triples.empty()) ShowWinNumbers(triples);
    ShowTipsWhenDone();
}

void FanFanLeUI::ShowWinNumbers(const std::vector<int>& list) {
    int won = 0;
    for (const Ref<FanFanLeItem>& pot : items)
        if (std::ranges::count(list, pot->Price())) {
            pot->ShowWinColor();
            won = pot->Price();
        }
    // Sent after the loop, so three pots of 50 make one claim for 50 and not three. A zero means
    // that no pot matched.
    if (won) SendFanFanLeAwardMsg(won);
}

void FanFanLeUI::SendFanFanLeAwardMsg(int number) {
    // Counted before sending, so the answer always finds its claim in the count.
    ++claimsOnTheirWay;
    Mgr().SendFanFanLeAwardMsg(number, Callback(&FanFanLeUI::AwardCallBack));
}

void FanFanLeUI::AwardCallBack(BaseDto& dto) {
    // A refusal is an answer too and lowers the count; otherwise the result would wait forever.
    --claimsOnTheirWay;
    if (!dto.IsSuccess()) Refusals::Tell(dto);
    ShowTipsWhenDone();
}

/// The result waits for the last pot and for every claim to be answered; only claims that succeeded count.
void FanFanLeUI::ShowTipsWhenDone() {
    // Asked after each pot and after each answer, whichever comes last; shown lets only the first
    // success through.
    if (shown || !Mgr().AllPotsOpened() || claimsOnTheirWay > 0) return;
    shown = true;
    ShowTips(Mgr().fanfanleAwardNumbers);
}

void FanFanLeUI::ShowTips(const std::vector<int>& list) {
    // Awards of 50 and 100 show as 150; with no awards the sum is 0, which counts as a loss.
    SetTipsSum(std::accumulate(list.begin(), list.end(), 0));
}

void FanFanLeUI::SetTipsSum(int sum) {
    const bool won = sum >= 1;
    if (!won) {
        tips1->SetText(FANFANLE_TIPS_FAIL);
        tips2->SetText(FANFANLE_TIPS_NOTHING);
    } else {
        tips1->SetText(FANFANLE_TIPS_SUCC);
        const int digits = MiniGameKit::ShowDigits(tipsSprite, sum);
        const Vec3 place = tipsAward->LocalPosition();
        // Moves the award sideways to suit the number of digits, keeping its height.
        tipsAward->SetLocalPosition(Vec3(MiniGameKit::ForDigits(tipsAwardX, digits), place.y, place.z));
    }
    SetActive(tipsAward, won);
    SetActive(tips2, !won);
    for (const Ref<Sprite>& digit : tipsSprite)
        if (!won) SetActive(digit, false);
    SetActive(tipsPanel, true);
}

}  // namespace tamsel
