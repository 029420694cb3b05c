#include "tasks/guide/UserGuideUI.h"

#include <array>
#include <limits>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Containers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widgets.h"
#include "game/FreeScreen.h"
#include "game/GlobalParameters.h"
#include "game/tool/Pictures.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tasks/TaskNoticeUI.h"
#include "tasks/TaskRequests.h"
#include "ui/ScreenWords.h"
#include "ui/UIConst.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float BobDistance = 50, TargetMargin = 4, ScreenMargin = 12, NoticeGap = 130;
/// How far from a dog a touch meant for the floor keeps.
constexpr float FloorRoom = 10;
/// The steps, in screen pixels, by which the bubble looks for a place, and the room it keeps from what it spares.
constexpr float BubbleStep = 12, BubbleGap = 6;

/// The point that a hole is placed from, from (-1, -1) at the bottom left to (1, 1).
Vec2 AttachPoint(E_GUIDE_ATTACH attach) {
    using enum E_GUIDE_ATTACH;
    const auto any = [=](auto... places) { return static_cast<float>(((attach == places) || ...)); };
    return {any(E_TOP_RIGHT, E_RIGHT, E_BOTTOM_RIGHT) - any(E_TOP_LEFT, E_LEFT, E_BOTTOM_LEFT),
            any(E_TOP, E_TOP_RIGHT, E_TOP_LEFT) - any(E_BOTTOM, E_BOTTOM_LEFT, E_BOTTOM_RIGHT)};
}

struct Pointing {
    Vec2 side;  ///< Of the hole, where the pointer stands.
    Vec2 bob;
    float arrowAngle, fingerAngle;  ///< The arrow is drawn pointing down, the finger up.
};

Pointing PointingFor(E_FINGER_DIRECTION direction) {
    switch (direction) {
        case E_FINGER_DIRECTION::E_DOWN: return {{0, 1}, {0, -1}, 0, 180};
        case E_FINGER_DIRECTION::E_LEFT: return {{1, 0}, {1, 0}, -90, 50};
        case E_FINGER_DIRECTION::E_RIGHT: return {{-1, 0}, {-1, 0}, 90, -140};
        default: return {{0, -1}, {0, 1}, 180, 0};
    }
}

/// A name, the beginning of one ("201*", the first food in a list of items), or "@KEY", a label showing that text.
bool Fits(const Node& node, std::string_view step) {
    if (step.ends_with('*')) return node.Name().starts_with(step.substr(0, step.size() - 1));
    if (!step.starts_with('@')) return node.Name() == step;
    const Ref<Label> label = node.GetComponent<Label>();
    return label && label->Text() == Widgets::Translate(step);
}

/// Follows steps that need not be parent and child; ".." goes up to the parent.
Ref<Node> FindShown(const std::string& path) {
    Ref<Node> at = Node::SceneRoot();
    for (const std::string& step : text::Split(path, '/')) {
        if (step == "..") {
            if (!(at = at->Parent())) break;
            continue;
        }
        Ref<Node> next;
        at->ForEachNode(Search::Active, [&](Node& node) {
            if (!next && &node != at.Get() && Fits(node, step)) next = node;
        });
        if (!(at = next)) break;
    }
    return at;
}

/// Where a thing of the scene shows, such as a door: the screen's box around the corners of its looks, within the
/// height that the head-up display leaves open, so that the hole and its frame never cross the bars.
Rect ScreenRectOfThing(Node& thing) {
    const Ref<Camera> camera = Camera::ForLayer(thing.Layer());
    const auto looks = thing.GetComponentsInChildren<Renderer>();
    if (!camera || looks.empty()) return {};
    Bounds box = looks.front()->WorldBounds();
    for (const auto& part : looks) box.Include(part->WorldBounds());
    const std::optional<Rect> shown = camera->ScreenRectOf(box);
    if (!shown) return {};
    // The hole and then its frame reach beyond the target by a margin each, in the overlay's units.
    const float margin = 2 * TargetMargin * Screen::Height() / Screen::DesignHeight + 1;
    const FreeScreen::Band band = FreeScreen::OpenBand();
    const Vec2 min{0, band.low + margin}, max{Screen::Size().x, band.high - margin};
    return Rect::Between(glm::clamp(shown->Min(), min, max), glm::clamp(shown->Max(), min, max));
}

