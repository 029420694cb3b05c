/*
 * Loads everything once, in the constructor, and then answers the checks from memory; only the
 * contents of baked files are read on demand. Code is stored with its comments blanked but its
 * length and line breaks kept, so the later searches in InCode still give true line numbers. The
 * searches return names with their places, the lookups tell whether such a name exists, and the
 * checks pass what fails to Missing or Report. Findings gather in a set, so the same fault found
 * twice at one place appears once, and the result is sorted.
 */
#include "tools/bake/checks/Survey.h"

#include <algorithm>

#include "tools/bake/tables/Tables.h"

namespace bake {
namespace {

const std::string ElsewhereSource = "elsewhere.txt";

bool IsWordCharacter(char c) {
    return std::isalnum(uint8_t(c)) || c == '_';
}

/// Where the literal that opens at `start` is closed.
size_t ClosingQuote(const std::string& text, size_t start) {
    // A raw literal ends at its own delimiter, and backslashes mean nothing in it. For R"x(ab)x"
    // the text sought is )x" and the result is the offset of its last quote. If that is absent the
    // result lies beyond the text, so callers must allow for an offset past the end.
    if (start > 0 && text[start - 1] == 'R' && text[start] == '"') {
        const std::string close = ')' + text.substr(start + 1, text.find('(', start) - start - 1) + '"';
        return std::min(text.find(close, start), text.size()) + close.size() - 1;
    }
    // A backslash takes the next character with it, so an escaped quote does not close the
    // literal. A line break ends the search, which keeps a stray quote from swallowing the rest of
    // the file.
    size_t at = start + 1;
    while (at < text.size() && text[at] != text[start] && text[at] != '\n') at += text[at] == '\\' ? 2 : 1;
    return at;
}

/// Whether more is added to the literal that is closed at `quote`, or put into it.
bool IsIncomplete(const std::string& text, size_t quote, std::string_view literal) {
    // The '+' may stand on the next line, so line breaks are skipped as well. "Icon_" and "Audio/"
    // count as beginnings even without a '+', since a name may be joined to them in another way.
    const size_t next = text.find_first_not_of(" \n", quote + 1);
    return literal.ends_with('/') || literal.ends_with('_') || literal.find('{') != literal.npos ||
           (next != text.npos && text[next] == '+');
}

/// Gives the lines of offsets that only grow.
struct LineCounter {
    const std::string& file;
    const std::string& text;
    size_t counted = 0;
    int line = 1;

