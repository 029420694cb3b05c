/*
 * Runs the face picker, the bubble style picker and the bubble that stands over a dog while its
 * owner speaks. Both pickers fill their cells from the tables and hand a tap on to ChatUI or
 * BubbleMgr. A speech bubble is filled once with text or a voice clip, then placed anew at each
 * LateUpdate: its resting place is worked out in screen pixels, moved clear of the interface, and
 * the move is turned back into local units. Screen heights grow upwards, so a rectangle's y is its
 * foot.
 */
#include "social/chat/ui/ChatParts.h"

#include <cmath>

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/FreeScreen.h"
#include "game/UIFollowTarget.h"
#include "game/tool/Pictures.h"
#include "petai/NNPetAI.h"
#include "social/chat/ChatProtocol.h"
#include "social/chat/ui/ChatUI.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(FaceItemAttr);
REGISTER_COMPONENT(ParkUIFaceWindow);
REGISTER_COMPONENT(FaceControl);
REGISTER_COMPONENT(BubbleItem);
REGISTER_COMPONENT(BubbleUI);
REGISTER_COMPONENT(ChatContentCtrl);

// Faces

void FaceItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, sp);
    BIND_HANDLERS(bind, OnClickFace);
}

void FaceItemAttr::SetData(Ptr<FaceData> face) {
    mData = std::move(face);
    if (mData) sp->SetSprite(mData->iconName);
}

void FaceItemAttr::OnClickFace() {
    if (!mData) return;
    // The face goes out whether or not a chat window exists; an open one is told afterwards.
    ChatUI::UseFace(UserMgr::i().strMyUserId(), *mData);
    if (const Ref<ChatUI> chat = ChatUI::i()) chat->OnClickFace();
}

void ParkUIFaceWindow::Bind(Binder& bind) {
    BIND_FIELDS(bind, faceTable);
}

void ParkUIFaceWindow::Start() {
    // Read afresh rather than taken from the manager, whose map is sorted by id, so that the cells
    // follow the table's order.
    facesDatas = FacePrototypeTable::ReadFaces(EngineTools::GetResources<std::string>("xml/faceCfg"));
    // Faces beyond the last cell are not shown, and cells beyond the last face get no data, so a
    // tap on them does nothing.
    for (std::size_t n = 0; n < facesDatas.size() && n < faceTable.size(); ++n) faceTable[n]->SetData(facesDatas[n]);
}

void FaceControl::Bind(Binder& bind) {
    BIND_FIELDS(bind, mSprite, goFollow);
    BIND_HANDLERS(bind, OnTweenAlphaFinished);
}

void FaceControl::SetFace(const FaceData& face, const Ref<NNPetAI>& petAI) {
    mSprite->SetSprite(face.iconName);
    if (petAI) UIFollowTarget::AddToPetHead(petAI, goFollow, 0, 64, 0, -7);
}

void FaceControl::OnTweenAlphaFinished() {
    GetNode().Destroy();
}

// Bubble styles

void BubbleItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprVip, sprItem, sprSel, sprBg);
    BIND_HANDLERS(bind, OnClickItem);
}

void BubbleItem::SetData(const Ptr<TsWrapItemData>& row, int) {
    // A row of another type is ignored, and the cell keeps what it showed.
    if (const auto style = std::dynamic_pointer_cast<CfgBubbleItem>(row)) InitData(style);
}

void BubbleItem::InitData(const Ptr<CfgBubbleItem>& style) {
    data = style;
    FreshLanguage();
    SetActive(sprVip, style->vip >= 1);
    if (style->vip >= 1) sprVip->SetSprite("vip" + std::to_string(style->vip));
    sprItem->SetSize(style->itemSize);
    sprItem->SetSprite(style->iconName);
    sprVip->GetNode().SetLocalPosition(style->vipOff);
    sprItem->GetNode().SetLocalPosition(style->off);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Filling the cell of the player's present style also records it in curSel, which the next
    // successful tap needs in order to clear its mark.
    if (me && me->mChatBubbleType == style->id)
        ToSel();
    else
        ToUnSel();
}

void BubbleItem::ToSel() {
    curSel = this;
    SetActive(sprSel, true);
    sprBg->SetSprite(BG_SPR_NAME_SEL);
}

void BubbleItem::ToUnSel() {
    SetActive(sprSel, false);
    sprBg->SetSprite(BG_SPR_NAME_NORMAL);
}

void BubbleItem::OnClickItem() {
    if (!data) return;
    const BubbleVerdict verdict = BubbleMgr::Choose(*data);
    if (verdict == BubbleVerdict::NoVip) return TipMgr::i().Alert(LocalLang::POOR_VIP_LEVEL_TO_USE(data->vip));
    if (verdict != BubbleVerdict::Go) return;
    // The old cell is cleared first, because ToSel overwrites curSel with this one.
    if (curSel) curSel->ToUnSel();
    ToSel();
}

void BubbleUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, grid);
    BIND_HANDLERS(bind, GC);
}

