/*
 * Keeps what belongs to the device: a locked data folder with preferences and keys, the device's
 * id, the language, the network state and the opening of links. Whatever needs the folder goes
 * through OpenStorage, which makes a temporary one if Open was not called. Open and Close replace
 * or end the storage, and with it the references that DataFolder, Prefs and Keys gave out.
 */
#include "engine/device/Device.h"

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/device/Descriptor.h"
#include "engine/device/Files.h"

namespace engine::Device {
namespace {

namespace fs = std::filesystem;

constexpr size_t IdBytes = 16;
/// The id logs a guest in, so a copy beside it keeps one spoilt file from costing the player their account.
constexpr std::string_view IdFile = "device-id", IdCopy = "device-id.copy";

// Creates the folder if needed and takes an exclusive lock on a file in it, without waiting. The
// lock lasts as long as the returned descriptor stays open, so the caller must keep it.
Descriptor LockFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    Descriptor lock(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!error && (!lock || access(folder.c_str(), W_OK) != 0)) error = {errno, std::generic_category()};
    if (error) throw FileError(TroubleOf(error.value()), folder, "cannot hold the data folder: " + error.message());
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FileError(FileTrouble::InUse, folder, "is in use by another running copy");
    return lock;
}

/// The data folder while it is open.
struct Storage {
    Storage(const fs::path& path, bool scratch) : folder(fs::absolute(path)), scratch(scratch) {}
    ~Storage() {
        std::error_code ignored;
        // Runs before the members are destroyed, so a scratch folder is removed while its lock is
        // still held.
        if (scratch) fs::remove_all(folder, ignored);
    }

