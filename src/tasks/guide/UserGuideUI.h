// The guide's overlay: a welcome, and then four masks around a hole through which alone the player can touch.
#pragma once

#include <functional>

#include <optional>

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"
#include "world/tasks/GuideStepData.h"

namespace tamsel {

class HouseCamera;

enum class E_GUIDE_UI_TYPE { E_GUIDE_FIRST_NOTICE = 1, E_GUIDE };

class UserGuideUI final : public TsWindow<UserGuideUI, UILayerDef::TopLayer> {
public:
    static void OpenUI(E_GUIDE_UI_TYPE eType);
    static void CloseUI() { RemoveUI(); }
    void Bind(Binder& bind) override;

    void ShowStep(const GuideStepData& data);
    /// For the rest of this step, the hole and the pointer stay with a thing in the scene.
    void SetFingerPosition(Ref<Node> thing, E_FINGER_DIRECTION eType);
    /// Of the places near the nearest one that shows the thing clear, the nearest that leaves the room's pictures,
    /// clock and mirror clearest of the head-up display: a view moved aside for a window would otherwise stop where the
    /// bars hide one of them, and stay there once the window has closed.
    static float ClearOfWallPieces(HouseCamera& camera, const Bounds& box, const std::vector<Rect>& covered);

    // Where the steps lead (UserGuideSteps.cpp), answering the guide's hooks.

    static void PrepareBathStep(int step);
    static Ref<Node> DogToTouch();

private:
    void Awake() override;
    void LateUpdate() override;
    void ShowWelcome();
    void OnClickBtnInEnterNotice();
    void SkipGuide();

    /// What the step points at among the windows and the scene, if it names one and it shows.
    Ref<Node> Target() const;
    /// A window that opens over the overlay for the step, such as the purchase's, would dim the pointer and the words:
    /// the overlay stands in front of the window that holds the target. True when that window dims the screen itself.
    bool StandBefore(const Node& target);
    /// Masks drawn over a window that dims the screen itself would grey its words and pictures twice: they leave the
    /// dimming to it, and still take the touches.
    void Dim(bool shown);
    /// In the overlay's own units, from the screen's centre.
    Rect Hole(const Ref<Node>& target);
    Rect AttachedHole();
    std::optional<Rect> ScreenRectOfTarget(const Ref<Node>& target) const;
    /// A hole of the table's size around a thing in the scene ends short of the controls beside the thing.
    Rect ClearOfControls(const Rect& hole, Vec2 thing) const;
    void SetColliderSize(const Rect& hole);
    void PlaceFinger(const Rect& hole);
    /// Where along the hole the pointer points in a step that asks for a touch on the floor: beside the dog where the
    /// dog stands in the way, since a touch on the dog goes to the dog.
    float FloorSpot(const Rect& hole) const;
    void SetNoticeLabel(const std::string& strText, E_GUIDE_NOTICE_TYPE eType);
    /// While a task's "well done" is up, the step's words and pointer wait behind it: they show as it closes.
    void HoldWords(bool held);
    /// The dog beside the words is the player's own.
    void ShowMascot();
    void ResetNoticeLabelPos(const Rect& hole);
    /// Moves the bubble from beyond the pointer, along it or across it, to the nearest place where it hides least of
    /// the words of the windows, the target and the pointer.
    void PlaceBubble(const Rect& hole);
    /// Puts the skip button in a corner where it covers nothing that shows, neither a window's controls nor the hole.
    void PlaceSkipButton();
    /// Puts the words of a step at the foot of the screen, or at its head where they hide less of the windows there.
    void PlaceNoticePanel();
    /// Keeps a thing in view beside the overlay's words while the step lasts, and, for a thing that stands in the
    /// room, not a dog that walks about, as clear of the bars as the view can rise.
    Routine FrameSoon(float delay, std::function<Ref<Node>()> thing, bool rise);
    void Frame(Node& thing, bool rise);

    std::optional<GuideStepData> step;
    Ref<Node> followed;
    double shownAt = 0, skipPlacedAt = 0;
    Vec2 bubbleShift{0};  ///< From the bubble's place beyond the pointer, in the overlay's units.

    float fDelay = 0.2f, fDuration = 1;  ///< Before the pointer first bobs, and of each of its ways.
    bool IsNeedDisplayBg = true;
    bool wordsHeld = false;
    Ref<Widget> guidePanel, topSprite, leftSprite, rightSprite, bottomSprite, holeFrame;
    Ref<Node> enterNoticePanel, fingerTrans;
    Ref<Sprite> spriteFinger;
    Ref<Widget> noticePanel, smallPanel, btnSkip;
    Ref<Label> enterNoticeContent, notciLabel, smallNoticeLabel;
    Ref<Sprite> mascot;
};

}  // namespace tamsel
