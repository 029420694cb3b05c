// A scratch checkout in which a test writes sources and bakes them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "tools/bake/core/Image.h"
#include "tools/bake/run/Bake.h"

namespace bake {

class Workshop : public testing::Test {
protected:
    Workshop() {
        Source("templates/Template/Theme.xml",
               R"(<Theme><Constant name="ink" value="#000000"/><Constant name="red" value="#ff0000"/></Theme>)");
    }
    ~Workshop() override { std::filesystem::remove_all(root); }

    void Source(const std::string& path, std::string_view text) const { WriteFile(settings.content / path, text); }

    /// Runs the makers that need no sources of their own to be there.
    Report Bake() const {
        std::vector<Maker> makers = AllMakers();
        std::erase_if(makers, [](const Maker& maker) { return maker.code[0] == "dog" || maker.code[0] == "sound"; });
        return bake::Bake(settings, makers);
    }
    /// Bakes, and returns the errors in one text.
    std::string Errors() const { return fmt::format("{}", fmt::join(Bake().errors, "\n")); }

    bool Has(const std::string& path) const { return std::filesystem::exists(settings.resources / path); }
    std::string Baked(const std::string& path) const { return ReadFile(settings.resources / path); }
    Element BakedXml(const std::string& path) const { return ParseXml(Baked(path), path); }
    Image BakedPng(const std::string& path) const { return DecodePng(Baked(path)); }

    const Path root = std::filesystem::temp_directory_path() / fmt::format("tamsel-bake-{}", getpid());
    Settings settings{root / "content", root / "resources", root / "cache"};
};

}  // namespace bake
