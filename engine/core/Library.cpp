/*
 * Loads libraries from the folder of the engine's own and keeps what each entry point gave, so
 * that a later call with the same file and entry only looks it up. One mutex is held from the
 * lookup to the entry's return, which keeps two threads from loading the same pair at once.
 */
#include "engine/core/Library.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Where the engine's own library lies.
std::filesystem::path Folder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&Folder), &info) == 0 || !info.dli_fname)
        throw Error("the engine's library cannot find itself");
    return std::filesystem::path(info.dli_fname).parent_path();
}

std::string LoaderError() {
    // Null when no error is pending, and a std::string must not be built from null.
    const char* text = dlerror();
    return text ? text : "no reason given";
}

}  // namespace

const void* OpenLibrary(const char* file, const char* entry) {
    static std::mutex lock;
    static std::map<std::string, const void*> opened;
    const std::scoped_lock hold(lock);
    const std::string key = std::string(file) + '/' + entry;
    if (const auto found = opened.find(key); found != opened.end()) return found->second;
    const std::filesystem::path path = Folder() / file;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A failure throws before anything is stored, so the next call tries again.
    if (!library) throw Error("{} cannot be opened: {}", path.string(), LoaderError());
    using Entry = const void* (*)();
    const auto give = reinterpret_cast<Entry>(dlsym(library, entry));
    if (!give) throw Error("{} has no {}: {}", path.string(), entry, LoaderError());
    return opened[key] = give();  // the library stays open for the rest of the run
}

}  // namespace engine
