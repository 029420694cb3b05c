/*
 * Turns the catalogue's rows into the item, description and shop tables. ReadItems applies the
 * defaults and rejects malformed or repeated ids, which the path helpers and the row builders rely
 * on. PlanItemTables then checks each item's attributes, builds its rows and adds a single job
 * that writes all three tables. The row builders take the source item by value where they need to
 * fill in attributes, so the catalogue's element stays as it was read. Attribute order matters
 * throughout, since the column arrays set the order in which a row is written.
 */
#include <algorithm>
#include <span>

#include "tools/bake/items/ItemId.h"
#include "tools/bake/items/Items.h"
#include "tools/bake/tables/Tables.h"

namespace bake {
namespace {

/// A column of a table: written if the row gives it or it has a default.
struct Column {
    std::string_view name;
    std::optional<std::string_view> fallback;
};

// The game reads attributes in order, and needs emboitement before special_attr.
constexpr Column ItemColumns[] = {{"plat"},
                                  {"fbx_id"},
                                  {"png_id"},
                                  {"level", "0"},
                                  {"max_num", "1"},
                                  {"buy_add_num", "1"},
                                  {"expire", "0"},
                                  {"vip", "0"},
                                  {"extreme_vip", "0"},
                                  {"is_tradeable", "1"},
                                  {"spine_collider"},
                                  {"cloth_rank"},
                                  {"bag_type_sub"},
                                  {"shop_type_sub"},
                                  {"emboitement"},
                                  {"special_attr"}};
constexpr Column ShopColumns[] = {{"price"},      {"sale", "1"},    {"hot", "0"},          {"sale_type", "0"},
                                  {"sale_limit"}, {"vip_off", "1"}, {"vip_max_buy_count"}, {"act_type", "0"}};
// What an item may carry besides the item and shop columns. The names are separated by spaces
// because CheckAttributes appends the column names and hands the whole string to AllowOnly.
constexpr std::string_view OwnAttributes =
    "id name.en name.zh des.en des.zh price.en price.zh currency icon model texture find rotatable rooms shake seat "
    "position rotation";
/// A price in money is in each edition's own currency.
constexpr std::string_view EditionPrices[] = {"price.en", "price.zh"};
constexpr std::string_view ExtraPrefix = "extra.";

using Choices = std::initializer_list<std::pair<std::string_view, int>>;

// Returns the number for a word. The words passed over are collected on the way, so that a failure
// can name the valid ones.
int Choose(const Element& item, std::string_view word, Choices choices) {
    std::string known;
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
        known += fmt::format(" {}", name);
    }
    item.Fail("\"{}\" is none of:{}", word, known);
}

void CheckAttributes(Element item) {
    std::string allowed(OwnAttributes);
    for (const Column& column : ItemColumns) allowed += fmt::format(" {}", column.name);
    for (const Column& column : ShopColumns) allowed += fmt::format(" {}", column.name);
    // Walks a copy of the attributes, because Remove changes the list being searched. Prefixed
    // keys are dropped from this function's own item only, and what remains must be in the allowed
    // list.
    for (const auto& [key, value] : std::vector(item.attributes))
        for (std::string_view prefix :
             std::initializer_list<std::string_view>{"icon.", "model.", "texture.", ExtraPrefix})
            if (key.starts_with(prefix)) item.Remove(key);
    item.AllowOnly(allowed);
}

/// The seven parts of a piece of furniture's special_attr.
std::string FurnitureAttributes(const Element& item) {
    // Each room is one bit, so several can be combined: the default of lobby, bedroom and lobby2
    // gives 1 + 2 + 256 = 259.
    int rooms = 0;
    for (const std::string& room : Split(item.Text("rooms", "lobby bedroom lobby2")))
        rooms |= Choose(item, room,
                        {{"lobby", 1}, {"bedroom", 2}, {"bathroom", 4}, {"yard", 8}, {"street", 16}, {"lobby2", 256}});
    const int shake = Choose(item, item.Text("shake", "none"), {{"none", 0}, {"x", 1}, {"z", 2}, {"y", 3}});
    const std::vector<float> finds = item.Floats("find");
    const auto vector = [&](std::string_view key) {
        const glm::vec3 value = item.Vec3(key, glm::vec3(0));
        return fmt::format("({},{},{})", value.x, value.y, value.z);
    };
    // The parts are joined by underscores in a fixed order. With find values 2.5 and 3 the first
    // part is "1,2.5,3", and without any it is "0". Furniture that sets nothing and has no model
    // starts with "0_0_259_0". Having a model makes it rotatable unless the item says otherwise.
    return fmt::format("{}_{:d}_{}_{}_{}_{}_{}", finds.empty() ? "0" : fmt::format("1,{}", fmt::join(finds, ",")),
                       item.Bool("rotatable", item.Has("model")), rooms, shake, item.Float("seat", 0),
                       vector("position"), vector("rotation"));
}

Element RowFor(const Element& item, std::span<const Column> columns) {
    Element row{"Item", {{"item_id", item.Text("id")}}};
    // A column with neither a value nor a default is left out rather than written empty, and the
    // row's attributes follow the order of the columns.
    for (const auto& [name, fallback] : columns)
        if (fallback || item.Has(name)) row.Set(name, item.Text(name, fallback));
    return row;
}

Element ItemRow(Element item) {
    // ItemModelPath falls back to the id when fbx_id is missing, so the row must name the same
    // file. This and the special_attr below have to be set before RowFor copies the columns.
    if (item.Has("model") && !item.Has("fbx_id")) item.Set("fbx_id", item.Text("id"));
    if (IsFurniture(item) && !item.Has("special_attr")) item.Set("special_attr", FurnitureAttributes(item));
    Element row = RowFor(item, ItemColumns).Set("icon_id", item.Text("id"));
    // Extra attributes come last and lose their prefix: extra.foo is written as foo, without being
    // checked against the known columns.
    for (const auto& [key, value] : item.attributes)
        if (key.starts_with(ExtraPrefix)) row.Set(key.substr(ExtraPrefix.size()), value);
    return row;
}

bool HasEditionPrices(const Element& item) {
    return std::ranges::any_of(EditionPrices, [&](std::string_view key) { return item.Has(key); });
}

bool HasPrice(const Element& item) {
    return item.Has("price") || HasEditionPrices(item);
}

Element ShopRow(Element item) {
    // Either edition price switches the item to edition prices. Both must then have a value, and a
    // plain price beside them is refused as ambiguous.
    if (HasEditionPrices(item)) {
        if (item.Has("price")) item.Fail("give either price or price.en and price.zh");
        for (std::string_view key : EditionPrices)
            if (item.Text(key).empty()) item.Fail("{} is empty", key);
    }
    // Zero passes, so an item can be listed for nothing.
    for (std::string_view key : {std::string_view("price"), EditionPrices[0], EditionPrices[1]})
        if (item.Has(key) && item.Float(key) < 0) item.Fail("the price is negative");
    const int currency = Choose(item, item.Text("currency", "gold"),
                                {{"gold", 0}, {"bone", 1}, {"cash", 2}, {"paidBone", 3}, {"points", 4}});
    Element row = RowFor(item, ShopColumns);
    if (HasEditionPrices(item)) {
        // In the place of the price, which the game reads first.
        Element priced{row.name, {{"item_id", row.Text("item_id")}}};
        for (std::string_view key : EditionPrices) priced.Set(key, item.Text(key));
        // RowFor has left out price, as the item has none and the column has no default. The other
        // columns follow the edition prices in their old order, and item_id is skipped because it
        // already leads the new row.
        for (const auto& [key, value] : row.attributes)
            if (key != "item_id") priced.Set(key, value);
        row = std::move(priced);
    }
    return row.Set("currency_type", std::to_string(currency));
}

Element DescriptionRow(const Element& item) {
    constexpr Column Wordings[] = {{"name.en"}, {"name.zh"}, {"des.en"}, {"des.zh"}};
    // All four wordings are required, so an item without a name or description in either language
    // stops the bake.
    for (const Column& column : Wordings)
        if (item.Text(column.name).empty()) item.Fail("{} is empty", column.name);
    return RowFor(item, Wordings);
}

}  // namespace

