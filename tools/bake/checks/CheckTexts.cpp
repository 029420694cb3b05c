// Every text key in use is worded, with no placeholder that its callers leave unfilled.
#include "tools/bake/checks/Checks.h"

namespace bake {
namespace {

// What a name in the code leads to: the key itself or, for an alias, the key that it stands for.
struct Declared {
    std::string key;
    std::optional<float> values;  ///< how many the callers pass, if it is a format
};

/// The names in the game's list of keys.
std::map<std::string, Declared> DeclaredKeys(const Survey& survey) {
    std::map<std::string, Declared> names;
    for (const std::string& line : Split(survey.CodeOf("lang/TextKeys.inc"), "\n")) {
        // The brackets and commas are separators too, so "TEXT_FORMAT(Won, 2)" gives the three
        // words TEXT_FORMAT, Won and 2. Lines with another first word or number of words declare
        // nothing.
        const std::vector<std::string> words = Split(line, " (,)");
        if (words.size() == 2 && words[0] == "TEXT_KEY") names[words[1]] = {words[1]};
        if (words.size() == 3 && words[0] == "TEXT_ALIAS") names[words[1]] = {words[2]};
        if (words.size() == 3 && words[0] == "TEXT_FORMAT") names[words[1]] = {words[1], ParseFloat(words[2])};
    }
    return names;
}

void CheckPlaceholders(Survey& survey, const std::map<std::string, Declared>& declared) {
    for (const Element& row : survey.Content().Rows("texts")) {
        const auto found = declared.find(row.Text("id"));
        // Without a declared count there is nothing to compare with, so plain keys and aliases are
        // passed over.
        if (found == declared.end() || !found->second.values) continue;
        // Placeholders count from 0: with 2 values, {0} and {1} are filled, and {2} to {9} are
        // reported.
        for (int index = int(*found->second.values); index < 10; ++index)
            if (row.Text("en").find(fmt::format("{{{}}}", index)) != std::string::npos)
                survey.Report(row.Where(), fmt::format("nothing is passed for {{{}}}", index));
    }
}

}  // namespace

void CheckTexts(Survey& survey) {
    const std::set<std::string> keys = survey.Column("xml/lan/cn/txt", "id");
    const auto check = [&](const Mention& mention) {
        if (!keys.contains(mention.name)) survey.Missing(mention, "text");
    };
    const std::map<std::string, Declared> declared = DeclaredKeys(survey);
    // Of a longer name such as Keys::Won only the last part is looked up. A name that is not
    // declared as a key is some other member and is ignored.
    for (const auto& [name, where] : survey.InCode("LocalLang::"))
        if (const auto found = declared.find(name.substr(name.rfind(':') + 1)); found != declared.end())
            check({found->second.key, where});
    for (const Mention& mention : survey.InCode("GetMsgContent(\"")) check(mention);
    for (const auto& [mention, prefix] : survey.InTables("text")) check({prefix + mention.name, mention.where});
    for (const Element& root : survey.Templates()) {
        root.Walk([&](const Element& element) {
            // "@title" refers to the key title. A lone "@", or a value with a further '@' or a
            // '{', is not a plain reference and is left alone.
            for (const auto& [key, value] : element.attributes)
                if (value.size() > 1 && value[0] == '@' && value.find_first_of("@{", 1) == value.npos)
                    check({value.substr(1), element.Where()});
        });
    }
    CheckPlaceholders(survey, declared);
}

}  // namespace bake
