#include "engine/resource/Resources.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <mutex>
#include <ranges>
#include <set>
#include <thread>

#include "engine/core/Census.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

/// Either a folder or files in memory.
struct MountPoint {
    fs::path folder;
    std::map<std::string, std::string, std::less<>> files;

    bool Has(std::string_view file) const {
        std::error_code ignored;
        return folder.empty() ? files.contains(file) : fs::is_regular_file(folder / file, ignored);
    }
};

struct Loaded {
    std::shared_ptr<void> resource;
    bool keep = false;
};

/// Whether this thread is one of the pool's, which may ask for more to be read ahead but must not touch the cache.
thread_local bool inPool = false;
/// On a pool thread, the origin of the read-ahead being prepared.
thread_local uint64_t preparing = 0;

/// A few threads that read and prepare files in the order asked. A job not begun yet can be called off. A job may
/// add others.
class ReadAheadPool {
public:
    static constexpr int Threads = 3;

    ~ReadAheadPool() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            queue.clear();
        }
        work.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Add(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex);
            if (stopping) return;  // a job asking for more as the program ends
            queue.push_back(std::move(job));
            if (threads.size() < Threads) threads.emplace_back([this] { Serve(); });
        }
        work.notify_one();
    }

    /// Calls off what has not begun and waits for what has. What a job adds meanwhile is run or called off.
    void Settle() {
        std::unique_lock lock(mutex);
        queue.clear();
        idle.wait(lock, [this] { return busy == 0; });
        queue.clear();
    }

private:
    void Serve() {
        inPool = true;
        std::unique_lock lock(mutex);
        while (true) {
            work.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            const std::function<void()> job = std::move(queue.front());
            queue.pop_front();
            ++busy;
            lock.unlock();
            job();
            lock.lock();
            if (--busy == 0) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable work, idle;
    std::deque<std::function<void()>> queue;
    int busy = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

/// A resource being read and prepared on another thread. A job that was called off leaves its promise broken.
struct OnItsWay {
    std::future<detail::Finisher> prepared;
    bool keep = false;
    /// The number of the read-ahead that the main thread asked for and that led to this one: its own, or that of
    /// the one whose preparing asked for it.
    uint64_t origin = 0;
};

std::vector<MountPoint> mounts;
size_t made = 0;
std::map<std::type_index, std::map<std::string, Loaded, std::less<>>> cache;
/// The pool's jobs add to these too.
std::mutex aheadMutex;
std::map<std::type_index, std::map<std::string, OnItsWay, std::less<>>> ahead;
uint64_t askedAhead = 0;

ReadAheadPool& Pool() {
    static ReadAheadPool pool;
    return pool;
}

/// Waits for the other threads and forgets what they made: they read the mounts, which are about to change.
void ForgetAhead() {
    Pool().Settle();
    const std::lock_guard lock(aheadMutex);
    ahead.clear();
}

/// What was read ahead under that path, taken from the list.
std::optional<OnItsWay> TakeAhead(std::type_index type, std::string_view path) {
    const std::lock_guard lock(aheadMutex);
    auto& coming = ahead[type];
    const auto found = coming.find(path);
    if (found == coming.end()) return std::nullopt;
    OnItsWay resource = std::move(found->second);
    coming.erase(found);
    return resource;
}

bool StaysInside(std::string_view file) {
    const fs::path path(file);
    return path.is_relative() && file.find('\0') == std::string_view::npos &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

const MountPoint* MountOf(std::string_view file) {
    if (!StaysInside(file)) return nullptr;
    for (const MountPoint& mount : mounts | std::views::reverse)
        if (mount.Has(file)) return &mount;
    return nullptr;
}

}  // namespace

fs::path BuiltFolder() {
    return (fs::read_symlink("/proc/self/exe").parent_path() / "../resources").lexically_normal();
}

void Mount(const fs::path& folder) {
    ForgetAhead();
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) throw Error("the resource folder {} is missing", folder.string());
    mounts.push_back({.folder = fs::absolute(folder)});
}

void MountFiles(std::map<std::string, std::string> files) {
    ForgetAhead();
    mounts.emplace_back().files.merge(files);
}

void Reset() {
    ForgetAhead();
    cache.clear();
    mounts.clear();
}

std::optional<std::string> ReadFile(std::string_view file) {
    const MountPoint* mount = MountOf(file);
    if (!mount) return std::nullopt;
    if (mount->folder.empty()) return mount->files.find(file)->second;
    const fs::path path = mount->folder / file;
    // Read whole into a string of the file's size: through a string stream, the bytes would be copied as it grows and
    // again out of it, and a large picture or clip would touch thrice its size in fresh memory.
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream ? std::streamoff(stream.tellg()) : -1;
    std::string bytes(size_t(std::max<std::streamoff>(size, 0)), '\0');
    if (size < 0 || !stream.seekg(0) || !stream.read(bytes.data(), size))
        throw Error("{} cannot be read", path.string());
    return bytes;
}

bool HasFile(std::string_view file) {
    return MountOf(file) != nullptr;
}

std::optional<fs::path> PathOf(std::string_view file) {
    const MountPoint* mount = MountOf(file);
    if (!mount || mount->folder.empty()) return std::nullopt;
    return mount->folder / file;
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> found;
    const std::string prefix = (fs::path(folder) / "").string();
    for (const MountPoint& mount : mounts) {
        for (const auto& [file, bytes] : mount.files)
            if (file.starts_with(prefix)) found.insert(file);
        if (mount.folder.empty()) continue;
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(mount.folder / folder, absent))
            if (entry.is_regular_file()) found.insert(entry.path().lexically_relative(mount.folder).string());
    }
    return {found.begin(), found.end()};
}

