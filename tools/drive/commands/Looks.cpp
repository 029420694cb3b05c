// What can be seen and heard.
#include <cctype>
#include <cmath>
#include <limits>
#include <regex>

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Parse.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widgets.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

/// "3", "2..5", "2..", "..5" or "*".
bool InRange(float value, const std::string& range) {
    constexpr float Tolerance = 0.01f, Endless = std::numeric_limits<float>::max();
    if (range == "*") return true;
    const size_t dots = range.find("..");
    const std::string low = range.substr(0, dots), high = dots == std::string::npos ? low : range.substr(dots + 2);
    return value >= (low.empty() ? -Endless : Parsed<float>(low) - Tolerance) &&
           value <= (high.empty() ? Endless : Parsed<float>(high) + Tolerance);
}

/// Holds if it does for any of the target's nodes.
template <class Test>
Finding ForAny(const std::string& target, Test test) {
    Finding all{false, ""};
    for (const Ref<Node>& node : FindAll(target)) {
        Finding one = test(*node);
        if (one.holds) return one;
        all.found += (all.found.empty() ? "" : "; ") + one.found;
    }
    if (all.found.empty()) all.found = "no active node is " + target;
    return all;
}

Finding Visibility(const std::string& target) {
    return ForAny(target, [](Node& node) {
        const bool shown = IsOnScreen(node);
        return Finding{shown, node.Path() + (shown ? " is on the screen" : " is off the screen")};
    });
}

std::optional<float> ValueOf(const Node& node) {
    if (const auto toggle = node.GetComponent<Toggle>()) return toggle->IsChecked();
    if (const auto bar = node.GetComponent<ProgressBar>()) return bar->Value();
    if (const auto view = node.GetComponent<ScrollView>()) return view->Offset();
    if (const auto sprite = node.GetComponent<Sprite>()) return sprite->FillAmount();
    return std::nullopt;
}

std::string Summary(Node& node) {
    std::string text = node.Name();
    for (const auto& component : node.ComponentSpan())
        if (const std::string type = TypeName(typeid(*component)); type != node.Name()) text += " <" + type + ">";
    if (const auto label = node.GetComponent<Label>()) text += fmt::format(" \"{}\"", label->Text());
    if (const auto animation = node.GetComponent<Animation>()) text += " playing " + animation->CurrentClip();
    const auto widget = node.GetComponent<Widget>();
    if (!widget && !node.GetComponentInParent<Widget>())
        text += fmt::format(" ({:.0f} {:.0f} {:.0f})", node.Position().x, node.Position().y, node.Position().z);
    if (const auto center = CenterOf(node); center && IsOnScreen(node))
        text += fmt::format(" at {:.0f},{:.0f}", center->x, Screen::Height() - center->y);
    if (widget && widget->IsTouchable()) text += Widgets::FindTouchPoint(*widget) ? " touchable" : " unreachable";
    return text;
}

void PrintTree(Node& node, int indent, int levels) {
    if (!node.IsActive()) return;
    fmt::print("{:{}}{}\n", "", indent, Summary(node));
    if (levels == 0 || (indent > 0 && node.GetComponent<Animation>())) return;  // spares the reader every bone
    for (const Ref<Node>& child : node.Children()) PrintTree(*child, indent + 1, levels - 1);
}

DRIVE_COMMAND(Tree, "tree [target] [levels]", "prints the active nodes") {
    driver.Step();
    const auto tops = args.IsEmpty() ? Node::SceneRoot().Children() : FindAll(args.Word());
    const int levels = args.Int(-1);
    for (const Ref<Node>& top : tops) PrintTree(*top, 0, levels);
}

DRIVE_COMMAND(Hush, "hush", "the sounds so far no longer count") {
    driver.Start();
    Audio::Current().ClearStarted();
}

DRIVE_CONDITION(Visible, "visible <target>", "it is active and on the screen") {
    return Visibility(args.Word());
}

DRIVE_CONDITION(Hidden, "hidden <target>", "it is not") {
    const Finding finding = Visibility(args.Word());
    return {!finding.holds, finding.found};
}

DRIVE_CONDITION(Touchable, "touchable <target>", "a finger can reach it") {
    return ForAny(args.Word(), [](Node& node) {
        try {
            TouchPointOf(node);
            return Finding{true, node.Path() + " can be touched"};
        } catch (const Error& error) {
            return Finding{false, error.what()};
        }
    });
}