void BubbleUI::Start() {
    for (std::size_t n = 0; n < grid.size(); ++n) {
        // Cells go by id, not by table order: cell 0 shows style 1, cell 1 style 2. An id that the
        // table lacks leaves its cell unfilled, and OnClickItem ignores it.
        const Ptr<CfgBubbleItem> style = BubbleMgr::i().bubbleCfg2Id.contains(static_cast<int>(n) + 1)
                                             ? BubbleMgr::i().bubbleCfg2Id.at(static_cast<int>(n) + 1)
                                             : nullptr;
        if (style) grid[n]->InitData(style);
    }
}

// The bubble over a dog

void ChatContentCtrl::Bind(Binder& bind) {
    BIND_FIELDS(bind, userImg, chatText, lbTime, lbName, objContent, objRecord, objChild, goFollow, sprBg);
    BIND_HANDLERS(bind, OnClickBubble, OnTweenAlphaFinished);
}

void ChatContentCtrl::Prepare(const Ptr<UserData>& user, const Ref<NNPetAI>& petAI) {
    userData = user;
    // The default picture goes up before the request, so that it cannot cover the player's own; it
    // stays if none comes.
    GameTool::InitDefaultUserHeadImg(user, userImg);
    GameTool::GetHeadImg(user, Callback([this](const Ptr<Texture>& picture) {
                             if (picture) userImg->SetTexture(picture);
                         }));
    // A type that the table lacks draws the first style.
    if (const Ptr<CfgBubbleItem> style = BubbleMgr::i().StyleOf(user->mChatBubbleType)) {
        sprBg->SetSprite(style->iconName);
        // KeepInView measures every move from this offset, so it must match the position given to
        // objChild.
        restOff = style->chatOff;
        objChild->SetLocalPosition(restOff);
        sprBg->SetSize(style->size);
        // The speaker is kept only if the bubble really follows the dog's head; without one,
        // placing takes no account of a dog.
        if (petAI && UIFollowTarget::AddToPetHead(petAI, goFollow, style->followOff.x, style->followOff.y, 0, 5))
            speaker = petAI;
    }
    lbName->SetText(user->m_NickName);
}

void ChatContentCtrl::SetChatContent(const Ptr<UserData>& user, const std::string& content, const Ref<NNPetAI>& petAI) {
    if (!user) return;
    Prepare(user, petAI);
    chatText->SetText(content);
    SetActive(objContent, true);
    SetActive(objRecord, false);
}

void ChatContentCtrl::SetData(const Ptr<UserData>& user, const Ptr<engine::AudioClip>& clip, int seconds,
                              const Ref<NNPetAI>& petAI) {
    if (!user) return;
    mClip = clip;
    Prepare(user, petAI);
    lbTime->SetText(std::to_string(seconds) + " \"");
    SetActive(objContent, false);
    SetActive(objRecord, true);
}

void ChatContentCtrl::LateUpdate() {
    KeepInView();
}

namespace {

/// How far the span from `from` to `to` moves to lie between `least` and `most`; the low end wins a tie.
float Into(float from, float to, float least, float most) {
    if (from < least) return least - from;
    // With limits 5 and 300, a span from 250 to 350 moves by -50. One from 10 to 400 is too wide:
    // the larger of -100 and -5 is taken, which puts its low end at 5.
    return to > most ? std::max(most - to, least - from) : 0.f;
}

Rect Shifted(Rect rect, Vec2 by) {
    rect.x += by.x;
    rect.y += by.y;
    return rect;
}

// Compares the horizontal spans alone; edges that merely touch do not count.
bool Across(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x;
}

/// Lifted above each thing below that it would cover, from the lowest up, so that a bubble lifted over one strip is
/// lifted again over the next one it lands on.
Rect LiftedOver(Rect at, std::vector<Rect> below, float gap) {
    // With a gap of 10, a bubble at 100 to 150 over strips at 80 to 120 and 160 to 200 rises to
    // 130, meets the second strip and ends at 210. In the other order it would pass the second
    // strip first and then be lifted onto it.
    std::ranges::sort(below, {}, &Rect::y);
    for (const Rect& over : below)
        if (!over.IsEmpty() && !at.Intersection(over).IsEmpty()) at.y = over.Max().y + gap;
    return at;
}

/// Kept under the top of the room and under what stands overhead at its place, and over the foot of the room.
Rect Under(Rect at, const ChatContentCtrl::Keep& keep) {
    float top = keep.room.Max().y;
    // Only things that share some of the bubble's width and whose foot is lower than its top plus
    // the gap press it down. A bubble 100 high at 500, under a foot at 580 with a gap of 10, gets
    // a top of 570 and moves to 470.
    for (const Rect& over : keep.overhead)
        if (!over.IsEmpty() && Across(at, over) && over.y < at.Max().y + keep.gap)
            top = std::min(top, over.y - keep.gap);
    // The room's foot is applied last and wins when there is too little height for both limits.
    at.y = std::max(std::min(at.y, top - at.height), keep.room.y);
    return at;
}

/// A bubble pressed down onto the dog that it speaks for stands beside it instead, on the side where it stays higher,
/// or else nearer to where it was.
Rect BesideTheSpeaker(const Rect& lifted, const Rect& placed, const ChatContentCtrl::Keep& keep) {
    const Rect& dog = *keep.speaker;
    // Nothing changes unless the bubble was pushed down and now overlaps the dog.
    if (placed.y >= lifted.y || placed.Intersection(dog).IsEmpty()) return placed;
    std::optional<Rect> best;
    const auto distance = [&](const Rect& r) { return std::abs(r.x - placed.x); };
    // Right side first, then left: for a dog from 300 to 400, a gap of 10 and a width of 200, x is
    // 410 or 90. A side that does not fit wholly in the room is passed over.
    for (const float x : {dog.Max().x + keep.gap, dog.x - keep.gap - lifted.width}) {
        if (x < keep.room.x || x + lifted.width > keep.room.Max().x) continue;
        // Starts again from the lifted height, not the pressed one, since other things may hang
        // overhead at the new x.
        const Rect beside = Under(Shifted(lifted, {x - lifted.x, 0}), keep);
        if (!best || beside.y > best->y || (beside.y == best->y && distance(beside) < distance(*best))) best = beside;
    }
    // With no room on either side the bubble stays over the dog.
    return best.value_or(placed);
}

/// The display's bars and whatever else is drawn with its foot in the upper half of the screen, such as a player's
/// card; found once a frame for all the bubbles.
const std::vector<Rect>& DrawnOverhead() {
    static std::int64_t frame = -1;
    static std::vector<Rect> overhead;
    // The exchange stores the current frame and returns the one before it; if they are equal, the
    // list was already built in this frame.
    if (std::exchange(frame, Time::Frame()) == Time::Frame()) return overhead;
    overhead.clear();
    for (const Rect& shown : FreeScreen::Drawn())
        if (shown.y > engine::Screen::Size().y / 2) overhead.push_back(shown);
    return overhead;
}

}  // namespace

