// The `sandbox` program, asked with plain curl.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using Pipe = std::unique_ptr<FILE, int (*)(FILE*)>;

// Reads up to the end character, which is dropped, or to the end of the output, whichever comes
// first. With EOF as the end it reads everything.
std::string ReadUntil(const Pipe& pipe, int end) {
    std::string text;
    for (int c = fgetc(pipe.get()); c != EOF && c != end; c = fgetc(pipe.get())) text += static_cast<char>(c);
    return text;
}

std::string Shell(const std::string& command) {
    return ReadUntil(Pipe(popen(command.c_str(), "r"), pclose), EOF);
}

/// Runs until it is killed without warning, at the end of its scope.
class RunningProgram {
public:
    explicit RunningProgram(const std::filesystem::path& data) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sandbox";
        // The shell prints its process id and is then replaced by the program, which keeps that
        // id. Without exec the kill would hit the shell and leave the program running.
        const std::string command =
            fmt::format("echo $$; exec '{}' --port 0 --data '{}'", program.string(), data.string());
        output.reset(popen(command.c_str(), "r"));
        process = std::stoi(ReadUntil(output, '\n'));
        // Must follow the reading of the id: the program's first line comes second, and its second
        // word is the address.
        url = Split(ReadUntil(output, '\n'), ' ').at(1);
    }
    // The pipe is closed after this body, and pclose waits for the process to end, so without the
    // kill it would hang.
    ~RunningProgram() { kill(process, SIGKILL); }

    // --path-as-is keeps curl from folding "../" away, so the path reaches the server as written.
    std::string Curl(const std::string& arguments, const std::string& rest = {}) const {
        return Shell(fmt::format("curl -s --noproxy '*' --path-as-is {} {}{}", arguments, url, rest));
    }

private:
    Pipe output{nullptr, pclose};
    pid_t process = 0;
    std::string url;
};

TEST(Program, AnswersCurlAndLosesNothingWhenKilled) {
    const ScratchFolder folder;
    const std::string voice = folder.path / "voice", status = "-o /dev/null -w '%{http_code}'";
    const std::string bytes(1500000, 'v');  // large enough for curl to ask before it sends
    std::ofstream(voice) << bytes;
    {
        const RunningProgram program(folder.path);
        EXPECT_TRUE(Json::parse(program.Curl("-d 'msg=handshake&cmd=1'", " | gunzip")).contains("handshake_data"));
        EXPECT_EQ(program.Curl("-o /dev/null -w '%{content_type}'", "pages/help.html"), "text/html");
        EXPECT_EQ(program.Curl(status, "../../../CMakeLists.txt"), "404");
        EXPECT_EQ(program.Curl(status + " -X GARBAGE"), "400");
        const std::string reply =
            program.Curl("-F msg=file -F cmd=1 -F user_id=10001 -F file_path=record/10001/r -F file_key=@" + voice);
        EXPECT_EQ(Text(Json::parse(reply), "ret_val"), "0");
    }
    // A new process on the same folder must serve the upload in full. Comparing inside EXPECT_TRUE
    // keeps a failure from printing 1.5 million characters.
    EXPECT_TRUE(RunningProgram(folder.path).Curl("", "record/10001/r") == bytes);
}

}  // namespace
}  // namespace sandbox
