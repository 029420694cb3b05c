/*
 * Runs the window where a bone thrown at a basin asks the game manager for a number and shows it
 * there. A throw splits in two: ThrowBnoe plays the flight while the request waits for
 * DrawCallBack, and the basin starts its reveal when the later of the two reports to it. After the
 * reveal the basin asks the manager for winning numbers and hands them to the window, which
 * colours the basins showing them. Basins take no touch until StartCallBack opens them.
 */
#include "minigames/ui/WishFountainUI.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/ui/MiniGameKit.h"
#include "ui/Refusals.h"
#include "ui/TSTweenTool.h"
#include "ui/WindowKit.h"
#include "world/user/MoneyData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace LocalLang::MiniGames;

constexpr float FlySeconds = 1, LandPause = 0.3f, RevealSeconds = 1;
constexpr Vec3 ThrowFrom(0, -327, 0);
constexpr Color WinColor = Color::Hex(0xff45ab);

MiniGameMgr& Mgr() {
    return MiniGameMgr::i();
}

int Bones() {
    return UserMgr::i().MyUserData()->moneyData->TotalBone();
}

}  // namespace

REGISTER_COMPONENT(WishFountainItem);
REGISTER_COMPONENT(WishFountainUI);

void WishFountainItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, flag, water, sign, numbers);
}

void WishFountainItem::Init() {
    SetActive(flag, false);
    SetActive(water, false);
    SetActive(sign, false);
    for (const Ref<Sprite>& digit : numbers) SetActive(digit, false);
    Widget::Of(GetNode()).SetTouchable(false);
    price = 0;
    isUIDone = isServiceDone = isShowed = failed = false;
}

void WishFountainItem::SetNumbers(int number, float y) {
    const int shown = MiniGameMgr::i().ShowWishNumber(number);
    price = shown;
    const int digits = MiniGameKit::ShowDigits(numbers, shown);
    for (const Ref<Sprite>& digit : numbers) digit->SetAlpha(0);
    // The flag's x follows the number of digits. Its y is where the rise begins: basin 4 starts at
    // -60, and ShowPrice moves it from there to 0.
    flag->SetLocalPosition(Vec3(MiniGameKit::ForDigits(Xs, digits), y, flag->LocalPosition().z));
    SetActive(flag, false);
}

void WishFountainItem::UIShowPrice() {
    isUIDone = true;
    // Init turns touch off, so the basin is opened again after it. Init also clears failed and
    // isUIDone, without which the next throw would not wait for its own landing.
    if (failed) return Init(), Widget::Of(GetNode()).SetTouchable(true);
    if (isServiceDone && !isShowed) ShowPrice();
}

// If the answer comes 0.5 seconds after the throw, nothing shows yet and UIShowPrice starts the
// reveal at about 1.3 seconds; if it comes after 2 seconds, this call starts it.
void WishFountainItem::ServiceShowPrice() {
    isServiceDone = true;
    if (isUIDone && !isShowed) ShowPrice();
}

// isServiceDone stays false, so a failed draw never reaches ShowPrice. Before the landing, the
// flag just waits for UIShowPrice.
void WishFountainItem::ServiceFailed() {
    failed = true;
    if (isUIDone) UIShowPrice();
}

void WishFountainItem::ShowPrice() {
    isShowed = true;
    SetActive(flag, true);
    const Vec3 place = flag->LocalPosition();
    TSTweenTool::SetTweenPosition(*flag, RevealSeconds, place, Vec3(place.x, 0, place.z));
    SetActive(sign, true);
    for (const Ref<Sprite>& digit : numbers)
        if (digit->GetNode().IsActive()) TSTweenTool::SetTweenAlpha(digit->GetNode(), 0, RevealSeconds, 0, 1);
    TSTweenTool::SetTweenAlpha(sign->GetNode(), 0, RevealSeconds, 0, 1);
    StartRoutine(CheckLater());
}

Routine WishFountainItem::CheckLater() {
    // Waits out the fade, so that a win is not coloured before its number can be read.
    co_await Seconds(RevealSeconds);
    const std::vector<int> pairs = MiniGameMgr::i().CheckWishFountainNumber();
    if (pairs.empty()) co_return;
    if (const Ref<WishFountainUI> window = WishFountainUI::i()) {
        window->ShowWinNumbers(pairs);
        window->UpdateWinBones(MiniGameMgr::i().winBones);
    }
}

void WishFountainItem::ShowWinColor() {
    // Price is 0 for a basin with no draw yet or with nothing to show for it, and such digits keep
    // their colour.
    if (price == 0) return;
    for (const Ref<Sprite>& digit : numbers) digit->SetColor(WinColor);
}

void WishFountainItem::ShowWater() {
    SetActive(water, true);
    Invoke(1.0f, [this] { SetActive(water, false); });
}

void WishFountainUI::OpenUI() {
    const MiniGameKit::HiddenHud hidden = MiniGameKit::HideHud();
    if (const Ref<WishFountainUI> window = AddUI()) window->hiddenHud = hidden;
}

void WishFountainUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, items, thrownBone, winBones, userBones);
    BIND_HANDLERS(bind, DoThrowBnoe, CloseUI);
}

void WishFountainUI::Start() {
    MiniGameKit::PlayGameMusic();
    SendWishFountainStartMsg();
    for (const Ref<WishFountainItem>& pot : items) pot->Init();
    UpdateWinBones(0);
    SetActive(thrownBone, false);
    SetUserBones();
    // The label shows one total, so either event rereads it and the passed value is ignored.
    MoneyData::BoneChanged.Add(this, [this](int) { SetUserBones(); });
    MoneyData::BindBoneChanged.Add(this, [this](int) { SetUserBones(); });
}

void WishFountainUI::OnDestroy() {
    MiniGameKit::RestoreMusic();
    MiniGameKit::RevealHud(hiddenHud);
}

void WishFountainUI::CloseUI() {
    GC();
}

float WishFountainUI::GetYs(int index) {
    if (index < 3) return -40;
    if (index < 6) return -60;
    return index <= 8 ? -90 : 0;
}

void WishFountainUI::SendWishFountainStartMsg() {
    Mgr().SendWishFountainStartMsg(Callback(&WishFountainUI::StartCallBack));
}

void WishFountainUI::StartCallBack(BaseDto& dto) {
    if (!dto.IsSuccess() || !Mgr().WishFountainStarted()) {
        dto.IsSuccess() ? NoticeUI::INote(LocalLang::CANT_OPT) : Refusals::Tell(dto);
        return CloseUI();
    }
    for (const Ref<WishFountainItem>& pot : items) Widget::Of(pot->GetNode()).SetTouchable(true);
}

void WishFountainUI::DoThrowBnoe(Node& obj) {
    AudioFactory::i()->PlayBtnClickOk();
    const auto pot = std::ranges::find_if(items, [&obj](const auto& item) { return &item->GetNode() == &obj; });
    if (pot == items.end()) return;
    const int index = static_cast<int>(pot - items.begin());
    // The request goes first: when it is declined, no bone flies and the basin stays open.
    if (!Mgr().GetWishFountainNumber(index, ReplyAs<MiniGameDto>(Callback(&WishFountainUI::DrawCallBack))))
        return TipMgr::i().Alert(XYC_NO_ENOUGH_BONE);
    Widget::Of(obj).SetTouchable(false);
    SetUserBones();
    StartRoutine(ThrowBnoe(index));
}

void WishFountainUI::DrawCallBack(MiniGameDto& dto) {
    const int index = dto.wishIdx;
    // Refreshed ahead of the index check, so a reply that names no basin still updates the purse.
    SetUserBones();
    if (index < 0 || index >= std::ssize(items)) return;
    WishFountainItem& pot = *items[index];
    if (!dto.IsSuccess()) {
        Refusals::Tell(dto);
        return pot.ServiceFailed();
    }
    // SetNumbers must come first, because ServiceShowPrice may start the reveal at once, and that
    // reads the flag's place and the active digits.
    pot.SetNumbers(Mgr().currentNumber, GetYs(index));
    pot.ServiceShowPrice();
}

Routine WishFountainUI::ThrowBnoe(int index) {
    WishFountainItem& pot = *items[index];
    // thrownBone is a hidden model. Flying a copy lets throws at several basins overlap.
    const Ref<Node> bone = thrownBone->Clone(thrownBone->Parent());
    bone->SetActive(true);
    const Vec3 target = pot.GetNode().LocalPosition();  // the bone flies in the basins' own stage
    // The bone ends at 0.6 of its size over basins 0 to 2, at 0.8 over 3 to 5 and at full size
    // over the rest, the same groups as in GetYs.
    const float scale = index < 3 ? 0.6f : index < 6 ? 0.8f : 1.0f;
    TSTweenTool::SetTweenPosition(*bone, FlySeconds, ThrowFrom, target);
    TSTweenTool::SetTweenRotation(*bone, 0, FlySeconds, Vec3(0), Vec3(0, 0, 720), Ease::Linear);
    TSTweenTool::SetTweenScale(*bone, 0, FlySeconds, Vec3(1), Vec3(scale));
    co_await Seconds(FlySeconds);
    bone->Destroy();
    pot.ShowWater();
    co_await Seconds(LandPause);
    pot.UIShowPrice();
}

void WishFountainUI::ShowWinNumbers(const std::vector<int>& list) {
    for (const Ref<WishFountainItem>& pot : items)
        if (std::ranges::count(list, pot->Price())) pot->ShowWinColor();
}

void WishFountainUI::UpdateWinBones(int n) {
    MiniGameKit::ShowDigits(winBones, n);
}

void WishFountainUI::SetUserBones() {
    userBones->SetText(std::to_string(Bones()));
}

}  // namespace tamsel
