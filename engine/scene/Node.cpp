/*
 * Keeps the scene's tree, in which parents own their children and the root has no parent.
 * Creation, reparenting and destruction move nodes through Adopt and Detach. Component handlers
 * may change the tree while they are being told of a change, so the loops here that call them go
 * over handles and test each one first. Changes to structure, activity or layers raise one shared
 * version number.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

uint64_t treeVersion = 1;

Node* FirstActiveNamed(const Node& under, std::string_view name) {
    for (const auto& child : under.ChildSpan()) {
        if (!child->IsActive()) continue;
        if (Node* found = child->Name() == name ? child.get() : FirstActiveNamed(*child, name)) return found;
    }
    return nullptr;
}

/// Takes the first step off a path.
std::string_view NextStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // From "a/b" this leaves "b". The last step has no slash after it, so the length is capped and
    // the path ends up empty.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& above = parent ? *parent : SceneRoot();
    Node* node = new Node(std::move(name));
    node->layer = above.layer;
    // A dying parent is still marked active while its OnDestroy handlers run, so its active flag
    // alone would not do.
    node->active = above.active && !above.dying;
    above.Adopt(std::unique_ptr<Node>(node));
    node->TellParent();
    return node;
}

Node& Node::SceneRoot() {
    return *World::Current().root;
}

Ref<Node> Node::FindInScene(std::string_view path) {
    // The first step may lie at any depth but must be active; the rest is followed child by child
    // and also finds inactive nodes.
    const Node* first = FirstActiveNamed(SceneRoot(), NextStep(path));
    return first ? first->Find(path) : nullptr;
}

std::vector<Ref<Node>> Node::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Node>> found;
    SceneRoot().ForEachNode(Search::Active, [&](Node& node) {
        if (node.tag == tag) found.emplace_back(node);
    });
    return found;
}

uint64_t Node::TreeVersion() {
    return treeVersion;
}

void Node::Destroy() {
    if (IsAlive() && !std::exchange(doomed, true)) World::Current().doomedNodes.push_back(this);
}

void Node::DestroyNow() {
    if (dying || !parent) return;
    // Marked before any handler runs, so that within the subtree SetActive, SetParent and a second
    // DestroyNow do nothing and Attach throws.
    ForEachNode(Search::All, [](Node& node) { node.dying = true; });
    // Handles within the subtree stay good until every OnDestroy has run.
    for (const auto& component : GetComponentsInChildren<Component>(Search::All))
        if (component) component->Finish();
    if (!IsAlive()) return;  // one of them destroyed an ancestor
    const Ref<Node> formerParent = parent;
    ForEachNode(Search::All, [](Node& node) {
        // Set again for nodes that the handlers created in here after the first pass.
        node.dying = true;
        node.active = false;
        node.EndLife();
        for (const auto& component : node.components) {
            component->finishing = true;
            component->EndLife();
        }
    });
    // The world takes over the memory, since the call may come from one of this node's own
    // components.
    World::Current().deadNodes.push_back(Detach());
    formerParent->Notify<Component>([](Component& component) { component.OnChildrenChanged(); });
}

void Node::DestroyChildren() {
    for (const Ref<Node>& child : Children())
        if (child) child->DestroyNow();
}

bool Node::IsDoomed() const {
    return doomed || dying || (parent && parent->IsDoomed());
}

std::string Node::Path() const {
    const Ref<Node> above = Parent();
    return above ? above->Path() + "/" + name : name;
}

void Node::SetLayer(int index) {
    layer = Clamp(index, 0, Layers::Count - 1);
    ++treeVersion;
}

void Node::SetLayerRecursively(int index) {
    ForEachNode(Search::All, [&](Node& node) { node.SetLayer(index); });
}

void Node::SetActive(bool on) {
    if (activeSelf == on || dying || !parent) return;
    activeSelf = on;
    ++treeVersion;
    TellParent();
    RefreshActive();
}

void Node::RefreshActive() {
    // All flags change before any component hears of it, so that each finds the tree in its final state.
    std::vector<Ref<Component>> changed;
    SpreadActive(changed);
    for (const auto& component : changed)
        if (component) component->Refresh();
}

void Node::SpreadActive(std::vector<Ref<Component>>& changed) {
    const bool on = activeSelf && !building && !dying && parent && parent->active;
    // Nodes below depend on this one only through its active flag, so an unchanged flag ends the
    // descent. Switching on a child of an inactive node stops right here.
    if (on == active) return;
    active = on;
    ++treeVersion;
    // Queued on the way down but collected on the way up: Start reaches parents first, Awake and
    // OnEnable children first.
    for (const auto& component : components) on ? component->QueueStart() : component->StopAllRoutines();
    for (const auto& child : children) child->SpreadActive(changed);
    Collect(changed);
}

Ref<Node> Node::Parent() const {
    // The root stays hidden: nodes right below it seem to have no parent, and paths start with
    // them.
    return parent && parent->parent ? parent : nullptr;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    Node& above = newParent ? *newParent : SceneRoot();
    if (&above == parent || dying || !parent) return;
    if (above.IsUnder(*this)) throw Error("{} cannot be put under itself", Path());
    // Read before the move, because afterwards the pose is measured from the new parent.
    const Vec3 position = Position(), scale = WorldScale(), euler = Euler();
    const Quat rotation = Rotation();
    // Where possible the angles are set again as angles, since a quaternion cannot tell 270
    // degrees from -90.
    const bool isEulerKept = keptEuler && parent->Rotation() == NoRotation;
    Node& former = *parent;
    above.Adopt(Detach());
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        isEulerKept ? SetEuler(euler) : SetRotation(rotation);
        const Vec3 outer = above.WorldScale();
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. With a zero on any
        // axis there is nothing to divide by, and the local scale stays as it was.
        if (outer.x != 0 && outer.y != 0 && outer.z != 0) SetLocalScale(scale / outer);
    }
    former.Notify<Component>([](Component& component) { component.OnChildrenChanged(); });
    TellParent();
    for (const auto& component : GetComponentsInChildren<Component>(Search::All))
        if (component && component->awake) component->Guard([&] { component->OnParentChanged(); });
    // Activity follows the new parent, so moving an active node under an inactive one disables its
    // components here.
    RefreshActive();
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> list;
    for (const auto& child : children) list.emplace_back(child.get());
    return list;
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                            parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + Clamp(index, 0, parent->ChildCount() - 1);
    // Shifts the nodes in between by one place: in A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    ++treeVersion;
    TellParent();
}

Ref<Node> Node::Find(std::string_view path) const {
    Node* at = const_cast<Node*>(this);
    while (at && !path.empty()) {
        const std::string_view step = NextStep(path);
        if (step == "..") {
            // A step above the root gives null, which ends the loop and becomes the result.
            at = at->parent;
        } else if (step != ".") {
            const auto child = std::ranges::find(at->children, step, &Node::name);
            at = child == at->children.end() ? nullptr : child->get();
        }
    }
    return at;
}

Ref<Node> Node::FindDescendant(std::string_view wanted) const {
    if (name == wanted) return const_cast<Node*>(this);
    for (const auto& child : children)
        if (const Ref<Node> found = child->FindDescendant(wanted)) return found;
    return {};
}

void Node::SendMessage(std::string_view handler, const std::any& argument) {
    Notify<Component>([&](Component& component) {
        const Binder binder(component);
        if (const auto* found = binder.FindHandler(handler)) found->call(*this, argument);
    });
}

void Node::BroadcastMessage(std::string_view handler, const std::any& argument) {
    if (!active) return;
    SendMessage(handler, argument);
    // Listed after this node's own handlers have run, so children they add get the message too.
    for (const Ref<Node>& child : Children())
        if (child) child->BroadcastMessage(handler, argument);
}

Component& Node::Attach(ComponentMaker maker) {
    if (dying) throw Error("{} has been destroyed and takes no component", name);
    Component& component = *components.emplace_back(maker());
    component.node = this;
    component.maker = maker;
    ++treeVersion;
    return component;
}

void Node::ComponentRemoved() {
    removedComponents = true;
    ++treeVersion;
    // Taking entries out during a walk over the components would upset it, so until then they stay
    // in the list and only the flag is set.
    if (walks == 0) BuryRemovedComponents();
}

void Node::BuryRemovedComponents() {
    if (!std::exchange(removedComponents, false)) return;
    // Handed to the world instead of freed, since a component may be removing itself. The slots
    // moved from are null and are erased below.
    for (auto& component : components)
        if (!component->IsAlive()) World::Current().deadComponents.push_back(std::move(component));
    std::erase(components, nullptr);
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(std::move(child));
    ++treeVersion;
}

std::unique_ptr<Node> Node::Detach() {
    WorldMatrix();  // a destroyed node still answers where it was
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    ++treeVersion;
    return self;
}

void Node::TellParent() {
    if (parent) parent->Notify<Component>([](Component& component) { component.OnChildrenChanged(); });
}

}  // namespace engine
