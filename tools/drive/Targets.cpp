/*
 * Turns the targets of a script into nodes, nodes into screen points, and points into injected
 * pointer events. A target is resolved afresh on each call, step by step from the scene's root, so
 * no found node outlives a change of the scene. CenterOf gives a node's point, FrontOf tells what
 * lies there, and TouchPointOf refuses a node that a finger could not meet. Reach serves touches
 * and lets frames pass until the point is ready, while Locate computes a point at once.
 */
#include "tools/drive/Targets.h"

#include <regex>

#include "bag/ui/BagItemAttr.h"
#include "engine/core/Parse.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widgets.h"
#include "petai/NNPetAI.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/tasks/TaskMgr.h"

namespace drive {
namespace {

/// Windows slide in and replies take their time; a player would wait that long too.
constexpr double TouchPatience = 5;
// Fits reads the item and dog prefixes. NameStep and TaskStep belong to Wording, so in a target
// they follow "=" or "~", as in "=name:40200101".
constexpr std::string_view ItemStep = "item:", NameStep = "name:", TaskStep = "task:", DogStep = "dog:",
                           OwnersDogStep = "dog-of:";

/// A placed piece is named by its entry key, the item id and the entry's number joined by "_"; a bag cell shows an
/// entry. Scripts name them by the item id alone, since entry numbers change with the starting bag.
bool HoldsItem(const Node& node, std::string_view itemId) {
    const std::string& name = node.Name();
    // Item "40200101" fits "40200101_3", but "402" does not, because the character after the id
    // must be "_".
    if (name.size() > itemId.size() && name.starts_with(itemId) && name[itemId.size()] == '_') return true;
    const auto cell = node.GetComponent<tamsel::BagItemAttr>();
    return cell && cell->Item() && cell->Item()->sId == itemId;
}

/// A dog in the scene is named by its pet's key, which a script does not know; it names the dog by its name instead.
bool IsDogNamed(const Node& node, std::string_view name) {
    const auto dog = node.GetComponent<tamsel::NNPetAI>();
    const Ptr<tamsel::PetData> data = dog ? dog->mPetData() : nullptr;
    return data && data->m_NickName == name;
}

/// Other players' dogs have names of their edition; a script that plays in both names the dog by its owner's id.
bool IsDogOf(const Node& node, std::string_view userId) {
    const auto dog = node.GetComponent<tamsel::NNPetAI>();
    const Ptr<tamsel::PetData> data = dog ? dog->mPetData() : nullptr;
    return data && data->m_UserId() == userId;
}

// Tests one node against one step whose index is already cut off. A plain step must equal the
// whole name; steps of text look at the node's own label, not at labels below it.
bool Fits(const Node& node, std::string_view step) {
    if (step.starts_with(ItemStep)) return HoldsItem(node, step.substr(ItemStep.size()));
    if (step.starts_with(DogStep)) return IsDogNamed(node, step.substr(DogStep.size()));
    if (step.starts_with(OwnersDogStep)) return IsDogOf(node, step.substr(OwnersDogStep.size()));
    if (!step.starts_with('=') && !step.starts_with('~') && !step.starts_with('@')) return node.Name() == step;
    const auto label = node.GetComponent<Label>();
    if (!label) return false;
    if (step[0] == '~') return label->Text().find(Wording(step.substr(1))) != std::string::npos;
    // The comparison serves as the offset: 1 drops the "=", and 0 keeps the "@" that Wording needs
    // to see a key.
    return label->Text() == Wording(step.substr(step[0] == '='));
}

std::vector<Ref<Node>> Follow(const std::vector<Ref<Node>>& from, std::string_view step) {
    std::optional<size_t> index;
    // "cell[2]" becomes the step "cell" and the index 2, which counts from 0.
    if (const size_t open = step.rfind('['); open != std::string_view::npos && step.ends_with(']')) {
        index = Parsed<int>(step.substr(open + 1, step.size() - open - 2));
        step = step.substr(0, open);
    }
    std::vector<Ref<Node>> found;
    const auto add = [&](const Ref<Node>& node) {
        // Nodes in "from" may lie within each other, and siblings share a parent, so one node can
        // turn up twice. Counted twice, it would shift the index.
        if (node && std::ranges::find(found, node) == found.end()) found.push_back(node);
    };
    for (const Ref<Node>& top : from) {
        if (step == "..") add(top->Parent());
        top->ForEachNode(Search::Active, [&](Node& node) {
            // A step leads below its start; without the first test, one node "a" would satisfy
            // both steps of "a/a".
            if (&node != top.Get() && Fits(node, step)) add(node);
        });
    }
    if (!index) return found;
    // The index counts through all matches together, not within each parent: if two shops have two
    // cells each, "shop/cell[2]" is the first cell of the second shop. An index past the end finds
    // nothing.
    return *index < found.size() ? std::vector{found[*index]} : std::vector<Ref<Node>>{};
}

Rect WholeScreen() {
    return Rect::Between(Vec2(0), Screen::Size());
}

/// The widgets that make up an interface node: its own, then those below it.
std::vector<Ref<Widget>> WidgetsOf(Node& node) {
    // A node with a collider but no widget of its own counts as a piece of the scene, even if
    // widgets hang below it. The empty list sends the callers to camera and collider instead.
    const bool solid = node.GetComponentInChildren<Collider>() && !node.GetComponent<Widget>();
    return solid ? std::vector<Ref<Widget>>{} : node.GetComponentsInChildren<Widget>();
}

// The node's own collider comes first, since SceneObstacle sends its ray at this point and rays
// meet colliders. The bare position is the last resort, as it may lie at the edge of the shape.
Vec3 MiddleOf(Node& node) {
    if (const auto collider = node.GetComponent<Collider>()) return collider->WorldBounds().Center();
    if (const auto renderer = node.GetComponentInChildren<Renderer>()) return renderer->WorldBounds().Center();
    return node.Position();
}

// Called when no touch point was found. Without an obstacle, the fault lies in the node's own
// widget.
[[noreturn]] void ThrowUnreachable(Node& node) {
    const Front front = FrontOf(node);
    if (front.obstacle) throw Error("{}", *front.obstacle);
    throw Error("{} is {}", node.Path(),
                front.widget && front.widget->IsInteractable() ? "deaf to touches" : "disabled");
}

/// "512,384" or "50%,50%".
std::optional<Vec2> ReadPoint(const std::string& place) {
    static const std::regex form(R"((-?[0-9.]+)(%?),(-?[0-9.]+)(%?))");
    std::smatch parts;
    if (!std::regex_match(place, parts, form)) return std::nullopt;
    const auto read = [&](int part, int whole) {
        // The group after each number holds its "%" or is empty. On a screen 1024 wide, "50%"
        // gives 50 * 1024 / 100 = 512, and "512" stays as it is.
        return Parsed<float>(parts.str(part)) * (parts.length(part + 1) ? whole / 100.f : 1);
    };
    // Scripts count y down from the top, the screen counts it up from the bottom: on a height of
    // 768, a y of 100 becomes 668.
    return Vec2(read(1, Screen::Width()), Screen::Height() - read(3, Screen::Height()));
}

/// Parts "ball+40,-20" into the target and an offset in screen space.
std::pair<std::string, std::optional<Vec2>> SplitOffset(const std::string& place) {
    static const std::regex form(R"((.+?)([+-][0-9]+),([+-]?[0-9]+))");
    std::smatch parts;
    if (!std::regex_match(place, parts, form)) return {place, std::nullopt};
    // "ball+40,-20" gives "ball" and (40, 20); y changes its sign because scripts count downwards.
    return {parts.str(1), Vec2(std::stoi(parts.str(2)), -std::stoi(parts.str(3)))};
}

/// Of several nodes of one name, the first that can be touched.
Vec2 TouchPointOfAny(std::string_view target) {
    for (const Ref<Node>& node : FindAll(target)) {
        try {
            return TouchPointOf(*node);
        } catch (const Error&) {  // if none can, the first one says why
        }
    }
    // With no node at all, Find throws here instead.
    return TouchPointOf(Find(target));
}

/// Of several nodes of one name, the middle of the first that is on the screen, or else of the first.
std::optional<Vec2> CenterOfShown(const std::string& target) {
    for (const Ref<Node>& node : FindAll(target))
        if (IsOnScreen(*node)) return CenterOf(*node);
    return CenterOf(Find(target));
}

// The frame after each event lets the game handle it before the next one comes; otherwise the down
// and up of a tap would have no frame between them.
void Inject(Driver& driver, PointerEvent event) {
    driver.Start();
    Input::Inject(event);
    driver.Step();
}

}  // namespace

std::vector<Ref<Node>> FindAll(std::string_view target) {
    // An empty target therefore means the root itself.
    std::vector<Ref<Node>> found{Node::SceneRoot()};
    while (!target.empty()) {
        const bool isText = target[0] == '=' || target[0] == '~';  // which may hold a slash, as in 3/10
        // A text step runs to the next "/.." or to the end of the target. "=3/10/../btnBuy" splits
        // into "=3/10", ".." and "btnBuy".
        const size_t up = target.find("/..");
        const std::string_view step = target.substr(0, isText ? up : target.find('/'));
        // Removes the step and its slash. The last step has no slash, and removing more than is
        // left would be undefined.
        target.remove_prefix(std::min(step.size() + 1, target.size()));
        found = Follow(found, step);
    }
    return found;
}

Node& Find(std::string_view target) {
    const auto found = FindAll(target);
    if (found.empty()) throw Error("no active node is {}", target);
    return *found[0];
}

std::string TextOf(const Node& node) {
    if (const auto input = node.GetComponent<TextInput>()) return input->Text();
    std::vector<std::string> texts;
    // Empty labels are left out, so that they add no stray separators.
    for (const auto& label : node.GetComponentsInChildren<Label>())
        if (!label->Text().empty()) texts.push_back(label->Text());
    return fmt::format("{}", fmt::join(texts, " | "));
}

// Text without a known prefix comes back unchanged. An unknown item or task throws, so a wrong id
// is not mistaken for a label that is absent.
std::string Wording(std::string_view text) {
    if (text.starts_with('@')) return Widgets::Translate(text);
    if (text.starts_with(NameStep)) {
        const auto item = tamsel::ItemMgr::i().GetStdItem(std::string(text.substr(NameStep.size())));
        if (!item) throw Error("no item is {}", text.substr(NameStep.size()));
        return item->Name();
    }
    if (text.starts_with(TaskStep)) {
        const std::string_view id = text.substr(TaskStep.size());
        int taskId = 0;
        Parse(id, taskId);
        const auto task = tamsel::TaskMgr::i().GetTaskItem(taskId);
        if (!task) throw Error("no task is {}", id);
        return task->strTaskName;
    }
    return std::string(text);
}

// For widgets, any visible part is enough. A piece of the scene counts by its middle alone, so one
// that reaches into the picture from outside may not count.
bool IsOnScreen(Node& node) {
    const auto widgets = WidgetsOf(node);
    if (!widgets.empty())
        return std::ranges::any_of(widgets, [](const auto& widget) { return !widget->VisibleRect().IsEmpty(); });
    const auto center = CenterOf(node);
    return center && WholeScreen().Contains(*center);
}

std::optional<Vec2> CenterOf(Node& node) {
    for (const auto& widget : WidgetsOf(node))
        if (const Rect rect = widget->VisibleRect(); !rect.IsEmpty()) return rect.Center();
    const Ref<Camera> camera = Camera::ForLayer(node.Layer());
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreen(MiddleOf(node));
    // A point behind a perspective camera still projects to a screen position, but a false one, so
    // it is dropped.
    return point.z > 0 || camera->orthographic ? std::optional(Vec2(point)) : std::nullopt;
}

Vec2 TouchPointOf(Node& node) {
    const auto widgets = WidgetsOf(node);
    for (const auto& widget : widgets)
        if (const auto point = Widgets::FindTouchPoint(*widget)) return *point;
    // FrontOf reports an obstacle whenever CenterOf has no value, so the value is there to be
    // read.
    if (widgets.empty() && !FrontOf(node).obstacle) return *CenterOf(node);
    ThrowUnreachable(node);
}

std::optional<std::string> SceneObstacle(Node& node, Vec2 point) {
    const Ref<Camera> camera = Camera::ForLayer(node.Layer());
    if (!camera || !node.GetComponentInChildren<Collider>()) return std::nullopt;
    const auto hit = Physics::Raycast(camera->ScreenRay(point), Physics::Far, camera->layers & Physics::RayLayers());
    // Hitting a part of the node, or what holds it, is no obstacle, and neither is a ray that
    // meets nothing.
    if (!hit || !hit->node || hit->node->IsUnder(node) || node.IsUnder(*hit->node)) return std::nullopt;
    return node.Path() + " is behind " + hit->node->Path();
}

Front FrontOf(Node& node) {
    const auto center = CenterOf(node);
    if (!center || !IsOnScreen(node)) return {nullptr, node.Path() + " is not on the screen"};
    Front front{Widgets::At(*center), std::nullopt};
    if (!front.widget) {
        // Only a node without widgets is tested by a ray; an interface node with no widget at its
        // middle lets touches through.
        front.obstacle = WidgetsOf(node).empty() ? SceneObstacle(node, *center) : node.Path() + " takes no touches";
    } else if (!front.widget->GetNode().IsUnder(node) && !node.IsUnder(front.widget->GetNode())) {
        front.obstacle = node.Path() + " is covered by " + front.widget->GetNode().Path();
    }
    return front;
}

Vec2 Reach(Driver& driver, std::string_view place) {
    driver.Start();
    const auto [target, offset] = SplitOffset(std::string(place));
    // Points and offsets are taken as given, without a wait or a test of what lies there.
    if (ReadPoint(std::string(place)) || offset) return Locate(place);
    std::optional<Vec2> point, before;
    // A target that is absent now counts as no widget. If it appears as one during the wait,
    // Widgets::At finds it below, and it must come to rest too.
    const bool isWidget = !FindAll(target).empty() && !WidgetsOf(Find(target)).empty();
    driver.WaitUntil(
        [&] {
            try {
                // Keeps the previous point for comparison. With x at 100, 60 and 59 in successive
                // checks, the third passes, as it moved by less than 2.
                before = std::exchange(point, TouchPointOfAny(target));
            } catch (const Error&) {
                // Forgets the point, so that a target that comes back is not compared with where
                // it was before.
                point.reset();
            }
            // A button that is still sliding in would leave the finger behind; a ball in flight has to be hit as it is.
            return point && ((!isWidget && !Widgets::At(*point)) || (before && Distance(*before, *point) < 2));
        },
        TouchPatience);
    // The outcome of the wait is not looked at: this call throws the reason if the target still
    // cannot be touched, and otherwise gives its newest position.
    return TouchPointOfAny(target);
}

Vec2 Locate(std::string_view place) {
    if (const auto point = ReadPoint(std::string(place))) return *point;
    const auto [target, offset] = SplitOffset(std::string(place));
    const auto center = CenterOfShown(target);
    if (!center) throw Error("no camera shows {}", target);
    return *center + offset.value_or(Vec2(0));
}

void Press(Driver& driver, Vec2 point, int finger) {
    Inject(driver, {PointerAction::Down, point, finger});
}

void Release(Driver& driver, Vec2 point, int finger) {
    Inject(driver, {PointerAction::Up, point, finger});
}

// Takes two frames, one for each event.
void Tap(Driver& driver, Vec2 point) {
    Press(driver, point);
    Release(driver, point);
}

void Slide(Driver& driver, Vec2 from, Vec2 to, double seconds) {
    // At least one frame, so that a slide of no duration still arrives.
    const int frames = std::max(1, RoundToInt(seconds / Time::Step));
    // Starts at 1 because the finger is already at "from". Four frames go to 1/4, 1/2, 3/4 and
    // exactly "to".
    for (int frame = 1; frame <= frames; ++frame)
        Inject(driver, {PointerAction::Move, Lerp(from, to, static_cast<float>(frame) / frames)});
}

}  // namespace drive
