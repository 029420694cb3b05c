// Every template, sound, picture, model and table that is named by its path exists.
#include <algorithm>

#include "tools/bake/checks/Checks.h"

namespace bake {
namespace {

// Accepts only a text that is a whole path by itself. A '{', a '$' or a blank marks a pattern or a
// sentence, and a closing '/' a mere prefix, so "Audio/bell" passes while "Audio/" and "Audio/{}"
// do not.
bool LooksLikeResource(std::string_view text) {
    constexpr std::string_view Folders[] = {"Template/", "Scenes/", "Audio/", "Texture/",
                                            "ItemRes/",  "icon/",   "Fbx/",   "xml/"};
    return text.find_first_of("{$ ") == text.npos && !text.ends_with('/') &&
           std::ranges::any_of(Folders, [&](std::string_view folder) { return text.starts_with(folder); });
}

}  // namespace

void CheckResources(Survey& survey) {
    const auto check = [&](const Mention& mention) {
        if (!survey.HasResource(mention.name)) survey.Missing(mention, "resource");
    };
    const auto checkTree = [&](const Element& root) {
        root.Walk([&](const Element& element) {
            for (const auto& [key, value] : element.attributes)
                if (key != "path" && LooksLikeResource(value)) check({value, element.Where()});
        });
    };
    for (const Mention& literal : survey.Literals())
        if (LooksLikeResource(literal.name)) check(literal);
    for (const Element& root : survey.Templates()) checkTree(root);
    for (const auto& [path, table] : survey.Tables()) checkTree(table);
    // A declared column needs no guess by folder, so its words skip LooksLikeResource. Under
    // "resource:Audio/" the word bell is looked up as "Audio/bell".
    for (const auto& [mention, folder] : survey.InTables("resource")) check({folder + mention.name, mention.where});
}

}  // namespace bake
