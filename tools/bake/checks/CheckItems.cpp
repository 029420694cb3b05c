// Every item has an icon, and every item id in the code or in a column with "item" in its name is in the catalogue.
#include "tools/bake/checks/Checks.h"
#include "tools/bake/items/ItemId.h"
#include "tools/bake/items/Items.h"

namespace bake {

void CheckItems(Survey& survey) {
    for (const Element& item : ReadItems(survey.Content()))
        if (const std::string icon = "icon/" + item.Text("id"); !survey.HasResource(icon))
            survey.Missing({icon, item.Where()}, "picture");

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
