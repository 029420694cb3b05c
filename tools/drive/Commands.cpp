/*
 * Finds the functions behind the words of a script line and runs them. Commands and conditions are
 * filed under the first word of their usage; RunCommand and TestCondition take that name off the
 * line, call the function with the remaining words and reject what it leaves. Args shrinks from
 * the front as words are taken, so the order of calls must follow the order of the words.
 */
#include "tools/drive/Commands.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "engine/core/Parse.h"

namespace drive {
namespace {

// Each function type has an instance of its own, so a command and a condition may share a name.
template <class Function>
class Vocabulary {
public:
    static Vocabulary& Get() {
        static Vocabulary vocabulary;
        return vocabulary;
    }

    bool Add(std::string_view usage, std::string_view help, Function function) {
        // "wait <time>" is filed under wait, and a usage without a space under the whole of it.
        // Only views are kept, so the texts must outlive the vocabulary.
        if (!entries.try_emplace(usage.substr(0, usage.find(' ')), Entry{usage, help, function}).second)
            throw Error("the driver knows \"{}\" twice", usage);
        return true;
    }

    Function Find(const std::string& name, std::string_view kind) const {
        const auto found = entries.find(name);
        if (found == entries.end()) throw Error("there is no {} \"{}\" (see --help)", kind, name);
        return found->second.function;
    }

    std::string Describe() const {
        std::string text;
        for (const auto& [name, entry] : entries) text += fmt::format("  {:<46} {}\n", entry.usage, entry.help);
        return text;
    }

private:
    struct Entry {
        std::string_view usage, help;
        Function function;
    };

    std::map<std::string_view, Entry> entries;
};

}  // namespace

std::string Args::Word() {
    if (rest.empty()) throw Error("a word is missing (see --help)");
    return std::exchange(rest, rest.subspan(1)).front();
}

int Args::Int() {
    return Parsed<int>(Word());
}

float Args::Float() {
    return Parsed<float>(Word());
}

double Args::Duration() {
    std::string text = Word();
    // "1.5h" gives 1.5 * 3600 = 5400; a word without a unit counts as seconds.
    for (const auto& [unit, seconds] : {std::pair{'s', 1.0}, {'m', 60.0}, {'h', 3600.0}, {'d', 86400.0}})
        if (text.ends_with(unit)) return Parsed<float>(text.substr(0, text.size() - 1)) * seconds;
    return Parsed<float>(text);
}

bool Args::Take(std::string_view word) {
    if (rest.empty() || rest.front() != word) return false;
    Word();
    return true;
}

std::vector<std::string> Args::Rest() {
    const auto taken = std::exchange(rest, {});
    return {taken.begin(), taken.end()};
}

void Args::End() const {
    if (!rest.empty()) throw Error("\"{}\" is one word too many", rest.front());
}

bool AddCommand(std::string_view usage, std::string_view help, Command command) {
    return Vocabulary<Command>::Get().Add(usage, help, command);
}

bool AddCondition(std::string_view usage, std::string_view help, Condition condition) {
    return Vocabulary<Condition>::Get().Add(usage, help, condition);
}

void RunCommand(Driver& driver, Args args) {
    Vocabulary<Command>::Get().Find(args.Word(), "command")(driver, args);
    // A word too many is noticed only after the command has run and had its effects.
    args.End();
}

Finding TestCondition(Driver& driver, Args args) {
    // Conditions need a running game, even on a script's first line.
    driver.Start();
    Finding finding = Vocabulary<Condition>::Get().Find(args.Word(), "condition")(driver, args);
    args.End();
    return finding;
}

std::string DescribeCommands() {
    return fmt::format("Commands:\n{}\nConditions, for expect and until:\n{}", Vocabulary<Command>::Get().Describe(),
                       Vocabulary<Condition>::Get().Describe());
}

double ResidentMegabytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // Both numbers count pages: 25600 resident pages of 4096 bytes make 100. If the file cannot be
    // read, the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace drive
