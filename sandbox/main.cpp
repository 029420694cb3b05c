// The sandbox on its own, for several games at once.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "sandbox/Sandbox.h"

namespace {

// Holds the server as a local while sigwait blocks, so that either signal ends in a normal return
// and the server's destructor runs. Without the mask, the signals would by default end the process
// at once.
void Serve(const sandbox::Options& options) {
    // Blocked before any thread starts, so that they all inherit it and only sigwait sees the signals.
    sigset_t stops;
    sigemptyset(&stops);
    for (int signal : {SIGINT, SIGTERM}) sigaddset(&stops, signal);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const sandbox::Sandbox server(options);
    fmt::print("Serving {} with the rooms on port {}\n", server.Url(), server.RoomPort());
    // Output to a pipe is buffered and sigwait comes next, so without this a program that reads
    // the address would wait for it until the end.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) {
    sandbox::Options options{.resources = DEFAULT_RESOURCES, .port = 8600};
    CLI::App app("A local stand-in for Tamsel's servers. Start each game with --server and the address it prints.");
    const CLI::Range ports(0, 65535);
    app.add_option("--data", options.data, "The folder of its database")->required();
    app.add_option("--port", options.port, "The HTTP port; 0 takes a free one")->check(ports)->capture_default_str();
    app.add_option("--room-port", options.roomPort, "The room server's port; by default a free one")->check(ports);
    app.add_option("--resources", options.resources, "The baked resources")->capture_default_str();
    app.add_option("--lang", options.edition, "The edition of its tables")->check(CLI::IsMember({"en", "zh"}));
    app.add_option("--seed", options.seed, "Makes chance repeatable");
    // Returns from main by itself, with its own exit code, for --help or a bad option, so nothing
    // is served then.
    CLI11_PARSE(app, argc, argv);
    try {
        Serve(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sandbox: {}\n", error.what());
        return 1;
    }
}
