// Text in a window, or standing in the scene.
#pragma once

#include "engine/widgets/Brush.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Label : public Widget {
public:
    void Bind(Binder& bind) override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    float FontSize() const { return style.size; }
    void SetFontSize(float size) { EditStyle().size = size; }
    const TextStyle& Style() const { return style; }
    /// For a change of weight, spacing, lines, overflow or mark-up.
    TextStyle& EditStyle();
    void SetOutline(float width, Color outlineColor);
    void SetAlign(Align align) { EditLayout().align = align; }

    /// The text as it is set now: its lines, whether it was cut, the size it has shrunk to.
    const TextLayout& GetTextLayout();
    /// The room that the text takes, which may be less than the widget's.
    Vec2 TextSize() { return GetTextLayout().size; }

    /// Shows this and every later text character by character; 0 switches that off.
    void SetTypewriter(float charactersPerSecond);
    void RestartTyping();
    void FinishTyping();
    bool IsTyping() const { return typed.has_value(); }
    Event<> onTyped;

protected:
    void Awake() override;
    Vec2 MeasureContent(Room room) override;
    void Paint(Brush& brush) override;

private:
    void Update() override;
    void Changed();
    const TextLayout& SetInArea();

    std::string text;
    TextStyle style;
    TextLook look;
    TextLayout set;
    std::optional<Vec2> setFor;
    float typewriter = 0;
    std::optional<float> typed;  ///< how many characters have appeared, while they are appearing
};

/// A label among the things of the scene: a name over a head, a sign on a house.
class SceneText : public Label {
public:
    void Bind(Binder& bind) override;

    bool billboard = false;  ///< whether it turns to the camera

private:
    void Paint(Brush& brush) override;
};

/// Declares the attribute `font`.
void BindFontWeight(Binder& bind, FontWeight& weight);

}  // namespace engine
