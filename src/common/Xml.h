// Reads the configuration tables: a root element that holds one element per record, with its values as attributes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/DateTime.h"
#include "engine/core/Math.h"

namespace tamsel {

/// One element. It keeps its document alive. A default row is absent: it tests false and has no attributes.
/// A missing attribute reads as `fallback`; one that is there reads by the parsers of CommonUtils.
class XmlRow {
public:
    struct Attribute {
        std::string name, value;
    };

    XmlRow() = default;
    explicit operator bool() const { return element != nullptr; }

    std::string Name() const;
    bool Has(std::string_view name) const;
    std::vector<Attribute> Attributes() const;

    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    int Int(std::string_view name, int fallback = 0) const;
    unsigned UInt(std::string_view name, unsigned fallback = 0) const;
    std::int64_t Long(std::string_view name, std::int64_t fallback = 0) const;
    /// Hexadecimal digits, as item ids are written.
    int Hex(std::string_view name, int fallback = 0) const;
    float Float(std::string_view name, float fallback = 0) const;
    /// True for "1" only.
    bool Bool(std::string_view name, bool fallback = false) const;
    engine::Vec2 Vector2(std::string_view name, engine::Vec2 fallback = engine::Vec2(0)) const;
    engine::Vec3 Vector3(std::string_view name, engine::Vec3 fallback = engine::Vec3(0)) const;
    DateTime Date(std::string_view name) const;

    /// An enumeration written as its number.
    template <class E>
    E Enum(std::string_view name, E fallback = E()) const {
        return static_cast<E>(Int(name, static_cast<int>(fallback)));
    }

    /// Several values in one attribute. A missing or empty one gives none.
    std::vector<std::string> Texts(std::string_view name, char separator = ',') const;
    std::vector<int> Ints(std::string_view name, char separator = ',') const;
    std::vector<float> Floats(std::string_view name, char separator = ',') const;

    /// The child elements, or only those called `name`. Comments and text between them are passed over.
    std::vector<XmlRow> Children(std::string_view name = {}) const;

    /// The text that stands directly inside the element.
    std::string InnerText() const;

    /// All children, for a reader that refuses comments and loose text: those have no attributes.
    std::vector<XmlRow> Nodes() const;

private:
    friend struct XMLFactory;
    const char* Find(std::string_view name) const;

    std::shared_ptr<void> document;
    void* element = nullptr;
};

/// Ties an attribute to a text member of a record.
template <class Record>
struct XMLFieldAttribute {
    std::string_view name;
    std::string Record::*member;
    bool isKey = false;
};

struct XMLFactory {
    /// The root element. Throws if the text is empty or not well-formed.
    static XmlRow ParseXML(std::string_view xml);
    static std::vector<XmlRow> GetChildNodes(std::string_view xml) { return ParseXML(xml).Children(); }

    /// The elements that an XPath expression selects under `root`.
    static std::vector<XmlRow> GetNodeList(const XmlRow& root, const std::string& nodePath);

    static std::string GetAttributeValue(const XmlRow& node, std::string_view attrName) { return node.Text(attrName); }

    /// Fills the members that `Record::XmlFields` lists, and sets `key` from the one marked as the key.
    template <class Record>
    static void ParseXML(const XmlRow& node, Record& data, std::string& key) {
        for (const XMLFieldAttribute<Record>& field : Record::XmlFields) {
            if (!node.Has(field.name)) continue;
            data.*field.member = node.Text(field.name);
            if (field.isKey) key = data.*field.member;
        }
    }
};

/// The records of a table: `for (const XmlRow& row : XmlRows(text)) names[row.Int("id")] = row.Text("name");`
inline std::vector<XmlRow> XmlRows(std::string_view xml) {
    return XMLFactory::GetChildNodes(xml);
}

}  // namespace tamsel
