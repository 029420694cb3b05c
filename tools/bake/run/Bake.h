// One bake: plans every maker's jobs, runs those that are needed, and brings the resource folder up to date.
#pragma once

#include "tools/bake/run/Makers.h"

namespace bake {

struct Settings {
    Path content, resources;
    Path cache;       ///< empty for none
    int threads = 0;  ///< 0 for one per core
    bool verbose = false;
};

struct Report {
    int jobs = 0;
    int baked = 0;     ///< jobs that ran
    int restored = 0;  ///< jobs whose files came from the cache; the others' were in place
    std::vector<std::string> errors;
};

/// A failing job does not stop the others. Files that no job makes any more are removed, unless something failed.
Report Bake(const Settings& settings, const std::vector<Maker>& makers = AllMakers());

}  // namespace bake