DRIVE_CONDITION(Uncovered, "uncovered <target>", "nothing stands in front of its middle, as a window beside it might") {
    return ForAny(args.Word(), [](Node& node) {
        const auto obstacle = FrontOf(node).obstacle;
        return obstacle ? Finding{false, *obstacle} : Finding{true, node.Path() + " is in front"};
    });
}

/// How strongly a widget shows: its colour's alpha, faded by its own alpha and those of the widgets above it.
float ShownAlpha(Widget& widget) {
    float alpha = widget.GetColor().a;
    for (Node* at = &widget.GetNode(); at; at = at->Parent().Get())
        if (const auto faded = at->GetComponent<Widget>()) alpha *= faded->Alpha();
    return alpha;
}

DRIVE_CONDITION(Dimmed, "dimmed <target>", "what stands in front of its middle shows over it, as a dimming does") {
    constexpr float Faint = 0.05f;
    return ForAny(args.Word(), [](Node& node) {
        const Front front = FrontOf(node);
        if (!front.obstacle || !front.widget)
            return Finding{false, front.obstacle.value_or(node.Path() + " is in front")};
        const float alpha = ShownAlpha(*front.widget);
        return Finding{alpha >= Faint, fmt::format("{}, at alpha {:.2f}", *front.obstacle, alpha)};
    });
}

DRIVE_CONDITION(Count, "count <target> <range>", "so many active nodes fit; a range is 3, 2..5, 2.., ..5 or *") {
    const size_t count = FindAll(args.Word()).size();
    return {InRange(static_cast<float>(count), args.Word()), std::to_string(count)};
}

DRIVE_CONDITION(Particles, "particles <target> <range>", "so many living particles in the particle systems that fit") {
    size_t count = 0;
    for (const Ref<Node>& node : FindAll(args.Word()))
        if (const Ref<ParticleSystem> effect = node->GetComponent<ParticleSystem>()) count += effect->ParticleCount();
    return {InRange(static_cast<float>(count), args.Word()), std::to_string(count)};
}

/// Whether `shown` holds the wording, or is just that; each {0}, {1}... of the wording stands for any text.
bool Shows(const std::string& shown, const std::string& wanted, bool whole) {
    static const std::regex hole(R"(\{\d+\})"), special(R"([.^$|()\[\]{}*+?\\])");
    if (!std::regex_search(wanted, hole)) return whole ? shown == wanted : shown.find(wanted) != std::string::npos;
    const auto escaped = [](const std::string& piece) { return std::regex_replace(piece, special, R"(\$&)"); };
    std::string pattern;
    auto from = wanted.cbegin();
    for (std::sregex_iterator found(wanted.cbegin(), wanted.cend(), hole), end; found != end; ++found) {
        pattern += escaped(std::string(from, (*found)[0].first)) + R"([\s\S]*)";
        from = (*found)[0].second;
    }
    pattern += escaped(std::string(from, wanted.cend()));
    const std::regex wording(pattern);
    return whole ? std::regex_match(shown, wording) : std::regex_search(shown, wording);
}

DRIVE_CONDITION(Text, "text <target> [is] <text>",
                "its labels contain the text or @KEY, whose {0}... stand for any text; with is, show just that") {
    const std::string target = args.Word();
    const bool whole = args.Take("is");
    const std::string wanted = Wording(args.Word());
    return ForAny(target, [&](Node& node) {
        const std::string shown = TextOf(node);
        return Finding{Shows(shown, wanted, whole), '"' + shown + '"'};
    });
}

DRIVE_CONDITION(Hint, "hint <target> <text>", "its text box is empty and shows that hint, or @KEY's") {
    const std::string target = args.Word();
    const std::string wanted = Wording(args.Word());
    return ForAny(target, [&](Node& node) {
        const auto input = node.GetComponent<TextInput>();
        if (!input) return Finding{false, node.Path() + " is no text box"};
        if (!input->Text().empty()) return Finding{false, '"' + input->Text() + "\" is typed in it"};
        return Finding{input->Hint() == wanted, "the hint \"" + input->Hint() + '"'};
    });
}

DRIVE_CONDITION(Whole, "whole <target>",
                "each of its labels shows all its text at its own size, neither cut nor shrunk") {
    return ForAny(args.Word(), [](Node& node) {
        for (const auto& label : node.GetComponentsInChildren<Label>()) {
            const TextLayout& shown = label->GetTextLayout();
            if (shown.isCut || shown.fontSize < label->FontSize() - 0.01f)
                return Finding{false, fmt::format("\"{}\" is {}", label->Text(), shown.isCut ? "cut" : "shrunk")};
        }
        return Finding{true, node.Path() + " shows its texts whole"};
    });
}

