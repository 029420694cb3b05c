// How a component tells templates and clones what it has: properties, references to other nodes, signals, handlers.
#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Parse.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"

namespace engine {

/// Leads from the nodes and components of a cloned subtree to their copies. What lies outside it stays as it is.
class CloneMap {
public:
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        const auto found = copies.find(original.Get());
        return found == copies.end() ? original : static_cast<T*>(found->second);
    }

private:
    friend class TreeBuilder;
    std::unordered_map<const Tracked*, Tracked*> copies;
};

/// Handed to Component::Bind. Names must be literals.
class Binder {
public:
    /// Whether a template that leaves a field or a handler unbound fails to load.
    enum class Need { Required, Optional };
    using Call = std::function<void(Node& sender, const std::any& argument)>;

    explicit Binder(Component& component) : owner(component) { component.Bind(*this); }

    /// A member that an attribute sets: any type that Parse reads, resources included.
    template <class T>
    void Property(std::string_view name, T& member) {
        Add(name, member, [&member](std::string_view text) { Parse(text, member); });
    }

    /// A property written as one of some words.
    template <class T>
    void Enum(std::string_view name, T& member,
              std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> words) {
        Add(name, member, [&member, list = std::vector(words)](std::string_view text) {
            std::string known;
            for (const auto& [word, value] : list) {
                if (word == text) return void(member = value);
                known.append(" ").append(word);
            }
            throw Error("expected one of{}; found \"{}\"", known, text);
        });
    }

    /// An attribute that a function takes. Declare what it changes as State, or a clone will lack it.
    void Attribute(std::string_view name, std::function<void(std::string_view)> set) {
        properties.push_back({name, std::move(set)});
    }

    /// Members that no attribute sets but that a clone copies.
    template <class... T>
    void State(T&... members) {
        (Add({}, members, {}), ...);
    }

    /// A handle, or a vector of handles, to nodes or components. It is bound to the nearest descendant of the same
    /// name (a vector: to all of them), or to what the attribute of that name lists: names, paths, "." or "parent/*".
    template <class T>
    void Field(std::string_view name, Ref<T>& member, Need need = Need::Required) {
        fields.push_back({name, &member, need, false, &typeid(T),
                          [](void* to, Node& node) { return bool(*static_cast<Ref<T>*>(to) = PartOf<T>(node)); },
                          [](const void* from, void* to, const CloneMap& map) {
                              *static_cast<Ref<T>*>(to) = map(*static_cast<const Ref<T>*>(from));
                          }});
    }
    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& members, Need need = Need::Required) {
        using List = std::vector<Ref<T>>;
        fields.push_back({name, &members, need, true, &typeid(T),
                          [](void* to, Node& node) {
                              const Ref<T> part = PartOf<T>(node);
                              if (part) static_cast<List*>(to)->push_back(part);
                              return bool(part);
                          },
                          [](const void* from, void* to, const CloneMap& map) {
                              static_cast<List*>(to)->clear();
                              for (const Ref<T>& part : *static_cast<const List*>(from))
                                  static_cast<List*>(to)->push_back(map(part));
                          }});
    }

    /// An event that an attribute wires to handlers: onClick="OnClickBuy" finds the nearest enclosing component with
    /// that handler, onClick="panel.Close" one on the node of that name.
    template <class... Args>
    void Signal(std::string_view name, Event<Args...>& event) {
        static_assert(sizeof...(Args) <= 1, "a handler takes at most one argument");
        signals.push_back({name, [&event, sender = Ref<Component>(owner)](Component& receiver, Call call) {
                               event.Add(&receiver, [sender, call, to = &receiver](Args... args) {
                                   if (sender) to->Guard([&] { call(sender->GetNode(), Boxed(args...)); });
                               });
                           }});
    }

    /// A member function that signals and messages can call. It takes nothing, the sending node (`Node&` or
    /// `Ref<Node>`), or the signal's or message's argument.
    template <class Class, class Result, class... Args>
    void Handler(std::string_view name, Result (Class::*method)(Args...), Need need = Need::Required) {
        static_assert(sizeof...(Args) <= 1, "a handler takes at most one argument");
        handlers.push_back({name, need,
                            [self = &dynamic_cast<Class&>(owner), method]([[maybe_unused]] Node& sender,
                                                                          [[maybe_unused]] const std::any& argument) {
                                (self->*method)(Unboxed<std::remove_cvref_t<Args>>(sender, argument)...);
                            }});
    }