std::optional<std::string> FindText(std::string_view path) {
    for (const std::string_view extension : TextFile::Extensions)
        if (auto text = ReadFile(std::string(path).append(extension))) return text;
    return std::nullopt;
}

size_t MadeSoFar() {
    return made;
}

void UnloadUnused(Coming coming) {
    // What is on its way touches only its own list, never the cache.
    if (coming == Coming::Forget) ForgetAhead();
    const auto unused = [](const auto& entry) { return !entry.second.keep && entry.second.resource.use_count() == 1; };
    for (size_t dropped = 1; dropped > 0;) {  // a material may have been the last to hold its picture
        dropped = 0;
        for (auto& [type, loaded] : cache) dropped += std::erase_if(loaded, unused);
    }
}

Census CountLoaded() {
    Census counts;
    for (const auto& [type, loaded] : cache)
        if (!loaded.empty()) counts[TypeName(type)] += loaded.size();
    return counts;
}

void RunAhead(std::function<void()> job) {
    Pool().Add([job = std::move(job)] {
        preparing = 0;
        job();
    });
}

std::shared_ptr<void> detail::Cached(std::type_index type, std::string_view path) {
    auto& loaded = cache[type];
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second.resource;
    std::optional<OnItsWay> resource = TakeAhead(type, path);
    if (!resource) return nullptr;
    // Waits unlocked, as the job may ask for more. A broken file throws here, as it would have when read in place.
    auto finished = resource->prepared.get()();
    loaded.emplace(path, Loaded{finished, resource->keep});
    ++made;
    return finished;
}

bool detail::IsAhead(std::type_index type, std::string_view path) {
    const std::lock_guard lock(aheadMutex);
    const auto& coming = ahead[type];
    return coming.find(path) != coming.end();
}

uint64_t detail::AskedAhead() {
    const std::lock_guard lock(aheadMutex);
    return askedAhead;
}

void detail::LetGoAhead(uint64_t from, uint64_t to) {
    const std::lock_guard lock(aheadMutex);
    for (auto& [type, coming] : ahead)
        std::erase_if(coming,
                      [=](const auto& entry) { return entry.second.origin >= from && entry.second.origin <= to; });
}

void detail::Ahead(std::type_index type, std::string_view path, std::span<const std::string_view> extensions,
                   Preparer prepare, bool keep) {
    if (!inPool && cache[type].contains(path)) return;
    for (const std::string_view extension : extensions) {
        std::string file = std::string(path).append(extension);
        if (!HasFile(file)) continue;
        auto promise = std::make_shared<std::promise<detail::Finisher>>();
        uint64_t origin = preparing;
        {
            const std::lock_guard lock(aheadMutex);
            if (!inPool) origin = askedAhead + 1;
            if (!ahead[type].try_emplace(std::string(path), promise->get_future(), keep, origin).second) return;
            ++askedAhead;
        }
        Pool().Add([prepare, promise, origin, file = std::move(file)] {
            preparing = origin;
            try {
                promise->set_value(prepare(ReadFile(file).value_or(""), file));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return;
    }
}

std::shared_ptr<void> detail::Make(std::type_index type, std::string_view path, std::string_view extension, Maker make,
                                   bool keep) {
    const std::string file = std::string(path).append(extension);
    const auto bytes = ReadFile(file);
    if (!bytes) return nullptr;
    auto resource = make(*bytes, file);
    cache[type][std::string(path)] = {resource, keep};
    ++made;
    return resource;
}

}  // namespace engine::Resources