/// A thing's origin lies on the floor under it; its looks are around its middle.
Vec3 MiddleOf(Node& thing) {
    const Ref<Renderer> looks = thing.GetComponentInChildren<Renderer>();
    return looks ? looks->WorldBounds().Center() : thing.Position();
}

Ref<Node> CurrentDog() {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ref<NNPetAI> dog = pets ? pets->CurrPetAI() : nullptr;
    return dog ? Ref<Node>(dog->GetNode()) : nullptr;
}

/// Steps whose target lies in the bag, and the time the bag takes to open.
constexpr std::string_view BagTargets = "BagUI/";
constexpr double BagOpening = 0.5, Reframe = 0.5;
/// How far the view may glide along the room, in steps, past the nearest place that shows a thing clear, to show the
/// wall pieces clear too; and how far inside the room's edges it keeps, as its own glides do.
constexpr float AsideStep = 10, MostAside = 60, InsideRoom = -10;

/// Where the skip button may stand, the template's own place first: below the player's profile, the screen's
/// corners for when a window fills the middle, and above the bottom buttons for when the hole lies below the profile.
struct Corner {
    Align anchor;
    Vec2 offset;
};
constexpr std::array<Corner, 8> SkipCorners{{{Align::TopLeft, {16, -146}},
                                             {Align::TopLeft, {16, -12}},
                                             {Align::BottomLeft, {16, 12}},
                                             {Align::TopRight, {-16, -146}},
                                             {Align::BottomRight, {-16, 12}},
                                             {Align::TopRight, {-16, -12}},
                                             {Align::BottomRight, {-16, 130}},
                                             {Align::BottomLeft, {16, 130}}}};
constexpr double SkipReplace = 0.25;
/// Where the words of a step stand, the template's own place first: at the foot of the screen, or at its head when
/// that hides less, as the bath's bars at its foot.
constexpr std::array<Corner, 2> NoticePlaces{{{Align::Bottom, {0, 18}}, {Align::Top, {0, -18}}}};

void Cover(Widget& widget, Vec2 min, Vec2 max) {
    widget.SetSize(glm::max(max - min, Vec2(0)));
    widget.GetNode().SetLocalPosition(Vec3((min + max) / 2.f, 0));
}

}  // namespace

REGISTER_COMPONENT(UserGuideUI);

void UserGuideUI::OpenUI(E_GUIDE_UI_TYPE eType) {
    if (!i()) {
        const auto overlay =
            UIParent::AddUIToLayer<UserGuideUI>(UILayerDef::TopLayer, *Instantiate(UIConst::GetUIPath("GuideUI")));
        // Beneath what stands open on the top layer already, such as the notice of the task just done, so that it
        // can be read and closed.
        if (overlay) overlay->GetNode().SetSiblingIndex(0);
    }
    if (i() && eType == E_GUIDE_UI_TYPE::E_GUIDE_FIRST_NOTICE) i()->ShowWelcome();
}

void UserGuideUI::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, fDelay, fDuration, IsNeedDisplayBg);
    BIND_FIELDS(bind, guidePanel, topSprite, leftSprite, rightSprite, bottomSprite, holeFrame, enterNoticePanel,
                fingerTrans, spriteFinger, noticePanel, smallPanel, btnSkip, enterNoticeContent, notciLabel,
                smallNoticeLabel, mascot);
    BIND_HANDLERS(bind, OnClickBtnInEnterNotice, SkipGuide);
}

