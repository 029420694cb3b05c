// Reading a template, and expanding it until only nodes, components and their attributes are left.
#include "engine/scene/Template.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <ranges>

#include "engine/core/Parse.h"
#include "engine/render/ModelData.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

using Attribute = Template::Attribute;
using Element = Template::Element;
using Elements = std::vector<Element>;

constexpr std::string_view ThemePath = "Template/Theme";
constexpr std::string_view PartialFolder = "Template/Parts/";
// Limits three recursions: nested XML elements, the expansion of templates, and styles that extend
// one another.
constexpr int MaxDepth = 64;
constexpr int MaxRepeats = 1000;

/// A file as it was written.
struct Source {
    static constexpr std::string_view Extensions[] = {".xml"};
    static constexpr bool KeepLoaded = true;
    static Ptr<Source> FromBytes(std::string_view xml, const std::string& file);

    Element root;
};

// Turns XML text into Elements that carry their file and line for error messages. It keeps only a
// view of the text, which must outlive it.
class Reader {
public:
    Reader(std::string_view text, const std::string& name) : xml(text), place{New<const std::string>(name), 1} {}

    Element Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
        if (!result) throw PlaceOf(result.offset).Fault(result.description());
        return Convert(document.document_element(), 0);
    }

private:
    /// Offsets only grow, so each line is counted once.
    Template::Place PlaceOf(size_t offset) {
        for (; counted < std::min(offset, xml.size()); ++counted) place.line += xml[counted] == '\n';
        return place;
    }

    Element Convert(const pugi::xml_node& node, int depth) {
        Element element{.type = node.name(), .place = PlaceOf(node.offset_debug())};
        if (node.type() != pugi::node_element) throw element.place.Fault("text outside an attribute");
        if (depth > MaxDepth) throw element.place.Fault("elements are nested too deeply");
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // pugixml lets duplicates through, and Find returns the first match, so a second value
            // would be lost silently.
            if (element.Find(attribute.name()))
                throw element.place.Fault(fmt::format("{} is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), element.place});
        }
        for (const pugi::xml_node& child : node.children()) element.children.push_back(Convert(child, depth + 1));
        return element;
    }

    std::string_view xml;
    Template::Place place;
    size_t counted = 0;
};

Ptr<Source> Source::FromBytes(std::string_view xml, const std::string& file) {
    return New<Source>(Source{Reader(xml, file).Read()});
}

