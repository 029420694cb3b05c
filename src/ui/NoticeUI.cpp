#include "ui/NoticeUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/DebugTool.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "ui/ScreenWords.h"
#include "ui/UIParent.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr float StaySeconds = 4;
constexpr float FinishSeconds = 0.5f;
/// The steps, in screen pixels, by which the strip looks for a free height, and the room it keeps from what it spares.
constexpr float PlaceStep = 8, PlaceGap = 6, AsideStep = 16;
/// How often a resting notice looks whether a window has opened under it.
constexpr float LookSeconds = 0.25f;

/// The shift aside, with the height that goes with it, at which the strip covers least, and of those the nearest;
/// `height` and `least` become those of the place found.
template <class CoverAt, class Cover>
float BestAside(const Rect& rest, const Rect& screen, const CoverAt& coverAt, float& height, Cover& least) {
    float best = 0, nearest = std::abs(height);
    for (float x = screen.x - rest.x; rest.x + x + rest.width <= screen.Max().x; x += AsideStep)
        for (float y = screen.y - rest.y; rest.y + y + rest.height <= screen.Max().y; y += AsideStep) {
            const Cover hides = coverAt({rest.x + x, rest.y + y, rest.width, rest.height});
            const float distance = std::abs(x) + std::abs(y);
            if (hides < least || (hides == least && distance < nearest))
                std::tie(best, height, least, nearest) = std::tuple(x, y, hides, distance);
        }
    return best;
}

}  // namespace

REGISTER_COMPONENT(NoticeUI);

void NoticeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, strip, closeMark, labText, playTween);
    BIND_HANDLERS(bind, OnFinish, FinishCur);
}

void NoticeUI::GenerateUI() {
    if (!i()) AddUI();
}

void NoticeUI::INote(const std::string& txt, NoticeLevel noticeLevel) {
    Queue({txt, noticeLevel, NoticeType::ONCE});
}

void NoticeUI::INoteForever(const std::string& txt, NoticeLevel noticeLevel) {
    Queue({txt, noticeLevel, NoticeType::FOREVER});
}

void NoticeUI::Withdraw(const std::string& txt) {
    const Ref<NoticeUI> ui = i();
    if (!ui) return;
    std::erase_if(ui->noticeQue, [&](const NoticeParam& notice) { return notice.desc == txt; });
    if (ui->curParam && ui->curParam->desc == txt && !ui->isReverse) ui->PlayReverse();
}

void NoticeUI::ShowNow(const std::string& txt) {
    GenerateUI();
    const Ref<NoticeUI> ui = i();
    if (!ui) return;
    ui->CancelInvokes();
    ui->noticeQue.clear();
    ui->curParam = NoticeParam{txt, NoticeLevel::TOP_HEIGHT};
    ui->Fill();
    ui->playTween->Stop();
    if (const Ref<TweenPosition> slide = ui->strip->GetNode().GetComponent<TweenPosition>())
        ui->strip->GetNode().SetLocalPosition(slide->to);
    ui->strip->UpdateLayout();
}

void NoticeUI::KeepClearOf(const Ref<Widget>& widget) {
    if (widget && std::ranges::find(keptClear, widget) == keptClear.end()) keptClear.push_back(widget);
}

std::vector<Rect> NoticeUI::KeptClear() {
    std::erase_if(keptClear, [](const Ref<Widget>& widget) { return !widget; });
    std::vector<Rect> shown;
    for (const Ref<Widget>& widget : keptClear)
        if (const Rect rect = widget->VisibleRect(); widget->IsShown() && !rect.IsEmpty()) shown.push_back(rect);
    return shown;
}

bool NoticeUI::OverKept() {
    const Rect rest = strip->VisibleRect(),
               roomy = Rect::Between(rest.Min() - Vec2(PlaceGap), rest.Max() + Vec2(PlaceGap));
    return std::ranges::any_of(keptClear, [&](const Ref<Widget>& widget) {
        return widget && widget->IsShown() && !roomy.Intersection(widget->VisibleRect()).IsEmpty();
    });
}

void NoticeUI::Queue(NoticeParam notice) {
    if (notice.desc.empty())
        return DebugTool::Log("{} txt is Empty", notice.noticeType == NoticeType::ONCE ? "INote" : "INoteForever");
    GenerateUI();
    if (const Ref<NoticeUI> ui = i()) ui->AddNoticeParam(std::move(notice));
}

void NoticeUI::AddNoticeParam(NoticeParam noticeParam) {
    if (noticeParam == curParam || std::ranges::count(noticeQue, noticeParam) > 0) return;
    const auto place =
        std::ranges::upper_bound(noticeQue, noticeParam.noticeLevel, std::greater(), &NoticeParam::noticeLevel);
    noticeQue.insert(place, std::move(noticeParam));
}