private:
    friend class Node;
    friend class TreeBuilder;

    struct PropertyEntry {
        std::string_view name;
        std::function<void(std::string_view)> set;
        void* member = nullptr;
        void (*copy)(const void* from, void* to) = nullptr;
    };
    struct FieldEntry {
        std::string_view name;
        void* member;
        Need need;
        bool many;
        const std::type_info* type;
        bool (*take)(void* member, Node& node);
        void (*copy)(const void* from, void* to, const CloneMap& map);
    };
    struct SignalEntry {
        std::string_view name;
        std::function<void(Component& receiver, Call call)> connect;
    };
    struct HandlerEntry {
        std::string_view name;
        Need need;
        Call call;
    };

    template <class T>
    void Add(std::string_view name, T& member, std::function<void(std::string_view)> set) {
        properties.push_back({name, std::move(set), &member,
                              [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); }});
    }

    template <class T>
    static Ref<T> PartOf(Node& node) {
        if constexpr (std::is_same_v<T, Node>)
            return node;
        else
            return node.GetComponent<T>();
    }

    static std::any Boxed() { return {}; }
    template <class T>
    static std::any Boxed(T& value) {
        if constexpr (std::is_base_of_v<Tracked, T>)
            return Ref<T>(value);
        else if constexpr (std::is_same_v<std::remove_const_t<T>, std::string_view>)
            return std::string(value);
        else
            return value;
    }

    template <class T>
    static decltype(auto) Unboxed(Node& sender, const std::any& argument) {
        if constexpr (std::is_same_v<T, Node> || std::is_same_v<T, Ref<Node>>) {
            const auto* given = std::any_cast<Ref<Node>>(&argument);
            return given ? **given : sender;
        } else if constexpr (std::is_base_of_v<Tracked, T>) {
            return *std::any_cast<Ref<T>>(argument);
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            const auto* literal = std::any_cast<const char*>(&argument);
            return literal ? std::string(*literal) : std::any_cast<std::string>(argument);
        } else {
            return std::any_cast<T>(argument);
        }
    }

    /// The last entry of that name, so that a class can replace what its base declared.
    template <class Entry>
    static const Entry* Named(const std::vector<Entry>& entries, std::string_view name) {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if (entry->name == name) return &*entry;
        return nullptr;
    }
    const HandlerEntry* FindHandler(std::string_view name) const { return Named(handlers, name); }

    Component& owner;
    std::vector<PropertyEntry> properties;
    std::vector<FieldEntry> fields;
    std::vector<SignalEntry> signals;
    std::vector<HandlerEntry> handlers;
};

}  // namespace engine

// Each of these declares up to 64 members under their own names: BIND_FIELDS(bind, lblName, btnBuy);
#define BIND_PROPERTIES(bind, ...) BIND_EACH(BIND_ONE_PROPERTY, bind, __VA_ARGS__)
#define BIND_FIELDS(bind, ...) BIND_EACH(BIND_ONE_FIELD, bind, __VA_ARGS__)
#define BIND_OPTIONAL_FIELDS(bind, ...) BIND_EACH(BIND_ONE_OPTIONAL_FIELD, bind, __VA_ARGS__)
#define BIND_SIGNALS(bind, ...) BIND_EACH(BIND_ONE_SIGNAL, bind, __VA_ARGS__)
/// Handlers that the component's own template must wire.
#define BIND_HANDLERS(bind, ...) BIND_EACH(BIND_ONE_HANDLER, bind, __VA_ARGS__)
/// Handlers that it need not: those for messages, and for rows that are made later.
#define BIND_MESSAGES(bind, ...) BIND_EACH(BIND_ONE_MESSAGE, bind, __VA_ARGS__)

#define BIND_ONE_PROPERTY(bind, x) bind.Property(#x, x);
#define BIND_ONE_FIELD(bind, x) bind.Field(#x, x);
#define BIND_ONE_OPTIONAL_FIELD(bind, x) bind.Field(#x, x, ::engine::Binder::Need::Optional);
#define BIND_ONE_SIGNAL(bind, x) bind.Signal(#x, x);
#define BIND_ONE_HANDLER(bind, x) bind.Handler(#x, &std::remove_reference_t<decltype(*this)>::x);
#define BIND_ONE_MESSAGE(bind, x) \
    bind.Handler(#x, &std::remove_reference_t<decltype(*this)>::x, ::engine::Binder::Need::Optional);

// The preprocessor cannot recurse, but it can be made to scan a deferred call again and again.
#define BIND_EACH(one, bind, ...)                    \
    do {                                             \
        BIND_SCAN(BIND_NEXT(one, bind, __VA_ARGS__)) \
    } while (false)
#define BIND_NEXT(one, bind, x, ...) one(bind, x) __VA_OPT__(BIND_AGAIN BIND_PARENS(one, bind, __VA_ARGS__))
#define BIND_AGAIN() BIND_NEXT
#define BIND_PARENS ()
#define BIND_SCAN(...) BIND_SCAN16(BIND_SCAN16(BIND_SCAN16(BIND_SCAN16(__VA_ARGS__))))
#define BIND_SCAN16(...) BIND_SCAN4(BIND_SCAN4(BIND_SCAN4(BIND_SCAN4(__VA_ARGS__))))
#define BIND_SCAN4(...) BIND_SCAN1(BIND_SCAN1(BIND_SCAN1(BIND_SCAN1(__VA_ARGS__))))
#define BIND_SCAN1(...) __VA_ARGS__
