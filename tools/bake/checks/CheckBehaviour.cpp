// Each name in the pets' list of constants has its row in the behaviour tables, and each animation there its clip.
#include <regex>

#include "tools/bake/checks/Checks.h"

namespace bake {

void CheckBehaviour(Survey& survey) {
    const std::string constants = "petai/NAIConst.h";
    // The keys are the very prefixes that the pattern below can match, so looking one up cannot
    // fail.
    const std::map<std::string, std::set<std::string>> rows = {
        {"KEY", survey.Column("xml/nai/cfg_nai", "name")},
        {"STATE", survey.Column("xml/nai/cfg_naistate", "name")},
        {"BEHAVIOR", survey.Column("xml/nai/cfg_naibehavior", "name")},
        {"ACTION", survey.Column("xml/nai/cfg_naiaction", "name")},
        {"ANIM", survey.Column("xml/nai/cfg_naianimation", "name")},
    };
    // Must be a named string, because the matches point into it throughout the loop.
    const std::string code(survey.CodeOf(constants));
    // A constant such as STATE_Rest = "rest" demands a row named rest in cfg_naistate.
    const std::regex constant(R"re( (KEY|STATE|BEHAVIOR|ACTION|ANIM)_\w+ = "(\w+)")re");
    for (std::sregex_iterator match(code.begin(), code.end(), constant), end; match != end; ++match)
        if (!rows.at(match->str(1)).contains(match->str(2)))
            survey.Missing({match->str(2), "src/" + constants}, match->str(1) + " row");

    // Without the baked model the set is empty, and every animation is reported.
    const std::set<std::string> clips = ClipNames(survey.Baked("Fbx/Dog_new/clips/A.glb").value_or(""));
    for (const std::string& clip : survey.Column("xml/nai/cfg_naianimation", "anim"))
        if (!clips.contains(clip)) survey.Missing({clip, "content/behaviour"}, "clip");
}

}  // namespace bake
