// A template with the files that it needs, packed into one file for downloading.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class Template;

/// The file is a gzip stream of the line "bundle 1" and then, for each file, a line with its resource path, a line
/// with its length, and its bytes. The first file is the main template.
class Bundle {
public:
    /// Paths with extension, and bytes.
    using Files = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view Extensions[] = {".bundle"};
    /// Adds the files to the resources, where they never hide one that is there already. Throws on bad bytes.
    static Ptr<Bundle> FromBytes(std::string_view bytes, const std::string& name);
    static std::string Pack(const Files& files);

    const Ptr<Template>& MainTemplate() const { return main; }

private:
    Ptr<Template> main;
};

}  // namespace engine
