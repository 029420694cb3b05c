// The guide's overlay: a welcome, and then four masks around a hole through which alone the player can touch.
#pragma once

#include <functional>

#include <optional>

#include "tasks/guide/GuideStepData.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

enum class E_GUIDE_UI_TYPE { E_GUIDE_FIRST_NOTICE = 1, E_GUIDE };

class UserGuideUI final : public TsWindow<UserGuideUI, UILayerDef::TopLayer> {
public:
    static void OpenUI(E_GUIDE_UI_TYPE eType);
    static void CloseUI() { RemoveUI(); }
    void Bind(Binder& bind) override;

    void ShowStep(const GuideStepData& data);
    /// For the rest of this step, the hole and the pointer stay with a thing in the scene.
    void SetFingerPosition(Ref<Node> thing, E_FINGER_DIRECTION eType);

private:
    void Awake() override;
    void LateUpdate() override;
    void ShowWelcome();
    void OnClickBtnInEnterNotice();
    void SkipGuide();

    /// In the overlay's own units, from the screen's centre.
    Rect Hole();
    Rect AttachedHole();
    std::optional<Rect> ScreenRectOfTarget() const;
    void SetColliderSize(const Rect& hole);
    void PlaceFinger(const Rect& hole);
    void SetNoticeLabel(const std::string& strText, E_GUIDE_NOTICE_TYPE eType);
    void ResetNoticeLabelPos(const Rect& hole);
    /// Puts the skip button in a corner where it covers nothing that shows, neither a window's controls nor the hole.
    void PlaceSkipButton();
    /// Keeps a thing in view beside the overlay's words while the step lasts.
    Routine FrameSoon(float delay, std::function<Ref<Node>()> thing);
    void Frame(Node& thing);

    std::optional<GuideStepData> step;
    Ref<Node> followed;
    double shownAt = 0, skipPlacedAt = 0;

    float fDelay = 0.2f, fDuration = 1;  ///< Before the pointer first bobs, and of each of its ways.
    bool IsNeedDisplayBg = true;
    Ref<Widget> guidePanel, topSprite, leftSprite, rightSprite, bottomSprite, holeFrame;
    Ref<Node> enterNoticePanel, fingerTrans;
    Ref<Sprite> spriteFinger;
    Ref<Widget> noticePanel, smallPanel, btnSkip;
    Ref<Label> enterNoticeContent, notciLabel, smallNoticeLabel;
};

}  // namespace tamsel
