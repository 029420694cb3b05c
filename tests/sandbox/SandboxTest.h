// A sandbox in a scratch folder, on the baked tables and a clock that the test moves, with one logged-in player.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "engine/resource/Resources.h"
#include "sandbox/Module.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

struct ScratchFolder {
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "sandbox-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("no scratch folder");
        path = name;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

struct Player {
    int id = 0;
    int loginRand = 0;

    std::string Cookies() const { return fmt::format("cookie_user_id={};cookie_login_rand={};", id, loginRand); }
};

class SandboxTest : public testing::Test {
protected:
    /// `extend` adds commands that exist for the test only.
    explicit SandboxTest(std::function<void(Registry&)> extend = {})
        : server({.data = folder.path,
                  .resources = engine::Resources::BuiltFolder(),
                  .seed = 1,
                  .clock = [this] { return now.load(); },
                  .extend = std::move(extend)}) {}
    ~SandboxTest() override { EXPECT_EQ(server.TakeErrors(), std::vector<std::string>()); }

    /// Acts on the newest player, or on the one named: "as 20001 set gold 5".
    Json Control(const std::string& line) { return Json::parse(server.Control(Split(line, ' '))); }

    Player NewPlayer() {
        const Json made = Control("account");
        return {Int(made, "user_id"), Int(made, "login_rand")};
    }

    Json CallAs(int userId, const std::string& module, int command, Fields fields = {}) {
        return Json::parse(server.Call(userId, module, command, std::move(fields)));
    }
    Json Call(const std::string& module, int command, Fields fields = {}) {
        return CallAs(me.id, module, command, std::move(fields));
    }

    /// Why a request was refused; 0 if it was not.
    static int RetType(const Json& reply) { return Int(reply, "ret_val") == 0 ? 0 : Int(reply, "ret_type", -1); }

    ScratchFolder folder;
    std::atomic<double> now = static_cast<double>(ParseDate("2024-05-15 12:00:00"));
    Sandbox server;
    Player me = NewPlayer();
};

}  // namespace sandbox