std::vector<Element> ReadItems(const Plan& plan) {
    Element all{.children = plan.Rows("items")};
    ApplyDefaults(all);
    // Points into all.children, which does not change size during the loop, so a duplicate can
    // report where the first one stands.
    std::map<std::string, const Element*> seen;
    for (const Element& item : all.children) {
        const std::string id = item.Text("id");
        if (!IsItemId(id)) item.Fail("\"{}\" is not an item id: eight hexadecimal digits in lower case", id);
        if (const auto [first, isNew] = seen.emplace(id, &item); !isNew)
            item.Fail("{} is already defined at {}", id, first->second->Where());
    }
    // The move has to be spelled out, because returning a member of a local would copy the vector.
    return std::move(all.children);
}

void PlanItemTables(Plan& plan) {
    Element items{"Items"}, descriptions{"Items"}, shop{"Shop"};
    for (const Element& item : ReadItems(plan)) {
        CheckAttributes(item);
        items.children.push_back(ItemRow(item));
        descriptions.children.push_back(DescriptionRow(item));
        // An item without any price gets no shop row. With one, even zero, it gets a row with the
        // shop defaults filled in.
        if (HasPrice(item)) shop.children.push_back(ShopRow(item));
    }
    // The finished tables as text serve as the job's inputs, so a source edit that leaves the
    // tables alike leaves the inputs alike. The lambda keeps copies, since these elements are gone
    // once this function returns.
    plan.Add("content/items", {ToXml(items), ToXml(descriptions), ToXml(shop)}, [=](Output& out) {
        WriteTable(out, "xml/cfg_item", items);
        WriteTable(out, "xml/lan/cn/cfg_item_des", descriptions);
        WriteTable(out, "xml/cfg_shop", shop);
    });
}

}  // namespace bake
