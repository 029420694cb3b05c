// A column declared as refers.<column>="row:<table>@<key>" holds keys of that table, such as behaviours or actions.
#include "tools/bake/checks/Checks.h"

namespace bake {

void CheckRows(Survey& survey) {
    std::map<std::string, std::set<std::string>> columns;
    for (const auto& [mention, target] : survey.InTables("row")) {
        const size_t at = target.find('@');
        const auto [keys, isNew] = columns.try_emplace(target);
        if (isNew) keys->second = survey.Column(target.substr(0, at), target.substr(at + 1));
        if (!keys->second.contains(mention.name)) survey.Missing(mention, target);
    }

    // A misspelt kind would switch its check off without a word.
    const std::set<std::string> kinds = {"item", "text", "sprite", "resource", "row", "clip"};
    for (const auto& [path, table] : survey.Tables())
        for (const auto& [key, value] : table.attributes)
            if (key.starts_with("refers.") && !kinds.contains(value.substr(0, value.find(':'))))
                survey.Report(table.Where(), fmt::format("{} must be one of: {}", key, fmt::join(kinds, " ")));
}

}  // namespace bake
