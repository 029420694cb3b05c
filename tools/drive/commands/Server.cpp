// Steering the sandbox, and looking at what reached it and what was written to disk.
#include <fcntl.h>
#include <sys/file.h>

#include <optional>

#include "engine/device/Descriptor.h"
#include "engine/device/Files.h"
#include "sandbox/core/Database.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

using sandbox::LoggedRequest;

/// "shop 2 count=3 item_id": a module, perhaps a command, and fields that must have a value or just be there.
/// "key=value", or "key=value*" for a value that begins so.
bool FieldFits(const std::optional<std::string>& field, std::string_view wanted) {
    // A field the request lacks never fits, not even an empty wanted value: "key=" asks for a
    // field that is there and empty.
    if (!field) return false;
    // With "12*" the star is cut off and "123" fits by its beginning; a lone "*" leaves nothing to
    // compare, so any value fits as long as the field is there.
    return wanted.ends_with('*') ? field->starts_with(wanted.substr(0, wanted.size() - 1)) : *field == wanted;
}

// All words of the pattern must fit the same request. "shop 2 count=3 item_id" needs the module
// shop, then 2 as its command or as a field's name, count equal to 3, and item_id with whatever
// value.
bool Matches(const LoggedRequest& request, const std::vector<std::string>& pattern) {
    if (pattern.empty()) throw Error("which module?");
    if (request.module != pattern[0]) return false;
    for (size_t i = 1; i < pattern.size(); ++i) {
        const std::string& word = pattern[i];
        const size_t equals = word.find('=');
        // Without an equals sign, find gives npos and substr takes the whole word, so one lookup
        // serves both "key" and "key=value".
        const auto field = request.Field(word.substr(0, equals));
        // Only the word right after the module may stand for the command; further on, a bare word
        // has to be the name of a field.
        const bool fits = equals != std::string::npos ? FieldFits(field, std::string_view(word).substr(equals + 1))
                                                      : field || (i == 1 && request.command == word);
        if (!fits) return false;
    }
    return true;
}

// The module decides whose fields are spelled out: an empty one means those of every request,
// while a name keeps the other modules to a single short line. Values are cut at 60 characters so
// that a long one does not drown the list.
std::string Describe(const std::vector<LoggedRequest>& requests, std::string_view detailedModule) {
    std::string text = requests.empty() ? "no request" : "the requests";
    for (const LoggedRequest& request : requests) {
        text += fmt::format("\n    {} {}", request.module, request.command);
        if (!detailedModule.empty() && request.module != detailedModule) continue;
        for (const auto& [name, value] : request.fields)
            if (name != "msg" && name != "cmd") text += fmt::format(" {}={:.60}", name, value);
    }
    return text;
}

// Both bounds are inclusive: "request" asks for 1 to INT_MAX, "requests 3" for 3 to 3. The finding
// lists the whole log, not just what matched, so a failed step shows what came instead.
Finding CountRequests(Driver& driver, Args& args, int least, int most) {
    const auto pattern = args.Rest();
    const auto requests = driver.Server().Requests();
    const auto count = std::ranges::count_if(requests, [&](const auto& request) { return Matches(request, pattern); });
    // With nothing logged, Matches is never called and an empty pattern gets this far, hence the
    // guard before its first word is read.
    return {count >= least && count <= most, Describe(requests, pattern.empty() ? "" : pattern[0])};
}

DRIVE_COMMAND(Sandbox, "sandbox <words>", "runs a control: stop, start, set gold 120, fail shop 2; help lists them") {
    if (args.Take("stop")) return driver.Server().Stop();
    if (args.Take("start")) return driver.Server().Start();
    const auto words = args.Rest();
    const std::string result = driver.Server().Control(words);
    // A plain success is not worth a line. Two commas at most means up to three flat members, so
    // {"ret_val":"0","a":1,"b":2} stays silent and a fourth member makes the answer count as a
    // result.
    const bool bareAcknowledgement = result.starts_with(R"({"ret_val":"0")") && std::ranges::count(result, ',') <= 2;
    if (result == "null" || result.empty() || bareAcknowledgement) return;
    // What was asked for is printed; what a change answers, such as the whole new dog, is a developer's detail.
    const bool asked = words[0] == "help" || std::ranges::find(words, "show") != words.end();
    if (asked)
        fmt::print("{}\n", result);
    else
        Log(LogLevel::Debug, result);
}

// Request, Requests and Order all read the same log, so a journey that repeats an action calls
// this in between to count the second round alone.
DRIVE_COMMAND(Forget, "forget", "the requests so far no longer count") {
    driver.Server().ClearRequests();
}

