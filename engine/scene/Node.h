// An object of the scene: a name, a place in the tree, a transform and some components.
#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Which pose stays as it is when a node gets another parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks at inactive nodes too.
enum class Search { Active, All };

class Node final : public Tracked {
public:
    /// A new, active node on its parent's layer; without a parent, at the top of the scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    /// The first active node of that name anywhere in the scene; further steps of a path lead on from it.
    static Ref<Node> FindInScene(std::string_view path);
    static std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);
    /// The unnamed node above the scene's top nodes, for searches of the whole scene.
    static Node& SceneRoot();

    /// A copy of this subtree with the same name and local pose. References within the subtree lead to the copies.
    Ref<Node> Clone(Ref<Node> parent = {}) const;
    /// Destroys the subtree at the frame's end, or at once.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();
    /// Whether Destroy has been called on it or on an ancestor.
    bool IsDoomed() const;
    /// Spares this node, while it is at the top of the scene, when another scene is loaded.
    void SurviveSceneLoads() { survives = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string text) { name = std::move(text); }
    /// The names from the top of the scene down to it, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string text) { tag = std::move(text); }
    int Layer() const { return layer; }
    void SetLayer(int index);
    void SetLayerRecursively(int index);

    /// Its own switch, and whether that and all its ancestors' are on.
    bool ActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    void SetActive(bool on);

    // The tree

    Ref<Node> Parent() const;
    void SetParent(Ref<Node> newParent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Null if there is no such child.
    Ref<Node> Child(int index) const;
    /// A copy of the list, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// The list itself, for walks that change nothing.
    std::span<const std::unique_ptr<Node>> ChildSpan() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Follows a path of child names ("Bip001/Bip001_Pelvis", "..", "."), inactive ones included.
    Ref<Node> Find(std::string_view path) const;
    /// The first node of that name in this subtree, depth first, itself and inactive ones included.
    Ref<Node> FindDescendant(std::string_view wanted) const;
    /// Calls `visit(Node&)` for this subtree, parents first. It must not change the tree.
    template <class Visit>
    void ForEachNode(Search search, Visit&& visit) const {
        if (search == Search::Active && !active) return;
        visit(const_cast<Node&>(*this));
        for (const auto& child : children) child->ForEachNode(search, visit);
    }
    /// Rises whenever any node or component is added, removed, moved in the tree, switched, or changes its layer.
    static uint64_t TreeVersion();

    // The transform. Euler angles that were set read back exactly, brought into [0, 360).

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const;
    /// Exact unless an ancestor is both turned and scaled unevenly.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    /// Moves along, or turns about, its own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Turns +z towards a point, unless it stands on it.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    const Mat4& WorldMatrix() const {
        if (moved) UpdateWorld();
        return world;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// Zero for a node that is scaled flat.
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// Differs from its last reading if the world transform may have changed since.
    uint32_t PoseVersion() const { return WorldMatrix(), poseVersion; }

    // Components. `T` may also be a base class or an interface; handles need it to derive from Tracked.

    /// On an active node, the component's Awake and OnEnable run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `setUp(T&)` runs ahead of Awake, as a template's properties would.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp setUp) {
        T& component = static_cast<T&>(Attach(MakeComponent<T>));
        setUp(component);
        static_cast<Component&>(component).Refresh();
        return component;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()); found && component->IsAlive()) return found;
        return {};
    }
    /// On this node or the nearest ancestor.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Node* at = this; at; at = at->parent)
            if (const Ref<T> found = at->GetComponent<T>()) return found;
        return {};
    }
    /// On this node or below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        if (search == Search::Active && !active) return {};
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetComponentInChildren<T>(search);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        ForEachNode(search, [&](const Node& node) { node.Collect(found); });
        return found;
    }
    /// The list itself, for walks that change nothing.
    std::span<const std::unique_ptr<Component>> ComponentSpan() const { return components; }

    /// Calls `call(Listener&)` for each component of this node that implements the interface and has had its Awake,
    /// each under its own guard. The calls may add and destroy what they like.
    template <class Listener, class Call>
    void Notify(Call&& call) {
        ForEachComponent([&](Component& component) {
            if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.awake)
                component.Guard([&] { call(*listener); });
        });
    }

    /// Calls the handlers of that name (see Binder) on this node, or on its active subtree. None is no error.
    void SendMessage(std::string_view handler, const std::any& argument = {});
    void BroadcastMessage(std::string_view handler, const std::any& argument = {});

private:
    friend class Component;
    friend class Scenes;
    friend class TreeBuilder;
    friend class World;

    explicit Node(std::string text) : name(std::move(text)) {}

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()); match && component->IsAlive()) found.emplace_back(match);
    }

    /// Visits the components that are there now and still are when their turn comes, without copying the list.
    template <class Visit>
    void ForEachComponent(Visit&& visit) {
        ++walks;
        for (size_t i = 0, count = components.size(); i < count; ++i)
            if (components[i]->IsAlive()) visit(*components[i]);
        if (--walks == 0) BuryRemovedComponents();
    }

    Component& Attach(ComponentMaker maker);
    void ComponentRemoved();
    void BuryRemovedComponents();
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void TellParent();
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& changed);
    void MarkMoved();
    void UpdateWorld() const;

    // What bones and their followers read and write in every frame comes first, so that it shares as few cache lines
    // as it can: a room of dogs brings some thousands of nodes up to date in each frame.
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    mutable bool moved = true;  // if set, it is set on the whole subtree
    bool keptEuler = true;      // whether `localEuler` holds the angles last set; turning a bone clears it
    mutable uint32_t poseVersion = 0;
    Vec3 localPosition{0}, localScale{1};
    Quat localRotation = NoRotation;
    mutable Quat worldRotation = NoRotation;
    mutable Vec3 worldScale{1};
    mutable Mat4 world{1};
    Vec3 localEuler{0};
    int layer = Layers::Default;
    int walks = 0;
    bool activeSelf = true, active = false;
    bool building = false;  // a template or a clone is still being put together here, so nothing may wake yet
    bool doomed = false, dying = false, survives = false, removedComponents = false;

    std::vector<std::unique_ptr<Component>> components;
    std::string name, tag;
};

/// Shows or hides a node, or a component's node. A null handle is passed over.
template <class T>
void SetActive(const Ref<T>& target, bool on) {
    if (!target) return;
    if constexpr (std::is_same_v<T, Node>)
        target->SetActive(on);
    else
        target->GetNode().SetActive(on);
}

/// Destroys a node, or a component's node, at the frame's end. A null handle is passed over.
template <class T>
void Destroy(const Ref<T>& target) {
    if (!target) return;
    if constexpr (std::is_same_v<T, Node>)
        target->Destroy();
    else
        target->GetNode().Destroy();
}

}  // namespace engine
