#include "tools/drive/Driver.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include "engine/core/Background.h"
#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/net/RoomConnection.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "sandbox/Sandbox.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto Patience = 120s;
/// However late the frames run, a window shows a new picture at least this often.
constexpr double LongestWithoutPicture = 0.25;

/// Whether the game's room connections have heard all that its own sandbox has sent them: a push that a control or
/// another player's request made arrives by the next frame, as it would at once on a quiet network.
bool RoomsHeardAll(const sandbox::Sandbox& server) {
    const std::vector<engine::RoomConnection::Hearing> heard = engine::RoomConnection::Heard();
    return server.RoomClientsHeardAll([&](int clientPort) -> std::optional<std::uint64_t> {
        for (const auto& hearing : heard)
            if (hearing.localPort == clientPort && hearing.serverPort == server.RoomPort()) return hearing.bytes;
        return std::nullopt;
    });
}

bool WaitUntilRoomsHeardAll(const sandbox::Sandbox& server) {
    for (const auto deadline = std::chrono::steady_clock::now() + Patience; !RoomsHeardAll(server);) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(100us);
    }
    return true;
}

fs::path NewTemporaryFolder() {
    std::string name = fs::temp_directory_path() / "tamsel-XXXXXX";
    if (!mkdtemp(name.data())) throw Error("{} cannot be made", name);
    return name;
}

}  // namespace

ScratchFolder::ScratchFolder() : path(NewTemporaryFolder()) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

Driver::Driver(Setup given) : setup(std::move(given)) {
    if (setup.launch.data.empty()) setup.launch.data = (scratch = std::make_unique<ScratchFolder>())->path;
    setenv("TZ", "UTC", 1);
    tzset();
    if (!setup.visible) setenv("SDL_AUDIODRIVER", "dummy", 1);
}

Driver::~Driver() = default;

void Driver::Run(std::string_view script) {
    for (const Line& line : ParseScript(script, "script", "tests/journeys")) Run(line);
}

void Driver::Run(const Line& line) {
    try {
        RunCommand(*this, Args(line.words));
        CheckFaults();
    } catch (const std::exception& error) {
        std::string picture;
        if (app) Guarded("screenshot", [&] { picture = "\n  see " + Shot("failure.png").string(); });
        throw Error("{}: {}\n  {}{}", line.place, line.text, error.what(), picture);
    }
}

void Driver::Start() {
    if (app) return;
    Screen::SetSize(setup.width, setup.height);
    if (setup.visible && !window) window = std::make_unique<Window>(WindowOptions{"drive", setup.width, setup.height});
    const bool newDevice = !fs::exists(setup.launch.data / "sandbox");
    app = std::make_unique<App>(setup.launch);
    if (window && setup.visible) pump = std::make_unique<engine::EventPump>(app->GetEngine(), *window);
    if (newDevice) Device::SetId(fmt::format("{:032x}", RandomStream(setup.launch.seed.value_or(0)).Bits()));
    Device::SetLinkOpener([this](const std::string& link) {
        if (browser) links.push_back(link);
        return browser;
    });
}

void Driver::Quit() {
    if (!app) return;
    app->GetEngine().Quit();
    setup.launch.dateMs = Time::DateMs();
    if (const auto* server = app->GetSandbox()) setup.launch.sandboxPort = server->Port();
    CheckFaults();
    pump.reset();
    app.reset();
    CheckFaults();
}

sandbox::Sandbox& Driver::Server() {
    Start();
    if (!app->GetSandbox()) throw Error("the game talks to another server, not to its own sandbox");
    return *app->GetSandbox();
}

void Driver::Step() {
    Start();
    if (app->GetEngine().HasQuit()) return;  // as in the game's own loop, a quit game runs no more frames
    sandbox::Sandbox* server = app->GetSandbox();
    if (!Background::WaitUntilIdle(Patience, [=] { return server ? server->HeldReplies() : 0; }))
        throw Error("a transfer or a worker has not finished in {} s", Patience.count());
    if (server && !WaitUntilRoomsHeardAll(*server))
        throw Error("what the room server sent has not arrived in {} s", Patience.count());
    if (pump) pump->Pump();
    app->GetEngine().Step();
    if (setup.visible) Pace();
}

void Driver::Pace() {
    // As in the game's own loop: a frame that comes late is not drawn, so that a slow picture slows the run no more
    // than it slows the game, and pictures keep to the processor's share.
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    const double now = Seconds(Clock::now() - paceStart).count();
    // After a longer stall, such as a restart, the run goes on from where it stands instead of racing.
    frameDue = std::max(frameDue + Time::Step, now - engine::FramePacer::MaxCatchUp * Time::Step);
    const bool onTime = now < frameDue;
    if ((onTime && budget.Allows(now, engine::ProcessorSeconds())) || now - lastPicture >= LongestWithoutPicture) {
        window->Draw();
        lastPicture = now;
    }
    if (onTime)
        std::this_thread::sleep_until(paceStart + std::chrono::duration_cast<Clock::duration>(Seconds(frameDue)));
}

void Driver::Wait(double seconds) {
    for (long frames = std::lround(seconds / Time::Step); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& test, double seconds) {
    Start();
    for (long frames = std::lround(seconds / Time::Step); !test(); --frames) {
        if (frames <= 0) return false;
        Step();
        CheckFaults();
    }
    return true;
}

void Driver::CheckFaults() {
    std::vector<std::string> faults = TakeCaughtErrors();
    if (tolerant) toleratedFaults += static_cast<int>(std::exchange(faults, {}).size());
    if (app && app->GetSandbox())
        for (const std::string& fault : app->GetSandbox()->TakeErrors()) faults.push_back("[sandbox] " + fault);
    if (faults.empty()) return;
    faults.resize(std::min<size_t>(faults.size(), 5));
    throw Error("caught meanwhile: {}", fmt::join(faults, "\n  "));
}

Window& Driver::Screen() {
    Start();
    if (!window) window = std::make_unique<Window>();
    return *window;
}

void Driver::Draw() {
    Screen().Draw();
}

fs::path Driver::Shot(const std::string& name) {
    Window& screen = Screen();
    const fs::path file = fs::absolute(setup.shots / name);
    fs::create_directories(file.parent_path());
    screen.Capture().SavePng(file);
    return file;
}

}  // namespace drive
