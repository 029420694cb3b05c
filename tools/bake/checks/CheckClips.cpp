// A column declared as refers.<column>="clip:<model>" holds names of that model's clips.
#include <cstring>
#include <nlohmann/json.hpp>

#include "tools/bake/checks/Checks.h"

namespace bake {

std::set<std::string> ClipNames(const std::string& glb) {
    constexpr size_t LengthOffset = 12, JsonOffset = 20;
    std::set<std::string> names;
    // A GLB has 12 bytes of header, then the JSON chunk's length and type, so its text starts at
    // byte 20. Anything shorter, such as the empty string passed for a model that is not baked,
    // has no clips.
    if (glb.size() < JsonOffset) return names;
    uint32_t length = 0;
    std::memcpy(&length, glb.data() + LengthOffset, sizeof length);
    const nlohmann::json model = nlohmann::json::parse(glb.substr(JsonOffset, length));
    for (const nlohmann::json& clip : model.value("animations", nlohmann::json::array()))
        names.insert(clip.value("name", ""));
    return names;
}

void CheckClips(Survey& survey) {
    std::map<std::string, std::set<std::string>> models;
    for (const auto& [mention, model] : survey.InTables("clip")) {
        // Each model is read and parsed once, however many rows mention it.
        const auto [clips, isNew] = models.try_emplace(model);
        if (isNew) clips->second = ClipNames(survey.Baked(model + ".glb").value_or(""));
        if (!clips->second.contains(mention.name)) survey.Missing(mention, "clip");
    }
}

}  // namespace bake
