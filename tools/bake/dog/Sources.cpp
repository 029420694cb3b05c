/*
 * Groups the plan's rows by element name once, then answers lookups from that map. No method
 * changes the rows afterwards, so references and pointers to them hold as long as this object
 * lives.
 */
#include "tools/bake/dog/Sources.h"

#include "tools/bake/tables/Tables.h"

namespace bake::dog {

Sources::Sources(const Plan& plan) {
    Element all{.children = plan.Rows("dog")};
    // Defaults are applied to all rows together, before they are split up by kind.
    ApplyDefaults(all);
    for (Element& row : all.children) rows[row.name].push_back(std::move(row));
}

const std::vector<Element>& Sources::All(const std::string& kind) const {
    static const std::vector<Element> None;
    const auto found = rows.find(kind);
    return found == rows.end() ? None : found->second;
}

const Element& Sources::Get(const std::string& kind, const std::string& name, const Element& user) const {
    for (const Element& row : All(kind))
        if (row.Text("name") == name) return row;
    // Nothing is returned after this, so Fail must throw.
    user.Fail("there is no <{}> named \"{}\"", kind, name);
}

std::vector<const Element*> Sources::Listed(const std::string& kind, const Element& user,
                                            std::string_view attribute) const {
    std::vector<const Element*> listed;
    for (const std::string& name : Split(user.Text(attribute, ""))) listed.push_back(&Get(kind, name, user));
    return listed;
}

const Element& Sources::Standard(const std::string& kind) const {
    if (All(kind).empty()) throw Error("content/dog has no <{}>", kind);
    return All(kind).front();
}

// Both the order of the kinds and that of the rows count. A kind without rows adds nothing.
std::string Sources::Digest(std::string_view kinds) const {
    std::string text;
    for (const std::string& kind : Split(kinds))
        for (const Element& row : All(kind)) text += ToXml(row);
    return bake::Digest(text);
}

}  // namespace bake::dog