/// A letter, a digit or a Chinese character: a line that ends between two of these cuts a word or a phrase, since
/// Chinese is written without blanks and breaks as the wording does only after a mark.
bool InsideWord(char32_t c) {
    const bool latin = c < 0x80 && std::isalnum(static_cast<int>(c));
    return latin || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
}

/// The first line that the label's width broke between two characters of a word, or nothing.
std::optional<size_t> BreakInsideWord(const TextLayout& shown) {
    for (size_t line = 0; line + 1 < shown.lines.size(); ++line) {
        const size_t end = shown.lines[line].end;
        if (end == 0 || end >= shown.characters.size()) continue;
        if (InsideWord(shown.characters[end - 1].character) && InsideWord(shown.characters[end].character)) return line;
    }
    return std::nullopt;
}

DRIVE_CONDITION(Unbroken, "unbroken <target>",
                "none of its labels breaks a line inside a word: only at a blank, a mark or a line break of its own") {
    return ForAny(args.Word(), [](Node& node) {
        for (const auto& label : node.GetComponentsInChildren<Label>()) {
            const TextLayout& shown = label->GetTextLayout();
            if (const auto line = BreakInsideWord(shown))
                return Finding{false,
                               fmt::format("\"{}\" breaks inside a word after line {}", label->Text(), *line + 1)};
        }
        return Finding{true, node.Path() + " breaks its texts between words"};
    });
}

/// Where it shows on the screen: the visible rectangles of its widgets, or the box that a camera draws it in; for a
/// mark with no looks of its own, such as a clock drawn as part of the room's wall, the box of its collider.
std::optional<Rect> ScreenRectOf(Node& node) {
    std::optional<Rect> shown;
    const auto include = [&](const Rect& rect) {
        shown = shown ? Rect::Between(glm::min(shown->Min(), rect.Min()), glm::max(shown->Max(), rect.Max())) : rect;
    };
    for (const auto& widget : node.GetComponentsInChildren<Widget>())
        if (const Rect rect = widget->VisibleRect(); !rect.IsEmpty()) include(rect);
    if (shown || node.GetComponentInParent<Widget>()) return shown;
    const Ref<Camera> camera = Camera::ForLayer(node.Layer());
    if (!camera) return std::nullopt;
    const Ref<Collider> mark = node.GetComponentInChildren<Renderer>() ? nullptr : node.GetComponent<Collider>();
    return camera->ScreenRectOf(mark ? mark->WorldBounds() : RenderBounds(node));
}

DRIVE_CONDITION(Apart, "apart <target> <target>", "where the two show on the screen, they do not overlap") {
    Node& one = Find(args.Word());
    Node& other = Find(args.Word());
    const auto first = ScreenRectOf(one), second = ScreenRectOf(other);
    if (!first || !second) return {true, (first ? other : one).Path() + " is not on the screen"};
    const Rect common = first->Intersection(*second);
    return {common.IsEmpty(), common.IsEmpty() ? one.Path() + " and " + other.Path() + " are apart"
                                               : fmt::format("{} and {} overlap by {:.0f}x{:.0f}", one.Path(),
                                                             other.Path(), common.width, common.height)};
}

DRIVE_CONDITION(Near, "near <target> <target> <pixels>",
                "where the two show on the screen, no more lies between them") {
    Node& one = Find(args.Word());
    Node& other = Find(args.Word());
    const float most = args.Float();
    const auto first = ScreenRectOf(one), second = ScreenRectOf(other);
    if (!first || !second) return {false, (first ? other : one).Path() + " is not on the screen"};
    const Vec2 gap = glm::max(glm::max(first->Min(), second->Min()) - glm::min(first->Max(), second->Max()), Vec2(0));
    const float between = glm::length(gap);
    return {between <= most, fmt::format("{:.0f} pixels lie between {} and {}", between, one.Path(), other.Path())};
}

DRIVE_CONDITION(Sprite, "sprite <target> <name>", "it shows that sprite") {
    const std::string target = args.Word(), wanted = args.Word();
    return ForAny(target, [&](Node& node) {
        const auto sprite = node.GetComponent<Sprite>();
        return sprite ? Finding{sprite->GetSprite() == wanted, sprite->GetSprite()} : Finding{false, "no sprite"};
    });
}

DRIVE_CONDITION(Sprites, "sprites <target> <name> <range>", "so many of its active nodes show that sprite") {
    const std::string target = args.Word(), wanted = args.Word(), range = args.Word();
    const auto shows = [&](const Ref<Node>& node) {
        const auto sprite = node->GetComponent<Sprite>();
        return sprite && sprite->GetSprite() == wanted;
    };
    const auto count = static_cast<float>(std::ranges::count_if(FindAll(target), shows));
    return {InRange(count, range), fmt::format("{} show it", count)};
}