void UserGuideUI::Awake() {
    Dim(true);
    NoticeUI::KeepClearOf(btnSkip);  // a notice comes at any time, and the way out of the guide stays within reach
    TaskNoticeUI::Up.Add(this, [this](bool up) { HoldWords(up); });
}

void UserGuideUI::Dim(bool shown) {
    // At alpha 0 a mask would let touches through.
    for (const auto& mask : {topSprite, leftSprite, rightSprite, bottomSprite})
        mask->SetAlpha(IsNeedDisplayBg && shown ? 1 : 0.01f);
}

void UserGuideUI::ShowWelcome() {
    const Ptr<UserData> user = UserMgr::i().MyUserData();
    const Ptr<PetData> pet = user ? user->m_MainPetData() : nullptr;
    enterNoticeContent->SetText(LocalLang::UR_PET_LIVE_IN_UR_HOUSE(pet ? pet->m_NickName : ""));
    SetActive(guidePanel, false);
    enterNoticePanel->SetActive(true);
}

void UserGuideUI::OnClickBtnInEnterNotice() {
    enterNoticePanel->SetActive(false);
    UserGuideMgr::i().DoNextStep();
}

void UserGuideUI::SkipGuide() {
    TaskRequests::i().SkipGuide();
    CloseUI();
    House::NextGift();
}

void UserGuideUI::ShowStep(const GuideStepData& data) {
    step = data;
    followed = nullptr;
    shownAt = Time::Real();
    skipPlacedAt = 0;
    bubbleShift = Vec2(0);
    enterNoticePanel->SetActive(false);
    SetActive(guidePanel, true);
    spriteFinger->SetSprite(data.nArrowType == E_GUIDE_ARROW_TYPE::E_FINGER ? "finger" : "arrow");
    SetNoticeLabel(data.strNoticeText, data.nNoticeType);
    if (TaskNoticeUI::i()) HoldWords(true);
    LateUpdate();
    // The bath sets its own view of the dog, which a glide begun here would pull away.
    if (data.strClickobject.starts_with(BagTargets) && UserGuideMgr::i().IsInBagGuide())
        StartRoutine(FrameSoon(BagOpening, CurrentDog, false));
    // A thing of the scene, such as a door, comes into view, wherever the view stood when the step began.
    if (const Ref<Node> thing = data.strClickobject.empty() ? nullptr : FindShown(data.strClickobject);
        thing && !thing->GetComponentInChildren<Widget>())
        StartRoutine(FrameSoon(
            0, [thing] { return thing; }, true));
}

// What the bag gives is put down before the dog: the dog shows beside the open bag and the words, not behind them,
// also when it walks on while the step lasts.
Routine UserGuideUI::FrameSoon(float delay, std::function<Ref<Node>()> thing, bool rise) {
    const double shown = shownAt;
    co_await Seconds(delay);
    while (shownAt == shown && guidePanel && guidePanel->GetNode().IsActive()) {
        if (const Ref<Node> framed = thing()) Frame(*framed, rise);
        co_await Seconds(Reframe);
    }
}

void UserGuideUI::Frame(Node& thing, bool rise) {
    const Ref<House> house = House::i();
    const Ref<HouseCamera> camera = house ? house->GetHouseCamera() : nullptr;
    if (!camera) return;
    std::vector<Rect> covered = FreeScreen::Covered({&GetNode()});  // but for the overlay's own dimming
    for (const Ref<Widget>& words : {noticePanel, smallPanel})
        if (words && words->GetNode().IsActive()) covered.push_back(words->VisibleRect());
    const Bounds box = RenderBounds(thing);
    camera->ShowClearOf(box, covered, ClearOfWallPieces(*camera, box, covered));
    // A door in the room's corner shows lower, and so more of it below the bars, from a little higher.
    if (rise) camera->RiseToShow(box, {}, covered);
}

