/*
 * Works out how a button or toggle looks and what a click does to it. Build makes the icon and
 * label from the bound attributes; after that ShownFrame picks a sprite and Shade a tint, both
 * from a GetState worked out afresh, so no look is stored. Toggle adds a checked flag, which
 * SetChecked changes while switching off the others of its group in the same window.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Binder.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"

namespace engine {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);

namespace {

constexpr float HoverBrightness = 1.05f, PressedBrightness = 0.92f;
constexpr float IconGap = 6;

/// The ancestor that hangs directly under the canvas.
Node& WindowOf(Node& node) {
    // Climbs until the parent holds a Canvas. A node without a parent counts as its own window,
    // which ends the climb outside a canvas too.
    const Ref<Node> parent = node.Parent();
    return parent && !parent->GetComponent<Canvas>() ? WindowOf(*parent) : node;
}

}  // namespace

Button::Button() {
    layout.flow = Flow::Row;
    layout.gap = Vec2(IconGap);
}

void Button::Bind(Binder& bind) {
    Sprite::Bind(bind);
    bind.Attribute("text", [this](std::string_view written) { text = Widgets::Translate(written); });
    BIND_PROPERTIES(bind, fontSize, textColor, textOutline, textOutlineColor, icon, iconSize);
    BIND_PROPERTIES(bind, hoverSprite, pressedSprite, disabledSprite, interactable, dip, sound);
}

void Button::Build() {
    if (!icon.empty()) SetIcon(icon);
    // A text that is set but empty still makes a label; one that was never set makes none.
    if (text) SetText(*text);
}

Button::State Button::GetState() const {
    if (!interactable) return State::Disabled;
    return IsPressed() ? State::Pressed : IsHovered() ? State::Hover : State::Normal;
}

void Button::SetStateSprite(State state, std::string_view name) {
    switch (state) {
        case State::Normal: SetSprite(name); break;
        case State::Hover: hoverSprite = SpriteName(name); break;
        case State::Pressed: pressedSprite = SpriteName(name); break;
        case State::Disabled: disabledSprite = SpriteName(name); break;
    }
}

Ref<Label> Button::GetLabel() const {
    for (const auto& child : GetNode().ChildSpan())
        if (const Ref<Label> label = child->GetComponent<Label>()) return label;
    return {};
}

std::string Button::Text() const {
    const Ref<Label> label = GetLabel();
    return label ? label->Text() : "";
}

void Button::SetText(std::string_view value) {
    Ref<Label> label = GetLabel();
    if (!label) {
        // Font size, colour and outline go only to a label made here; one that already exists
        // keeps its own style.
        label = Node::Create("Label", GetNode())->AddComponent<Label>();
        label->EditStyle() = {.size = fontSize, .maxLines = 1};
        label->SetColor(textColor);
        label->SetOutline(textOutline, textOutlineColor);
    }
    label->SetText(value);
}

void Button::SetIcon(std::string_view name) {
    Ref<Node> node = GetNode().Find("Icon");
    if (!node) {
        node = Node::Create("Icon", GetNode());
        // As the first sibling, the icon stands before the label in the row.
        node->SetSiblingIndex(0);
        const Ref<Sprite> picture = node->AddComponent<Sprite>();
        picture->SetKeepAspect(true);
        if (iconSize) picture->SetSize(*iconSize);
    }
    node->GetOrAddComponent<Sprite>()->SetSprite(name);
}

const SpriteFrame* Button::ShownFrame() const {
    const State state = GetState();
    if (state == State::Disabled && disabledSprite) return disabledSprite.Frame();
    if (state == State::Pressed && pressedSprite) return pressedSprite.Frame();
    return state == State::Hover && hoverSprite ? hoverSprite.Frame() : sprite.Frame();
}

void Button::Shade(Shading& shading) const {
    switch (GetState()) {
        case State::Normal: break;
        case State::Hover: shading.brightness *= hoverSprite ? 1 : HoverBrightness; break;
        case State::Disabled: shading.grey |= !disabledSprite; break;
        case State::Pressed:
            shading.brightness *= pressedSprite ? 1 : PressedBrightness;
            // The shift is in world units, so the dip grows with the button's scale: 3 at scale 2
            // moves it by 6.
            shading.shift.y -= dip * glm::length(GetNode().WorldMatrix()[1]);
            break;
    }
}

void Button::OnClick() {
    if (!sound.empty()) Widgets::PlaySound(sound);
    Sprite::OnClick();
}

void Toggle::Bind(Binder& bind) {
    Button::Bind(bind);
    BIND_PROPERTIES(bind, checked, group, allowNone, checkedSprite, checkedIcon, checkedTextColor);
    BIND_SIGNALS(bind, onChange);
}

void Toggle::Awake() {
    ShowState();
}

void Toggle::Start() {
    hasStarted = true;
    onChange(checked);
}

// The flag changes before anyone is told, so a handler that sets the same value again ends at the
// first line. The others of the group go off, and report it, before this one reports. If one of
// their handlers switches this one back, that inner call has already reported, and the last test
// keeps the outdated value from following it.
void Toggle::SetChecked(bool on) {
    if (std::exchange(checked, on) == on) return;
    ShowState();
    if (on && !group.empty()) UncheckOthers();
    if (hasStarted && checked == on) onChange(on);
}

void Toggle::UncheckOthers() {
    for (const Ref<Toggle>& other : WindowOf(GetNode()).GetComponentsInChildren<Toggle>(Search::All))
        if (other && other.Get() != this && other->group == group) other->SetChecked(false);
}

void Toggle::ShowState() {
    if (!checkedIcon.empty()) SetIcon(checked ? checkedIcon : icon);
    if (const Ref<Label> label = GetLabel(); label && checkedTextColor)
        label->SetColor(checked ? *checkedTextColor : textColor);
    SetActive(GetNode().Find("Checked"), checked);
}

const SpriteFrame* Toggle::ShownFrame() const {
    return checked && checkedSprite ? checkedSprite.Frame() : Button::ShownFrame();
}

void Toggle::OnClick() {
    // In a group without allowNone, a click on the checked toggle leaves it on, but still goes on
    // to the button's own click.
    if (!checked || group.empty() || allowNone) SetChecked(!checked);
    Button::OnClick();
}

}  // namespace engine
