// What the checks look at: the sources, the game's code and the baked resources.
#pragma once

#include <set>

#include "tools/bake/core/Plan.h"

namespace bake {

/// A name that a table, a layout or the code uses.
struct Mention {
    std::string name;
    std::string where;
};

class Survey {
public:
    Survey(const Path& content, const Path& code, const Path& resources);

    const Plan& Content() const { return content; }
    const std::vector<Element>& Templates() const { return templates; }
    const std::map<std::string, Element>& Tables() const { return tables; }

    /// Every string literal in the code, but for those that are only the beginning of a name.
    const std::vector<Mention>& Literals() const { return literals; }
    /// Each word or literal that follows `prefix` in the code: "B" for A::B and "A::", "b" for F("b") and "F(\"".
    std::vector<Mention> InCode(std::string_view prefix) const;
    /// The text of one file of the code, without its comments; empty if there is none.
    std::string_view CodeOf(const std::string& file) const;
    /// The words in the columns that their table declares as refers.<column>="<kind>" or "<kind>:<argument>".
    std::vector<std::pair<Mention, std::string>> InTables(std::string_view kind) const;

    /// Whether every edition has a resource of that path, with any extension, or a folder.
    bool HasResource(const std::string& path) const;
    /// A baked file as the English edition sees it.
    std::optional<std::string> Baked(const std::string& file) const;
    /// The values of one attribute in a baked table; none if there is no such table.
    std::set<std::string> Column(const std::string& table, std::string_view attribute) const;

    /// Reports that there is no such `thing`, unless content/elsewhere.txt expects that.
    void Missing(const Mention& mention, std::string_view thing);
    void Report(const std::string& where, std::string_view fault);
    const std::set<std::string>& Findings() const { return findings; }

private:
    void AddCode(const std::string& file, std::string text);

    Plan content;
    Path resources;
    std::vector<Element> templates;
    std::map<std::string, Element> tables;
    std::map<std::string, std::string> code;
    std::vector<Mention> literals;
    std::set<std::string> resourcePaths;
    std::vector<std::string> expected;
    std::set<std::string> findings;
};

}  // namespace bake
