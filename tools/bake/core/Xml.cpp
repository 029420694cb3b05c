/*
 * Reads XML text into a tree of Elements, converts their attributes to typed values and writes
 * such a tree back as text. ParseXml lets pugixml parse the text, then a Converter copies the
 * nodes into Elements stamped with file and line, so nothing refers to the pugixml document
 * afterwards. The getters go through Read, which settles missing and malformed values and reports
 * them with Element::Fail. The parsing functions beneath return an empty optional for bad text and
 * leave the message to their caller.
 */
#include "tools/bake/core/Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "tools/bake/core/Files.h"

namespace bake {
namespace {

// The whole text has to be the number: from_chars takes no leading blank or plus sign, and the
// check on end turns away leftovers such as the px of 12px. A value too large for T comes back as
// an error, and so as empty.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    if (error != std::errc() || end != text.end()) return {};
    return value;
}

template <int N>
std::optional<glm::vec<N, float>> ParseVector(std::string_view text) {
    const std::vector<std::string> words = Split(text, " ,");
    // A single word serves all components, since i % 1 is 0: for N = 3, "2" becomes (2, 2, 2). The
    // check also keeps an empty list from reaching the modulo below.
    if (words.size() != 1 && words.size() != N) return {};
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) {
        const std::optional<float> number = ParseFloat(words[i % words.size()]);
        if (!number) return {};
        vector[i] = *number;
    }
    return vector;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return {};
}

template <class T, class Parse>
T Read(const Element& element, std::string_view key, std::optional<T> fallback, std::string_view kind, Parse parse) {
    const std::string* text = element.Find(key);
    if (!text && !fallback) element.Fail("<{}> needs {}", element.name, key);
    // The fallback stands in for a missing attribute, not for a malformed one, which leaves value
    // empty and ends in Fail. That message may dereference text: without text, the line above has
    // made sure of a fallback, so value is not empty.
    const std::optional<T> value = text ? parse(*text) : fallback;
    if (!value) element.Fail("{}=\"{}\" is not {}", key, *text, kind);
    return *value;
}

/// Turns the parser's nodes into elements; they come in document order, so lines are counted as it goes.
struct Converter {
    std::string_view text;
    const std::string& file;
    ptrdiff_t offset = 0;
    int line = 1;

    // Counts on from the previous call instead of from the start, so offsets have to be asked for
    // in rising order. A smaller one, or the -1 that pugixml gives for an unknown offset, returns
    // the line reached so far.
    int LineAt(ptrdiff_t to) {
        for (; offset < std::min(to, std::ssize(text)); ++offset) line += text[offset] == '\n';
        return line;
    }

    Element Convert(pugi::xml_node node) {
        // The line is taken before the children are converted, because they move the shared offset
        // past this node.
        Element element{.name = node.name(), .file = file, .line = LineAt(node.offset_debug())};
        for (pugi::xml_attribute attribute : node.attributes()) {
            // Find returns the first match, so a second attribute of the same name would otherwise
            // go unread.
            if (element.Has(attribute.name())) element.Fail("{} is given twice", attribute.name());
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (pugi::xml_node child : node.children()) {
            // With the default options pugixml drops comments and processing instructions, so what
            // is not an element here is character data. The pieces before and after a child are
            // joined, and their place among the children is lost.
            if (child.type() == pugi::node_element)
                element.children.push_back(Convert(child));
            else
                element.text += child.value();
        }
        return element;
    }
};

std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // An XML reader turns a bare line break inside an attribute into a blank; the
            // character reference keeps it.
            case '\n': out += "&#10;"; break;
            default: out += c;
        }
    }
    return out;
}

void Print(const Element& element, int depth, std::string& out) {
    const std::string indent(2 * depth, ' ');
    out += indent + '<' + element.name;
    for (const auto& [key, value] : element.attributes) out += fmt::format(" {}=\"{}\"", key, Escaped(value));
    if (element.children.empty() && element.text.empty()) {
        out += "/>\n";
        return;
    }
    // Without children the closing tag follows the text directly, so that no indentation gets into
    // the text.
    out += '>' + Escaped(element.text);
    if (!element.children.empty()) {
        out += '\n';
        for (const Element& child : element.children) Print(child, depth + 1, out);
        out += indent;
    }
    out += "</" + element.name + ">\n";
}

}  // namespace

