// Every sprite that a layout, a table or a call of SetSprite names is in its atlas.
#include "tools/bake/checks/Checks.h"

namespace bake {
namespace {

const std::set<std::string> SpriteAttributes = {
    "sprite", "hoverSprite", "pressedSprite", "disabledSprite", "checkedSprite", "icon", "checkedIcon", "bar", "thumb"};
/// On other components, an attribute of such a name binds a field.
const std::set<std::string> SpriteElements = {
    "Sprite",    "Row",         "Column", "Grid",       "Panel",     "Blocker",  "Button", "Toggle",
    "TextInput", "ProgressBar", "Slider", "ScrollView", "ScrollBar", "TextList", "Style",  "Partial"};

}  // namespace

void CheckSprites(Survey& survey) {
    // Keeps the names of each atlas after its first use, because Survey::Column parses the baked
    // table again on every call.
    std::map<std::string, std::set<std::string>> atlases;
    const auto check = [&](const Mention& mention) {
        const std::string& name = mention.name;
        if (name.empty() || name == "solid" || name.find_first_of("{$") != name.npos) return;
        const size_t slash = name.find('/');
        // Only the first slash divides: "Map/tree" is tree in the atlas Map, and a name without a
        // slash belongs to the atlas UI.
        const auto [atlas, isNew] = atlases.try_emplace(slash == name.npos ? "UI" : name.substr(0, slash));
        // An atlas without a baked table yields an empty set, so each sprite named from it is
        // reported.
        if (isNew) atlas->second = survey.Column("Atlas/" + atlas->first, "name");
        // Without a slash, npos + 1 wraps round to 0 and the whole name is looked up.
        if (!atlas->second.contains(name.substr(slash + 1))) survey.Missing(mention, "sprite");
    };
    for (const Mention& mention : survey.InCode("SetSprite(\"")) check(mention);
    for (const auto& [mention, prefix] : survey.InTables("sprite")) check({prefix + mention.name, mention.where});
    for (const Element& root : survey.Templates()) {
        root.Walk([&](const Element& element) {
            // A template's own part counts like a built-in component: it is recognised by a
            // resource of its name under Template/Parts/.
            if (!SpriteElements.contains(element.name) && !survey.HasResource("Template/Parts/" + element.name)) return;
            for (const auto& [key, value] : element.attributes)
                if (SpriteAttributes.contains(key)) check({value, element.Where()});
        });
    }
}

}  // namespace bake
