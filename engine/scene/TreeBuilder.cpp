// Making nodes from a template or from other nodes. Either way the subtree is whole and bound before any of it wakes.
#include <deque>
#include <set>

#include "engine/resource/Resources.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"

namespace engine {

// Instantiate works in two passes: Describe makes the nodes and components and sets their
// properties, then Link fills fields and connects signals, so that these can refer to nodes
// written further down. Clone likewise copies the nodes before the contents of their components.
// Both run inside Assemble, which keeps the subtree inactive until it is complete.
class TreeBuilder {
public:
    using Attribute = Template::Attribute;
    using Element = Template::Element;

    static Ref<Node> Instantiate(const Element& element, Ref<Node> parent, bool wake) {
        return Assemble(parent, [&](Node& top) {
            TreeBuilder builder;
            builder.Describe(top, element);
            builder.Link();
            // Comes after Describe, which may have set activeSelf from an "active" attribute:
            // without `wake` the top stays inactive whatever the text says, and with it
            // active="false" still holds.
            top.activeSelf = top.activeSelf && wake;
        });
    }

    static Ref<Node> Clone(const Node& source, Ref<Node> parent) {
        if (!source.IsAlive()) throw Error("{} has been destroyed and cannot be cloned", source.name);
        return Assemble(parent, [&](Node& top) {
            CloneMap map;
            std::vector<std::pair<Component*, Component*>> pairs;
            CopyNodes(source, top, map, pairs);
            // Contents wait until CopyNodes has walked the whole tree, because a field or wire may
            // lead to a component that comes later, and the map must already hold its copy.
            for (const auto& [from, to] : pairs) CopyComponent(*from, *to, map);
        });
    }

private:
    /// A component whose fields and signals wait for the rest of the tree.
    struct Made {
        Made(Component& made, const Element& from) : component(made), element(from), binder(made) {}

        Component& component;
        // Refers into the template's own tree, which has to outlive the builder.
        const Element& element;
        Binder binder;
    };

    // `fill` works on a top node that already has its parent, so paths can lead out of the subtree
    // while it is built. The `building` flag keeps CopyNodes from copying the unfinished node when
    // a source is cloned to a place inside itself.
    template <class Fill>
    static Ref<Node> Assemble(Ref<Node> parent, Fill fill) {
        const Ref<Node> top = Node::Create("", parent);
        top->building = true;
        top->active = false;
        try {
            fill(*top);
        } catch (...) {
            top->DestroyNow();
            throw;
        }
        top->building = false;
        top->TellParent();
        // The reference is tested again because the node may be gone after TellParent.
        // RefreshActive comes last, since it lets the finished subtree wake.
        if (top) top->RefreshActive();
        return top;
    }

    /// Runs `step`, and says where the text stands that it failed on.
    template <class Step>
    static void At(const Template::Place& place, std::string_view subject, Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            throw place.Fault(fmt::format("{}: {}", subject, error.what()));
        }
    }

    // An At element describes a node that exists already, so that node keeps its name and gets no
    // component. For other elements the type is also the node's name, until a "name" attribute
    // replaces it.
    void Describe(Node& node, const Element& element) {
        if (element.type != "At") node.name = element.type;
        const bool plain = element.type == "Node" || element.type == "Scene" || element.type == "At";
        Made* made = plain ? nullptr : &Attach(node, element, element.type);
        for (const Attribute& attribute : element.attributes) {
            At(attribute.place, attribute.name, [&] {
                // DescribeChild has already used the path of an At to find the node. Node
                // attributes are tried first, so a component property that shares a name with one
                // of them can be set only through a With. element.
                if (SetOnNode(node, attribute) || (element.type == "At" && attribute.name == "path")) return;
                if (!made) throw Error("a plain node has no such attribute");
                SetOnComponent(*made, attribute);
            });
        }
        // Runs once the attributes are set, so that Build can use them, and before the children
        // are described, so that an At or With. child can address what Build has made.
        if (made) At(element.place, element.type, [&] { made->component.Build(); });
        for (const Element& child : element.children) DescribeChild(node, child);
    }

