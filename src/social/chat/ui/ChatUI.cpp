/*
 * Keeps the chat log as one growing string of markup and shows its tail in the rich text view.
 * AddText, AddHintText and AddVoice build a line with m_text_builder and pass it to AddTo, which
 * trims old lines, appends the new one and redraws through FreshArea. Awake makes the builder, so
 * it must have run before a line is added. Typed lines and recordings leave through the SayText
 * and SayRecord events and are not added to the log here. A tap on a voice line returns from
 * LableCharacterSelecter as the clip's number, which finds the clip in audioClipDic.
 */
#include "social/chat/ui/ChatUI.h"

#include <cmath>

#include <fmt/format.h>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/audio/AudioClip.h"
#include "engine/richtext/RichTextView.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "game/Hud.h"
#include "social/chat/WidgetDevice.h"
#include "social/chat/ui/ChatParts.h"
#include "social/chat/ui/VoiceRecorder.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char VoiceSound[] = "Audio/Sound/park_chat_voice", TextSound[] = "Audio/Sound/park_chat_txt";
/// The log's strip, and the big view that it opens into.
constexpr Vec2 SmallView{740, 80}, BigView{740, 280};
/// Room around the log for its backdrop's rim and the arrow.
constexpr Vec2 PanelMargin{60, 8};
/// The strip lies over the lawn: its backdrop is faint there, and the big view's is whole.
constexpr float SmallBackdrop = 0.4f, BigBackdrop = 1;
/// How many lines each view shows from its top before it keeps its bottom in view.
constexpr int SmallTopLines = 1, BigTopLines = 7;

void PlaySound(const char* path) {
    if (const Ref<AudioFactory> audio = AudioFactory::i()) audio->PlaySound(path);
}

/// Seconds as a line and a bubble show them, rounded half to even.
int ShownSeconds(float seconds) {
    // nearbyint follows the rounding mode in force; under the default one 2.5 shows as 2 and 3.5
    // as 4.
    return static_cast<int>(std::nearbyint(seconds));
}

}  // namespace

REGISTER_COMPONENT(ChatUI);
REGISTER_COMPONENT(LableCharacterSelecter);

void ChatUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, faceWindow, inputRoot, recoardRoot, inpitBox, recorder, sprArrrow, sprBg, contentTwPos, html,
                worldPanel, chatBar);
    BIND_HANDLERS(bind, OnClickSend, OnClickInput, OnClickVoice, OpenBubbleUI, OpenPlayerListUI, FinishTweenPosition,
                  ClickChatContent, OnClickFace);
    // For the room's own controls around the window.
    BIND_MESSAGES(bind, OnClickChat, OnBigWindowClose, OnClickBigChatWindow);
}

void ChatUI::Awake() {
    contentTwPos->SetEnabled(false);
    // The subscription is filed under this window, and OnDestroy removes it by the same key, so
    // that the recorder does not call into a window that is gone.
    recorder->OnClipGenerated.Add(
        this, [this](const VoiceChunks& chunks, float seconds) { OnClipGenerated(chunks, seconds); });
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    m_text_builder = std::make_unique<ChatTextBuilder>(me ? me->m_NickName : std::string());
    engine::RichTextView::SetDevice(std::make_shared<WidgetDevice>());
    html->ContentRoot()->AddComponent<LableCharacterSelecter>();
    audioClipDic.clear();
    sprArrrow->SetSprite(ARR_UP);
    sprBg->SetSprite(BG_CLOSE);
    SetActive(faceWindow, false);
    SetActive(recoardRoot, false);
    ShowView();
}

void ChatUI::OnDestroy() {
    Covers();
    if (recorder) recorder->OnClipGenerated.Remove(this);
}

// Lines

std::string ChatUI::AddText(const UserData& user, std::string_view text, bool refresh) {
    // An empty text gives an empty line and no sound. With refresh false the line is only built
    // and returned.
    if (text.empty()) return {};
    std::string line = m_text_builder->GetChatText(user, text);
    if (refresh) AddTo(line, false);
    return line;
}

std::string ChatUI::AddHintText(std::string_view text) {
    std::string line = m_text_builder->GetHintText(text);
    AddTo(line, false);
    return line;
}

void ChatUI::AddVoice(const UserData& user, const Ptr<engine::AudioClip>& clip, float seconds, bool refresh) {
    // A refreshing call takes the next number: the first clip gets 1, and 16777215 (ffffff) is
    // followed by 1. A clip that reuses a number replaces the older one in audioClipDic.
    if (refresh) clipIndex = clipIndex + 1 > MAX_CLIP_INDEX ? 1 : clipIndex + 1;
    // Written in hexadecimal, as OnClickVoiceSymble reads it back: clip 26 travels as "1a".
    const std::string number = fmt::format("{:x}", clipIndex);
    const std::string line = m_text_builder->GetChatVoice(user, ChatTextBuilder::VOICE_ICON, number,
                                                          std::to_string(ShownSeconds(seconds)) + " \"");
    if (!refresh) return;
    AddTo(line, true);
    audioClipDic[clipIndex] = {clip, seconds};
}

