/*
 * Turns a script's text into one flat list of lines, so that whoever runs it meets no include or
 * repeat. An include gives way to the lines of its file, a repeat to copies of its body, and blank
 * or comment lines vanish. One Parser carries the list and the open repeats through all the
 * included files.
 */
#include "tools/drive/Script.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using engine::Error;

// Stops a script that includes itself, directly or through others, with an Error instead of
// endless recursion.
constexpr int MaxIncludeDepth = 16;

std::string TextOf(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw Error("{} cannot be read", file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class Parser {
public:
    Script Parse(std::string_view text, const std::string& name, const fs::path& folder) {
        Add(text, name, folder, 0);
        if (!repeats.empty()) throw Error("{}: a repeat lacks its end", name);
        return std::move(script);
    }

private:
    struct Repeat {
        size_t first;
        int count;
    };

    void Add(std::string_view text, const std::string& name, const fs::path& folder, int depth) {
        std::istringstream lines{std::string(text)};
        int number = 0;
        for (std::string written; std::getline(lines, written);) {
            const std::string place = fmt::format("{}:{}", name, ++number);
            try {
                AddLine({SplitWords(written), written, place}, folder, depth);
            } catch (const Error& error) {
                // Each include on the way puts its own place in front, as in "a:3: b:7: there is
                // no repeat to end".
                throw Error("{}: {}", place, error.what());
            }
        }
    }

    void AddLine(Line line, const fs::path& folder, int depth) {
        const auto& words = line.words;
        if (words.size() == 2 && words[0] == "include") {
            if (depth > MaxIncludeDepth) throw Error("a script includes itself");
            const fs::path file = folder / words[1];
            // Includes inside that file are looked up from its own folder, not from this one.
            Add(TextOf(file), file.string(), file.parent_path(), depth + 1);
        } else if (words.size() == 2 && words[0] == "repeat") {
            repeats.push_back({script.size(), engine::Parsed<int>(words[1])});
        } else if (words.size() == 1 && words[0] == "end") {
            EndRepeat();
        } else if (!words.empty()) {
            script.push_back(std::move(line));
        }
    }

    void EndRepeat() {
        if (repeats.empty()) throw Error("there is no repeat to end");
        // A copy, because the resize drops the originals. With 2 lines before the repeat, 2 in it
        // and a count of 3, the script goes from 4 lines to 2 and then to 8. An inner repeat ends
        // first, so the outer one copies its unrolled lines. A count of 0 drops the body.
        const Script body(script.begin() + repeats.back().first, script.end());
        script.resize(repeats.back().first);
        for (int i = 0; i < repeats.back().count; ++i) script.insert(script.end(), body.begin(), body.end());
        repeats.pop_back();
    }

    Script script;
    std::vector<Repeat> repeats;
};

}  // namespace

// A quotation mark starts a word, so "" is an empty one, and text that touches a closing mark
// joins it. A backslash keeps the next character as it is, in quotes or out: say "a b"\#c gives
// the words say and a b#c. A bare # opens a comment only where a word would start.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    bool quoted = false, inWord = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        if (!inWord && c == '#') break;
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c == '\\' && i + 1 < text.size() ? text[++i] : c;
    }
    if (quoted) throw Error("a quotation mark is left open");
    return words;
}

Script ParseScript(std::string_view text, const std::string& name, const fs::path& folder) {
    return Parser().Parse(text, name, folder);
}

Script ReadScript(const fs::path& file) {
    return ParseScript(TextOf(file), file.string(), file.parent_path());
}

}  // namespace drive