    fs::path folder;
    bool scratch;
    // Members are built in the order they are declared: the lock needs `folder`, and preferences
    // and keys come after it so that they are built only once the folder is held.
    Descriptor lock = LockFolder(folder);
    Preferences preferences{folder / "preferences"};
    KeyStore keys{folder / "key"};
};

// Guards the making, replacing and ending of `storage`, not the use of references into it.
std::mutex storageMutex;
std::optional<Storage> storage;
std::string chosenLanguage;
std::atomic<Reachability> currentReachability = Reachability::ViaLocalNetwork;
std::function<bool(const std::string&)> linkOpener;

fs::path MakeScratchFolder() {
    std::string name = (fs::temp_directory_path() / "data-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so it needs a buffer it can change.
    if (!mkdtemp(name.data())) throw Error("cannot make a folder like {}", name);
    return name;
}

Storage& OpenStorage() {
    const std::scoped_lock guard(storageMutex);
    return storage ? *storage : storage.emplace(MakeScratchFolder(), true);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string FirstLine(const fs::path& file) {
    std::string line;
    std::ifstream in(file);
    std::getline(in, line);
    return line;
}

/// Just as many hexadecimal digits as a drawn id has: a cut one would log in as somebody else.
bool IsId(std::string_view text) {
    // 16 bytes make 32 digits. A missing file reads as an empty line and is refused here.
    return text.size() == 2 * IdBytes &&
           std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

void WriteId(std::string_view file, std::string_view id) {
    // As private as a password.
    WriteFileAtomically(DataFolder() / file, fmt::format("{}\n", id), FileAccess::OwnerOnly);
}

/// The other file still holds the id, so one that cannot be written again only costs a warning.
void MendId(std::string_view file, std::string_view id) {
    try {
        WriteId(file, id);
    } catch (const Error& error) {
        Warn("{}", error.what());
    }
}

bool OpenInBrowser(const std::string& link) {
    std::string program = "xdg-open", argument = link;
    // The link is one argument of its own; no shell splits or interprets it.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Warn("no browser to open {}", link);
        return false;
    }
    // Collects the child's exit status, without which it would remain a zombie, and does not hold
    // up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // it may run for as long as the browser does
    return true;
}

}  // namespace

fs::path DefaultDataFolder(std::string_view program) {
    // An unset or relative XDG_DATA_HOME is passed over in favour of HOME.
    if (const fs::path base = Environment("XDG_DATA_HOME"); base.is_absolute()) return base / program;
    const fs::path home = Environment("HOME");
    if (home.empty()) throw Error("there is no data folder: HOME is not set");
    return home / ".local/share" / program;
}

void Open(const fs::path& folder) {
    const fs::path kept = folder;  // the argument may be the open folder's own path
    const std::scoped_lock guard(storageMutex);
    // emplace ends the old storage first, which frees its lock, so the same folder can be opened
    // again. If the new one throws, none is open.
    storage.emplace(kept, false);
}

void Close() {
    const std::scoped_lock guard(storageMutex);
    // Releases the lock and removes the folder if it was a scratch one.
    storage.reset();
    chosenLanguage.clear();
    currentReachability = Reachability::ViaLocalNetwork;
    linkOpener = nullptr;
}

const fs::path& DataFolder() {
    return OpenStorage().folder;
}

fs::path CacheFolder() {
    return DataFolder() / "cache";
}

Preferences& Prefs() {
    return OpenStorage().preferences;
}

const KeyStore& Keys() {
    return OpenStorage().keys;
}

std::string Id() {
    const std::string id = FirstLine(DataFolder() / IdFile), copy = FirstLine(DataFolder() / IdCopy);
    if (IsId(id)) {
        // If both files hold a valid id but differ, the main file wins and the copy is rewritten.
        if (copy != id) MendId(IdCopy, id);
        return id;
    }
    if (IsId(copy)) {
        Warn("the device's id was unreadable and is taken from its copy");
        MendId(IdFile, copy);
        return copy;
    }
    const std::string drawn = SecureRandomHex(IdBytes);
    // Stored before it is returned; if SetId throws, the caller gets no id.
    SetId(drawn);
    return drawn;
}

void SetId(std::string_view id) {
    if (!IsId(id)) throw Error("\"{}\" is no device id", id);
    // Either file alone brings the id back, so only when neither can be written is the id lost.
    try {
        WriteId(IdFile, id);
    } catch (const FileError& error) {
        Warn("{}", error.what());
        WriteId(IdCopy, id);
        return;
    }
    MendId(IdCopy, id);
}

std::string Language() {
    if (!chosenLanguage.empty()) return chosenLanguage;
    // The first variable that leaves a name decides. "de_DE.UTF-8" gives "de_DE", and "C.UTF-8" is
    // cut to "C" and gives "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        const std::string language = locale.substr(0, locale.find_first_of(".@"));
        if (!language.empty()) return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

void SetLanguage(std::string_view language) {
    chosenLanguage = language;
}

DeviceFacts Facts() {
    utsname system{};
    uname(&system);
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    // Without a product name the machine type, such as x86_64, stands in. The memory is pages
    // times page size, and shifting by 20 turns bytes into megabytes: 17179869184 becomes 16384.
    return {.model = product.empty() ? system.machine : product,
            .name = system.nodename,
            .type = "Desktop",
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
}

Reachability NetworkReachability() {
    return currentReachability;
}

void SetNetworkReachability(Reachability reachability) {
    currentReachability = reachability;
}

bool IsWebLink(std::string_view link) {
    const auto hasScheme = [link](std::string_view scheme) {
        return link.size() > scheme.size() && strncasecmp(link.data(), scheme.data(), scheme.size()) == 0 &&
               link[scheme.size()] != '/';
    };
    // Spaces and control characters are refused anywhere in the link.
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(link, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool OpenLink(std::string_view link) {
    if (!IsWebLink(link)) {
        Warn("refused to open a link that is not http(s)");
        return false;
    }
    // A set opener replaces the browser and its answer is returned; an empty one brings the
    // browser back.
    return linkOpener ? linkOpener(std::string(link)) : OpenInBrowser(std::string(link));
}

void SetLinkOpener(std::function<bool(const std::string&)> opener) {
    linkOpener = std::move(opener);
}

}  // namespace engine::Device
