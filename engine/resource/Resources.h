// The files that come with the game, by relative path without extension, read once and shared.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ptr.h"

namespace engine {

/// What can be loaded: a class with the file endings it reads (".png") and a maker that throws an Error on bad bytes.
/// One that declares `static constexpr bool KeepLoaded` is spared by UnloadUnused. A class with a `FromFile` maker
/// too is made by that from the mounts' files, for one that may read its file again.
template <class T>
concept Loadable = requires(std::string bytes, std::string name) {
    std::begin(T::Extensions);
    Ptr<T>(T::FromBytes(bytes, name));
};

/// What can also be read ahead on another thread: `Prepare` does there the work that touches nothing shared (decoding,
/// parsing), and `FromPrepared` finishes it on the main thread as the maker of a mounted file would.
template <class T>
concept Preparable = Loadable<T> && requires(std::string bytes, std::string name) {
    Ptr<T>(T::FromPrepared(T::Prepare(bytes, name), name));
};

/// A plain text resource: a table, a language file.
struct TextFile {
    static constexpr std::string_view Extensions[] = {".xml", ".txt", ".json"};
    static Ptr<TextFile> FromBytes(std::string_view bytes, const std::string&) {
        return New<TextFile>(TextFile{std::string(bytes)});
    }

    std::string text;
};

namespace Resources {

/// The files that the build baked for this program: a program lies in build/<preset>/bin/ and its preset's resources in
/// build/<preset>/resources/, so that each preset has its own.
std::filesystem::path BuiltFolder();

/// Adds a folder; its files hide those of earlier mounts. Throws if there is no such folder.
void Mount(const std::filesystem::path& folder);
/// Adds files held in memory, by their paths with extension.
void MountFiles(std::map<std::string, std::string> files);
/// Drops all mounts and all that was loaded.
void Reset();

/// The bytes of a file, by its path with extension. A path that leads out of the mounts names no file.
std::optional<std::string> ReadFile(std::string_view file);
bool HasFile(std::string_view file);
/// Where a file lies on the disk, for one that is read a little at a time; none for one held in memory.
std::optional<std::filesystem::path> PathOf(std::string_view file);
/// The files under a folder and its sub-folders, as sorted paths with extension.
std::vector<std::string> List(std::string_view folder);

/// The text of an .xml, .txt or .json file, read afresh; none if there is no such file.
std::optional<std::string> FindText(std::string_view path);

/// How many resources have been made since the program started.
size_t MadeSoFar();

/// What UnloadUnused does with what is still being read ahead.
enum class Coming {
    Forget,  ///< Called off, and what was made of it dropped.
    Keep,    ///< Left to finish: a scene that has just opened asked for it, for the windows it opens next.
};

/// Forgets the resources that nobody holds.
void UnloadUnused(Coming coming = Coming::Forget);

/// Runs `job` on one of the threads that read ahead, after what was asked for before it: work that a coming frame
/// needs and that touches nothing of the main thread's. It must not throw.
void RunAhead(std::function<void()> job);

namespace detail {
using Maker = std::shared_ptr<void> (*)(const std::string& bytes, const std::string& file);
/// Made on another thread from a file's bytes; finishes the resource on the main thread.
using Finisher = std::function<std::shared_ptr<void>()>;
using Preparer = Finisher (*)(const std::string& bytes, const std::string& file);
std::shared_ptr<void> Cached(std::type_index type, std::string_view path);
std::shared_ptr<void> Make(std::type_index type, std::string_view path, std::string_view extension, Maker, bool keep);
void Ahead(std::type_index type, std::string_view path, std::span<const std::string_view> extensions, Preparer,
           bool keep);
/// Whether a read-ahead of that resource waits to be taken.
bool IsAhead(std::type_index type, std::string_view path);
/// How many read-aheads were asked for so far; the next is numbered one more.
uint64_t AskedAhead();
/// Forgets what nobody took of the read-aheads numbered `from` to `to` that the main thread asked for, and of what
/// their preparing asked for in turn; one still under way finishes unheard.
void LetGoAhead(uint64_t from, uint64_t to);
}  // namespace detail

/// The resource, or null if there is no such file. Throws if the file is malformed.
template <Loadable T>
Ptr<T> Find(std::string_view path) {
    constexpr detail::Maker make = [](const std::string& bytes, const std::string& file) -> std::shared_ptr<void> {
        if constexpr (requires { T::FromFile(bytes, file); })
            return Ptr<T>(T::FromFile(bytes, file));
        else
            return Ptr<T>(T::FromBytes(bytes, file));
    };
    auto found = detail::Cached(typeid(T), path);
    for (const std::string_view extension : T::Extensions)
        if (!found)
            found = detail::Make(
                typeid(T), path, extension, make, requires { T::KeepLoaded; });
    return std::static_pointer_cast<T>(found);
}

/// Starts reading and preparing the resource on another thread, unless it is loaded or on its way already; a Find of
/// it then takes the result, waiting if need be. A missing file is left to Find, and a broken one throws there.
/// A few threads share the work. What nobody takes stays until LetGoAhead, which a template that read ahead calls
/// once it is built for what it asked, or until the next unload. A `Prepare` may call it too, for what its file names:
/// there it cannot see what is loaded already, so it reads that again.
template <Preparable T>
void Prefetch(std::string_view path) {
    constexpr detail::Preparer prepare = [](const std::string& bytes, const std::string& file) -> detail::Finisher {
        auto prepared = std::make_shared<decltype(T::Prepare(bytes, file))>(T::Prepare(bytes, file));
        return
            [prepared, file]() -> std::shared_ptr<void> { return Ptr<T>(T::FromPrepared(std::move(*prepared), file)); };
    };
    detail::Ahead(
        typeid(T), path, T::Extensions, prepare, requires { T::KeepLoaded; });
}

/// As Find, but a missing file throws too.
template <Loadable T>
Ptr<T> Load(std::string_view path) {
    if (Ptr<T> found = Find<T>(path)) return found;
    throw Error("there is no resource {}{}", path, std::string_view(*std::begin(T::Extensions)));
}

template <Loadable T>
bool Exists(std::string_view path) {
    for (const std::string_view extension : T::Extensions)
        if (HasFile(std::string(path).append(extension))) return true;
    return false;
}

}  // namespace Resources

/// Makes a resource usable as a property in templates; the empty text is none.
template <Loadable T>
void Parse(std::string_view path, Ptr<T>& resource) {
    resource = path.empty() ? nullptr : Resources::Load<T>(path);
}

}  // namespace engine
