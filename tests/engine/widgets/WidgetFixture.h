// A canvas with a tiny atlas, and a finger to touch it with.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"

namespace engine {

class WidgetFixture : public testing::Test {
protected:
    static constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

    /// "frame" is white within a red border of 4 units; "icon" is blue, 20 by 10 units.
    WidgetFixture() {
        Image picture(96, 32, Red);
        picture.Fill({8, 8, 16, 16}, White);
        picture.Fill({40, 0, 56, 32}, Blue);
        Resources::MountFiles({{"Atlas/UI.png", picture.EncodePng()}, {"Atlas/UI.xml", R"(<Atlas scale="2">
            <Sprite name="frame" x="0" y="0" width="32" height="32" border="8 8 8 8"/>
            <Sprite name="icon" x="48" y="4" width="40" height="20"/></Atlas>)"}});
        Screen::SetSize(Screen::DesignWidth, Screen::DesignHeight);
        canvas = Add("<Canvas/>");
    }

    ~WidgetFixture() override {
        EXPECT_EQ(TakeCaughtErrors(), std::vector<std::string>{});
        Resources::Reset();
        Screen::SetSize(Screen::DesignWidth, Screen::DesignHeight);
    }

    Ref<Node> Add(std::string_view xml) { return Template::FromBytes(xml, "test.xml")->Instantiate(canvas); }

    template <class T = Widget>
    T& Get(std::string_view name) {
        return *Node::SceneRoot().FindDescendant(name)->GetComponent<T>();
    }

    /// The widget's rectangle on the canvas, as "left bottom width height".
    std::string Where(std::string_view name) {
        const Rect area = Get(name).LocalRect();
        const Vec3 min = Get(name).GetNode().TransformPoint({area.Min(), 0});
        return fmt::format("{:g} {:g} {:g} {:g}", min.x, min.y, area.width, area.height);
    }

    /// Points are design units from the centre.
    static Vec2 OnScreen(Vec2 point) { return point * Canvas::PixelsPerUnit() + Screen::Size() / 2.f; }
    void Send(InputEvent event) {
        Input::Inject(std::move(event));
        engine.Step();
    }
    void Touch(PointerAction action, Vec2 point, int finger = 0) {
        Send(PointerEvent{action, OnScreen(point), finger});
    }
    void Tap(Vec2 point) {
        Touch(PointerAction::Down, point);
        Touch(PointerAction::Up, point);
    }
    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        Touch(PointerAction::Down, from);
        for (int i = 1; i <= steps; ++i) Touch(PointerAction::Move, Lerp(from, to, static_cast<float>(i) / steps));
    }

    Engine engine;
    Ref<Node> canvas;
};

}  // namespace engine