void NoticeUI::Update() {
    if (!curParam && !noticeQue.empty()) ShowNext();
    if (!IsResting()) return;
    // What it keeps clear of is looked at every frame, so that it moves in the frame that brings one under it; the
    // rest now and then.
    const bool keptCome = OverKept() && KeptClear() != kept;
    if ((sinceLook += Time::Delta()) < LookSeconds && !keptCome) return;
    sinceLook = 0;
    PlaceAgain();
}

void NoticeUI::PlaceAgain() {
    const Ref<Camera> camera = UIParent::GetUICamera(UILayerDef::TopLayer);
    const Rect rest = strip->VisibleRect(), screen = camera ? camera->ScreenRect() : Rect{};
    if (rest.IsEmpty() || screen.IsEmpty()) return;
    // Where no place is free, it rests where it hides least, until what it spares changes.
    const std::vector<Rect> needed = ScreenWords::Needed({&GetNode()}), keptNow = KeptClear();
    const bool hides =
        ScreenWords::Hidden(rest, needed, PlaceGap) > 0 || ScreenWords::Hidden(rest, keptNow, PlaceGap) > 0;
    if (!hides || (needed == spared && keptNow == kept)) return;
    PlaceStrip();
    if (const Ref<TweenPosition> slide = strip->GetNode().GetComponent<TweenPosition>())
        strip->GetNode().SetLocalPosition(slide->to);
}

void NoticeUI::ShowNext() {
    curParam = std::move(noticeQue.front());
    noticeQue.erase(noticeQue.begin());
    Fill();
    playTween->ResetToBeginning();
    playTween->PlayForward();

    if (curParam->noticeType == NoticeType::ONCE) Invoke(StaySeconds, &NoticeUI::PlayReverse);
    AudioFactory::i()->PlaySound(AudioConst::NOTICE);
}

void NoticeUI::Fill() {
    const bool stays = curParam->noticeType == NoticeType::FOREVER;
    labText->SetText(curParam->desc);
    closeMark->SetActive(stays);
    strip->SetTouchable(stays);
    SetActive(strip, true);
    isReverse = false;
    PlaceStrip();
}

void NoticeUI::PlaceStrip() {
    const Ref<TweenPosition> slide = strip->GetNode().GetComponent<TweenPosition>();
    if (!slide) return;
    if (!slideWay) slideWay = std::pair(slide->from, slide->to);
    const auto [from, to] = *slideWay;
    slide->from = from;
    slide->to = to;
    strip->GetNode().SetLocalPosition(to);
    strip->UpdateLayout();
    const Ref<Camera> camera = UIParent::GetUICamera(UILayerDef::TopLayer);
    const Rect rest = strip->VisibleRect(), screen = camera ? camera->ScreenRect() : Rect{};
    const float height = strip->Height();
    if (rest.IsEmpty() || screen.IsEmpty() || height <= 0) return;
    spared = ScreenWords::Needed({&GetNode()});
    kept = KeptClear();
    // The nearest height that hides least, from the top of the screen to its foot; below the bar first.
    float best = 0;
    Cover least = CoverAt(rest);
    for (float step = PlaceStep; least > Cover{}; step += PlaceStep) {
        const bool down = rest.y - step >= screen.y, up = rest.Max().y + step <= screen.Max().y;
        if (!down && !up) break;
        for (const float shift : {-step, step}) {
            if ((shift < 0 && !down) || (shift > 0 && !up)) continue;
            const Cover hides = CoverAt({rest.x, rest.y + shift, rest.width, rest.height});
            if (hides < least) std::tie(best, least) = std::pair(shift, hides);
        }
    }
    // Where every height hides something, as beside a window that fills most of a narrow screen, it moves aside too.
    const auto coverAt = [this](const Rect& place) { return CoverAt(place); };
    const float aside = least > Cover{} ? BestAside(rest, screen, coverAt, best, least) : 0;
    slide->to.x += aside * strip->Width() / rest.width;
    slide->from.x += aside * strip->Width() / rest.width;
    slide->to.y += best * height / rest.height;
    // In the lower half it comes up from the foot of the screen instead of all the way down.
    if (rest.Center().y + best < screen.Center().y) slide->from.y = slide->to.y - (from.y - to.y);
}

NoticeUI::Cover NoticeUI::CoverAt(const Rect& rect) const {
    return {ScreenWords::Hidden(rect, kept, PlaceGap), ScreenWords::Hidden(rect, spared, PlaceGap)};
}

bool NoticeUI::IsResting() const {
    return curParam && !isReverse && !playTween->IsPlaying();
}

void NoticeUI::FinishCur() {
    if (IsResting()) Invoke(FinishSeconds, &NoticeUI::OnClose);
}

void NoticeUI::OnClose() {
    if (IsResting()) PlayReverse();
}

void NoticeUI::PlayReverse() {
    CancelInvokes();  // a timer left over from this notice would cut the next one short
    isReverse = true;
    playTween->PlayReverse();
}

void NoticeUI::OnFinish() {
    if (!isReverse) return;
    curParam.reset();
    SetActive(strip, false);
}

}  // namespace tamsel