void ChatUI::AddTo(const std::string& line, bool isVoice) {
    if (line.empty()) return;
    PlaySound(isVoice ? VoiceSound : TextSound);
    ++addCount;
    if (static_cast<int>(chatLength.size()) >= RECORD_LIMIT) {
        // Every fifty lines beyond a hundred, the fifty oldest go at once.
        chatLength.erase(chatLength.begin(), chatLength.begin() + RECORD_DISPLAY_LIMIT);
        // At a hundred lines curStartIndex is the byte where the last fifty begin, so erasing up
        // to it removes the text of exactly the fifty lengths dropped above, and the shown part
        // then starts at 0.
        strBuild.erase(0, curStartIndex);
        curStartIndex = 0;
    }
    chatLength.push_back(static_cast<int>(line.size()));
    strBuild += line;
    if (static_cast<int>(chatLength.size()) > RECORD_DISPLAY_LIMIT)
        curStartIndex += static_cast<std::size_t>(chatLength[chatLength.size() - RECORD_DISPLAY_LIMIT - 1]);
    FreshArea();
}

void ChatUI::FreshArea() {
    // addCount counts the lines ever added and does not drop when old ones are trimmed. The strip
    // turns to its bottom from the second line, the big view from the eighth.
    const bool keepBottom = small ? addCount > SmallTopLines : addCount > BigTopLines;
    html->SetKeep(keepBottom ? engine::RichTextView::Keep::Bottom : engine::RichTextView::Keep::Top);
    html->SetMarkup(ShownMarkup());
    Covers();
}

std::vector<Rect> ChatUI::CoveredRects() {
    return {worldPanel->VisibleRect(), chatBar->VisibleRect(), Widget::Of(*faceWindow).VisibleRect()};
}

// Sending

void ChatUI::OnClickSend() {
    const std::string typed = inpitBox->Text();
    if (typed.empty()) return;
    inpitBox->SetText({});
    SayText(UserMgr::i().strMyUserId(), ChatTextBuilder::FilterCharacters(typed));
}

void ChatUI::OnClipGenerated(const VoiceChunks& chunks, float seconds) {
    SayRecord(UserMgr::i().strMyUserId(), chunks, seconds);
}

// Views and panels

void ChatUI::ShowView() {
    const Vec2 view = small ? SmallView : BigView;
    worldPanel->SetSize(view + PanelMargin);
    // The strip lets taps through to the dogs behind it (its arrow opens it); the big view takes them, and folds.
    worldPanel->SetTouchable(!small);
    sprBg->SetAlpha(small ? SmallBackdrop : BigBackdrop);
    html->SetSize(view);
    html->SetMarkup(ShownMarkup());
}

void ChatUI::ClickChatContent() {
    // Taps are ignored while the slide runs; FinishTweenPosition lifts the block when it ends.
    if (isClicking) return;
    isClicking = true;
    sprBg->SetSprite(BG_CLOSE);
    if (small) {
        contentTwPos->PlayForward();
        sprArrrow->SetSprite(ARR_DOWN);
        // The menu goes at once on opening, but on folding it returns only in FinishTweenPosition,
        // when the strip has come to rest.
        Hud::ShowMenu(false);
    } else {
        sprArrrow->SetSprite(ARR_UP);
        contentTwPos->PlayReverse();
        SetActive(faceWindow, false);
    }
    // The flag must turn before the two calls below: ShowView takes its size and FreshArea its
    // keep rule from the new view.
    small = !small;
    ShowView();
    FreshArea();
}

void ChatUI::FinishTweenPosition() {
    isClicking = false;
    if (small) Hud::ShowMenu(true);
    Covers();
}

void ChatUI::OnClickFace() {
    SetActive(faceWindow, !faceWindow->ActiveSelf());
    Covers();
}

void ChatUI::OnClickChat() {
    Hud::ShowMenu(false);
}

void ChatUI::OnBigWindowClose() {
    Hud::ShowMenu(true);
}

void ChatUI::OnClickInput() {
    SetActive(inputRoot, true);
    SetActive(recoardRoot, false);
    Covers();
}

void ChatUI::OnClickVoice() {
    SetActive(recoardRoot, true);
    SetActive(inputRoot, false);
    Covers();
}

void ChatUI::OpenBubbleUI() {
    BubbleUI::OpenUI();
}

void ChatUI::OpenPlayerListUI() {
    OpenPlayerList();
}

void ChatUI::OnClickVoiceSymble(const std::string& text) {
    const int number = CommonUtils::ParseInt16(text);
    DebugTool::Log("[ChatUI.OnClickVoiceSymble] {} : {}", text, number);
    const auto found = audioClipDic.find(number);
    if (found == audioClipDic.end()) return DebugTool::LogError("[ChatUI.OnClickVoiceSymble] no voice line {}", number);
    if (const Ref<AudioFactory> audio = AudioFactory::i()) audio->StartPlayVoice(found->second.clip, false);
}

// Links

void LableCharacterSelecter::Bind(Binder& bind) {
    BIND_MESSAGES(bind, onLinkClicked);
}

void LableCharacterSelecter::Awake() {
    chat = ChatUI::i();
}

void LableCharacterSelecter::onLinkClicked(const Ref<Node>& sender) {
    const Ref<engine::RichTextLink> link = sender ? sender->GetComponent<engine::RichTextLink>() : nullptr;
    if (!link) return DebugTool::LogError("[LableCharacterSelecter.onLinkClicked] a tap without a link");
    DebugTool::Log("[LableCharacterSelecter.onLinkClicked] {}", link->Link());
    if (chat && !link->Link().empty()) chat->OnClickVoiceSymble(link->Link());
}

}  // namespace tamsel
