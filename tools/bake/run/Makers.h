// The list of makers.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

struct Maker {
    std::string_view name;
    void (*plan)(Plan&);
    /// The folders of tools/bake, besides core, whose code shapes its results: a change in one of them rebakes these.
    std::vector<std::string_view> code;
};

const std::vector<Maker>& AllMakers();

/// A digest of the code in one folder of tools/bake, as it was when this program was built.
std::string_view CodeDigest(std::string_view folder);

}  // namespace bake
