// A scene, a window or an object as described by an XML file. docs/templates.md has the format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {

class Template {
public:
    /// Where something was written.
    struct Place {
        Ptr<const std::string> file;
        int line = 0;

        /// An Error that opens with "file:line: ".
        Error Fault(std::string_view what) const { return Error("{}:{}: {}", *file, line, what); }
    };
    struct Attribute {
        std::string name, value;
        Place place;
    };
    struct Element {
        std::string type;
        std::vector<Attribute> attributes;
        std::vector<Element> children;
        Place place;

        const Attribute* Find(std::string_view name) const;
        std::string_view Value(std::string_view name) const;
    };

    static constexpr std::string_view Extensions[] = {".xml"};
    static constexpr bool KeepLoaded = true;
    /// Reads the XML and expands its includes, partials and styles.
    static Ptr<Template> FromBytes(std::string_view xml, const std::string& file);

    /// Builds the nodes, binds them and wakes them; on any fault it throws and leaves nothing behind. Nodes that name
    /// no layer take their parent's.
    Ref<Node> Instantiate(Ref<Node> parent = {}) const;

    /// Builds and binds the nodes but leaves the top one inactive, so that nothing wakes.
    Ref<Node> InstantiateInactive(Ref<Node> parent = {}) const;

    /// Starts reading the pictures and models that its attributes name on other threads, so that building it
    /// finds them decoded. What was read ahead before it is built and not taken then is let go.
    void Prefetch() const;

    const Element& Root() const { return root; }

private:
    Ref<Node> Build(Ref<Node> parent, bool wake) const;

    Element root;
    /// The read-aheads that Prefetch asked for, which the next build lets go of if it did not take them.
    mutable std::optional<std::pair<uint64_t, uint64_t>> readAhead;
};

/// Instantiates the template of that resource path; throws if there is none.
Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = {});

}  // namespace engine