    void DescribeChild(Node& node, const Element& child) {
        if (child.type == "At") {
            // Searches the tree as it stands now, so an At has to come after the element that
            // makes its target.
            const auto found = Resolve(node, child.Value("path"), false);
            if (found.empty()) throw child.place.Fault(fmt::format("there is no node {}", child.Value("path")));
            for (Node* target : found) Describe(*target, child);
        } else if (child.type.starts_with("With.")) {
            if (!child.children.empty()) throw child.place.Fault("a component holds no elements");
            // "With.Animation" loses its first five characters and attaches "Animation" to this
            // same node. Its attributes go to the component alone, so a "name" here does not
            // rename the node.
            Made& made = Attach(node, child, std::string_view(child.type).substr(5));
            for (const Attribute& attribute : child.attributes)
                At(attribute.place, attribute.name, [&] { SetOnComponent(made, attribute); });
            At(child.place, child.type, [&] { made.component.Build(); });
        } else {
            Describe(*Node::Create("", node), child);
        }
    }

    // Suppose a node already has an Animation that no element describes: the first With.Animation
    // sets that one up, and a second finds it listed in `all` and attaches another.
    Made& Attach(Node& node, const Element& element, std::string_view type) {
        const ComponentMaker maker = FindComponentMaker(type);
        if (!maker) throw element.place.Fault(fmt::format("there is no component named {}", type));
        // One that another component has added by itself, like a model's Animation, is set up and not doubled.
        for (const auto& present : node.components) {
            const auto describes = [&](const Made& made) { return &made.component == present.get(); };
            if (present->maker == maker && std::ranges::none_of(all, describes))
                return all.emplace_back(*present, element);
        }
        return all.emplace_back(node.Attach(maker), element);
    }

    static bool SetOnNode(Node& node, const Attribute& attribute) {
        const auto& [name, value, place] = attribute;
        if (name == "name")
            node.name = value;
        else if (name == "position")
            node.SetLocalPosition(Parsed<Vec3>(value));
        else if (name == "rotation")
            node.SetLocalEuler(Parsed<Vec3>(value));
        else if (name == "scale")
            node.SetLocalScale(Parsed<Vec3>(value));
        else if (name == "tag")
            node.tag = value;
        else if (name == "layer")
            node.SetLayerRecursively(Layers::Index(value));
        else if (name == "active")
            Parse(value, node.activeSelf);
        else
            return false;
        return true;
    }

    // Properties are set at once, before Build. Fields and signals are only checked for existence
    // here, as the nodes they name may not be made yet; Link reads their values from the element.
    static void SetOnComponent(Made& made, const Attribute& attribute) {
        const Binder& binder = made.binder;
        if (const auto* property = Binder::Named(binder.properties, attribute.name))
            property->set(attribute.value);
        else if (attribute.name == "enabled")
            Parse(attribute.value, made.component.enabled);
        else if (!Binder::Named(binder.fields, attribute.name) && !Binder::Named(binder.signals, attribute.name))
            throw Error("{} has no such attribute", TypeName(typeid(made.component)));
    }

    void Link() {
        for (Made& made : all) {
            for (const auto& field : made.binder.fields) LinkField(made, field);
            for (const auto& signal : made.binder.signals)
                if (const Attribute* attribute = made.element.Find(signal.name))
                    At(attribute->place, signal.name, [&] { LinkSignal(made, signal, attribute->value); });
        }
        // Needs a loop of its own: the sender may be any component of the template, so a handler
        // is known to be unwired only when all signals are connected.
        for (const Made& made : all)
            for (const auto& handler : made.binder.handlers)
                if (handler.need == Binder::Need::Required &&
                    !wired.contains({&made.component, std::string(handler.name)}))
                    throw made.element.place.Fault(fmt::format("nothing is wired to the handler {}", handler.name));
    }

