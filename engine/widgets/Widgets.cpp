/*
 * Keeps the two callbacks that the game plugs in, one for texts and one for sounds, and answers
 * where touches go. Point queries are passed on to the WidgetSystem, and FindTouchPoint works
 * backwards from a widget to a point by asking At about one candidate after another.
 */
#include "engine/widgets/Widgets.h"

#include "engine/widgets/WidgetSystem.h"

namespace engine::Widgets {
namespace {

std::function<std::string(std::string_view)> translate;
std::function<void(const std::string&)> play;

/// Whether a touch that `receiver` gets is a touch on `widget`.
bool Reaches(Widget& receiver, Widget& widget) {
    // A disabled receiver swallows the touch, so a point on it does not count even for the widget
    // itself.
    if (!receiver.IsInteractable()) return false;
    if (&receiver == &widget) return true;
    // A label is touched through its button, and a list's row through the button that fills it.
    return !widget.IsTouchable() &&
           (widget.GetNode().IsUnder(receiver.GetNode()) || receiver.GetNode().IsUnder(widget.GetNode()));
}

}  // namespace

void SetTranslator(std::function<std::string(std::string_view key)> translator) {
    translate = std::move(translator);
}

std::string Translate(std::string_view written) {
    const bool isKey = written.starts_with('@') && !written.starts_with("@@");
    // Only one '@' goes: "@@home" shows "@home", while "@home" looks up "home", or shows "home"
    // when no translator is set.
    if (written.starts_with('@')) written.remove_prefix(1);
    std::string text = isKey && translate ? translate(written) : std::string(written);
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

void SetSoundPlayer(std::function<void(const std::string& name)> player) {
    play = std::move(player);
}

void PlaySound(const std::string& name) {
    if (play) play(name);
}

Ref<Widget> At(Vec2 screenPoint) {
    return Engine::Get<WidgetSystem>().At(screenPoint);
}

std::optional<Vec2> FindTouchPoint(Widget& widget) {
    const Rect area = widget.VisibleRect();
    if (area.IsEmpty()) return {};
    // The middle is tried first and points near the edges last, at most 25 in all, so that a
    // partly covered widget can still be reached.
    constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            if (const Ref<Widget> receiver = At(point); receiver && Reaches(*receiver, widget)) return point;
        }
    }
    return {};
}

}  // namespace engine::Widgets
