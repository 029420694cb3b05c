// Every item has an icon, no two that are sold share a name in an edition, and every item id in the code or in a column
// with "item" in its name is in the catalogue.
#include <map>

#include "tools/bake/checks/Checks.h"
#include "tools/bake/items/ItemId.h"
#include "tools/bake/items/Items.h"

namespace bake {

void CheckItems(Survey& survey) {
    std::map<std::pair<std::string_view, std::string>, std::string> sold;  // by edition and name, the first one's id
    for (const Element& item : ReadItems(survey.Content())) {
        if (const std::string icon = "icon/" + item.Text("id"); !survey.HasResource(icon))
            survey.Missing({icon, item.Where()}, "picture");
        if (item.Text("price", "").empty()) continue;
        // A player choosing between two of one name cannot tell which is which.
        for (const std::string_view name : {"name.en", "name.zh"})
            if (const auto [first, fresh] = sold.try_emplace({name, item.Text(name, "")}, item.Text("id")); !fresh)
                survey.Report(item.Where(),
                              fmt::format("{} is also the {} of {}", item.Text(name, ""), name, first->second));
    }

    const std::set<std::string> ids = survey.Column("xml/cfg_item", "item_id");
    const auto check = [&](const Mention& mention) {
        for (const std::string& word : Split(mention.name, " ,;:_|#"))
            if (IsItemId(word) && !ids.contains(word)) survey.Missing({word, mention.where}, "item");
    };
    for (const Mention& literal : survey.Literals()) check(literal);
    for (const auto& [mention, argument] : survey.InTables("item")) check(mention);
    for (const auto& [path, table] : survey.Tables()) {
        table.Walk([&](const Element& row) {
            for (const auto& [key, value] : row.attributes)
                if (key.find("item") != key.npos || key.find("Item") != key.npos) check({value, row.Where()});
        });
    }
}

}  // namespace bake
