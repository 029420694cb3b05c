/*
 * Collects the screen rectangles of what shows in four interface layers, and measures how much of
 * them another rectangle would cover. Needed and Words share one walk, which for Words drops all
 * but labels that hold text. Their list goes into Hidden, where a smaller sum means a better
 * place.
 */
#include "ui/ScreenWords.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "ui/UIParent.h"

namespace tamsel::ScreenWords {
namespace {

constexpr float PanelShare = 1.f / 8;

bool IsWords(Widget& widget) {
    const auto* label = dynamic_cast<Label*>(&widget);
    return label && !label->Text().empty();
}

bool IsNeeded(Widget& widget, const Rect& rect, float panelArea) {
    // Labels are settled first, so an empty one does not count even if it can be touched.
    if (dynamic_cast<Label*>(&widget)) return IsWords(widget);
    if (dynamic_cast<Button*>(&widget) || dynamic_cast<TextInput*>(&widget)) return true;
    // On a screen of 1600 by 800 the limit is 160000 square pixels: a picture of 400 by 400 is a
    // panel already, one of 399 by 400 still counts.
    return (dynamic_cast<Sprite*>(&widget) || widget.IsTouchable()) && rect.width * rect.height < panelArea;
}

std::vector<Rect> Shown(std::initializer_list<const Node*> besides, bool wordsOnly) {
    std::vector<Rect> needed;
    const Ref<Camera> camera = UIParent::GetUICamera(UILayerDef::TopLayer);
    const Rect screen = camera ? camera->ScreenRect() : Rect{};
    const float panelArea = screen.width * screen.height * PanelShare;
    for (const UILayerDef layer :
         {UILayerDef::FullScreenLayer, UILayerDef::BottomLayer, UILayerDef::MiddleLayer, UILayerDef::TopLayer}) {
        const Ref<Node> root = UIParent::LayerRoot(layer);
        if (!root || !root->IsActive()) continue;
        for (const Ref<Widget>& widget : root->GetComponentsInChildren<Widget>()) {
            if (std::ranges::any_of(besides,
                                    [&](const Node* node) { return node && widget->GetNode().IsUnder(*node); }) ||
                !widget->IsShown())
                continue;
            if (wordsOnly && !IsWords(*widget)) continue;
            if (const Rect rect = widget->VisibleRect(); !rect.IsEmpty() && IsNeeded(*widget, rect, panelArea))
                needed.push_back(rect);
        }
    }
    return needed;
}

}  // namespace

std::vector<Rect> Needed(std::initializer_list<const Node*> besides) {
    return Shown(besides, false);
}

std::vector<Rect> Words(std::initializer_list<const Node*> besides) {
    return Shown(besides, true);
}

float Hidden(const Rect& rect, const std::vector<Rect>& needed, float gap) {
    const Rect roomy = Rect::Between(rect.Min() - Vec2(gap), rect.Max() + Vec2(gap));
    float area = 0;
    for (const Rect& each : needed) {
        const Rect both = roomy.Intersection(each);
        // Overlaps add up per rectangle, so where a label lies on a button the same spot weighs
        // twice.
        if (!both.IsEmpty()) area += both.width * both.height;
    }
    return area;
}

}  // namespace tamsel::ScreenWords
