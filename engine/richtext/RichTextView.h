// A widget that shows rich text (RichText.h) within its width, drawn by the program's device under a content node of
// its own. When the text is taller than the widget, it keeps either its top or its bottom in view; a parent that
// clips shows just that. A tapped link sends "onLinkClicked" to the content node with the tapped node.
#pragma once

#include <memory>
#include <string>

#include "engine/richtext/RichText.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Marks a drawn run or image as a link; a tap sends the view's LinkMessage to its content node.
class RichTextLink final : public Component {
public:
    /// Makes `piece`, drawn under `root`, a link to `link`.
    static void Mark(Node& piece, Node& root, const std::string& link);

    const std::string& Link() const { return link; }

private:
    std::string link;
};

class RichTextView final : public Widget {
public:
    enum class Keep { Top, Bottom };
    static constexpr char LinkMessage[] = "onLinkClicked";

    /// The device that draws every view's text; set by the program before a view shows anything.
    static void SetDevice(std::shared_ptr<rich::Device> device);
    static rich::Device* GetDevice();

    void Bind(Binder& bind) override;

    const std::string& Markup() const { return markup; }
    /// Lays the text out and draws it again.
    void SetMarkup(std::string text);
    void SetKeep(Keep keep);
    Keep GetKeep() const { return keep; }
    /// The laid out text's height.
    int ContentHeight() const { return laid.height; }
    /// The node under which the device draws: its top left is the text's.
    Ref<Node> ContentRoot() const { return root; }

private:
    void Awake() override;
    void Rebuild();
    void Place();

    std::string markup;
    Keep keep = Keep::Top;
    std::vector<rich::Paragraph> paragraphs;
    rich::Laid laid;
    Ref<Node> root;
};

}  // namespace engine
