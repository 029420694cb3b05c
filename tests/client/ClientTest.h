// A client and a sandbox that talk over real sockets, on the engine's virtual clock.
#pragma once

#include <gtest/gtest.h>

#include "client/ClientHost.h"
#include "client/Protocol.h"
#include "engine/scene/Engine.h"
#include "sandbox/Sandbox.h"

namespace tamsel {

struct TestHost final : ClientHost {
    void Init(TsCfgData&) override;
    std::string GetPlat() const override { return "505"; }
    std::string GetMIEI() const override { return "my phone, 1"; }
    std::string AssetPrefix() const override { return "win"; }
    std::string RwPath() const override { return rwPath; }
    void SetRwPath(std::string path) override { rwPath = std::move(path); }
    void ResetFileFolder(const std::string& folder) override { fileFolder = folder; }
    void AlertSystemLock(const Ptr<JSONObject>&) override { ++locks; }

    std::string rwPath, fileFolder;
    int locks = 0;
};

/// The sandbox answers the module "echo" with the request's "word", on both wires.
class EchoDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    std::string word = "woof";
    int totalTries = 0;
};

class ClientTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;
    struct Account {
        int id = 0, loginRand = 0;
    };

    ClientTest();
    ~ClientTest() override;

    /// A further client, pumped like the first. The newest is GameBridge's.
    TsClient& AddClient();
    TestHost& Host() { return static_cast<TestHost&>(*client->host); }

    /// Runs frames, with a pump every tenth of a second. The clock waits for whatever the sandbox does not hold back.
    void Run(double seconds);
    /// Runs until the condition holds, and fails the test if that takes longer. Returns the time it took.
    double RunUntil(const std::function<bool()>& condition, double limit = 10);

    std::string Control(const std::string& line);
    Account NewAccount();
    /// Gives the client the cookies of a new account, and enters the game.
    Account EnterGame();
    /// Offers a file on the download server.
    void Serve(const std::string& path, const std::string& bytes);
    std::vector<sandbox::LoggedRequest> Requests(std::string_view module) const;

    /// A request whose window call-back notes "ui <ret_val>" in `heard`.
    Ptr<EchoDto> Echo(const std::string& module = "echo");
    template <TsEventType Type>
    void Note(std::string name) {
        client->AddEventListener<Type>([this, name](const auto&) { heard.push_back(name); });
    }
    Lines TakeHeard() { return std::exchange(heard, {}); }

    Engine engine;
    std::unique_ptr<sandbox::Sandbox> server;
    std::vector<std::unique_ptr<TsClient>> clients;
    Ref<TsClient> client;
    Lines heard;
};

}  // namespace tamsel
