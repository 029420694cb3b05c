// A sandbox that is reached over real sockets, by the engine's own clients on a virtual clock.
#pragma once

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/net/Gzip.h"
#include "engine/net/Http.h"
#include "engine/scene/Engine.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {

class WireTest : public SandboxTest {
protected:
    using Transfer = engine::Ptr<engine::HttpTransfer>;
    using SandboxTest::SandboxTest;

    ~WireTest() override { EXPECT_EQ(engine::TakeCaughtErrors(), std::vector<std::string>()); }

    /// Lets that much time pass, once the network has done all that it can before then.
    void Pass(double seconds = engine::Time::Step) {
        Settle();
        now = now + seconds;
        Settle();
        loop.Step(seconds);
    }

    engine::HttpRequest Post(const Fields& fields, const std::string& cookies = {}) {
        engine::WebForm form;
        for (const auto& [name, value] : fields) form.AddField(name, value);
        auto request = engine::HttpRequest::Post(server.Url(), form);
        if (!cookies.empty()) request.headers.emplace_back("Cookie", cookies);
        return request;
    }

    Transfer Fetch(engine::HttpRequest request) {
        const Transfer transfer = engine::HttpTransfer::Start(std::move(request));
        Pass();
        EXPECT_TRUE(transfer->IsDone());
        return transfer;
    }

    static Json Unpack(const Transfer& transfer) { return Json::parse(engine::Gunzip(transfer->Bytes()).value()); }

    engine::Engine loop;

private:
    /// The real time that a transfer may take on a busy machine before the test gives up on it.
    static constexpr auto Patience = std::chrono::seconds(120);

    void Settle() {
        EXPECT_TRUE(engine::Background::WaitUntilIdle(Patience, [&] { return server.HeldReplies(); }));
    }
};

}  // namespace sandbox
