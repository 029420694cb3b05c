/*
 * Plans all jobs on one thread, then runs them on several and records which files each one made. A
 * job whose digest is in the last ledger and whose files still exist is left alone; otherwise its
 * output comes from the cache or from running it. Planning must be finished before the ledger is
 * read, because the ledger's first line depends on the overrides. Files are removed only after the
 * workers have ended, by comparing the folder with the paths that jobs claimed.
 */
#include "tools/bake/run/Bake.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "tools/bake/run/Cache.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t CacheBytes = 1 << 30;
// Besides listing the files, its presence marks a folder as one that baking may clear.
constexpr std::string_view LedgerName = ".baked";
const std::string OverridesFolder = "overrides/";

/// Keeps two presets from baking into one folder at once.
class FolderLock {
public:
    explicit FolderLock(const Path& folder) {
        fs::create_directories(folder);
        // A child process that inherited this handle would go on holding the lock, hence
        // O_CLOEXEC.
        handle = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        // Waits here until the other bake closes its handle, which is what releases the lock.
        flock(handle, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(handle); }

private:
    int handle;
};

/// The files in the resource folder, by the digest of the job that made them.
using Ledger = std::map<std::string, std::vector<std::string>>;

class Baker {
public:
    explicit Baker(const Settings& settings) : settings(settings), cache(settings.cache) {}

    Report Run(const std::vector<Maker>& makers) {
        const FolderLock lock(settings.resources);
        MarkFolder();
        for (const Maker& maker : makers) Attempt(maker.name, [&] { PlanJobs(maker); });
        PlanOverrides();
        TakeLedger();
        RunJobs();
        // A job that failed has claimed nothing, so its files from an earlier bake would look
        // stale and be lost.
        if (report.errors.empty()) RemoveStaleFiles();
        WriteLedger();
        // Only a job that ran adds an entry, so without one this bake has not made the cache grow.
        if (report.baked > 0) cache.Trim(CacheBytes);
        report.jobs = std::ssize(jobs);
        // Workers fail in no fixed order. Sorting makes the report repeatable and puts equal
        // messages side by side for unique.
        std::ranges::sort(report.errors);
        report.errors.erase(std::ranges::unique(report.errors).begin(), report.errors.end());
        return report;
    }

private:
    void Attempt(std::string_view name, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            const std::string_view what = error.what();
            const std::lock_guard guard(mutex);
            // A message that begins with its content file stands without the job's name, so
            // several jobs that trip over the same file give equal messages, which Run merges.
            report.errors.push_back(what.starts_with("content/") ? std::string(what)
                                                                 : fmt::format("{}: {}", name, what));
        }
    }

    /// Baking removes files, so it keeps out of any folder that holds somebody else's.
    void MarkFolder() const {
        if (fs::exists(settings.resources / LedgerName)) return;
        if (!fs::is_empty(settings.resources))
            throw Error("{} holds files that were not baked; empty it first", settings.resources.string());
        // Written before any output, so that a first bake that is interrupted does not lock the
        // next one out of the folder.
        WriteFile(settings.resources / LedgerName, "");
    }

    void PlanJobs(const Maker& maker) {
        // The maker's name and code go into each job's digest, so a change in either makes the job
        // miss both ledger and cache.
        std::string code = fmt::format("{} {}", maker.name, CodeDigest("core"));
        for (std::string_view folder : maker.code) code += CodeDigest(folder);
        Plan plan(settings.content);
        // If this throws, none of the maker's jobs are taken, and the error keeps its old files
        // from being removed.
        maker.plan(plan);
        for (Job& job : plan.TakeJobs()) {
            job.digest = Digest(code + job.digest);
            jobs.push_back(std::move(job));
        }
    }

    /// A file in content/overrides/ stands in for the baked file of the same path.
    void PlanOverrides() {
        Plan plan(settings.content);
        for (const std::string& source : plan.List(OverridesFolder)) {
            const std::string path = source.substr(OverridesFolder.size());
            // The job's name begins with content/overrides/, by which Update knows it. For the
            // source overrides/a/b.png the path is a/b.png.
            plan.AddFile("content/" + source, path, plan.Read(source));
            overridden.insert(path);
        }
        std::ranges::move(plan.TakeJobs(), std::back_inserter(jobs));
    }

    /// The ledger's first line. When it changes, baked files may have to come back from under their overrides.
    std::string LedgerHead() const { return Digest(fmt::format("{}", fmt::join(overridden, "\n"))); }

