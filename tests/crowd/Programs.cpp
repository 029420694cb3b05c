/*
 * Starts programs as child processes that print into a file, and watches them through waitpid and
 * /proc. The status stays at -1 until the child has been reaped, and that is how the methods tell
 * a running child from an ended one. The server is such a child, and its constructor returns once
 * the address and port have appeared in its output.
 */
#include "tests/crowd/Programs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace crowd {
namespace {

using namespace std::chrono_literals;

/// How long a program may take to start on a busy machine.
constexpr auto StartPatience = 60s;

std::string ServerProgram() {
    const char* chosen = std::getenv("CROWD_SANDBOX");
    return chosen && *chosen ? std::filesystem::absolute(chosen).string() : Program::Beside("sandbox").string();
}

}  // namespace

// The first word must be a path, as execv does not search PATH. The argument array borrows the
// strings of the command, which outlive the fork.
Program::Program(const std::vector<std::string>& command, const std::filesystem::path& output) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) throw std::runtime_error("cannot write " + output.string());
    process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that dies takes its programs along
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execv(arguments[0], arguments.data());
        // Reached only when execv fails. Unlike exit, _exit runs no exit handlers and flushes no
        // buffers copied from the parent.
        _exit(127);
    }
    close(file);
    if (process < 0) throw std::runtime_error("cannot start " + command[0]);
}

Program::~Program() {
    // The number of a reaped process may be given to another, so an ended child is not signalled.
    if (!HasEnded()) Kill();
}

void Program::Kill() {
    kill(process, SIGKILL);
    // Waiting here reaps the child and sets the status, so HasEnded is true afterwards.
    waitpid(process, &status, 0);
}

bool Program::HasEnded() {
    // A child can be reaped only once; without the first test, a later call would get an error
    // from waitpid and take the child for running.
    return status >= 0 || waitpid(process, &status, WNOHANG) == process;
}

int Program::Wait(double seconds) {
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
         !HasEnded() && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(50ms);
    // Asks once more, for an end during the last sleep. A child killed by a signal also gives -1.
    return HasEnded() && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Both figures stay 0 if the file cannot be opened or lacks these lines.
std::pair<long, long> Program::MemoryKb() const {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    long resident = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "VmRSS:") words >> resident;
        if (key == "VmHWM:") words >> peak;
    }
    return {resident, peak};
}

// The name may itself hold spaces or parentheses, hence the cut at the last one. With 100 ticks a
// second, 150 user and 50 system ticks make 2 seconds.
double Program::ProcessorSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the name, which ends with the last parenthesis: user and system time are the 12th and 13th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::filesystem::path Program::Beside(const std::string& name) {
    // The link leads to the running executable, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Server::Server(const std::filesystem::path& data, const std::filesystem::path& output)
    : program({ServerProgram(), "--port", "0", "--data", data.string()}, output) {
    static const std::regex Ready(R"(Serving (\S+) with the rooms on port (\d+))");
    for (const auto deadline = std::chrono::steady_clock::now() + StartPatience;;) {
        std::stringstream text;
        text << std::ifstream(output).rdbuf();
        std::smatch found;
        const std::string printed = text.str();
        if (std::regex_search(printed, found, Ready)) {
            url = found[1];
            roomPort = std::stoi(found[2]);
            return;
        }
        // The program member is already built when this throws, so its destructor still ends the
        // child.
        if (program.HasEnded() || std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the sandbox did not start: " + printed);
        std::this_thread::sleep_for(50ms);
    }
}

}  // namespace crowd
