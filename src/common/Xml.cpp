/*
 * Parses XML text with pugixml and reads attributes as typed values. ParseXML returns the root as
 * an XmlRow, which pairs a raw element pointer with shared ownership of the document. Further rows
 * are made by copying a row and pointing the copy at another element. Typed reads look the
 * attribute up through Find and pass its text to a CommonUtils parser.
 */
#include "common/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "common/CommonUtils.h"
#include "engine/core/Log.h"

namespace tamsel {
namespace {

using namespace CommonUtils;

// A null pointer makes an empty pugixml node, which has no name, attributes or children, so an
// absent row can be read without a check.
pugi::xml_node NodeOf(void* element) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element));
}

// Only a null `value` selects the fallback: an attribute written as `a=""` still goes to the
// parser. T is deduced from parser and fallback alike, so their types must match exactly.
template <class T>
T ParseOr(const char* value, T (*parse)(std::string_view), T fallback) {
    return value ? parse(value) : fallback;
}

template <class T>
std::vector<T> ParseEach(const std::vector<std::string>& pieces, T (*parse)(std::string_view)) {
    std::vector<T> values;
    for (const std::string& piece : pieces) values.push_back(parse(piece));
    return values;
}

}  // namespace

// The pointer belongs to the document, so it must not outlive the last row that shares it. Null
// means absent, which keeps a missing attribute distinct from an empty one.
const char* XmlRow::Find(std::string_view name) const {
    for (const pugi::xml_attribute attribute : NodeOf(element).attributes())
        if (attribute.name() == name) return attribute.value();
    return nullptr;
}

std::string XmlRow::Name() const {
    return NodeOf(element).name();
}
bool XmlRow::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

std::vector<XmlRow::Attribute> XmlRow::Attributes() const {
    std::vector<Attribute> all;
    for (const pugi::xml_attribute attribute : NodeOf(element).attributes())
        all.push_back({attribute.name(), attribute.value()});
    return all;
}

std::string XmlRow::Text(std::string_view name, std::string_view fallback) const {
    const char* value = Find(name);
    return std::string(value ? value : fallback);
}

int XmlRow::Int(std::string_view name, int fallback) const {
    return ParseOr(Find(name), ParseInt, fallback);
}
int XmlRow::Hex(std::string_view name, int fallback) const {
    return ParseOr(Find(name), ParseInt16, fallback);
}
float XmlRow::Float(std::string_view name, float fallback) const {
    return ParseOr(Find(name), ParseFloat, fallback);
}
bool XmlRow::Bool(std::string_view name, bool fallback) const {
    return ParseOr(Find(name), ParseBool, fallback);
}
// There is no fallback here: a missing attribute reaches DateParse as empty text.
DateTime XmlRow::Date(std::string_view name) const {
    return DateParse(Text(name));
}

unsigned XmlRow::UInt(std::string_view name, unsigned fallback) const {
    return ParseOr(Find(name), ParseUInt, fallback);
}

std::int64_t XmlRow::Long(std::string_view name, std::int64_t fallback) const {
    return ParseOr(Find(name), ParseLong, fallback);
}

engine::Vec2 XmlRow::Vector2(std::string_view name, engine::Vec2 fallback) const {
    return ParseOr(Find(name), ParseVector2, fallback);
}

engine::Vec3 XmlRow::Vector3(std::string_view name, engine::Vec3 fallback) const {
    return ParseOr(Find(name), ParseVector3, fallback);
}

std::vector<std::string> XmlRow::Texts(std::string_view name, char separator) const {
    return Split(Text(name), separator);
}

std::vector<int> XmlRow::Ints(std::string_view name, char separator) const {
    return ParseEach(Texts(name, separator), ParseInt);
}

std::vector<float> XmlRow::Floats(std::string_view name, char separator) const {
    return ParseEach(Texts(name, separator), ParseFloat);
}

// Filters the list from Nodes, so document order is kept and grandchildren are not searched.
std::vector<XmlRow> XmlRow::Children(std::string_view name) const {
    std::vector<XmlRow> rows = Nodes();
    std::erase_if(rows, [&](const XmlRow& row) {
        const pugi::xml_node node = NodeOf(row.element);
        return node.type() != pugi::node_element || (!name.empty() && node.name() != name);
    });
    return rows;
}

std::string XmlRow::InnerText() const {
    return NodeOf(element).text().get();
}

std::vector<XmlRow> XmlRow::Nodes() const {
    std::vector<XmlRow> rows;
    // Copying this row first gives each child its share of the document; a row with the bare
    // pointer would dangle once the root row is gone.
    for (const pugi::xml_node child : NodeOf(element)) rows.emplace_back(*this).element = child.internal_object();
    return rows;
}

XmlRow XMLFactory::ParseXML(std::string_view xml) {
    // pugixml drops comments and processing instructions by default; they are kept here so that
    // Nodes can show them to a strict reader.
    constexpr unsigned Options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    const auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(xml.data(), xml.size(), Options, pugi::encoding_utf8);
    if (!result) {
        const auto line = std::ranges::count(xml.substr(0, result.offset), '\n') + 1;
        throw engine::Error("XML line {}: {}", line, result.description());
    }
    XmlRow root;
    root.document = document;
    // Takes the first real element, passing over any comment or declaration before it.
    root.element = document->document_element().internal_object();
    return root;
}

std::vector<XmlRow> XMLFactory::GetNodeList(const XmlRow& root, const std::string& nodePath) {
    if (!root) engine::Log(engine::LogLevel::Info, "Please ParseXML first.");
    std::vector<XmlRow> rows;
    // An expression may also select attributes, for which node() is null; those are left out.
    for (const pugi::xpath_node& found : NodeOf(root.element).select_nodes(nodePath.c_str()))
        if (found.node()) rows.emplace_back(root).element = found.node().internal_object();
    return rows;
}

}  // namespace tamsel
