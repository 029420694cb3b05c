/*
 * Feeds pointer, wheel and key events into Input and checks the gestures that the recognizers make
 * of them. Events are injected into a queue and take effect at the next engine step, so Send gives
 * an event a frame of its own, while several calls to Inject before a step share one. Sidebar may
 * swallow an event first; what remains reaches the recognizers on Ear's node, and Ear records it
 * as words that Take returns and clears. The last two tests need no engine and call the direction
 * and shape functions directly.
 */
#include "engine/input/Input.h"

#include <random>

#include "engine/input/Recognizers.h"
#include "engine/scene/Template.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

using enum PointerAction;

/// Writes down what it hears as words, leaving out the steps in the middle of a drag or a pinch.
class Ear final : public Component, public GestureListener {
public:
    bool HearsWidgetTouches() const override { return hearsAll; }
    void OnFingerDown(const FingerEvent& e) override { Note("down", e); }
    void OnFingerUp(const FingerEvent& e) override { Note("up", e); }
    // Written as digits: 1 begins a move, 2 goes on with it and 3 ends it.
    void OnFingerMove(const FingerMotionEvent& e) override { moves += std::to_string(static_cast<int>(e.phase)); }
    void OnFingerHover(const FingerHoverEvent& e) override { Note(e.entered ? "enter" : "leave", e); }
    void OnTap(const TapGesture& g) override { Note("tap", g); }
    void OnDoubleTap(const TapGesture& g) override { Note("double", g); }
    void OnLongPress(const LongPressGesture& g) override { Note("long", g); }
    void OnSwipe(const SwipeGesture& g) override { Note("swipe", g); }
    void OnCustomGesture(const PointCloudGesture& g) override { Note(g.templateName, g); }
    void OnDrag(const DragGesture& g) override {
        dragged += g.deltaMove;
        if (g.phase != GesturePhase::Updated) Note(g.phase == GesturePhase::Started ? "drag" : "drop", g);
        // Comes last, because the hook may destroy this component's own node; nothing here may
        // touch a member after it.
        if (onDrag) onDrag();
    }
    void OnPinch(const PinchGesture& g) override {
        pinched += g.delta;
        if (g.phase == GesturePhase::Started) Note("pinch", g);
    }

    std::string Take() { return std::exchange(words, ""); }

    bool hearsAll = false;
    std::string moves;
    Vec2 dragged{0};
    float pinched = 0;
    std::function<void()> onDrag;

private:
    void Note(const std::string& word, const Gesture& g) {
        // An event over an object reads "down:ball"; one over nothing has no selection and is just
        // "down".
        words += (words.empty() ? "" : " ") + word + (g.selection ? ":" + g.selection->Name() : "");
    }

    std::string words;
};
// Lets the template in SetUp create an Ear by its tag.
REGISTER_COMPONENT(Ear);

/// Stands for widgets that cover the left edge of the screen and take the space bar.
struct Sidebar final : Tracked, InputReceiver {
    // Returning true swallows the event.
    bool OnPointer(const PointerEvent& e) override { return e.position.x < 100; }
    bool OnWheel(const WheelEvent& e) override { return e.position.x < 100; }
    bool OnKey(const KeyEvent& e) override { return e.key == Key::Space; }
};

