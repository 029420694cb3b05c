// A word in a bubble that points at a button while the pointer rests on it.
#pragma once

#include <string_view>

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

/// The side of the button on which the bubble stands.
enum class DirectionType { NONE, LEFT, RIGHT, TOP, BOTTOM };

class ToolTip final : public Component {
public:
    /// The usual distances from the middle of a button.
    static constexpr int RECT_X = 40, RECT_Y = 40;

    /// Made on first use, and again after it has gone with the node that it hung on.
    static Ref<ToolTip> i();

    void Bind(Binder& bind) override;

    void SetText(std::string_view text, Ref<Node> parent, DirectionType direct, int rectX, int rectY);
    void SetTextL(std::string_view text, Ref<Node> parent, int rectX) {
        SetText(text, parent, DirectionType::LEFT, rectX, 0);
    }
    void SetTextR(std::string_view text, Ref<Node> parent, int rectX) {
        SetText(text, parent, DirectionType::RIGHT, rectX, 0);
    }
    void SetTextT(std::string_view text, Ref<Node> parent, int rectY) {
        SetText(text, parent, DirectionType::TOP, 0, rectY);
    }
    void SetTextB(std::string_view text, Ref<Node> parent, int rectY) {
        SetText(text, parent, DirectionType::BOTTOM, 0, rectY);
    }
    void Hide();

private:
    void Point(Node& pointer, Vec2 towardsText);

    static inline Ref<ToolTip> instance;

    Ref<Node> m_tfLeft, m_tfRight, m_tfTop, m_tfBottom;
    Ref<Widget> m_tfText;
    Ref<Label> m_lblText;
};

}  // namespace tamsel
