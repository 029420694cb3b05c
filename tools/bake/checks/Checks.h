// After a bake: whatever a table, a layout or the code names must exist. Each check is one file and a line here.
#pragma once

#include "tools/bake/checks/Survey.h"

namespace bake {

void CheckItems(Survey& survey);
void CheckTexts(Survey& survey);
void CheckSprites(Survey& survey);
void CheckResources(Survey& survey);
void CheckRows(Survey& survey);
void CheckClips(Survey& survey);
void CheckBehaviour(Survey& survey);
void CheckLocationAI(Survey& survey);

/// The clips in the bytes of a model file.
std::set<std::string> ClipNames(const std::string& glb);

/// What all checks find, each as "file:line: fault".
inline std::set<std::string> RunChecks(const Path& content, const Path& code, const Path& resources) {
    Survey survey(content, code, resources);
    for (const auto check :
         {CheckItems, CheckTexts, CheckSprites, CheckResources, CheckRows, CheckClips, CheckBehaviour, CheckLocationAI})
        check(survey);
    return survey.Findings();
}

}  // namespace bake
