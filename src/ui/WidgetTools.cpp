/*
 * Reads and changes labels, sprites, click handlers and inputs for the windows. The button
 * functions look up the label or sprite from the node on each call and keep nothing, so they
 * follow a button whose children change. GetDisplayTxt estimates widths through CharWidth and IsZh
 * instead of measuring glyphs. The two Valid functions share CheckLength, which both tests and
 * complains.
 */
#include "ui/WidgetTools.h"

#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/TsCfgMgr.h"
#include "ui/WindowKit.h"

namespace tamsel::GameTool {
namespace {

constexpr std::u32string_view WideBrackets = U"【】（）｛｝";
constexpr std::string_view Dots = "...";

// Looks at direct children only, in their order, and gives an empty handle for a null node or when
// no child has a T.
template <class T>
Ref<T> InFirstChild(const Ref<Node>& node) {
    if (!node) return {};
    for (const auto& child : node->ChildSpan())
        if (const Ref<T> found = child->GetComponent<T>()) return found;
    return {};
}

// Both bounds are allowed lengths. The alert is raised here, so callers only pass the result on.
bool CheckLength(const TextInput& input, int least, int most, TextKey complaint) {
    const bool fits = input.Length() >= least && input.Length() <= most;
    if (!fits) TipMgr::i().Alert(complaint(least, most));
    return fits;
}

}  // namespace

Ref<Label> GetBtnLabel(Ref<Node> button) {
    return InFirstChild<Label>(button);
}

std::string GetBtnText(Ref<Node> button) {
    const Ref<Label> label = GetBtnLabel(button);
    return label ? label->Text() : "";
}

void SetBtnText(Ref<Node> button, std::string_view text) {
    SetUILabelText(GetBtnLabel(button), text);
}

void SetBtnLabelColor(Ref<Node> button, Color color) {
    if (const Ref<Label> label = GetBtnLabel(button)) label->SetColor(color);
}

void SetUILabelText(Ref<Label> label, std::string_view text) {
    if (label) label->SetText(text);
}

Ref<Sprite> GetBtnSprite(Ref<Node> button) {
    const Ref<Sprite> own = button ? button->GetComponent<Sprite>() : nullptr;
    return own ? own : GetBtnSpriteInChild(button);
}

Ref<Sprite> GetBtnSpriteInChild(Ref<Node> button) {
    return InFirstChild<Sprite>(button);
}

void SetBtnSpriteName(Ref<Node> button, std::string_view name) {
    if (const Ref<Sprite> sprite = GetBtnSprite(button)) sprite->SetSprite(name);
}

void InitBtnSprName(Ref<Node> button, std::string_view name) {
    if (!name.empty()) SetBtnSpriteName(button, name);
}

void InitBtnSprName(Ref<Sprite> sprite, std::string_view name) {
    if (!sprite) return;
    sprite->SetSprite(name);
    // A state without a sprite of its own shows the normal one, and still lightens, dips and greys.
    if (const Ref<Button> button = sprite.As<Button>())
        for (const auto state : {Button::State::Hover, Button::State::Pressed, Button::State::Disabled})
            button->SetStateSprite(state, "");
}

void InitEvent(const std::function<void(Node&)>& onClick, const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        if (!node) continue;
        Widget& widget = Widget::Of(*node);
        // Drops the handlers that others added too, so anything else that listens for this click
        // must be added afterwards.
        widget.onClick.Clear();
        widget.onClick.Add(&widget, [onClick, node] { onClick(*node); });
    }
}

int GetLimitWordLength(int limit) {
    return TsCfgMgr::i().tsCfgData.lang == Lang::US ? limit * 2 : limit;
}

bool IsZh(char32_t character) {
    // The brackets lie outside the range of the ideographs and have to be looked up one by one.
    return (character >= ZH_MIN && character <= ZH_MAX) || WideBrackets.find(character) != WideBrackets.npos;
}

float CharWidth(float fontSize, char32_t character) {
    // The size is rounded first: at 19.6 an ideograph takes 20 and a Latin letter 10.
    return RoundToInt(fontSize) * (IsZh(character) ? 1.f : 0.5f);
}

std::string GetDisplayTxt(Ref<Label> content, std::string_view text) {
    if (!content) return "";
    const std::u32string characters = text::Decode(text);
    const int length = std::ssize(characters), lines = std::max(1, content->Style().maxLines);
    const float width = content->Width(), fontSize = content->FontSize();
    // A quick way out that takes each character as full-width: 10 characters at size 20 need 200,
    // which a label 100 wide with 2 lines just holds.
    if (length * fontSize <= width * lines) return std::string(text);

    int finished = 0;
    float run = 0;
    for (int at = 0; at < length; ++at) {
        const float advance = CharWidth(fontSize, characters[at]) + content->Style().letterSpacing;
        // A line break uses up the rest of its line, so it counts as a full one below.
        run = characters[at] == '\n' ? width : run + advance;
        if (run < width) continue;
        // A character that overshoots the line opens the next one with its own width; an exact fit
        // leaves the next line empty.
        run = run > width ? advance : 0;
        if (++finished == lines) return text::Cut(text, std::max<int>(0, at + 1 - std::ssize(Dots))).append(Dots);
    }
    return std::string(text);
}

bool ValidPsw(const std::vector<Ref<TextInput>>& inputs) {
    // Stops at the first failure, so one call raises one alert at most. The handles must not be
    // null, and an empty list passes.
    return std::ranges::all_of(inputs, [](const Ref<TextInput>& input) {
        return CheckLength(*input, Constants::LIMIT_PSW_NUM, Constants::LIMIT_PSW_MAX, LocalLang::PSW_LIMIT);
    });
}

bool ValidAccount(bool mustLetter, const std::vector<Ref<TextInput>>& inputs) {
    return std::ranges::all_of(inputs, [&](const Ref<TextInput>& input) {
        // The length comes first; a text that fails only StrContainChar gives false without an
        // alert from here.
        return CheckLength(*input, Constants::LIMIT_ACCOUNT_MIN, Constants::LIMIT_ACCOUNT_MAX,
                           LocalLang::ACCOUNT_LIMIT) &&
               (!mustLetter || CommonUtils::StrContainChar(input->Text()));
    });
}

}  // namespace tamsel::GameTool
