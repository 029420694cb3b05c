// Small developer scenes, each probing one service of the game: clips and behaviour, sounds, touches, dialogs, the
// interface lock, tool tips, the frame rate and the clock.
#pragma once

#include <string>

#include "common/DateTime.h"
#include "game/TsBaseFG.h"
#include "items/ItemBaseFG.h"
#include "ui/TipMgr.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseCam;
class NNPetAI;

/// Steps through the animation table by id, naming each row.
class TestAnimScript final : public Component {
public:
    void Bind(Binder& bind) override;
    int AnimId() const { return m_nAnimId; }
    void ClickPre();
    void ClickNext();
    void ClickReplay();

private:
    void Awake() override;
    void OnPressLeft() { m_nRotState = 1; }
    void OnPressRight() { m_nRotState = -1; }
    void OnRelease() { m_nRotState = 0; }
    void Turn(bool down) { down ? OnPressLeft() : OnRelease(); }
    void ShowAnim();

    Ref<Label> m_lblCurr;
    int m_nRotState = 0, m_nAnimId = 0;
};

/// The digit keys 3 to 9 play the interface's sounds, switch the park's music and silence the sound player.
class TestAudioScript final : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Start() override;
    void Update() override;

    Ref<BaseCam> m_MainCam;
};

/// Gives the dog of the scene the behaviour of the pet choice.
class TestNewAIScript final : public Component {
public:
    static inline Ref<TestNewAIScript> i;
    void Bind(Binder& bind) override;

private:
    void Awake() override;
    void Start() override;

    Ref<NNPetAI> ai;
};

/// The panel of the behaviour probe; its buttons do nothing.
class TestNewAIUI final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;

private:
    void OnBtnClick(Node&) {}

    Ref<Node> m1, m2, m3, m4, m5, m6;
    Ref<Label> l1, l2, l4, l5, l6, l4_2, l5_2;
};

/// A test window on the top layer, made on first use.
class TestNewAnimUI final : public TsBaseUI {
public:
    static constexpr char m_strTemplatePath[] = "Template/UI/TestNewAnimUI";
    static Ref<TestNewAnimUI> i();

    void Bind(Binder& bind) override;
    bool m_isShow() const { return isShow; }
    void SetShow(bool bShow);

private:
    static inline Ref<TestNewAnimUI> instance;

    bool isShow = false;
    std::vector<Ref<Button>> buttons;
};

/// Marks of the touch probe's scene.
class testPath final : public Component {
public:
    static inline Ref<testPath> i;
    void Bind(Binder& bind) override;

    Ref<Node> m_tfTarget, m_tfCube, m_tfSphere;

private:
    void Awake() override { i = this; }
};

/// An object of the touch probe: it traces every gesture and follows a drag.
class TestCubeFG final : public ItemBaseFG {
public:
    std::string GetKey() override { return "test"; }
    bool CallOnFingerUp() override { return Trace("finger up : "); }
    bool CallOnFingerDown(const FingerEvent&) override { return Trace("finger down : "); }
    bool CallOnFingerMove(const FingerMotionEvent&, Vec3) override { return Trace("finger move : "); }
    bool CallOnFingerHover() override { return Trace("finger hover : "); }
    bool CallOnTap() override { return Trace("tap : "); }
    bool CallOnDoubleTap(Vec3) override { return Trace("double tap : "); }
    bool CallOnDrag(const DragGesture&, Vec3 worldPoint) override;
    bool CallOnSwipe(const SwipeGesture&) override { return Trace("swipe : "); }

private:
    bool Trace(const char* what);
};

/// Hands the touches of the scene to the ItemBaseFG of the object that they select.
class TestFG final : public TsBaseFG {
public:
    /// Where the main camera's ray through a screen point meets the plane z = 0.
    Vec3 GetWorldPos(float x, float y) const;
    Ref<Node> DraggedObject() const { return dragObject; }

private:
    void Start() override;
    void OnFingerUpImpl(const FingerEvent& e) override;
    void OnFingerDownImpl(const FingerEvent& e) override;
    void OnFingerMoveImpl(const FingerMotionEvent& e) override;
    void OnFingerHoverImpl(const FingerHoverEvent& e) override;
    void OnTapImpl(const TapGesture& gesture) override;
    void OnDoubleTapImpl(const TapGesture& gesture) override;
    void OnDragImpl(const DragGesture& gesture) override;
    void OnSwipeImpl(const SwipeGesture& gesture) override;
    static Ref<ItemBaseFG> Handler(const Gesture& gesture);

    Ref<Node> dragObject;
    Ref<ItemBaseFG> dragFg;
    int dragFingerIndex = -1;
};

/// The digit keys 1 to 4 queue four prepared dialogs.
class TestTip final : public Component {
public:
    void Bind(Binder&) override {}
    void Queue(int number);

private:
    void Start() override;
    void Update() override;
    static void Log(int param);

    std::array<Ptr<TipParam>, 4> tips;
};

/// Locks the interface for five seconds, with a count-down.
class TestUILocker final : public Component {
public:
    void Bind(Binder& bind) override;
    void Test1();
    void Test2();

private:
    Routine CountDown();

    Ref<Label> tipLable;
};

/// Four buttons that show the tool tip with its pointer on each side.
class ToolTipDemoScript final : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnMouseOver(Node& obj);
    void OnMouseOut(Node& obj);
    void OnHover(Node& obj, bool over) { over ? OnMouseOver(obj) : OnMouseOut(obj); }
    void OnHover1(bool over);
    void OnHover2(bool over);
    void OnHover3(bool over);
    void OnHover4(bool over);

    Ref<Button> btn1, btn2, btn3, btn4;
};

/// The frame rate, measured every half second of real time, on its label.
class ShowFPS final : public Component {
public:
    float Fps() const { return f_Fps; }

private:
    void Start() override;
    void Update() override;

    float f_UpdateInterval = 0.5f;
    double f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
};

/// Logs four spans of time as the game writes them.
class test final : public Component {
public:
    /// "01:00:00", "-01:00:00".
    static std::string FormatSpan(TimeSpan span);

private:
    void Start() override;
};

}  // namespace tamsel
