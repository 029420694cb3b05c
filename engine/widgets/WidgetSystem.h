// The widgets' share of a frame: it lays out what has changed, and turns input into presses, clicks, drags and typing.
#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Widget.h"

namespace engine {

class TextInput;

class WidgetSystem final : public System, private InputReceiver {
public:
    WidgetSystem();
    void Run(Phase phase) override;

    Ref<Widget> At(Vec2 screenPoint);

    Ref<TextInput> Focused() const { return focused; }
    void SetFocus(Ref<TextInput> input);

    /// The widget whose click is being answered, while it is.
    Ref<Widget> Clicking() const { return clicking; }

private:
    /// A touch that began on a widget.
    struct Finger {
        int id = 0;
        Vec2 start{0}, last{0};
        double since = 0;
        Ref<Widget> touched;
        Ref<Widget> pressed;  ///< until the touch ends or turns into another widget's drag
        Ref<Widget> dragged;
        bool mayClick = true;
        bool mayLongPress = true;
    };

    bool OnPointer(const PointerEvent& event) override;
    bool OnWheel(const WheelEvent& event) override;
    bool OnKey(const KeyEvent& event) override;
    bool OnText(const TextEvent& event) override;

    const std::vector<Ref<Widget>>& Tops();
    static Widget* Receiver(Widget& hit);
    /// The first, from the widget upwards, that passes the test.
    template <class Test>
    static Ref<Widget> Upwards(Ref<Widget> widget, Test test);

    bool Begin(const PointerEvent& event);
    void Move(Finger& finger, Vec2 position);
    void StartDrag(Finger& finger, Vec2 position);
    void End(int id, bool mayClick);
    void Click(Widget& widget);
    static void SetPressed(Ref<Widget> widget, bool down, Vec2 position);
    void Hover(Ref<Widget> widget);
    void WatchFingers();
    void WatchPointer();

    std::vector<Ref<Widget>> tops;
    uint64_t topsVersion = ~uint64_t{0};
    std::vector<Finger> fingers;
    Ref<Widget> hovered, lastClicked, clicking;
    double lastClickTime = 0;
    Ref<TextInput> focused;
};

}  // namespace engine