float UserGuideUI::ClearOfWallPieces(HouseCamera& camera, const Bounds& box, const std::vector<Rect>& covered) {
    const float nearest = camera.ClearX(box, covered);
    const std::vector<Bounds> pieces = House::i()->HungDecor(GlobalParameters::CurLocation());
    const std::vector<Rect> bars = FreeScreen::HudCovered();
    const auto piecesHidden = [&](float x) {
        float hidden = 0;
        for (const Bounds& piece : pieces)
            if (const std::optional<Rect> shown = camera.RoomViewRect(piece, x))
                for (const Rect& bar : bars) hidden += FreeScreen::Area(shown->Intersection(bar));
        return hidden;
    };
    const auto thingHidden = [&](float x) { return FreeScreen::HiddenArea(camera.RoomViewRect(box, x), covered); };
    const float thingThere = thingHidden(nearest);
    float best = nearest, least = piecesHidden(nearest);
    for (float aside = AsideStep; least > 0 && aside <= MostAside; aside += AsideStep)
        for (const float x : {nearest - aside, nearest + aside})
            if (House::ValidScopeX(x, InsideRoom) == x && thingHidden(x) <= thingThere)
                if (const float hidden = piecesHidden(x); hidden < least) std::tie(best, least) = std::pair(x, hidden);
    return best;
}

void UserGuideUI::SetFingerPosition(Ref<Node> thing, E_FINGER_DIRECTION eType) {
    followed = thing;
    if (step) step->strArrowDirection = eType;
}

// Targets slide in and screens change their shape, so everything is placed anew each frame.
void UserGuideUI::LateUpdate() {
    if (!step) return;
    const Ref<Node> target = followed ? nullptr : Target();
    Dim(!target || !StandBefore(*target));
    const Rect hole = Hole(target);
    SetColliderSize(hole);
    PlaceFinger(hole);
    ResetNoticeLabelPos(hole);
    if (Time::Real() - skipPlacedAt < SkipReplace) return;
    PlaceSkipButton();
    PlaceNoticePanel();
    PlaceBubble(hole);
    ResetNoticeLabelPos(hole);
}

Ref<Node> UserGuideUI::Target() const {
    return step->strClickobject.empty() ? nullptr : FindShown(step->strClickobject);
}

bool UserGuideUI::StandBefore(const Node& target) {
    Node& own = GetNode();
    for (const Node* at = &target; at; at = at->Parent().Get()) {
        if (at->Parent().Get() != own.Parent().Get()) continue;
        if (at == &own) return false;
        if (at->SiblingIndex() > own.SiblingIndex()) own.SetSiblingIndex(at->SiblingIndex());
        return static_cast<bool>(at->GetComponentInChildren<Blocker>());
    }
    return false;
}

void UserGuideUI::PlaceSkipButton() {
    skipPlacedAt = Time::Real();
    if (!btnSkip || !btnSkip->GetNode().IsActive()) return;
    std::vector<Rect> shown = FreeScreen::Drawn({&GetNode()});
    for (const Ref<Widget>& own : {holeFrame, noticePanel, smallPanel})
        if (own && own->GetNode().IsActive()) shown.push_back(own->VisibleRect());
    const auto hiddenAt = [&](const Corner& corner) {
        LayoutStyle& layout = btnSkip->EditLayout();
        layout.anchor = corner.anchor;
        layout.offset = corner.offset;
        btnSkip->UpdateLayout();
        return FreeScreen::HiddenArea(btnSkip->VisibleRect(), shown);
    };
    // The first clear place, so that the button comes home once the window that moved it closes.
    const Corner* best = &SkipCorners.front();
    float least = std::numeric_limits<float>::max();
    for (const Corner& corner : SkipCorners) {
        if (const float hidden = hiddenAt(corner); hidden < least) least = hidden, best = &corner;
        if (least <= 0) break;
    }
    hiddenAt(*best);
}

