/*
 * Moves one shared bubble to whichever node needs it, with its text on the chosen side and the
 * matching pointer switched on. It hangs under that node and can go with it, so it should be
 * fetched through i() each time.
 */
#include "ui/ToolTip.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"

namespace tamsel {
namespace {

constexpr float DISTANCE_X = 25, DISTANCE_Y = 20;

}  // namespace

REGISTER_COMPONENT(ToolTip);

Ref<ToolTip> ToolTip::i() {
    if (!instance || instance->GetNode().IsDoomed())
        instance = Instantiate("Template/ToolTip")->GetComponent<ToolTip>();
    return instance;
}

void ToolTip::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_tfLeft, m_tfRight, m_tfTop, m_tfBottom, m_tfText, m_lblText);
}

void ToolTip::SetText(std::string_view text, Ref<Node> parent, DirectionType direct, int rectX, int rectY) {
    // Puts out the pointer of the last call, since Point only switches one on. With NONE the text
    // shows alone.
    Hide();
    GetNode().SetParent(parent, Keep::LocalPose);
    Widget::Of(GetNode()).EditLayout().offset =
        Vec2(rectX, rectY);  // anchored, so as to take no room in a button's row
    m_lblText->SetText(text);
    SetActive(m_tfText, true);

    switch (direct) {
        case DirectionType::LEFT: return Point(*m_tfLeft, {-1, 0});
        case DirectionType::RIGHT: return Point(*m_tfRight, {1, 0});
        case DirectionType::TOP: return Point(*m_tfTop, {0, 1});
        case DirectionType::BOTTOM: return Point(*m_tfBottom, {0, -1});
        case DirectionType::NONE: return;
    }
}

void ToolTip::Point(Node& pointer, Vec2 towardsText) {
    pointer.SetActive(true);
    // The pivot lies on the edge nearest the pointer, so longer text grows away from it. LEFT
    // gives pivot {1, 0.5} at {-25, 0}, TOP gives {0.5, 0} at {0, 20}.
    m_tfText->SetPivot({(1 - towardsText.x) / 2, (1 - towardsText.y) / 2});
    m_tfText->GetNode().SetLocalPosition({towardsText * Vec2(DISTANCE_X, DISTANCE_Y), 0});
}

void ToolTip::Hide() {
    for (const Ref<Node>& pointer : {m_tfLeft, m_tfRight, m_tfTop, m_tfBottom}) pointer->SetActive(false);
    SetActive(m_tfText, false);
}

}  // namespace tamsel
