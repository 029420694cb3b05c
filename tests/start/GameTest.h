// A fixture that plays the game on a chosen channel, with a native layer that answers as the test says.
#pragma once

#include <gtest/gtest.h>

#include "account/native/DesktopLayer.h"
#include "common/Json.h"
#include "common/Text.h"
#include "engine/resource/Resources.h"
#include "game/GlobalParameters.h"
#include "game/start/LoadUI.h"
#include "tools/drive/Driver.h"
#include "ui/TipMgr.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {

// Stands in for the platform: it records calls in order and answers none by itself, so a test
// decides when and with what each is answered through GameTest::Answer.
class ScriptedLayer final : public NativeLayer {
public:
    void Call(std::string_view entry, const std::string& param) override {
        // JSON calls already name their method inside the text. Other entries are wrapped in the
        // same shape, so CallsOf finds "MyCardSDK.StartPayment" just like "login".
        calls.push_back(entry == "callNativeJSON" ? Json::Decode(param).As<JsonTable>()
                                                  : JsonTable{{"method", entry}, {"param", param}});
    }
    // An entry without a prepared result yields an empty string, which operator[] inserts.
    std::string CallRet(std::string_view entry, const std::string&) override { return results[std::string(entry)]; }

    std::vector<JsonTable> CallsOf(std::string_view method) const {
        std::vector<JsonTable> found;
        for (const JsonTable& call : calls)
            if (call.Text("method") == method) found.push_back(call);
        return found;
    }

    std::vector<JsonTable> calls;
    std::map<std::string, std::string> results;
};

class GameTest : public testing::Test {
protected:
    /// No frame has run when this returns.
    void StartOn(const std::string& channel) {
        driver.Start();
        const std::string cfg = *Resources::FindText("xml/lan/cn/cfg");
        // The quotes are part of the search, so 505 inside a longer number stays as it is.
        Resources::MountFiles({{"xml/lan/cn/cfg.xml", text::Replace(cfg, "\"505\"", '"' + channel + '"')}});
        NativeToolkit::Init(native);
    }

    void EnterGame() { driver.Run("include parts/new-player.drive\nwait 20\nforget"); }

    void Answer(const char* method, JsonTable values = {}) {
        values.Set("method", method);
        DesktopLayer::Post(values);
        // Gives the game some frames in which to take the posted answer.
        driver.Wait(0.1);
    }

    bool WaitForCall(std::string_view method) {
        // A call recorded earlier counts as well, so clear the calls before waiting for a repeat.
        return driver.WaitUntil([&] { return !native->CallsOf(method).empty(); });
    }

    /// Also forgets what outlasts a game, for when all cases share a process.
    void TearDown() override {
        // Faults are collected while the game still runs, before Quit takes it down.
        EXPECT_NO_THROW(driver.CheckFaults());
        driver.Quit();
        TipMgr::GC();
        UserMgr::Drop();
        TsPlat::buildKind = BuildKind::Desktop;
        GlobalParameters::cmFlag = LoadUI::isSwitchAccount = false;
    }

    drive::Driver driver;
    const Ptr<ScriptedLayer> native = New<ScriptedLayer>();
};

}  // namespace tamsel