void UserGuideUI::PlaceNoticePanel() {
    if (!noticePanel || !noticePanel->GetNode().IsActive()) return;
    std::vector<Rect> needed = ScreenWords::Needed({&GetNode()});
    needed.push_back(holeFrame->VisibleRect());
    const auto hiddenAt = [&](const Corner& place, float aside) {
        LayoutStyle& layout = noticePanel->EditLayout();
        layout.anchor = place.anchor;
        layout.offset = place.offset + Vec2(aside, 0);
        noticePanel->UpdateLayout();
        return ScreenWords::Hidden(noticePanel->VisibleRect(), needed, BubbleGap);
    };
    // Along the foot, then along the head, the nearest place to the middle that hides least.
    const float reach = std::max(0.f, (guidePanel->Width() - noticePanel->Width()) / 2 - ScreenMargin);
    std::pair<const Corner*, float> best{&NoticePlaces.front(), 0};
    float least = hiddenAt(NoticePlaces.front(), 0);
    for (const Corner& place : NoticePlaces)
        for (float aside = 0; least > 0 && aside <= reach; aside += BubbleStep)
            for (const float shift : {aside, -aside})
                if (const float hidden = hiddenAt(place, shift); hidden < least)
                    std::tie(best, least) = std::pair(std::pair(&place, shift), hidden);
    hiddenAt(*best.first, best.second);
}

Rect UserGuideUI::Hole(const Ref<Node>& target) {
    const std::optional<Rect> shown = ScreenRectOfTarget(target);
    if (!shown) return AttachedHole();
    const float unitsPerPixel = guidePanel->Height() / Screen::Height();
    const Vec2 center = (shown->Center() - Screen::Size() / 2.f) * unitsPerPixel;
    const Vec2 size = followed ? Vec2(step->width, step->height) : shown->Size() * unitsPerPixel + 2 * TargetMargin;
    const Rect hole = Rect::Between(center - size / 2.f, center + size / 2.f);
    return followed ? ClearOfControls(hole, center) : hole;
}

Rect UserGuideUI::ClearOfControls(const Rect& hole, Vec2 thing) const {
    const float unitsPerPixel = guidePanel->Height() / Screen::Height();
    // What stands over the dogs on the bottom layer, such as a care icon, moves with them and rises away.
    const Ref<Node> overDogs = UIParent::LayerRoot(UILayerDef::BottomLayer);
    std::vector<Rect> controls = ScreenWords::Needed({&GetNode(), overDogs.Get()});
    if (noticePanel && noticePanel->GetNode().IsActive()) controls.push_back(noticePanel->VisibleRect());
    // The frame lies outside the hole, and keeps the same room again from what it spares.
    const float room = 2 * TargetMargin;
    Vec2 min = hole.Min(), max = hole.Max();
    for (const Rect& pixels : controls) {
        const Rect control = Rect::Between((pixels.Min() - Screen::Size() / 2.f) * unitsPerPixel - room,
                                           (pixels.Max() - Screen::Size() / 2.f) * unitsPerPixel + room);
        if (control.Contains(thing) || Rect::Between(min, max).Intersection(control).IsEmpty()) continue;
        // Of the cuts that leave the thing inside, the one that keeps most of the hole.
        const std::array<Rect, 4> cuts{
            Rect::Between({control.Max().x, min.y}, max), Rect::Between(min, {control.Min().x, max.y}),
            Rect::Between({min.x, control.Max().y}, max), Rect::Between(min, {max.x, control.Min().y})};
        const Rect* kept = nullptr;
        for (const Rect& cut : cuts)
            if (cut.Contains(thing) && (!kept || FreeScreen::Area(cut) > FreeScreen::Area(*kept))) kept = &cut;
        if (kept) std::tie(min, max) = std::pair(kept->Min(), kept->Max());
    }
    return Rect::Between(min, max);
}

Rect UserGuideUI::AttachedHole() {
    const Vec2 corner = AttachPoint(step->nAttach) * guidePanel->Size() / 2.f + Vec2(step->nOffsetX, step->nOffsetY);
    return {corner.x, corner.y - step->height, step->width, step->height};
}

