// The local stand-in for the game, download and room servers, and the controls by which tests steer it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sandbox {

class Registry;

/// A request's form fields, in the order sent.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct Options {
    std::filesystem::path data;       ///< Holds the database. Made if missing; one sandbox at a time.
    std::filesystem::path resources;  ///< The baked resources, for the tables and the downloads.
    std::string edition = "en";       ///< Whose tables are read first: resources/editions/<edition>/.
    int port = 0;                     ///< 0 takes a free one.
    int roomPort = 0;
    std::optional<std::uint64_t> seed;  ///< Without one, chance differs from run to run.
    /// Seconds since 1970; the system's clock if empty. Called from the sandbox's threads.
    std::function<double()> clock;
    /// Adds commands, hooks or controls to those of the modules.
    std::function<void(Registry&)> extend;
};

/// Something that goes wrong with a reply.
struct Fault {
    enum class Kind {
        Fail,     ///< Not carried out; answered with ret_val "1" and ret_type `code`.
        Answer,   ///< Not carried out; answered with ret_val `code`.
        Status,   ///< Not carried out; answered with the HTTP status `code`.
        Drop,     ///< Carried out; never answered.
        Delay,    ///< Carried out; answered after `seconds` on the clock.
        Garble,   ///< Carried out; answered with nonsense.
        CutOff,   ///< Carried out; the connection closes halfway through the answer.
        Stall,    ///< Carried out; half the answer comes, and then nothing, with the connection left open.
        Mangle,   ///< Carried out; answered with members missing, of the wrong type, huge or negative.
        Gateway,  ///< Carried out; answered with ret_val `code`, as by a gateway that stopped waiting for it.
    };
    Kind kind = Kind::Fail;
    std::string module;   ///< Empty matches any. A download is the module "download", its path the command.
    std::string command;  ///< Empty matches any.
    int code = 0;
    double seconds = 0;
    int times = 1;
};

enum class WireForm { UrlEncoded, Multipart, Get, Socket };

struct LoggedRequest {
    std::string module, command;
    Fields fields;  ///< All of them, "msg" and "cmd" too, but not an uploaded file.
    WireForm form = WireForm::UrlEncoded;
    Fields cookies;

    std::optional<std::string> Field(std::string_view name) const;
};

/// Listens on the loopback address from its construction on. Failures throw std::runtime_error.
class Sandbox {
public:
    explicit Sandbox(Options options);
    ~Sandbox();

    /// Closes every connection and the database, as if the server had gone down.
    void Stop();
    /// Comes back on the same ports.
    void Start();
    bool IsRunning() const;

    int Port() const;
    int RoomPort() const;
    /// "http://127.0.0.1:<port>/", which serves requests, uploads and downloads alike.
    std::string Url() const;

    /// Runs a control such as {"set", "gold", "120"} and returns its result as JSON text; {"help"} lists them.
    /// It acts on the player who logged in last, or on the one named by a leading {"as", "<user id>"}.
    /// Skipping time and all faults have words too: skip 2h, fail shop 2, delay 5, answer 97, mangle, flaky 0.1.
    std::string Control(const std::vector<std::string>& words);
    /// Carries out a command as that user (0: nobody), without a wire, and returns the reply as JSON text.
    std::string Call(int userId, std::string_view module, int command, Fields fields = {});

    /// Moves the server's date forward, for good. Delays and idle connections do not notice.
    void SkipTime(double seconds);
    /// Spoils the next reply that matches. Faults wait their turn in the order given.
    void Inject(Fault fault);
    /// Spoils that share of all replies, at random, in any of the ways but `Answer`.
    void SetFaultShare(double share);
    /// Sends the delayed replies that are due and counts those for which a client is still waiting.
    int HeldReplies();
    /// For a virtual clock: whether the room clients have heard all that was sent to them, the pushes that requests
    /// and controls have made too. `heard` gives the bytes that the client at a port has read, or nothing for a client
    /// that is not watched. Any thread may ask; a stopped server has sent everything.
    bool RoomClientsHeardAll(const std::function<std::optional<std::uint64_t>(int clientPort)>& heard) const;

    /// The requests received, oldest first. Only the latest few thousand are kept.
    std::vector<LoggedRequest> Requests() const;
    void ClearRequests();
    /// The sandbox's own faults since the last call, such as a command that threw. A test fails on any.
    std::vector<std::string> TakeErrors();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace sandbox
