/*
 * Turns XML files into trees of Row and answers lookups in them. Tables::Find parses a table when
 * it is first asked for and returns a pointer into its cache from then on. ReadFile supplies the
 * text, taking the edition's folder before the common one. Row's Find returns null where no row
 * matches, while Get refuses the request with NoRecord.
 */
#include "sandbox/core/Tables.h"

#include <fmt/format.h>

#include <fstream>
#include <pugixml.hpp>

#include "sandbox/core/Coding.h"
#include "sandbox/core/Refusal.h"

namespace sandbox {

struct RowReader {
    static Row Read(pugi::xml_node element) {
        Row row;
        row.name = element.name();
        for (pugi::xml_attribute attribute : element.attributes()) row.attributes[attribute.name()] = attribute.value();
        // Comments and text between elements do not become rows; the recursion goes as deep as the
        // elements are nested.
        for (pugi::xml_node child : element.children())
            if (child.type() == pugi::node_element) row.rows.push_back(Read(child));
        return row;
    }
};

const std::string& Row::Text(std::string_view attribute) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string Absent;
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? Absent : found->second;
}

int Row::Int(std::string_view attribute, int fallback) const {
    return static_cast<int>(ParseLong(Text(attribute)).value_or(fallback));
}

float Row::Float(std::string_view attribute, float fallback) const {
    return static_cast<float>(ParseNumber(Text(attribute)).value_or(fallback));
}

std::int64_t Row::HexId(std::string_view attribute) const {
    return ParseLong(Text(attribute), 16).value_or(0);
}

std::vector<int> Row::Ints(std::string_view attribute, char separator) const {
    std::vector<int> numbers;
    for (const std::string& piece : Split(Text(attribute), separator))
        numbers.push_back(static_cast<int>(ParseLong(piece).value_or(0)));
    return numbers;
}

const Row* Row::Find(std::string_view attribute, std::string_view value) const {
    // The search runs from the end, so the last of several rows with the same value wins. Has is
    // needed because Text gives an absent attribute and an empty one the same result.
    const auto found = std::find_if(rows.rbegin(), rows.rend(),
                                    [&](const Row& row) { return row.Text(attribute) == value && row.Has(attribute); });
    return found == rows.rend() ? nullptr : &*found;
}

const Row* Row::Find(std::string_view attribute, std::int64_t value) const {
    // Numbers are compared as decimal text: 7 finds "7" but not "07".
    return Find(attribute, std::to_string(value));
}

const Row& Row::Get(std::string_view attribute, std::string_view value) const {
    const Row* row = Find(attribute, value);
    if (!row) RefuseBecause(NoRecord, fmt::format("no row of <{}> has {} {}", name, attribute, value));
    return *row;
}

const Row& Row::Get(std::string_view attribute, std::int64_t value) const {
    return Get(attribute, std::to_string(value));
}

Tables::Tables(const std::filesystem::path& resources, const std::string& edition) {
    if (!resources.empty()) folders = {resources / "editions" / edition, resources};
}

const Row* Tables::Find(const std::string& path) {
    auto found = loaded.find(path);
    if (found == loaded.end()) {
        std::optional<Row> table;
        if (const auto text = ReadFile(path + ".xml")) {
            pugi::xml_document document;
            // A malformed file throws before anything is cached, so the next request for it parses
            // it again.
            if (const auto result = document.load_buffer(text->data(), text->size()); !result)
                throw std::runtime_error(fmt::format("{}.xml: {}", path, result.description()));
            table = RowReader::Read(document.document_element());
        }
        // A missing file is cached as an empty optional: the disk is not searched for it again,
        // and a file that appears later goes unnoticed.
        found = loaded.emplace(path, std::move(table)).first;
    }
    return found->second ? &*found->second : nullptr;
}

std::optional<std::string> Tables::ReadFile(const std::string& path) const {
    if (!IsPlainPath(path)) return std::nullopt;
    for (const std::filesystem::path& folder : folders) {
        // With the error code, a path that cannot be examined counts as absent and the next folder
        // is tried, instead of an exception being thrown.
        if (std::error_code ignored; !is_regular_file(folder / path, ignored)) continue;
        std::ifstream file(folder / path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    return std::nullopt;
}

bool IsPlainPath(std::string_view path) {
    constexpr std::size_t MaxLength = 250;
    const auto plain = [](unsigned char c) {
        // The test against 0x80 comes first, so no locale can make isalnum admit a byte beyond
        // ASCII.
        return c < 0x80 && (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '/');
    };
    // Slashes at both ends let the same pieces match at the start, middle and end: "/a" becomes
    // "//a/" and "a/." becomes "/a/./", and both are refused, as is an empty path. Two dots are
    // refused even within a name, as in "a..b".
    const std::string steps = fmt::format("/{}/", path);
    const auto lacks = [&](const char* piece) { return steps.find(piece) == steps.npos; };
    return path.size() <= MaxLength && std::ranges::all_of(path, plain) && lacks("//") && lacks("/./") && lacks("..");
}

}  // namespace sandbox