std::optional<Rect> UserGuideUI::ScreenRectOfTarget(const Ref<Node>& target) const {
    if (const Ref<Camera> camera = followed ? Camera::ForLayer(followed->Layer()) : nullptr) {
        const Vec2 point = camera->WorldToScreen(MiddleOf(*followed));
        return Rect::Between(point, point);
    }
    const Ref<Widget> widget = target ? target->GetComponentInChildren<Widget>() : nullptr;
    const Rect rect = widget ? widget->VisibleRect() : target ? ScreenRectOfThing(*target) : Rect{};
    return rect.IsEmpty() ? std::nullopt : std::optional(rect);
}

void UserGuideUI::SetColliderSize(const Rect& hole) {
    const Vec2 high = guidePanel->Size() / 2.f, low = -high;
    const Vec2 min = glm::clamp(glm::round(hole.Min()), low, high), max = glm::clamp(glm::round(hole.Max()), low, high);
    Cover(*leftSprite, low, {min.x, high.y});
    Cover(*rightSprite, {max.x, low.y}, high);
    Cover(*topSprite, {min.x, max.y}, {max.x, high.y});
    Cover(*bottomSprite, {min.x, low.y}, {max.x, min.y});
    Cover(*holeFrame, hole.Min() - TargetMargin, hole.Max() + TargetMargin);
}

void UserGuideUI::PlaceFinger(const Rect& hole) {
    const Pointing pointing = PointingFor(step->strArrowDirection);
    const float ways = std::max(0.f, static_cast<float>(Time::Real() - shownAt) - fDelay) / std::max(fDuration, 0.01f);
    const float bob = BobDistance * (1 - std::cos(ways * Pi)) / 2;
    Vec2 place = hole.Center() + pointing.side * hole.Size() / 2.f + pointing.bob * bob +
                 glm::abs(pointing.side) * static_cast<float>(step->nArrowOffset);
    if (UserGuideMgr::i().IsDoing(TaskConst::GUIDE_CALL_PET_ID)) place.x = FloorSpot(hole);
    fingerTrans->SetLocalPosition(Vec3(place, 0));
    const bool finger = step->nArrowType == E_GUIDE_ARROW_TYPE::E_FINGER;
    fingerTrans->SetLocalEuler({0, 0, finger ? pointing.fingerAngle : pointing.arrowAngle});
}

float UserGuideUI::FloorSpot(const Rect& hole) const {
    const Ref<Node> dog = CurrentDog();
    const Ref<Renderer> looks = dog ? dog->GetComponentInChildren<Renderer>() : nullptr;
    const Ref<Camera> camera = looks ? Camera::ForLayer(dog->Layer()) : nullptr;
    const std::optional<Rect> shown = camera ? camera->ScreenRectOf(looks->WorldBounds()) : std::nullopt;
    if (!shown) return hole.Center().x;
    const float unitsPerPixel = guidePanel->Height() / Screen::Height();
    const Rect in = Rect::Between((shown->Min() - Screen::Size() / 2.f) * unitsPerPixel - FloorRoom,
                                  (shown->Max() - Screen::Size() / 2.f) * unitsPerPixel + FloorRoom);
    if (!in.Contains({hole.Center().x, glm::clamp(in.Center().y, hole.Min().y, hole.Max().y)})) return hole.Center().x;
    // The middle of the wider floor on either side of the dog, if the pointer fits there.
    const float left = in.Min().x - hole.Min().x, right = hole.Max().x - in.Max().x;
    if (std::max(left, right) < spriteFinger->Width()) return hole.Center().x;
    return left > right ? hole.Min().x + left / 2 : in.Max().x + right / 2;
}

