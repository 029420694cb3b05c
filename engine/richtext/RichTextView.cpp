/*
 * Shows mark-up by parsing it, laying it out at the widget's width and letting the shared device
 * draw it under a content node. Awake makes that node; until then the setters only store their
 * values. Afterwards new mark-up rebuilds everything, while a change of Keep just moves the
 * content.
 */
#include "engine/richtext/RichTextView.h"

#include "engine/scene/Binder.h"

namespace engine {
namespace {

std::shared_ptr<rich::Device>& Device() {
    static std::shared_ptr<rich::Device> device;
    return device;
}

}  // namespace

REGISTER_COMPONENT(RichTextView);
REGISTER_COMPONENT(RichTextLink);

void RichTextLink::Mark(Node& piece, Node& root, const std::string& link) {
    piece.AddComponent<RichTextLink>()->link = link;
    Widget& widget = Widget::Of(piece);
    widget.SetTouchable(true);
    widget.onClick.Add(&widget, [node = Ref<Node>(&piece), content = Ref<Node>(&root)] {
        if (node && content) content->SendMessage(RichTextView::LinkMessage, node);
    });
}

void RichTextView::SetDevice(std::shared_ptr<rich::Device> device) {
    Device() = std::move(device);
}

rich::Device* RichTextView::GetDevice() {
    return Device().get();
}

void RichTextView::Bind(Binder& bind) {
    Widget::Bind(bind);
    bind.Property("markup", markup);
}

void RichTextView::Awake() {
    Widget::Awake();
    root = Node::Create("root", GetNode());
    Widget& content = Widget::Of(*root);
    content.SetPivot(Align::TopLeft);
    if (!markup.empty()) Rebuild();
}

void RichTextView::SetMarkup(std::string text) {
    markup = std::move(text);
    if (root) Rebuild();
}

void RichTextView::SetKeep(Keep value) {
    keep = value;
    if (root) Place();
}

void RichTextView::Rebuild() {
    root->DestroyChildren();
    rich::Device* device = GetDevice();
    if (!device) return;
    // Kept as a member because the pieces in `laid` point into it; the two must be replaced
    // together, in this order.
    paragraphs = rich::Parse(markup);
    laid = rich::LayOut(paragraphs, static_cast<int>(Width()), *device);
    rich::Draw(laid, *device, *root);
    Place();
}

void RichTextView::Place() {
    Widget& content = Widget::Of(*root);
    const Rect rect = LocalRect();
    content.SetSize({rect.width, static_cast<float>(laid.height)});
    const bool overflows = static_cast<float>(laid.height) > rect.height;
    // Y grows upwards here. For a text of 150 in a rect from 0 to 100, Top puts its upper edge at
    // 100 and Bottom at 150, so its lower edge meets 0.
    const float top =
        keep == Keep::Bottom && overflows ? rect.y + static_cast<float>(laid.height) : rect.y + rect.height;
    root->SetLocalPosition({rect.x, top, 0});
}

}  // namespace engine