    // An attribute with the field's name lists paths, and each must yield something that the field
    // takes, even if the field is optional. Without the attribute, descendants with the field's
    // name are tried, and finding none is a fault only for a required field.
    static void LinkField(Made& made, const Binder::FieldEntry& field) {
        Node& node = made.component.GetNode();
        // A single field stops at the first candidate that fits. A field for many is offered them
        // all, as |= does not short-circuit.
        const auto take = [&](const std::vector<Node*>& candidates) {
            bool taken = false;
            for (Node* candidate : candidates)
                if (field.many || !taken) taken |= field.take(field.member, *candidate);
            return taken;
        };
        const auto fault = [&](std::string_view name) {
            return made.element.place.Fault(
                fmt::format("the field {} finds no {} named {}", field.name, TypeName(*field.type), name));
        };
        if (const Attribute* given = made.element.Find(field.name)) {
            for (const std::string_view path : Words(given->value))
                if (!take(Resolve(node, path, true))) throw fault(path);
        } else if (!take(Descendants(node, field.name)) && field.need == Binder::Need::Required) {
            throw fault(field.name);
        }
    }

    // "../Panel.Close" splits at its last dot into the path "../Panel" and the handler "Close".
    // Without a dot, `dot + 1` wraps to 0, so the whole word is the handler, and the node and then
    // its ancestors are searched, nearest first.
    void LinkSignal(Made& made, const Binder::SignalEntry& signal, std::string_view targets) {
        for (const std::string_view target : Words(targets)) {
            const size_t dot = target.rfind('.');
            const std::string handler(target.substr(dot + 1));
            Node& node = made.component.GetNode();
            std::vector<Node*> candidates;
            if (dot != std::string_view::npos)
                candidates = Resolve(node, target.substr(0, dot), true);
            else
                for (Node* at = &node; at; at = at->parent) candidates.push_back(at);
            Component* receiver = FirstWithHandler(candidates, handler);
            if (!receiver) throw Error("no component has a handler {}", target);
            Connect(made.component, signal, *receiver, handler);
            wired.emplace(receiver, handler);
        }
    }

    // Returns a single component, so a target such as "*.Close" wires only the first child that
    // has the handler.
    static Component* FirstWithHandler(const std::vector<Node*>& nodes, std::string_view handler) {
        for (const Node* node : nodes)
            for (const auto& component : node->components)
                if (Binder(*component).FindHandler(handler)) return component.get();
        return nullptr;
    }

    // The receiver must have the handler, since the result of FindHandler is dereferenced
    // directly. The wire is also recorded with the sender, where CopyComponent finds it when
    // cloning.
    static void Connect(Component& sender, const Binder::SignalEntry& signal, Component& receiver,
                        const std::string& handler) {
        signal.connect(receiver, Binder(receiver).FindHandler(handler)->call);
        sender.wires.push_back({std::string(signal.name), handler, receiver});
    }

    /// The descendants of that name: the nearest first, and those equally near in the order written.
    static std::vector<Node*> Descendants(Node& node, std::string_view name) {
        // Breadth first, by index, because the queue grows while it is read. `node` itself is not
        // part of the result.
        std::vector<Node*> queue{&node}, found;
        for (size_t i = 0; i < queue.size(); ++i) {
            for (const auto& child : queue[i]->children) {
                queue.push_back(child.get());
                if (child->name == name) found.push_back(child.get());
            }
        }
        return found;
    }

    /// The nodes that a path means. Its first step may lie at any depth below `node`, or, with `outward`, below the
    /// nearest ancestor that has it. A last step "*" means all children.
    static std::vector<Node*> Resolve(Node& node, std::string_view path, bool outward) {
        const bool children = path == "*" || path.ends_with("/*");
        if (children) path.remove_suffix(std::min<size_t>(path.size(), 2));
        const std::string_view first = path.substr(0, path.find('/'));
        const bool relative = first.empty() || first == "." || first == "..";
        std::vector<Node*> found;
        for (Node* start : relative ? std::vector{&node} : Descendants(node, first)) {
            // For "Panel/Title" each descendant named Panel is asked for "Title". For "Panel"
            // alone the offset is capped at the path's length, because substr throws beyond it.
            const Ref<Node> end = start->Find(relative ? path : path.substr(std::min(first.size() + 1, path.size())));
            if (end && !children) found.push_back(end.Get());
            if (end && children)
                for (const auto& child : end->children) found.push_back(child.get());
        }
        if (!found.empty() || relative || !outward || !node.parent) return found;
        return Resolve(*node.parent, children ? std::string(path) + "/*" : std::string(path), true);
    }