DRIVE_COMMAND(Requests, "requests", "prints the requests that reached the sandbox") {
    fmt::print("{}\n", Describe(driver.Server().Requests(), ""));
}

DRIVE_CONDITION(Request, "request <module> [cmd] [key=value]...",
                "such a request has reached the sandbox; value* matches a beginning") {
    return CountRequests(driver, args, 1, INT_MAX);
}

DRIVE_CONDITION(Requests, "requests <n> <module> [cmd] [key=value]...", "just so many have") {
    const int count = args.Int();
    return CountRequests(driver, args, count, count);
}

// Each argument is a pattern of its own, split into words here. A request moves the search on by
// one pattern at most: for A then B, the log A, C, B goes 1, 1, 2 and holds, while B, A stops at
// 1.
DRIVE_CONDITION(Order, "order \"<module> [cmd]\"...", "such requests came in this order, perhaps with others between") {
    const auto wanted = args.Rest();
    const auto requests = driver.Server().Requests();
    size_t met = 0;
    for (const LoggedRequest& request : requests)
        met += met < wanted.size() && Matches(request, SplitWords(wanted[met]));
    // The dash stands in for a module so that the list shows modules and commands without fields,
    // since the order is what matters here.
    return {met == wanted.size(), Describe(requests, "-")};
}

// The words are read from the back: the last is the expected text, the one before it the
// comparison, and the rest goes to the control. An expected text of several words must therefore
// be a single argument.
DRIVE_CONDITION(Sandbox, "sandbox <words> <is|has> <text>", "a control's result is that text, or contains it") {
    auto words = args.Rest();
    // The size is tested first, as looking two back from the end needs that many words.
    if (words.size() < 3 || (words.end()[-2] != "is" && words.end()[-2] != "has")) throw Error("expected is or has");
    const std::string wanted = words.back();
    const bool whole = words.end()[-2] == "is";
    words.resize(words.size() - 2);
    const std::string result = driver.Server().Control(words);
    return {whole ? result == wanted : result.find(wanted) != std::string::npos, result};
}

/// The world's copies from earlier starts and the files set aside hold what the game keeps no longer.
bool IsKeptAside(const std::filesystem::path& file) {
    // Just the two folders directly above the file are looked at: sandbox/copies/x is set aside,
    // copies/x elsewhere is not.
    const std::string folder = file.parent_path().filename().string();
    return file.parent_path().parent_path().filename() == "sandbox" && (folder == "copies" || folder == "damaged");
}

DRIVE_CONDITION(Stored, "stored <text>",
                "some file in the data folder contains the text, other than the world's copies and the files set "
                "aside") {
    // The text is sought in the raw bytes of each file, and a file that cannot be read counts as
    // empty. The first hit ends the search and its path becomes the finding.
    const std::string text = args.Word();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(driver.setup.launch.data))
        if (entry.is_regular_file() && !IsKeptAside(entry.path()) &&
            ReadFile(entry.path()).value_or("").find(text) != std::string::npos)
            return {true, entry.path().string()};
    return {false, "no such file"};
}

DRIVE_CONDITION(Kept, "kept <path>", "some file of the data folder has a path there that begins so") {
    const std::string begins = args.Word();
    const std::filesystem::path folder = driver.setup.launch.data;
    // Only files count, so an empty folder keeps nothing. Paths are compared with forward slashes:
    // "sandbox/co" fits sandbox/copies/x.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (const std::string path = entry.path().lexically_relative(folder).generic_string();
            entry.is_regular_file() && path.starts_with(begins))
            return {true, path};
    return {false, "no such file"};
}

/// A file of the data folder, by its path there, or "." for the folder itself; a path that leads out of it is refused.
std::filesystem::path DataFile(Driver& driver, const std::string& relative) {
    // Normalising first brings a way out to the front: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" is simply "b".
    const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
    if (relative.empty() || path.is_absolute() || *path.begin() == "..")
        throw Error("\"{}\" is no file of the data folder", relative);
    // Joining "." would leave a path that ends in a dot, and the suffix of AsideOf would then land
    // inside the folder instead of beside it.
    return path == "." ? driver.setup.launch.data : driver.setup.launch.data / path;
}

// Block and Unblock both rely on this name. It stays in the same parent folder, so a plain rename
// is enough to move there and back.
std::filesystem::path AsideOf(const std::filesystem::path& file) {
    return file.string() + ".aside";
}

