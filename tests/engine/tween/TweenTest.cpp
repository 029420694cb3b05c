/*
 * Steps the engine through fixed spans of time and compares a node's position, angle or scale with
 * a value worked out by hand. The fixture holds one node and a counter of finish calls; its slide
 * runs from 0 to 100, so x reads as the percentage of the way covered. Tweens begun on the same
 * node affect one another, and some tests rely on that. Easing shapes and curves are checked last,
 * without an engine.
 */
#include "engine/scene/Template.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/scene/SceneFixture.h"

namespace engine {
namespace {

class TweenTest : public SceneFixture {
protected:
    Ref<TweenPosition> Slide(float seconds) { return TweenPosition::Begin(*node, seconds, Vec3(0), {100, 0, 0}); }
    float XAfter(double seconds) {
        engine.StepFor(seconds);
        return node->LocalPosition().x;
    }

    Ref<Node> node = Node::Create("node");
    int ends = 0;
    std::function<void()> count = [this] { ++ends; };
};

TEST_F(TweenTest, WaitsPlaysAndEndsOnTimeInBothDirections) {
    const auto tween = Slide(0.5f);
    tween->delay = 0.1f;
    tween->SetOnFinished(count);
    EXPECT_NEAR(XAfter(0.1), 0, 0.01);
    EXPECT_NEAR(XAfter(0.48), 96, 0.01);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(XAfter(0.02), 100);
    EXPECT_EQ(ends, 1);

    tween->PlayReverse();
    // The delay is waited again before the way back: 0.3 less 0.1 leaves 0.2 of 0.5 seconds, so x
    // falls by 40 to 60.
    EXPECT_NEAR(XAfter(0.3), 60, 0.01);
    tween->PlayForward();
    // Turning round in mid-play waits for nothing: 0.1 of 0.5 seconds adds 20 at once.
    EXPECT_NEAR(XAfter(0.1), 80, 0.01);
    engine.StepFor(1);
    EXPECT_EQ(ends, 2);
}

TEST_F(TweenTest, LoopsAndSwingsWithoutEnding) {
    // After 3.3 passes Loop is 0.3 into a fresh one, at 30, while PingPong is on its fourth,
    // running backwards, at 100 - 30.
    for (const auto& [style, x] : {std::pair{TweenStyle::Loop, 30}, {TweenStyle::PingPong, 70}}) {
        const auto tween = Slide(1);
        tween->style = style;
        tween->SetOnFinished(count);
        EXPECT_NEAR(XAfter(3.3), x, 0.01);
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(TweenTest, ANewOneReplacesTheOldAndMayBeStartedFromItsEnd) {
    Slide(0.2f)->SetOnFinished([] { ADD_FAILURE(); });
    engine.Step();
    // The slide of no length ends in the first 0.02 seconds and starts its successor from its own
    // finish call, so 0.52 seconds leave 0.5 for the new one.
    Slide(0)->SetOnFinished([this] { Slide(1)->SetOnFinished(count); });
    EXPECT_NEAR(XAfter(0.52), 50, 0.01);
    engine.StepFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(node->GetComponents<Tweener>().size(), 1u);
}

TEST_F(TweenTest, ItsNodeMayBeDestroyedFromItsCallBacks) {
    const Ref<Node> other = Node::Create("other");
    // The slide ends first and takes the node with it, so the scale tween, due at the same moment,
    // must not report its end.
    Slide(0.1f)->SetOnFinished([this] { node->DestroyNow(); });
    TweenScale::Begin(*node, 0.1f, Vec3(1), Vec3(2))->SetOnFinished(count);
    const auto fade = TweenFloat::Begin(*other, 0, 0, 1);
    fade->onUpdate.Add([other](float) { other->DestroyNow(); });
    fade->SetOnFinished(count);
    engine.StepFor(1);
    EXPECT_FALSE(node || other);
    EXPECT_EQ(ends, 0);
}

TEST_F(TweenTest, OnlyRealTimeOnesMoveAtScaleZeroAndAnglesTakeTheLongWay) {
    Time::SetScale(0);
    Slide(1);
    // 0.3 of 720 degrees is 216. Turning the short way between the two rotations would not move at
    // all, as 720 degrees is the same pose as 0.
    TweenRotation::Begin(*node, 1, Vec3(0), {0, 720, 0})->realTime = true;
    EXPECT_EQ(XAfter(0.3), 0);
    EXPECT_NEAR(node->LocalEuler().y, 216, 0.01);
}

TEST_F(TweenTest, ATemplatesTweenPlaysByItselfFromWhereItsNodeIsPut) {
    Resources::MountFiles({{"Bob.xml", R"(<Node position="10 0 0">
        <With.TweenPosition to="8 0 0" space="offset" play="pingPong" ease="inOut"/>
        <With.TweenScale to="2" enabled="false"/></Node>)"}});
    node = Instantiate("Bob");
    EXPECT_NEAR(XAfter(0.5), 14, 0.01);
    // An offset tween takes the new place as its base: halfway gave 10 + 4, and the full offset
    // now gives 50 + 8.
    node->SetLocalPosition({50, 0, 0});
    EXPECT_NEAR(XAfter(0.5), 58, 0.01);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, APathKeepsItsPaceAndFacesAhead) {
    // The doubled point makes a span of no length, and the last span is 180 long. Equal time for
    // each point would leave the node near 20 at half time instead of near 100.
    const Vec3 points[] = {{20, 0, 0}, {20, 0, 0}, {200, 0, 0}};
    TweenPath::Begin(*node, 1, points)->orientToPath = true;
    EXPECT_NEAR(XAfter(0.5), 100, 20);
    EXPECT_NEAR(node->Euler().y, 90, 0.1);
    EXPECT_EQ(XAfter(0.5), 200);

    // A path without length has no direction, so the node must keep the heading it had.
    TweenPath::Begin(*node, 1, std::span(points).last(1))->orientToPath = true;  // it is there already
    EXPECT_NEAR(XAfter(0.5), 200, 0.01);
    EXPECT_NEAR(node->Euler().y, 90, 0.1);
}

TEST_F(TweenTest, FadesAnyNodeAndFillsASprite) {
    const Ref<Sprite> bar = Node::Create("bar", node)->AddComponent<Sprite>();
    TweenAlpha::Begin(*node, 1, 1, 0);
    TweenFill::Begin(bar->GetNode(), 1, 0, 1);
    engine.StepFor(0.2);
    EXPECT_NEAR(Widget::Of(*node).Alpha(), 0.8, 1e-4);
    EXPECT_NEAR(bar->FillAmount(), 0.2, 1e-4);
}

TEST(EasingTest, EveryShapeRunsFromZeroToOneWithoutAJump) {
    // A change of at most 0.006 in a thousandth of the time allows a slope of 6; anything steeper
    // counts as a jump.
    for (const Ease ease : {Ease::In, Ease::Out, Ease::InOut, Ease::Overshoot, Ease::Bounce})
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.006) << i;

    // Each key is time, value, slope in and slope out. Slopes of 0 at 0 and 4 at 2 make the curve
    // x squared; past the last key its value holds.
    const auto square = Parsed<Curve>("0 0 0 0; 2 4 4 0");
    EXPECT_FLOAT_EQ(square.At(0.5f), 0.25f);
    EXPECT_EQ(square.At(3), 4);
}

}  // namespace
}  // namespace engine
