// The pieces around the chat window: the face window and its cells, a face over a dog, the bubble styles' window and
// its cells, and the bubble over a dog that shows a line or plays a voice message.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "social/chat/FaceTables.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class AudioClip;
}

namespace tamsel {

class NNPetAI;
class UserData;

class FaceItemAttr final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;
    void SetData(Ptr<FaceData> face);
    void OnClickFace();

    Ref<Sprite> sp;
    Ptr<FaceData> mData;
};

/// The faces of xml/faceCfg, one a cell in the table's order; cells beyond them stay as laid out.
class ParkUIFaceWindow final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;

    std::vector<Ref<FaceItemAttr>> faceTable;
    std::vector<Ptr<FaceData>> facesDatas;

private:
    void Start() override;
};

/// A face over a dog, which fades and goes.
class FaceControl final : public TsBaseUI {
public:
    static constexpr char Template[] = "Template/UI/FaceControl";

    void Bind(Binder& bind) override;
    void SetFace(const FaceData& face, const Ref<NNPetAI>& petAI);
    void OnTweenAlphaFinished();

    Ref<Sprite> mSprite;
    Ref<Node> goFollow;
};

class BubbleItem final : public TsWrapItemAttr {
public:
    static constexpr char BG_SPR_NAME_NORMAL[] = "item_bg_normal", BG_SPR_NAME_SEL[] = "item_bg_sel";

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& row, int realIdx) override;
    void InitData(const Ptr<CfgBubbleItem>& style);
    void OnClickItem();

    Ref<Sprite> sprVip, sprItem, sprSel, sprBg;
    Ptr<CfgBubbleItem> data;

private:
    void ToSel();
    void ToUnSel();

    static inline Ref<BubbleItem> curSel;
};

/// The styles of the bubble over the player's dog, a cell each from style 1 on.
class BubbleUI final : public TsWindow<BubbleUI> {
public:
    static void OpenUI() { AddUI(); }
    void Bind(Binder& bind) override;

    std::vector<Ref<BubbleItem>> grid;

private:
    void Start() override;
};

/// Over the sender's dog: a line, or a voice message that a tap plays.
class ChatContentCtrl final : public TsBaseUI {
public:
    static constexpr char Template[] = "Template/UI/ChatContentCtrl";

    void Bind(Binder& bind) override;
    void SetChatContent(const Ptr<UserData>& user, const std::string& content, const Ref<NNPetAI>& petAI = {});
    void SetData(const Ptr<UserData>& user, const Ptr<engine::AudioClip>& clip, int seconds,
                 const Ref<NNPetAI>& petAI = {});
    void OnClickBubble();
    void OnTweenAlphaFinished();

    Ref<Picture> userImg;
    Ref<Label> chatText, lbTime, lbName;
    Ref<Node> objContent, objRecord, objChild, goFollow;
    Ref<Sprite> sprBg;

    /// Room kept free at the screen's edges and down its right side, where the buttons stand, in interface units.
    static constexpr float EdgeRoom = 8, ButtonsRoom = 120;

    /// What a bubble keeps clear of, in screen pixels with y upwards.
    struct Keep {
        Rect room;                   ///< the screen, less its edges and the buttons down its side
        std::vector<Rect> below;     ///< what stands under the dogs, such as the chat: the bubble rises above it
        std::vector<Rect> overhead;  ///< what is drawn along the top, such as the display's bars: it keeps under them
        /// The dog that the bubble speaks for, as it shows: a bubble pressed down onto it stands beside it instead.
        std::optional<Rect> speaker;
        float gap = 0;
    };

    /// How far a bubble at `at` moves to keep what `keep` asks.
    static Vec2 MoveIntoView(Rect at, const Keep& keep);

private:
    void LateUpdate() override;
    void Prepare(const Ptr<UserData>& user, const Ref<NNPetAI>& petAI);
    /// Moves the bubble aside as far as it would stand off the screen, under the buttons or over the chat window; it
    /// still speaks for its dog from there.
    void KeepInView();

    Ptr<engine::AudioClip> mClip;
    Ptr<UserData> userData;
    Vec3 restOff{0};  ///< where the style puts the bubble beside the dog's head
    Ref<NNPetAI> speaker;
};

}  // namespace tamsel