void UserGuideUI::SetNoticeLabel(const std::string& strText, E_GUIDE_NOTICE_TYPE eType) {
    using enum E_GUIDE_NOTICE_TYPE;
    SetActive(noticePanel, eType == E_BOTTOM || eType == E_FINGER);
    SetActive(smallPanel, eType == E_FOLLOW_FINGER);
    (eType == E_FOLLOW_FINGER ? smallNoticeLabel : notciLabel)->SetText(strText);
    ShowMascot();
}

void UserGuideUI::HoldWords(bool held) {
    if (!step) return;
    if (held) {
        wordsHeld = true;
        fingerTrans->SetActive(false);
        SetActive(noticePanel, false);
        SetActive(smallPanel, false);
        return;
    }
    if (!std::exchange(wordsHeld, false)) return;
    fingerTrans->SetActive(true);
    SetNoticeLabel(step->strNoticeText, step->nNoticeType);
}

void UserGuideUI::ShowMascot() {
    // The words come from the player's own dog; until it has one, from a dog at all.
    const Ptr<UserData> user = UserMgr::i().MyUserData();
    const std::string face = GameTool::GetPetIconSpriteName(user ? user->m_MainPetData() : nullptr);
    mascot->SetSprite(face.empty() ? "dog" : face);
}

/// Beyond the pointer, unless it would hide something there, and wholly on the screen.
void UserGuideUI::ResetNoticeLabelPos(const Rect& hole) {
    const Vec2 half = smallPanel->Size() / 2.f;
    const Vec2 reach = glm::max(guidePanel->Size() / 2.f - half - ScreenMargin, Vec2(0));
    const Vec2 beyond =
        hole.Center() + PointingFor(step->strArrowDirection).side * (hole.Size() / 2.f + half + NoticeGap);
    const Vec2 place = glm::clamp(glm::clamp(beyond, -reach, reach) + bubbleShift, -reach, reach);
    smallPanel->GetNode().SetLocalPosition(Vec3(place, 0));
}

void UserGuideUI::PlaceBubble(const Rect& hole) {
    bubbleShift = Vec2(0);
    if (!smallPanel || !smallPanel->GetNode().IsActive()) return;
    ResetNoticeLabelPos(hole);
    const float pixelsPerUnit = Screen::Height() / guidePanel->Height();
    const Vec2 side = PointingFor(step->strArrowDirection).side, across{std::abs(side.y), std::abs(side.x)};
    std::vector<Rect> needed = ScreenWords::Words({&GetNode()});
    needed.push_back(holeFrame->VisibleRect());
    // The pointer, all the way that it bobs.
    const Rect finger = spriteFinger->VisibleRect();
    const Vec2 bob = -side * BobDistance * pixelsPerUnit;
    needed.push_back(
        Rect::Between(glm::min(finger.Min(), finger.Min() + bob), glm::max(finger.Max(), finger.Max() + bob)));
    const Rect rest = smallPanel->VisibleRect(), screen = FreeScreen::Whole();
    float least = ScreenWords::Hidden(rest, needed, BubbleGap), nearest = 0;
    Vec2 best{0};
    // Nearer the pointer, and to either side of where it points.
    for (float back = 0; least > 0 && back <= NoticeGap * pixelsPerUnit; back += BubbleStep)
        for (float aside = -screen.width; aside <= screen.width; aside += BubbleStep) {
            const Vec2 shift = -side * back + across * aside;
            const Rect at{rest.x + shift.x, rest.y + shift.y, rest.width, rest.height};
            if (glm::any(glm::lessThan(at.Min(), screen.Min())) || glm::any(glm::greaterThan(at.Max(), screen.Max())))
                continue;
            const float hides = ScreenWords::Hidden(at, needed, BubbleGap), distance = back + std::abs(aside);
            if (hides < least || (hides == least && distance < nearest))
                std::tie(best, least, nearest) = std::tuple(shift, hides, distance);
        }
    bubbleShift = best / pixelsPerUnit;
}

}  // namespace tamsel
