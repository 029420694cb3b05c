// Buttons, and buttons that stay on.
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace engine {

/// Its own sprite is the normal look. A state without a sprite of its own shows that one lighter, darker or grey.
class Button : public Sprite {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Button();
    void Bind(Binder& bind) override;

    State GetState() const;
    void SetStateSprite(State state, std::string_view name);
    bool IsInteractable() const override { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    void SetSound(std::string name) { sound = std::move(name); }

    /// The first label among its direct children, or null.
    Ref<Label> GetLabel() const;
    std::string Text() const;
    /// These make the label or the icon if there is none yet.
    void SetText(std::string_view value);
    void SetIcon(std::string_view name);

protected:
    void Build() override;
    const SpriteFrame* ShownFrame() const override;
    void Shade(Shading& shading) const override;
    bool IsControl() const override { return true; }
    void OnClick() override;

    std::string icon;
    Color textColor;

private:
    SpriteName hoverSprite, pressedSprite, disabledSprite;
    std::optional<std::string> text;
    float fontSize = TextStyle{}.size;
    float textOutline = 0;
    Color textOutlineColor = Color::Black;
    std::optional<Vec2> iconSize;
    std::string sound;
    float dip = 3;
    bool interactable = true;
};

class Toggle : public Button {
public:
    void Bind(Binder& bind) override;

    bool IsChecked() const { return checked; }
    /// Switches the others of its group off first.
    void SetChecked(bool on);
    void SetGroup(std::string name) { group = std::move(name); }

    /// Raised once at the start, with the state it has by then, and on every change after that.
    Event<bool> onChange;

protected:
    void Awake() override;
    void Start() override;
    const SpriteFrame* ShownFrame() const override;
    void OnClick() override;

private:
    void ShowState();
    void UncheckOthers();

    std::string group;
    SpriteName checkedSprite;
    std::string checkedIcon;
    std::optional<Color> checkedTextColor;
    bool checked = false, allowNone = false, hasStarted = false;
};

}  // namespace engine