    std::string Where(size_t offset) {
        // Goes on from the last offset instead of from the top, so one pass over a file serves all
        // its mentions. It cannot go back: a smaller offset would get the line of the larger one
        // before it.
        for (; counted < offset; ++counted) line += text[counted] == '\n';
        return fmt::format("src/{}:{}", file, line);
    }
};

}  // namespace

// The tables are read through the member content, which therefore has to stay declared before
// tables in the class.
Survey::Survey(const Path& contentFolder, const Path& codeFolder, const Path& resources)
    : content(contentFolder), resources(resources), tables(ReadTables(content)) {
    for (const char* folder : {"templates", "materials"})
        for (const std::string& source : content.List(folder, ".xml")) templates.push_back(content.Xml(source));
    for (const std::string& file : ListFiles(codeFolder)) AddCode(file, ReadFile(codeFolder / file));
    for (const std::string& file : ListFiles(resources)) {
        resourcePaths.insert(file);
        // Enters the path without its extension and then each folder above it: "Audio/a/bell.wav"
        // also adds "Audio/a/bell", "Audio/a" and "Audio". The loop ends because the listed paths
        // are relative, so the last parent is empty.
        for (Path path = Path(file).replace_extension(); !path.empty(); path = path.parent_path())
            resourcePaths.insert(path);
    }
    if (!content.Has(ElsewhereSource)) return;
    // A '#' starts a remark; the other words of the line are names or patterns for Missing.
    for (const std::string& line : Split(content.Read(ElsewhereSource), "\n"))
        std::ranges::move(Split(line.substr(0, line.find('#'))), std::back_inserter(expected));
}

/// Blanks the comments and notes the literals.
void Survey::AddCode(const std::string& file, std::string text) {
    // Refers to `text` itself, so the text may be moved away only after the loop. Blanking in
    // between does no harm, as it spares the line breaks that are counted.
    LineCounter lines{file, text};
    for (size_t at = 0; (at = text.find_first_of("\"'/", at)) < text.size(); ++at) {
        if (text[at] == '/') {
            if (text[at + 1] != '/' && text[at + 1] != '*') continue;
            const size_t end = std::min(text.find(text[at + 1] == '/' ? "\n" : "*/", at + 2), text.size());
            std::replace_if(
                text.begin() + at, text.begin() + end, [](char c) { return c != '\n'; }, ' ');
        } else if (text[at] == '"' || at == 0 || !IsWordCharacter(text[at - 1])) {
            // A ' after a word character, as in 1'000, separates digits and does not get here.
            // Character literals do, though only strings are noted: they must be stepped over so
            // that '"' opens no string. Stepping over strings likewise keeps a "//" inside one
            // from being taken for a comment.
            const size_t end = ClosingQuote(text, at);
            const std::string literal = text.substr(at + 1, end - at - 1);
            if (text[at] == '"' && !IsIncomplete(text, end, literal)) literals.push_back({literal, lines.Where(at)});
            at = end;
        }
    }
    code[file] = std::move(text);
}

std::vector<Mention> Survey::InCode(std::string_view prefix) const {
    std::vector<Mention> mentions;
    for (const auto& [file, text] : code) {
        LineCounter lines{file, text};
        for (size_t at = 0; (at = text.find(prefix, at)) != text.npos;) {
            const size_t start = at += prefix.size();
            // A prefix that ends in a quote has already passed the opening one, so the literal
            // starts at start - 1. Otherwise the name runs on through "::", and
            // LocalLang::Keys::Won gives "Keys::Won".
            if (prefix.ends_with('"'))
                at = std::min(ClosingQuote(text, start - 1), text.size());
            else
                while (IsWordCharacter(text[at]) || text.compare(at, 2, "::") == 0) at += text[at] == ':' ? 2 : 1;
            const std::string name = text.substr(start, at - start);
            if (!name.empty() && !(prefix.ends_with('"') && IsIncomplete(text, at, name)))
                mentions.push_back({name, lines.Where(start)});
        }
    }
    return mentions;
}

// The view points into the stored text, so it must not outlive the survey.
std::string_view Survey::CodeOf(const std::string& file) const {
    const auto found = code.find(file);
    return found == code.end() ? std::string_view() : found->second;
}

std::vector<std::pair<Mention, std::string>> Survey::InTables(std::string_view kind) const {
    constexpr std::string_view Declaration = "refers.";
    std::vector<std::pair<Mention, std::string>> mentions;
    for (const auto& [path, table] : tables) {
        for (const auto& [key, target] : table.attributes) {
            // For refers.icon="sprite:Map/" the column is icon, the kind sprite and the argument
            // "Map/". Without a colon the whole value is the kind and the argument is empty.
            const size_t colon = target.find(':');
            if (!key.starts_with(Declaration) || target.substr(0, colon) != kind) continue;
            const std::string argument = colon == target.npos ? "" : target.substr(colon + 1);
            table.Walk([&](const Element& row) {
                // One cell may hold several names: "3,7|0" gives 3 and 7, as a "0" is dropped. A
                // row without the column gives none.
                for (const std::string& word : Split(row.Text(key.substr(Declaration.size()), ""), " ,|;"))
                    if (word != "0") mentions.push_back({{word, row.Where()}, argument});
            });
        }
    }
    return mentions;
}

bool Survey::HasResource(const std::string& path) const {
    // A version in a single edition is not enough, since the other edition would find nothing.
    return resourcePaths.contains(path) || std::ranges::all_of(Editions, [&](std::string_view edition) {
               return resourcePaths.contains(EditionPath(edition, path));
           });
}

std::optional<std::string> Survey::Baked(const std::string& file) const {
    // The edition's own file wins over the common one. `file` needs its extension: the set also
    // holds folders and bare names, which ReadFile cannot read.
    for (const std::string& path : {EditionPath("en", file), file})
        if (resourcePaths.contains(path)) return ReadFile(resources / path);
    return {};
}

std::set<std::string> Survey::Column(const std::string& table, std::string_view attribute) const {
    std::set<std::string> values;
    if (const std::optional<std::string> text = Baked(table + ".xml")) {
        ParseXml(*text, table).Walk([&](const Element& row) {
            if (row.Has(attribute)) values.insert(row.Text(attribute));
        });
    }
    return values;
}

void Survey::Missing(const Mention& mention, std::string_view thing) {
    const auto covers = [&](std::string_view pattern) {
        return pattern.ends_with('*') ? mention.name.starts_with(pattern.substr(0, pattern.size() - 1))
                                      : mention.name == pattern;
    };
    if (std::ranges::none_of(expected, covers))
        Report(mention.where, fmt::format("there is no {} \"{}\"", thing, mention.name));
}

void Survey::Report(const std::string& where, std::string_view fault) {
    findings.insert(fmt::format("{}: {}", where, fault));
}

}  // namespace bake
