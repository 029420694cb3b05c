// The results of earlier jobs, shared by all presets and checkouts of one user.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

/// One file for each result, named by the job's digest. A cache that cannot be read or written only costs time.
class Cache {
public:
    /// An empty `folder` makes a cache that keeps nothing.
    explicit Cache(Path folder) : folder(std::move(folder)) {}
    static Path DefaultFolder();

    std::optional<Output> Load(const std::string& digest) const;
    void Store(const std::string& digest, const Output& output) const;
    /// Drops the results that were used longest ago until the rest fit in `maxBytes`.
    void Trim(uintmax_t maxBytes) const;

private:
    Path folder;
};

}  // namespace bake
