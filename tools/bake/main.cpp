// bake: turns content/ into the game's resources. docs/content.md describes the sources.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <span>

#include "tools/bake/checks/Checks.h"
#include "tools/bake/run/Bake.h"
#include "tools/bake/run/Cache.h"

namespace {

constexpr std::string_view Usage = R"(bake [options]             bakes what has changed and checks the result
  --out FOLDER             instead of build/<preset>/resources
  --jobs N                 instead of one thread per core
  --no-cache               neither reads nor fills the shared cache
  --strict                 fails if a name is used that nothing provides, instead of warning
  --verbose                lists the jobs that run, with their times
  --sheet NAME [...]       then draws a contact sheet; the rest of the line goes to `sheet` (see sheet --help)
)";

// The defaults hold for a run without options. The sheet words stay plain pointers into main's
// arguments, which live as long as the process and have the type that execv takes.
struct Options {
    bake::Settings settings{bake::Path(TAMSEL_ROOT) / "content", TAMSEL_RESOURCES, bake::Cache::DefaultFolder()};
    std::vector<char*> sheet;
    bool strict = false;
    bool help = false;
};

// Options that need a value are matched only if a word follows. A trailing --jobs therefore falls
// through to the error at the end instead of reading past the words.
Options ParseOptions(std::span<char*> words) {
    Options options;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const bool hasValue = i + 1 < words.size();
        if (word == "--sheet" && hasValue) {
            // Takes all the remaining words without looking at them, so options for bake itself
            // must come before --sheet.
            options.sheet.assign(words.begin() + i + 1, words.end());
            break;
        }
        if (word == "--out" && hasValue)
            options.settings.resources = words[++i];
        else if (word == "--jobs" && hasValue)
            options.settings.threads = std::atoi(words[++i]);
        else if (word == "--no-cache")
            options.settings.cache.clear();
        else if (word == "--strict")
            options.strict = true;
        else if (word == "--verbose")
            options.settings.verbose = true;
        else if (word == "--help")
            options.help = true;
        else
            throw bake::Error("what is {}?\n{}", word, Usage);
    }
    return options;
}

/// Hands the process over to the `sheet` program beside this one.
[[noreturn]] void RunSheet(std::vector<char*> arguments) {
    // The link leads to the running executable whatever the working directory is, so sheet is
    // found in the same folder.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("sheet");
    arguments.insert(arguments.begin(), program.data());
    // execv finds the end of the arguments by this null pointer, and by convention the first one
    // is the program's own path.
    arguments.push_back(nullptr);
    // execv replaces the process without flushing stdio, so the summary that Run has just printed
    // could be lost.
    std::fflush(stdout);
    // Returns only on failure, so reaching the next line means that sheet did not start.
    execv(program.c_str(), arguments.data());
    throw bake::Error("cannot run {}: build the target sheet", program);
}

void Check(const Options& options, bake::Report& report) {
    constexpr size_t WarningsShown = 12;
    const std::set<std::string> findings =
        bake::RunChecks(options.settings.content, bake::Path(TAMSEL_ROOT) / "src", options.settings.resources);
    const std::vector<std::string> lines(findings.begin(), findings.end());
    // In strict mode the findings become errors, which Run prints and turns into exit code 1.
    // Otherwise they are only printed here: of 15 findings, 12 are shown and the last line counts
    // 3 more.
    if (options.strict) {
        report.errors = lines;
        return;
    }
    for (size_t i = 0; i < std::min(lines.size(), WarningsShown); ++i) fmt::print(stderr, "{} (warning)\n", lines[i]);
    if (lines.size() > WarningsShown)
        fmt::print(stderr, "and {} more, which bake --strict lists\n", lines.size() - WarningsShown);
}

int Run(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    bake::Report report = bake::Bake(options.settings);
    // The checks read the baked resources, so they run only after a bake without errors. That also
    // means Check overwrites an empty error list.
    if (report.errors.empty()) Check(options, report);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;

    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    fmt::print("{} jobs: {} baked, {} from the cache, {} errors, {:.2f} s\n", report.jobs, report.baked,
               report.restored, report.errors.size(), time.count());
    if (!report.errors.empty()) return 1;
    if (!options.sheet.empty()) RunSheet(options.sheet);
    return 0;
}

}  // namespace

// The try covers the whole body. Exit code 1 means that the bake or a strict check reported
// errors, 2 that an exception ended the run.
int main(int count, char** words) try {
    const Options options = ParseOptions({words, size_t(count)});
    if (!options.help) return Run(options);
    fmt::print("{}", Usage);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 2;
}
