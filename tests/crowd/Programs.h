// The stand-in server and the games, each a program of its own, as players on one machine would start them.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace crowd {

/// A child process, killed at the end of its scope unless it has ended.
class Program {
public:
    /// What it prints goes to `output`.
    Program(const std::vector<std::string>& command, const std::filesystem::path& output);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Ends it without warning.
    void Kill();
    /// Its exit status, once it has ended by itself within that many seconds; -1 if it has not.
    int Wait(double seconds);
    bool HasEnded();
    /// Its resident memory and the most it has had, in kilobytes, as the kernel tells them.
    std::pair<long, long> MemoryKb() const;
    /// The processor time that it has had, its own and the kernel's on its behalf, in seconds.
    double ProcessorSeconds() const;

    static std::filesystem::path Beside(const std::string& name);

private:
    pid_t process = 0;
    int status = -1;
};

/// The `sandbox` program on a free port, for as long as it exists: the one beside the tests, or the one that
/// CROWD_SANDBOX names, such as the release build's.
class Server {
public:
    Server(const std::filesystem::path& data, const std::filesystem::path& output);

    std::string url;
    int roomPort = 0;

    std::pair<long, long> MemoryKb() const { return program.MemoryKb(); }
    double ProcessorSeconds() const { return program.ProcessorSeconds(); }

private:
    Program program;
};

}  // namespace crowd