DRIVE_COMMAND(Block, "block <file>",
              "puts a folder where that file of the data folder is, or a file where that folder is (\".\" for the "
              "data folder itself), and moves what was there aside") {
    const auto file = DataFile(driver, args.Word());
    // Asked before the rename, since afterwards nothing is left to tell a file from a folder. A
    // path that does not exist counts as a file and gets a folder in its way.
    const bool folder = std::filesystem::is_directory(file);
    if (std::filesystem::exists(file)) std::filesystem::rename(file, AsideOf(file));
    if (folder)
        WriteFileAtomically(file, "in the way\n");
    else
        std::filesystem::create_directories(file / "in-the-way");
}

DRIVE_COMMAND(Unblock, "unblock <file>", "takes away what stands in the way and puts back what was there") {
    const auto file = DataFile(driver, args.Word());
    // The obstacle has to go before the rename, which cannot replace a filled folder with a file.
    // Whatever stands here is deleted even if nothing was set aside, so this belongs after a
    // block.
    std::filesystem::remove_all(file);
    if (std::filesystem::exists(AsideOf(file))) std::filesystem::rename(AsideOf(file), file);
}

// The damage is prepared in memory and written in one go at the end, so an unknown way or a
// missing file throws before anything changes.
DRIVE_COMMAND(Spoil, "spoil <file> <empty|truncated|random|zeros|overwritten|later-version>",
              "empties a file of the data folder, cuts it in half, puts as many bytes of nonsense or of zeros in its "
              "place, overwrites its middle third with nonsense, or marks a database as written by a later version") {
    const auto file = DataFile(driver, args.Word());
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw Error("there is no file {}", file.string());
    const std::string how = args.Word();
    std::string spoilt;
    if (how == "truncated") {
        spoilt = bytes->substr(0, bytes->size() / 2);
    } else if (how == "random") {
        RandomStream chance(bytes->size());
        for (size_t i = 0; i < bytes->size() + 16; ++i) spoilt += static_cast<char>(chance.Range(0, 256));
    } else if (how == "zeros") {
        spoilt.assign(bytes->size(), '\0');
    } else if (how == "overwritten") {
        spoilt = *bytes;
        RandomStream chance(bytes->size());
        // Of 300 bytes, those from 100 to 199 are overwritten; the length, the beginning and the
        // end stay as they were.
        for (size_t i = bytes->size() / 3; i < 2 * bytes->size() / 3; ++i)
            spoilt[i] = static_cast<char>(chance.Range(0, 256));
    } else if (how == "later-version") {
        // A database's header keeps the version of what wrote it in four bytes, the highest first, at 60.
        constexpr size_t VersionAt = 60;
        if (bytes->size() < VersionAt + 4) throw Error("{} is too short for a database", file.string());
        spoilt = *bytes;
        // The length is given because the text begins with zero bytes, at which a plain literal
        // would end.
        spoilt.replace(VersionAt, 4, std::string("\0\0\0\x63", 4));
    } else if (how != "empty") {
        throw Error("\"{}\" is no way to spoil a file", how);
    }
    WriteFileAtomically(file, spoilt);
}

/// The data folder's lock, as another running copy of the game holds it.
Descriptor rivalCopy;

DRIVE_COMMAND(AnotherCopy, "another-copy <on|off>",
              "holds the data folder as another running copy of the game would, or lets it go") {
    const bool on = args.Word() == "on";
    // An earlier hold is dropped first. A flock belongs to the opening of the file, so a second
    // "on" would otherwise be refused by this process's own lock.
    rivalCopy = Descriptor();
    if (!on) return;
    const std::filesystem::path folder = driver.setup.launch.data;
    std::filesystem::create_directories(folder);
    // O_CREAT makes the file but not its folder, hence the line before. O_CLOEXEC keeps programs
    // started later from inheriting the descriptor, which would keep the lock alive after "off".
    rivalCopy = Descriptor(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    // LOCK_NB fails at once instead of waiting for the holder to let go.
    if (!rivalCopy || flock(rivalCopy.Number(), LOCK_EX | LOCK_NB) != 0) {
        rivalCopy = Descriptor();
        throw Error("the data folder is held already");
    }
}

/// The world's file, as the server of another game holds it.
std::optional<sandbox::Database> rivalWorld;

DRIVE_COMMAND(HoldWorld, "hold-world <on|off>",
              "holds the world's file as another game's server would, between a restart and the next step, or lets "
              "it go") {
    const bool on = args.Word() == "on";
    // Closed before it is opened anew, so that this process does not stand in its own way; "off"
    // needs nothing more.
    rivalWorld.reset();
    if (on) rivalWorld.emplace(driver.setup.launch.data / "sandbox");
}

}  // namespace
}  // namespace drive