    // Copies what is there one for one, including nodes and components that a Build added to the
    // source; Build is not called on the copies here.
    static void CopyNodes(const Node& from, Node& to, CloneMap& map,
                          std::vector<std::pair<Component*, Component*>>& pairs) {
        map.copies[&from] = &to;
        to.name = from.name;
        to.tag = from.tag;
        to.layer = from.layer;
        to.activeSelf = from.activeSelf;
        to.SetLocalPose(from.localPosition, from.localRotation, from.localScale);
        // Assigned after SetLocalPose, so that the source's angles stand whatever that call leaves
        // in them.
        to.localEuler = from.localEuler;
        to.keptEuler = from.keptEuler;
        for (const auto& component : from.GetComponents<Component>()) {
            pairs.emplace_back(component.Get(), &to.Attach(component->maker));
            map.copies[component.Get()] = pairs.back().second;
        }
        for (const auto& child : from.children)
            if (!child->building) CopyNodes(*child, *Node::Create("", to), map, pairs);  // skips a copy put under it
    }

    // Members are paired by index, so both binders must list the same ones in the same order.
    // Differing counts are refused before anything is copied.
    static void CopyComponent(Component& from, Component& to, const CloneMap& map) {
        const Binder source(from), target(to);
        if (source.properties.size() != target.properties.size() || source.fields.size() != target.fields.size())
            throw Error("{} cannot be cloned: its Bind depends on its state", from.Describe());
        to.enabled = from.enabled;
        for (size_t i = 0; i < source.properties.size(); ++i)
            if (const auto copy = source.properties[i].copy)
                copy(source.properties[i].member, target.properties[i].member);
        for (size_t i = 0; i < source.fields.size(); ++i)
            source.fields[i].copy(source.fields[i].member, target.fields[i].member, map);
        // Wires whose receiver is gone are dropped. The map replaces a receiver inside the cloned
        // tree by its copy, so the clone does not signal into the source.
        for (const Component::Wire& wire : from.wires)
            if (wire.receiver)
                Connect(to, *Binder::Named(target.signals, wire.signal), *map(wire.receiver), wire.handler);
        to.CopyFrom(from, map);
    }

    // A deque, because appending to it leaves references to earlier entries valid, and Attach
    // hands such references out.
    std::deque<Made> all;
    // The receivers and handler names that LinkSignal has connected, for the check on required
    // handlers in Link.
    std::set<std::pair<const Component*, std::string>> wired;
};

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    return Build(parent, true);
}

Ref<Node> Template::InstantiateInactive(Ref<Node> parent) const {
    return Build(parent, false);
}

Ref<Node> Template::Build(Ref<Node> parent, bool wake) const {
    // Taking the value out means that only the first build after a Prefetch releases those
    // read-aheads.
    const auto asked = std::exchange(readAhead, std::nullopt);
    if (!asked) return TreeBuilder::Instantiate(root, parent, wake);
    struct LetGo {
        std::pair<uint64_t, uint64_t> asked;
        ~LetGo() { Resources::detail::LetGoAhead(asked.first, asked.second); }
    } unclaimed{*asked};
    // `unclaimed` is destroyed after the build has returned or thrown, so the read-aheads stay
    // available throughout and are let go in either case.
    return TreeBuilder::Instantiate(root, parent, wake);
}

Ref<Node> Node::Clone(Ref<Node> newParent) const {
    return TreeBuilder::Clone(*this, newParent);
}

}  // namespace engine
