// What the tasks count of the charm show's grades.
#pragma once

#include <vector>

#include "world/tasks/ETaskActionType.h"

namespace tamsel {

/// The kinds of task that a charm show's score counts once each, in the order they are reported.
std::vector<ETaskActionType> ShowTimeGradeKinds(int score);

}  // namespace tamsel
