/*
 * Turns tables and texts written in XML into the files that each edition reads. Reading expands
 * the defaults and merges the files of a table, while attributes such as `name.en` stay side by
 * side; the wording is picked by ForEdition when the planned job calls WriteTable. Texts are first
 * built into a table of the same form, with repeated ids and differing placeholders refused, and
 * so share that last step.
 */
#include "tools/bake/tables/Tables.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

const std::string TablesFolder = "tables/";

/// "name" for "name.en"; nothing for an attribute that all editions share.
std::optional<std::string> WordedName(const std::string& key) {
    const size_t dot = key.rfind('.');
    // Only a known edition after the last dot counts, so an attribute with some other ending stays
    // plain.
    if (dot == key.npos || !std::ranges::count(Editions, key.substr(dot + 1))) return {};
    return key.substr(0, dot);
}

Element ForEdition(const Element& source, std::string_view edition) {
    Element row{.name = source.name, .text = source.text};
    for (const auto& [key, value] : source.attributes) {
        // `name.en` and `name.zh` both lead here and set the same value, that of the wanted
        // edition.
        if (const std::optional<std::string> name = WordedName(key))
            row.Set(*name, source.Text(fmt::format("{}.{}", *name, edition)));
        else if (!row.Has(key))
            row.Set(key, value);
    }
    for (const Element& child : source.children) row.children.push_back(ForEdition(child, edition));
    return row;
}

/// The numbers of a text's {0}, {1} and so on.
std::set<std::string> Placeholders(const Element& row, std::string_view edition) {
    const std::string text = row.Text(edition);
    std::set<std::string> numbers;
    for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        const size_t end = text.find_first_not_of("0123456789", at + 1);
        // A doubled brace is a literal one, so "{{0}}" holds no placeholder, while "{1} of {0}"
        // gives 0 and 1.
        if (end != text.npos && text[end] == '{' && end == at + 1)
            ++at;
        else if (end != at + 1)
            numbers.insert(text.substr(at + 1, end - at - 1));
    }
    return numbers;
}

Element TextTable(const std::vector<Element>& rows) {
    Element table{.name = "Texts"};
    std::map<std::string, const Element*> seen;
    for (const Element& row : rows) {
        row.AllowOnly("id en zh");
        const std::string id = row.Text("id");
        if (const auto [first, isNew] = seen.emplace(id, &row); !isNew)
            row.Fail("{} is already worded at {}", id, first->second->Where());
        // Sets are compared, so a wording may reorder or repeat its placeholders.
        if (Placeholders(row, "en") != Placeholders(row, "zh"))
            row.Fail("the wordings of {} differ in their placeholders", id);
        // The endings let ForEdition turn both wordings into a single `content`.
        table.children.push_back(
            {"Text", {{"id", id}, {"content.en", row.Text("en")}, {"content.zh", row.Text("zh")}}});
    }
    return table;
}

}  // namespace

void ApplyDefaults(Element& parent) {
    std::vector<Element> rows;
    for (Element& child : parent.children) {
        // Inner defaults are applied first, so where they are nested the inner value wins.
        ApplyDefaults(child);
        if (child.name != "Defaults") {
            rows.push_back(std::move(child));
            continue;
        }
        for (Element& row : child.children) {
            // A fresh copy is trimmed for each row, since rows differ in what they give
            // themselves. A default `name.en` left beside the row's own `name` could replace it in
            // ForEdition.
            Element defaults{.attributes = child.attributes};
            // A row's plain attribute also wins over a worded default.
            std::erase_if(defaults.attributes,
                          [&](const auto& pair) { return row.Has(WordedName(pair.first).value_or("")); });
            row.Inherit(defaults);
            rows.push_back(row);
        }
    }
    parent.children = std::move(rows);
}

std::map<std::string, Element> ReadTables(const Plan& plan) {
    std::vector<std::string> sources = plan.List(TablesFolder, ".xml");
    // A table's own file comes before its topics'.
    std::ranges::stable_sort(sources, {}, [](const std::string& source) { return std::ranges::count(source, '.'); });

    std::map<std::string, Element> tables;
    for (const std::string& source : sources) {
        Element part = plan.Xml(source);
        ApplyDefaults(part);
        // The search starts at the last slash, so dots in folder names do not matter:
        // tables/a/b.c.xml belongs to a/b.
        const size_t end = source.find('.', source.rfind('/'));
        // The first file gives the table its name and attributes; later ones add only their rows.
        const auto [table, isNew] =
            tables.try_emplace(source.substr(TablesFolder.size(), end - TablesFolder.size()), part);
        if (!isNew) std::ranges::move(part.children, std::back_inserter(table->second.children));
    }
    return tables;
}

void WriteTable(Output& out, const std::string& path, const Element& table) {
    const std::string english = ToXml(ForEdition(table, "en"));
    out.Write(path + ".xml", english);
    // If choosing an edition changed nothing, no attribute is worded and one file serves all.
    if (english == ToXml(table)) return;
    for (std::string_view edition : Editions)
        out.Write(EditionPath(edition, path + ".xml"), ToXml(ForEdition(table, edition)));
}

void PlanTables(Plan& plan) {
    // The job holds copies, as the map read here lasts only as long as the loop.
    for (const auto& [path, table] : ReadTables(plan))
        plan.Add(table.file, {ToXml(table)}, [path, table](Output& out) { WriteTable(out, path, table); });
}

void PlanTexts(Plan& plan) {
    const Element table = TextTable(plan.Rows("texts"));
    plan.Add("content/texts", {ToXml(table)}, [table](Output& out) { WriteTable(out, "xml/lan/cn/txt", table); });
}

}  // namespace bake