Vec2 ChatContentCtrl::MoveIntoView(Rect at, const Keep& keep) {
    Rect lifted = LiftedOver(at, keep.below, keep.gap);
    // The sideways move comes before Under, which looks only at what hangs over the bubble's final
    // x.
    lifted.x += Into(lifted.x, lifted.Max().x, keep.room.x, keep.room.Max().x);
    Rect placed = Under(lifted, keep);
    if (keep.speaker) placed = BesideTheSpeaker(lifted, placed, keep);
    return placed.Min() - at.Min();
}

void ChatContentCtrl::KeepInView() {
    if (!sprBg || !objChild) return;
    const Ref<Canvas> canvas = GetNode().GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera) return;
    // Where the bubble would stand at rest, in screen pixels.
    const float pixels = Canvas::PixelsPerUnit();
    // The move made last time is taken off again below, so each pass starts from the resting
    // place. Otherwise a bubble already moved into view would seem to need no move, spring back,
    // and jump between the two places.
    const Vec3 shift = objChild->LocalPosition() - restOff;
    const Rect area = sprBg->LocalRect();
    const Node& bg = sprBg->GetNode();
    const Vec2 low = Vec2(camera->WorldToScreen(bg.TransformPoint(Vec3(area.Min(), 0)))) - Vec2(shift) * pixels;
    const Vec2 high = Vec2(camera->WorldToScreen(bg.TransformPoint(Vec3(area.Max(), 0)))) - Vec2(shift) * pixels;
    const Vec2 screen = engine::Screen::Size();
    // The margin is EdgeRoom on the left, top and bottom, and ButtonsRoom on the right.
    Keep keep{.room = Rect::Between(Vec2(EdgeRoom * pixels), screen - Vec2(ButtonsRoom, EdgeRoom) * pixels),
              .overhead = DrawnOverhead(),
              .gap = EdgeRoom * pixels};
    if (const Ref<ChatUI> chat = ChatUI::i()) keep.below = chat->CoveredRects();
    if (speaker)
        if (const Ref<Camera> scene = Camera::ForLayer(speaker->GetNode().Layer()))
            keep.speaker = scene->ScreenRectOf(RenderBounds(speaker->GetNode()));
    const Vec2 move = MoveIntoView(Rect::Between(glm::min(low, high), glm::max(low, high)), keep);
    // Back from pixels to local units: at 2 pixels per unit, a move of 60 pixels adds 30 to the
    // resting offset.
    objChild->SetLocalPosition(restOff + Vec3(move / pixels, 0));
}

void ChatContentCtrl::OnClickBubble() {
    // SetChatContent sets no clip, so a tap on a bubble that has only held text plays nothing.
    if (const Ref<AudioFactory> audio = AudioFactory::i(); audio && mClip) audio->StartPlayVoice(mClip, false);
}

void ChatContentCtrl::OnTweenAlphaFinished() {
    GetNode().Destroy();
}

}  // namespace tamsel