const std::string* Element::Find(std::string_view key) const {
    for (const auto& attribute : attributes)
        if (attribute.first == key) return &attribute.second;
    return nullptr;
}

Element& Element::Set(std::string_view key, std::string value) {
    const auto found = std::ranges::find_if(attributes, [&](const auto& attribute) { return attribute.first == key; });
    if (found == attributes.end())
        attributes.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
    return *this;
}

void Element::Remove(std::string_view key) {
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == key; });
}

// A present attribute wins even if its value is empty, since Has looks for the key alone.
void Element::Inherit(const Element& defaults) {
    for (const auto& attribute : defaults.attributes)
        if (!Has(attribute.first)) attributes.push_back(attribute);
}

std::string Element::Text(std::string_view key, std::optional<std::string_view> fallback) const {
    // The kind is empty because this parse cannot fail. Read returns a view into the attribute or
    // the caller's fallback, and it is copied here before it leaves.
    return std::string(Read(*this, key, fallback, "", [](std::string_view value) { return std::optional(value); }));
}

int Element::Int(std::string_view key, std::optional<int> fallback) const {
    return Read(*this, key, fallback, "a whole number", ParseNumber<int>);
}

float Element::Float(std::string_view key, std::optional<float> fallback) const {
    return Read(*this, key, fallback, "a number", ParseFloat);
}

bool Element::Bool(std::string_view key, bool fallback) const {
    return Read<bool>(*this, key, fallback, "true or false", ParseBool);
}

std::vector<float> Element::Floats(std::string_view key) const {
    std::vector<float> numbers;
    for (const std::string& word : Split(Text(key, ""), " ,")) {
        const std::optional<float> number = ParseFloat(word);
        if (!number) Fail("\"{}\" in {} is not a number", word, key);
        numbers.push_back(*number);
    }
    return numbers;
}

glm::vec2 Element::Vec2(std::string_view key, std::optional<glm::vec2> fallback) const {
    return Read(*this, key, fallback, "one or two numbers", ParseVector<2>);
}

glm::vec3 Element::Vec3(std::string_view key, std::optional<glm::vec3> fallback) const {
    return Read(*this, key, fallback, "one or three numbers", ParseVector<3>);
}

glm::vec4 Element::Color(std::string_view key, std::optional<glm::vec4> fallback) const {
    return Read(*this, key, fallback, "a colour", ParseColor);
}

const Element* Element::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Element::name);
    return found == children.end() ? nullptr : &*found;
}

void Element::AllowOnly(std::string_view keys) const {
    const std::vector<std::string> allowed = Split(keys);
    for (const auto& [key, value] : attributes)
        if (!std::ranges::count(allowed, key)) Fail("<{}> has no attribute {}; it has: {}", name, key, keys);
}

Element ParseXml(std::string_view text, const std::string& file) {
    pugi::xml_document document;
    // Naming the encoding stops pugixml from guessing one and converting the text, which would
    // shift its offsets against the text that LineAt counts in.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    Converter converter{text, file};
    if (!result) throw Error("{}:{}: {}", file, converter.LineAt(result.offset), result.description());
    return converter.Convert(document.document_element());
}

std::string ToXml(const Element& element) {
    std::string out;
    Print(element, 0, out);
    return out;
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> number = ParseNumber<float>(text);
    // from_chars also accepts inf and nan, which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<glm::vec4> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return {};
    const size_t digits = text.size() == 4 ? 1 : 2;
    glm::vec4 color(1);
    for (size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const std::optional<unsigned> channel = ParseNumber<unsigned>(text.substr(1 + i * digits, digits), 16);
        if (!channel) return {};
        // One hex digit runs to 15 and two run to 255, so both forms end at 1: "#f80" gives 1,
        // 0.533 and 0. Alpha keeps the 1 from above unless the text has nine characters.
        color[i] = *channel / (digits == 1 ? 15.0f : 255.0f);
    }
    return color;
}

}  // namespace bake