/// A ball fills the 100 pixels around the middle of the screen.
class InputTest : public SceneFixture {
protected:
    void SetUp() override {
        // The ball lies at the origin under an orthographic camera, so it covers x from 462 to 562
        // on the screen. The shape recognizer starts switched off; one test turns it on in the
        // middle of a stroke.
        Resources::MountFiles({{"Room.xml", R"(<Node>
            <Camera orthographic="true" position="0 0 -500"/>
            <BoxCollider name="ball" size="100"/>
            <Ear><With.ScreenRaycaster/><With.FingerDetector/><With.TapRecognizer/><With.LongPressRecognizer/>
              <With.DragRecognizer/><With.SwipeRecognizer/><With.PinchRecognizer/>
              <With.PointCloudRecognizer enabled="false" shapes="line: 0 0, 1 0; corner: 0 0, 1 0, 1 1"/></Ear>
          </Node>)"}});
        ear = Instantiate("Room")->GetComponentInChildren<Ear>();
        // Passed twice because it is both the Tracked object and the receiver.
        Input::AddReceiver(sidebar, sidebar);
    }

    void Send(PointerAction action, Vec2 at, int finger = 0) {
        Input::Inject(PointerEvent{action, at, finger});
        engine.Step();
    }
    void Tap(Vec2 at) {
        Send(Down, at);
        Send(Up, at);
    }
    // Takes one frame for the press, framesPerLeg for each leg and one for the release. The last
    // move of a leg lands on its corner, so the release adds no distance. At least one corner is
    // needed.
    void Stroke(std::vector<Vec2> corners, int framesPerLeg) {
        Send(Down, corners.front());
        for (size_t leg = 1; leg < corners.size(); ++leg)
            for (int i = 1; i <= framesPerLeg; ++i)
                Send(Move, Lerp(corners[leg - 1], corners[leg], float(i) / float(framesPerLeg)));
        Send(Up, corners.back());
    }

    // The middle of the ball, a place with nothing under it, and a place on the sidebar.
    const Vec2 ball{512, 384}, floor{300, 100}, bar{50, 384};
    Sidebar sidebar;
    Ref<Ear> ear;
};

TEST_F(InputTest, TellsTapsFromDoubleTapsAndLongPresses) {
    Tap(ball);
    EXPECT_EQ(ear->Take(), "down:ball enter:ball leave:ball up:ball tap:ball");
    for (int i = 0; i < 3; ++i) Tap(floor);
    // The third tap does not pair with the second, which was already used up by the double tap.
    EXPECT_EQ(ear->Take(), "down up tap down up tap double down up tap");

    // Waits until the next tap is too late to make a double tap with the last one.
    engine.StepFor(1);
    for (const PointerAction action : {Down, Up}) Input::Inject(PointerEvent{action, floor});  // within one frame
    Send(Down, floor);
    engine.StepFor(2);
    Send(Up, floor);
    Send(Down, floor);
    Input::ReleaseAll();
    engine.Step();
    // A press held for 2 s is a long press and its release no tap; a press ended by ReleaseAll is
    // no tap either.
    EXPECT_EQ(ear->Take(), "down up tap down long up down up");
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, AQuickDragKeepsItsObjectAndEndsOverAWidget) {
    // Steps of 154 pixels: the first move already leaves the ball, and the last ends on the
    // sidebar. The gestures keep the ball they began on, while the plain release has none.
    Stroke({ball, bar}, 3);
    EXPECT_EQ(ear->Take(), "down:ball enter:ball leave:ball drag:ball up drop:ball swipe:ball");
    // The movement before the drag was recognized counts too, so the sum is the whole way of 462
    // pixels.
    EXPECT_NEAR(Distance(ear->dragged, bar - ball), 0, 0.01);
    EXPECT_EQ(ear->moves, "1223");
}

TEST_F(InputTest, AFastMouseMakesOneMoveAFrameAndARestEndsIt) {
    // No button is down, so this move is not heard, not even as entering the ball.
    Send(Move, ball);
    Send(Down, floor);
    for (float x = 1; x < 10; ++x) Input::Inject(PointerEvent{Move, floor + Vec2(x, 0)});
    engine.StepFor(0.3);
    // Nine moves in one frame make one start, and resting for 0.3 s ends the move. Nine pixels are
    // too few to start a drag.
    EXPECT_EQ(ear->moves, "13");
    EXPECT_EQ(ear->Take(), "down");
}

TEST_F(InputTest, WidgetsSwallowUnlessTheListenerAsks) {
    const Vec2 beside = bar + Vec2(200, 0);
    // The press falls on the sidebar, so the whole stroke is swallowed, even the part beyond x =
    // 100.
    Stroke({bar, beside}, 5);
    Input::Inject(WheelEvent{bar, {0, 1}});
    engine.Step();
    EXPECT_EQ(ear->Take(), "");
    ear->hearsAll = true;
    Stroke({bar, beside}, 5);
    EXPECT_EQ(ear->Take(), "down drag up drop swipe");
}

TEST_F(InputTest, ASecondFingerTurnsADragIntoAPinchAndSoDoesTheWheel) {
    Send(Down, floor);
    Send(Move, floor + Vec2(20, 0));
    Send(Down, floor + Vec2(100, 0), 1);
    Send(Move, floor + Vec2(160, 0), 1);
    Send(Up, floor + Vec2(160, 0), 1);
    Send(Up, floor + Vec2(20, 0));
    EXPECT_EQ(ear->Take(), "down drag down drop pinch up up");
    // The fingers are 100 - 20 = 80 pixels apart when the second lands and 160 - 20 = 140 at the
    // end, which makes 60.
    EXPECT_EQ(ear->pinched, 60);

    Input::Inject(WheelEvent{floor, {0, -1}});
    engine.Step();
    // The sum goes on from 60, so one notch of the wheel counts as -90.
    EXPECT_EQ(ear->pinched, -30);
}

TEST_F(InputTest, ShapesAreMatchedWholeThoughSwitchedOnLate) {
    ear->onDrag = [&] {
        // The first leg is level, so the recognizer is switched on only in the second. It must
        // still know the first leg, or it would see a mere line.
        if (ear->dragged.y > 0) ear->GetNode().GetComponent<PointCloudRecognizer>()->SetEnabled(true);
    };
    Stroke({floor, floor + Vec2(100, 0), floor + Vec2(100, 100)}, 10);
    EXPECT_EQ(ear->Take(), "down drag up drop corner");
}

TEST_F(InputTest, AListenerMayDestroyItsNodeInMidGesture) {
    // The node goes with all its recognizers while the event is being handled, and the rest of the
    // stroke is still to come.
    ear->onDrag = [&] { ear->GetNode().DestroyNow(); };
    Stroke({floor, ball}, 5);
    EXPECT_FALSE(ear);
}

TEST_F(InputTest, AKeyIsDownForOneFrameUnlessSwallowed) {
    for (const Key key : {Key::Escape, Key::Space}) Input::Inject(KeyEvent{key});
    engine.Step();
    EXPECT_TRUE(Input::KeyDown(Key::Escape));
    EXPECT_FALSE(Input::KeyDown(Key::Space));
    // A second press without a release between keeps the key held but does not count as newly
    // down.
    Input::Inject(KeyEvent{Key::Escape});  // the keyboard's repeat
    engine.Step();
    EXPECT_TRUE(Input::KeyHeld(Key::Escape) && !Input::KeyDown(Key::Escape));
    Input::Inject(KeyEvent{Key::Escape, false});
    engine.Step();
    EXPECT_TRUE(Input::KeyUp(Key::Escape) && !Input::KeyHeld(Key::Escape));
}

TEST(GestureTest, Directions) {
    EXPECT_EQ(DirectionOf({10, -1}), SwipeDirection::Right);
    EXPECT_EQ(DirectionOf({-3, 4}), SwipeDirection::UpperLeft);
    EXPECT_EQ(DirectionOf({1, -9}), SwipeDirection::Down);
    // This lies 16.7 degrees off Right, too far for a tolerance of 0.5.
    EXPECT_EQ(DirectionOf({10, 3}, 0.5f), SwipeDirection::None);
    EXPECT_EQ(DirectionOf({0, 0}), SwipeDirection::None);
}

// The game acts on a score of 0.4 and judges a lesson from 0.2.
TEST(GestureTest, ScoresPartCarelessCopiesFromOtherShapes) {
    std::map<std::string, std::vector<Vec2>> shapes{{"across", {{0, 0}, {1, 0}}},
                                                    {"down", {{0, 1}, {0, 0}}},
                                                    {"vee", {{0, 1}, {0.5, 0}, {1, 1}}},
                                                    {"roof", {{0, 0}, {0.5, 1}, {1, 0}}},
                                                    {"zed", {{0, 1}, {1, 1}, {0, 0}, {1, 0}}}};
    // Thirteen points 30 degrees apart; the last falls on the first and closes the ring. It must
    // be added before the templates are made.
    for (int i = 0; i <= 12; ++i) shapes["ring"].push_back(0.5f * Vec2(std::cos(i * Pi / 6), std::sin(i * Pi / 6)));
    std::vector<ShapeTemplate> templates;
    for (const auto& [name, stroke] : shapes) templates.push_back({name, PointCloud(stroke)});

    // With a fixed seed, all runs draw the same copies.
    std::mt19937 random(1);
    // The remainder is 0 to 200, so a slip lies between -1 and 1 in steps of 0.01.
    const auto slip = [&] { return static_cast<float>(random() % 201) / 100 - 1; };
    for (const auto& [name, stroke] : shapes) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            // Width and height vary separately between 165 and 235, so copies are also stretched.
            const Vec2 size = 200.f + 35.f * Vec2{slip(), slip()};
            std::vector<Vec2> drawn;
            // Corners are moved by up to 0.08 of the drawing's size in each direction.
            for (const Vec2 point : stroke) drawn.push_back((point + 0.08f * Vec2{slip(), slip()}) * size);
            const ShapeMatch match = BestMatch(PointCloud(drawn), templates);
            EXPECT_EQ(match.name, name);
            EXPECT_GT(match.score, 0.4f) << name;
        }
        // Here the stroke is undistorted and meets one template at a time, so BestMatch has no
        // better one to prefer. Only a shape's own template may reach 0.2.
        for (const ShapeTemplate& other : templates)
            EXPECT_EQ(BestMatch(PointCloud(stroke), {&other, 1}).score >= 0.2f, other.name == name)
                << name << " against " << other.name;
    }
}

}  // namespace
}  // namespace engine