// Reads an attribute and removes it, so that it is not passed on or merged later. A missing one
// gives an empty string. The value is copied first, because Value returns a view into the
// attribute that is erased.
std::string Take(Element& element, std::string_view name) {
    std::string value(element.Value(name));
    std::erase_if(element.attributes, [&](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

// The incoming attribute wins and takes the old one's place. Styles are joined instead: "Big"
// overridden with "Red" gives "Big Red", and AddStyles lets the later name win.
void Override(Element& element, Attribute attribute) {
    const auto old = std::ranges::find(element.attributes, attribute.name, &Attribute::name);
    if (old == element.attributes.end()) return element.attributes.push_back(std::move(attribute));
    if (attribute.name == "style") attribute.value = old->value + " " + attribute.value;
    *old = std::move(attribute);
}

/// Replaces "{name}" throughout. An attribute that is nothing but an empty parameter is left out.
void Substitute(Element& element, const Attribute& parameter) {
    const std::string mark = "{" + parameter.name + "}";
    // An "if" is kept although it becomes empty, because Expand drops the element on seeing that;
    // without the attribute the element would stay.
    if (parameter.value.empty())
        std::erase_if(element.attributes, [&](const Attribute& a) { return a.value == mark && a.name != "if"; });
    for (Attribute& attribute : element.attributes) {
        if (attribute.value == mark) attribute.place = parameter.place;
        // Goes on behind the inserted value, so a value that contains the mark itself is not
        // replaced endlessly.
        for (size_t at = 0; (at = attribute.value.find(mark, at)) != std::string::npos; at += parameter.value.size())
            attribute.value.replace(at, mark.size(), parameter.value);
    }
    for (Element& child : element.children) Substitute(child, parameter);
}

/// Moves each of `content` that names a slot (or, naming none, finds an unnamed one) into that slot's place.
void FillSlots(Element& element, Elements& content) {
    // The list is rebuilt in order: a Slot gives way to what fits it, and vanishes if nothing
    // does.
    for (Element& child : std::exchange(element.children, {})) {
        if (child.type != "Slot") {
            FillSlots(child, content);
            element.children.push_back(std::move(child));
            continue;
        }
        // What does not fit returns to `content` for the slots that follow; the first slot of a
        // name takes everything meant for it.
        for (Element& given : std::exchange(content, {})) {
            const bool fits = given.Value("slot") == child.Value("name") && !given.type.starts_with("With.");
            if (fits) Take(given, "slot");
            (fits ? element.children : content).push_back(std::move(given));
        }
    }
}

/// What `use`, an Include or a partial's element, stands for.
Element Included(Element use, const std::string& path) {
    const auto source = Resources::Find<Source>(path);
    if (!source && use.type == "Include") throw use.place.Fault("there is no template " + path);
    if (!source) throw use.place.Fault("there is no component or partial named " + use.type);

    Element body = source->root;
    if (body.type == "Partial") {
        if (body.children.size() != 1) throw body.place.Fault("a Partial holds exactly one element");
        // Copied from the source rather than from body.children, which this assignment overwrites.
        body = source->root.children[0];
        for (const Attribute& parameter : source->root.attributes) {
            // Uses the caller's value, or else the default written on the Partial. With size="2"
            // on the Partial and size="5" in the use, "{size}" becomes "5".
            Substitute(body, use.Find(parameter.name) ? *use.Find(parameter.name) : parameter);
            // A parameter that has been filled in must not become an attribute of the body as
            // well. The name does both: it replaces "{name}" and names the element.
            if (parameter.name != "name") Take(use, parameter.name);
        }
    }
    // Added before the overrides, so a name given in the use replaces it.
    if (use.type != "Include" && !body.Find("name")) body.attributes.push_back({"name", use.type, use.place});
    for (Attribute& attribute : use.attributes) Override(body, std::move(attribute));
    FillSlots(body, use.children);
    for (Element& rest : use.children) {
        // FillSlots removes "slot" from what it places, so an element that still has one found no
        // place.
        if (rest.Find("slot")) throw rest.place.Fault(fmt::format("{} has no slot {}", path, rest.Value("slot")));
        body.children.push_back(std::move(rest));
    }
    return body;
}

// Types that stay in the expanded tree; another type is looked up as a partial. A component
// therefore wins over a partial of the same name.
bool IsPlain(const std::string& type) {
    return type == "Node" || type == "Scene" || type == "At" || type.starts_with("With.") || FindComponentMaker(type);
}

void Expand(Element element, Elements& into, int depth);

void ExpandRepeat(const Element& repeat, Elements& into, int depth) {
    int count = -1, first = 0;
    try {
        Parse(repeat.Value("count"), count);
        if (repeat.Find("from")) Parse(repeat.Value("from"), first);
    } catch (const Error& error) {
        throw repeat.place.Fault(error.what());
    }
    if (count < 0 || count > MaxRepeats) throw repeat.place.Fault("count is out of range");
    for (int i = 0; i < count; ++i) {
        for (Element child : repeat.children) {
            // With count 3 and from 1, "{i}" becomes 1, 2 and 3. The whole subtree is substituted
            // before it expands, so a nested Repeat can use the outer index in its count.
            Substitute(child, {"i", std::to_string(first + i), repeat.place});
            Expand(std::move(child), into, depth + 1);
        }
    }
}

void Expand(Element element, Elements& into, int depth) {
    if (depth > MaxDepth) throw element.place.Fault("templates are nested too deeply; does one include itself?");
    // Tested before any lookup, so a dropped element may name a partial that does not exist. Only
    // an empty value and "false" drop it; "0" keeps it. Taking the attribute out also keeps it
    // from overriding an "if" on the partial's body.
    if (element.Find("if"))
        if (const std::string condition = Take(element, "if"); condition.empty() || condition == "false") return;
    if (element.type == "Repeat") return ExpandRepeat(element, into, depth);
    if (!IsPlain(element.type)) {
        const std::string path =
            element.type == "Include" ? Take(element, "template") : std::string(PartialFolder) + element.type;
        // Expanded again, as the body may itself be a Repeat or another partial, or carry an "if".
        return Expand(Included(std::move(element), path), into, depth + 1);
    }
    // A child may turn into no element or several, so the list is rebuilt.
    for (Element& child : std::exchange(element.children, {})) Expand(std::move(child), element.children, depth + 1);
    into.push_back(std::move(element));
}

/// The styles and constants of the theme, if there is one.
class Theme {
public:
    Theme() : source(Resources::Find<Source>(ThemePath)) {
        if (!source) return;
        for (const Element& entry : source->root.children) {
            if (entry.type != "Style" && entry.type != "Constant")
                throw entry.place.Fault("a theme holds Style and Constant elements");
            if (!(entry.type == "Style" ? styles : constants).emplace(entry.Value("name"), &entry).second)
                throw entry.place.Fault(fmt::format("{} is defined twice", entry.Value("name")));
        }
    }

    /// Styles come first among the attributes, so that what an element says itself has the last word.
    void Apply(Element& element) const {
        Element styled;
        const std::string_view type = std::string_view(element.type).substr(element.type.starts_with("With.") ? 5 : 0);
        // A style named after the type is optional; one that is asked for by name must exist.
        if (styles.contains(type)) AddStyles(styled, type, element.place, 0);
        AddStyles(styled, Take(element, "style"), element.place, 0);
        for (Attribute& attribute : element.attributes) Append(styled, std::move(attribute));
        element.attributes = std::move(styled.attributes);
        // Comes after the merge, so constants in styles are resolved too and those in overridden
        // values are never looked up.
        for (Attribute& attribute : element.attributes) ResolveConstants(attribute);
        for (Element& child : element.children) Apply(child);
    }

private:
    static void Append(Element& element, Attribute attribute) {
        Take(element, attribute.name);
        element.attributes.push_back(std::move(attribute));
    }

    void AddStyles(Element& element, std::string_view names, const Template::Place& place, int depth) const {
        if (depth > MaxDepth) throw place.Fault("a style extends itself");
        for (const std::string_view name : Words(names)) {
            const auto found = styles.find(name);
            if (found == styles.end()) throw place.Fault(fmt::format("the theme has no style {}", name));
            const Element& style = *found->second;
            // The extended style goes first, so this one's attributes replace it: size 10 there
            // and 12 here give 12.
            AddStyles(element, style.Value("extends"), style.place, depth + 1);
            for (const Attribute& attribute : style.attributes)
                if (attribute.name != "name" && attribute.name != "extends") Append(element, attribute);
        }
    }

    void ResolveConstants(Attribute& attribute) const {
        std::string& text = attribute.value;
        for (size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
            size_t end = ++at;
            // A "$" without a letter behind it stays as text. At the end of the string, text[at]
            // reads the terminating null, which is no letter.
            if (!std::isalpha(static_cast<unsigned char>(text[at]))) continue;
            while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' || text[end] == '.') ++end;
            const auto found = constants.find(std::string_view(text).substr(at, end - at));
            if (found == constants.end())
                throw attribute.place.Fault("the theme has no constant " + text.substr(at, end - at));
            const std::string_view value = found->second->Value("value");
            text.replace(at - 1, end - at + 1, value);
            // Moves `at` just behind the value, which is not searched for constants itself. In "a
            // $b c" with b = "red", it goes from 3 to 5, the space after "red". For an empty value
            // the unsigned sum wraps round to at - 1.
            at += value.size() - 1;
        }
    }

    // Held as long as the maps, whose keys and pointers lead into its elements.
    Ptr<Source> source;
    std::map<std::string_view, const Element*> styles, constants;
};

}  // namespace

const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// A missing attribute and an empty one look alike here; Find tells them apart.
std::string_view Element::Value(std::string_view name) const {
    const Attribute* found = Find(name);
    return found ? std::string_view(found->value) : std::string_view();
}

Ptr<Template> Template::FromBytes(std::string_view xml, const std::string& file) {
    Element written = Reader(xml, file).Read();
    const Place place = written.place;
    Elements expanded;
    Expand(std::move(written), expanded, 0);
    // An "if" on the root can leave nothing, and a Repeat can leave several elements.
    if (expanded.size() != 1 || expanded[0].type == "At" || expanded[0].type.starts_with("With."))
        throw place.Fault("a template holds exactly one node");
    auto result = New<Template>();
    result->root = std::move(expanded[0]);
    // Applied after expansion, so that elements from partials get their styles too.
    Theme().Apply(result->root);
    return result;
}

namespace {

/// A word that may be a resource path: constants, texts, parameters and colours are not.
bool MayBePath(std::string_view word) {
    return word.find('/') != word.npos && word.find_first_of("$@{#") == word.npos;
}

void PrefetchNamed(const Element& element) {
    for (const Attribute& attribute : element.attributes)
        for (const auto piece : std::views::split(std::string_view(attribute.value), ' ')) {
            const std::string_view word(piece.begin(), piece.end());
            // Nothing here tells which kind a path means, so it is asked for as both.
            if (MayBePath(word)) Resources::Prefetch<Texture>(word), Resources::Prefetch<ModelData>(word);
        }
    for (const Element& child : element.children) PrefetchNamed(child);
}

}  // namespace

void Template::Prefetch() const {
    // The range covers the requests made here: if the count goes from 7 to 10, it is 8 to 10.
    // Without a new request it is 8 to 7, which is empty.
    const uint64_t from = Resources::detail::AskedAhead() + 1;
    PrefetchNamed(root);
    readAhead.emplace(from, Resources::detail::AskedAhead());
}

Ref<Node> Instantiate(std::string_view path, Ref<Node> parent) {
    return Resources::Load<Template>(path)->Instantiate(parent);
}

}  // namespace engine