DRIVE_CONDITION(Picture, "picture <target> <text>",
                "it shows a picture whose name contains the text, as an icon's its item") {
    const std::string target = args.Word(), wanted = args.Word();
    return ForAny(target, [&](Node& node) {
        const auto picture = node.GetComponent<engine::Picture>();
        if (!picture) return Finding{false, "no picture"};
        const std::string name = picture->GetTexture() ? picture->GetTexture()->Name() : "none";
        return Finding{name.find(wanted) != std::string::npos, "the picture " + name};
    });
}

DRIVE_CONDITION(Tint, "tint <target> <rrggbb>", "it is drawn in that colour, in hexadecimal") {
    const std::string target = args.Word(), wanted = args.Word();
    return ForAny(target, [&](Node& node) {
        const auto widget = node.GetComponent<Widget>();
        if (!widget) return Finding{false, "no widget"};
        const Color tint = widget->GetColor();
        const auto level = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
        const std::string shown = fmt::format("{:02x}{:02x}{:02x}", level(tint.r), level(tint.g), level(tint.b));
        return Finding{shown == wanted, node.Path() + " is " + shown};
    });
}

DRIVE_CONDITION(Grey, "grey <target>", "it is drawn greyed, as what cannot be had or is taken elsewhere") {
    return ForAny(args.Word(), [](Node& node) {
        const auto widget = node.GetComponent<Widget>();
        if (!widget) return Finding{false, "no widget"};
        return Finding{widget->IsGrey(), node.Path() + (widget->IsGrey() ? " is grey" : " is not grey")};
    });
}

DRIVE_CONDITION(Value, "value <target> <range>", "a toggle's (0, 1), bar's, scroll view's or sprite's fill") {
    const std::string target = args.Word(), range = args.Word();
    return ForAny(target, [&](Node& node) {
        const auto value = ValueOf(node);
        return value ? Finding{InRange(*value, range), fmt::format("{}", *value)} : Finding{false, "no value"};
    });
}

DRIVE_CONDITION(Float, "float <target> <name> <range>", "a float of its first material, such as a texture's offset") {
    const std::string target = args.Word(), name = args.Word(), range = args.Word();
    return ForAny(target, [&](Node& node) {
        const auto renderer = node.GetComponent<Renderer>();
        const Ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
        if (!material) return Finding{false, node.Path() + " has no material"};
        const float value = material->GetFloat(name);
        return Finding{InRange(value, range), fmt::format("{} is {}", name, value)};
    });
}

/// Whether the target's position, as `where` gives it, lies in the three ranges that the arguments name.
Finding PlacedIn(Args& args, Vec3 (Node::*where)() const) {
    const std::string target = args.Word(), x = args.Word(), y = args.Word(), z = args.Word();
    return ForAny(target, [&](Node& node) {
        const Vec3 at = (node.*where)();
        return Finding{InRange(at.x, x) && InRange(at.y, y) && InRange(at.z, z),
                       fmt::format("{:.1f} {:.1f} {:.1f}", at.x, at.y, at.z)};
    });
}

DRIVE_CONDITION(Position, "position <target> <x> <y> <z>", "its world position lies in the three ranges") {
    return PlacedIn(args, &Node::Position);
}

DRIVE_CONDITION(Place, "place <target> <x> <y> <z>", "its position within its parent lies in the three ranges") {
    return PlacedIn(args, &Node::LocalPosition);
}

DRIVE_CONDITION(Clip, "clip <target> <name>", "its model plays that clip; a name may end in *") {
    const std::string target = args.Word(), name = args.Word();
    return ForAny(target, [&](Node& node) {
        const auto animation = node.GetComponentInChildren<Animation>();
        if (!animation) return Finding{false, node.Path() + " has no animation"};
        const std::string& current = animation->CurrentClip();
        return Finding{
            name.ends_with('*') ? current.starts_with(name.substr(0, name.size() - 1)) : animation->IsPlaying(name),
            "the clip " + current};
    });
}

DRIVE_CONDITION(Sound, "sound <name>", "a sound whose path ends so has been started") {
    const std::string name = args.Word();
    Finding finding{false, "the sounds"};
    for (const StartedSound& sound : Audio::Current().Started()) {
        finding.holds |= sound.name.ends_with(name);
        if (finding.found.find(sound.name) == std::string::npos) finding.found += " " + sound.name;
    }
    return finding;
}

}  // namespace
}  // namespace drive