    /// Reads the ledger and empties its file, which would be wrong if this bake were interrupted.
    void TakeLedger() {
        const Path file = settings.resources / LedgerName;
        const std::vector<std::string> lines = Split(ReadFile(file), "\n");
        WriteFile(file, "");
        // With a new set of overrides the old lines mislead: a job may list a path that an
        // override now claims, or lack one whose override is gone. Leaving `before` empty sends
        // each job through Obtain.
        if (lines.empty() || lines[0] != LedgerHead()) return;
        for (size_t i = 1; i < lines.size(); ++i) {
            // The first blank ends the digest, so a path may contain blanks.
            const size_t blank = lines[i].find(' ');
            before[lines[i].substr(0, blank)].push_back(lines[i].substr(blank + 1));
        }
    }

    void WriteLedger() const {
        // Only jobs that finished are in `after`, so a failed one is tried again next time.
        std::string text = LedgerHead() + '\n';
        for (const auto& [digest, paths] : after)
            for (const std::string& path : paths) text += fmt::format("{} {}\n", digest, path);
        WriteFile(settings.resources / LedgerName, text);
    }

    void RunJobs() {
        // Hands each index to one worker. It must be declared before the workers, which use it
        // until their destructors have joined them at the end of this method.
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers(settings.threads > 0 ? settings.threads
                                                               : std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t i = next++; i < jobs.size(); i = next++) Attempt(jobs[i].name, [&] { Update(jobs[i]); });
            });
        }
    }

    void Update(const Job& job) {
        const auto known = before.find(job.digest);
        const auto exists = [&](const std::string& path) { return fs::exists(settings.resources / path); };
        // Only the files' existence is checked, not their bytes.
        if (known != before.end() && std::ranges::all_of(known->second, exists)) {
            // A job with nothing to do must still claim and record its files, or they would be
            // removed as stale and drop out of the ledger.
            Claim(job, known->second);
            Record(job, known->second);
            return;
        }

        const Output output = Obtain(job);
        const bool isOverride = job.name.starts_with("content/" + OverridesFolder);
        std::vector<std::string> paths;
        // Overridden files are left out only here, after Obtain has cached the full output, so the
        // entry still serves once the override is gone.
        for (const auto& [path, bytes] : output.files)
            if (isOverride || !overridden.contains(path)) paths.push_back(path);
        // Claiming before writing means that of two jobs with the same path, the second fails
        // without touching the first one's file.
        Claim(job, paths);
        for (const std::string& path : paths) WriteFile(settings.resources / path, output.files.at(path));
        Record(job, paths);
    }

    Output Obtain(const Job& job) {
        if (std::optional<Output> cached = cache.Load(job.digest)) {
            // The workers share these counters and do not hold the mutex here.
            ++std::atomic_ref(report.restored);
            return std::move(*cached);
        }
        const auto start = std::chrono::steady_clock::now();
        Output output;
        job.run(output);
        // Reached only if the job did not throw, so no partial output is cached.
        cache.Store(job.digest, output);
        ++std::atomic_ref(report.baked);
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        if (settings.verbose) fmt::print("{:6.2f} s  {}\n", time.count(), job.name);
        return output;
    }

    void Claim(const Job& job, const std::vector<std::string>& paths) {
        const std::lock_guard guard(mutex);
        for (const std::string& path : paths) {
            const auto [owner, isNew] = owners.emplace(path, &job);
            // The guard is released as the error leaves this method. Attempt then locks the same
            // mutex to report it.
            if (!isNew) throw Error("{} is also made by {}", path, owner->second->name);
        }
    }

    void Record(const Job& job, const std::vector<std::string>& paths) {
        const std::lock_guard guard(mutex);
        after[job.digest] = paths;
    }

    void RemoveStaleFiles() const {
        for (const std::string& path : ListFiles(settings.resources))
            if (!owners.contains(path)) fs::remove(settings.resources / path);
    }

    const Settings& settings;
    const Cache cache;
    // Must not grow once jobs run, because `owners` points into it.
    std::vector<Job> jobs;
    // Filled during planning and only read by the workers, so it needs no lock; the same goes for
    // `before`.
    std::set<std::string> overridden;
    Ledger before;

    std::mutex mutex;  ///< guards what follows while jobs run
    Ledger after;
    std::map<std::string, const Job*> owners;
    Report report;
};

}  // namespace

Report Bake(const Settings& settings, const std::vector<Maker>& makers) {
    return Baker(settings).Run(makers);
}

}  // namespace bake
