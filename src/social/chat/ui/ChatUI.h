// The room's chat window: one scrolling log of lines, voice lines and hints in a strip that opens into a big view, a
// box to type a line, the face window, the record control and the bubble styles. The room's scene opens it, hears its
// two events and feeds it what arrives; the window knows nothing of the socket.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "social/chat/ChatProtocol.h"
#include "social/chat/ChatTextBuilder.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class AudioClip;
class RichTextView;
class TweenPosition;
}  // namespace engine

namespace tamsel {

class FaceData;
class UserData;
class VoiceRecorder;

struct AudioClipInfo {
    Ptr<engine::AudioClip> clip;
    float duration = 0;
};

class ChatUI final : public TsWindow<ChatUI, UILayerDef::FullScreenLayer> {
public:
    static constexpr int RECORD_LIMIT = 100, RECORD_DISPLAY_LIMIT = 50;
    /// Voice lines are numbered up to six hexadecimal digits, then from 1 again.
    static constexpr int MAX_CLIP_INDEX = 16777215;
    static constexpr char ARR_UP[] = "arrowup", ARR_DOWN[] = "arrowdown", BG_CLOSE[] = "bg_close";

    /// The player sends a line: the user id's text and the filtered words.
    Event<const std::string&, const std::string&> SayText;
    /// The player has recorded a message: the user id's text, the chunks and the seconds.
    Event<const std::string&, const VoiceChunks&, float> SayRecord;
    /// The player picks a face, which goes to the room.
    static inline Hook<void(const std::string& userId, const FaceData& face)> UseFace;
    /// The room's list of players, which its button opens.
    static inline Hook<void()> OpenPlayerList;
    /// What the window covers has changed: it has opened or closed, its view has folded or unfolded and come to rest,
    /// or its faces, its text box or its recorder have shown or hidden.
    static inline Event<> Covers;

    void Bind(Binder& bind) override;

    std::string AddText(const UserData& user, std::string_view text, bool refresh);
    std::string AddHintText(std::string_view text);
    void AddVoice(const UserData& user, const Ptr<engine::AudioClip>& clip, float seconds, bool refresh);
    /// Switches between the strip and the big view.
    void ClickChatContent();
    bool chatContentSmall() const { return small; }
    void OnClickFace();
    void OnClickVoiceSymble(const std::string& text);
    void OnClipGenerated(const VoiceChunks& chunks, float seconds);

    // What the log shows now
    std::string ShownMarkup() const { return strBuild.substr(curStartIndex); }
    int LineCount() const { return static_cast<int>(chatLength.size()); }
    int audioClipIndex() const { return clipIndex; }
    /// What the window covers on the screen, in pixels: the log, the row under it, and the faces while they are open.
    std::vector<Rect> CoveredRects();

    Ref<Node> faceWindow, inputRoot, recoardRoot;
    Ref<TextInput> inpitBox;
    Ref<VoiceRecorder> recorder;
    Ref<Sprite> sprArrrow, sprBg;
    Ref<engine::TweenPosition> contentTwPos;
    Ref<engine::RichTextView> html;
    Ref<Widget> worldPanel, chatBar;

private:
    void Awake() override;
    void OnDestroy() override;

    void OnClickSend();
    void OnClickChat();
    void OnBigWindowClose();
    void OnClickInput();
    void OnClickVoice();
    void OnClickBigChatWindow() {}
    void OpenBubbleUI();
    void OpenPlayerListUI();
    void FinishTweenPosition();

    void AddTo(const std::string& line, bool isVoice);
    void FreshArea();
    void ShowView();

    std::unique_ptr<ChatTextBuilder> m_text_builder;
    std::vector<int> chatLength;  ///< Each line's length in bytes of `strBuild`.
    int clipIndex = 0;
    std::map<int, AudioClipInfo> audioClipDic;
    std::string strBuild;
    std::size_t curStartIndex = 0;
    int addCount = 0;
    bool small = true;
    bool isClicking = false;
};

/// On the log: a tapped voice line plays.
class LableCharacterSelecter final : public Component {
public:
    void Bind(Binder& bind) override;
    void onLinkClicked(const Ref<Node>& sender);

private:
    void Awake() override;
    Ref<ChatUI> chat;
};

}  // namespace tamsel
