// The rows of one behaviour table, by name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/Engine.h"

namespace tamsel {

template <class Row>
class NAITable {
public:
    /// `kind` names a row in messages.
    explicit NAITable(std::string_view kind) : kind(kind) {}

    /// In place of any row of the same name.
    void Add(const Ptr<Row>& row) { rows[row->name] = row; }

    /// Null if there is none.
    Ptr<Row> Find(std::string_view name) const {
        const auto found = rows.find(name);
        return found == rows.end() ? nullptr : found->second;
    }
    Ptr<Row> FindById(int id) const {
        for (const auto& [name, row] : rows)
            if (row->id == id) return row;
        return nullptr;
    }
    /// Throws if there is none.
    Ptr<Row> Get(std::string_view name) const {
        if (const Ptr<Row> row = Find(name)) return row;
        throw Error("there is no {} \"{}\"", kind, name);
    }

    /// The rows that a row of another table names. Those that are missing are reported and left out.
    std::vector<Ptr<Row>> Resolve(const std::vector<std::string>& names, std::string_view user) const {
        std::vector<Ptr<Row>> found;
        for (const std::string& name : names) Guarded(user, [&] { found.push_back(Get(name)); });
        return found;
    }
    /// The same for one name, which may be empty.
    Ptr<Row> Resolve(const std::string& name, std::string_view user) const {
        Ptr<Row> row;
        if (!name.empty()) Guarded(user, [&] { row = Get(name); });
        return row;
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    std::string_view kind;
    std::map<std::string, Ptr<Row>, std::less<>> rows;
};

}  // namespace tamsel
