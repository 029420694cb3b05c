/*
 * Packs files into one gzip stream and turns such a stream back into mounted resources and a main
 * template. Unpacking checks the whole stream before anything is mounted, so a broken bundle adds
 * no files.
 */
#include "engine/net/Bundle.h"

#include <charconv>

#include "engine/net/Gzip.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

constexpr std::string_view Signature = "bundle 1";

std::string_view TakeLine(std::string_view& rest) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    // The last line may lack a newline; the minimum keeps the cut within the text.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    return line;
}

/// Empty if the bytes are no whole bundle.
Bundle::Files Unpack(std::string_view bytes) {
    const std::string plain = Gunzip(bytes).value_or("");
    std::string_view rest = plain;
    if (TakeLine(rest) != Signature) return {};
    Bundle::Files files;
    while (!rest.empty()) {
        const std::string_view path = TakeLine(rest), digits = TakeLine(rest);
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
        // The digits must fill their line and the bytes must all be there: "12x" fails, and so
        // does 12 with 11 bytes left.
        if (error != std::errc() || end != digits.data() + digits.size() || length > rest.size()) return {};
        files.emplace_back(path, rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return files;
}

}  // namespace

Ptr<Bundle> Bundle::FromBytes(std::string_view bytes, const std::string& name) {
    const Files files = Unpack(bytes);
    if (files.empty()) throw Error("{} is not a bundle", name);
    std::map<std::string, std::string> added;
    // If a path occurs twice in the bundle, insert keeps the first.
    for (const auto& file : files)
        if (!Resources::HasFile(file.first)) added.insert(file);
    if (!added.empty()) Resources::MountFiles(std::move(added));

    auto bundle = New<Bundle>();
    // The template is read from the bundle's own bytes, even if a resource of that path was there
    // already.
    bundle->main = Template::FromBytes(files.front().second, files.front().first);
    return bundle;
}

std::string Bundle::Pack(const Files& files) {
    std::string plain = fmt::format("{}\n", Signature);
    // Bytes need no end mark, as their length comes first: "a" holding "hi" becomes "a", "2" and
    // "hi", with the next path right behind.
    for (const auto& [path, bytes] : files) plain += fmt::format("{}\n{}\n{}", path, bytes.size(), bytes);
    return Gzip(plain);
}

}  // namespace engine
