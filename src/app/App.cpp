#include "app/App.h"

#include <future>
#include <random>

#include "account/native/DesktopLayer.h"
#include "common/Engine.h"
#include "common/Manager.h"
#include "common/TsCfgMgr.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/platform/Window.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/start/Global.h"
#include "game/start/LoadUI.h"
#include "game/start/Wiring.h"
#include "ui/WidgetSetup.h"

namespace tamsel {
namespace {

namespace fs = std::filesystem;

const LaunchOptions& FillDefaults(LaunchOptions& options) {
    if (options.data.empty()) options.data = Device::DefaultDataFolder("tamsel");
    if (options.resources.empty()) options.resources = Resources::BuiltFolder();
    if (options.lang.empty()) options.lang = Device::Language().starts_with("zh") ? "zh" : "en";
    while (options.server.ends_with('/')) options.server.pop_back();
    if (!options.server.empty() && !Device::IsWebLink(options.server))
        throw Error("the server's address must begin with http:// or https://, not \"{}\"", options.server);
    return options;
}

std::unique_ptr<sandbox::Sandbox> StartSandbox(const LaunchOptions& options) {
    return std::make_unique<sandbox::Sandbox>(sandbox::Options{.data = options.data / "sandbox",
                                                               .resources = options.resources,
                                                               .edition = options.lang,
                                                               .port = options.sandboxPort,
                                                               .seed = options.seed,
                                                               .clock = [] { return Time::DateMs() / 1000.0; }});
}

/// Throws if the configuration names a channel that has no adapter.
void CheckChannel() {
    TsCfgMgr::i().SetXml(TableSource{Global::LangFolder()}.Worded("cfg"));
    TsPlat::GetCurrentPlatform();
}

}  // namespace

App::Folders::Folders(const LaunchOptions& options) {
    Resources::Mount(options.resources);
    Resources::Mount(options.resources / "editions" / options.lang);
    for (const fs::path& overlay : options.overlays) Resources::Mount(overlay);
    Open(options);
}

void App::Folders::Open(const LaunchOptions& options) {
    LoadUI::dataFolderTrouble.reset();
    try {
        Device::Open(options.data);
    } catch (const FileError& error) {
        LoadUI::dataFolderTrouble = error;
    }
    Device::SetLanguage(options.lang == "zh" ? "zh_CN" : "en_US");
}

bool App::Folders::HasData() const {
    return !LoadUI::dataFolderTrouble;
}

App::Folders::~Folders() {
    LoadUI::reopenDataFolder = nullptr;
    LoadUI::mendWorld = nullptr;
    Resources::Reset();
    Device::Close();
}

App::App(LaunchOptions options, const std::function<void()>& meanwhile)
    : folders(FillDefaults(options)), engine(std::make_unique<Engine>()) {
    if (options.dateMs) Time::UseVirtualDate(*options.dateMs);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    SetUpWidgets();
    // Also for a scene opened on its own, and before the channel is checked.
    Wiring::ConnectHooks();
    if (options.scene == "Preload") LoadUI::ReadAhead();  // while the server and the window start
    NativeToolkit::Init(New<DesktopLayer>());
    StartServer(options, meanwhile);
    // The title screen offers to try again, once the player has closed another copy or mended the folder.
    if (!folders.HasData())
        LoadUI::reopenDataFolder = [this, options] {
            if (folders.HasData()) return;
            folders.Open(options);
            StartServer(options);
            CheckChannel();  // its addresses name the server
        };

    if (options.scene.empty()) return;
    Resources::Load<Template>("Scenes/" + options.scene);  // a wrong name fails here, not in the first frame
    if (options.scene == "Preload") CheckChannel();
    Scenes::Load(options.scene);
}

void App::Play(engine::Window& window, const engine::FrameDrawn& drawn) {
    Audio::Current().OpenDevice();
    bool drawnOnce = false;
    RunMainLoop(*engine, window, [&] {
        // Set once the first picture is up, which it need not wait for.
        if (!std::exchange(drawnOnce, true))
            if (const auto icon = Resources::ReadFile("Texture/icon.png"))
                window.SetIcon(Image::Decode(*icon, "Texture/icon.png"));
        if (drawn) drawn();
    });
}

void App::StartServer(const LaunchOptions& options, const std::function<void()>& meanwhile) {
    LoadUI::worldTrouble.reset();
    try {
        if (!options.server.empty() || !folders.HasData()) {
            if (meanwhile) meanwhile();
        } else if (meanwhile) {
            // The server's own threads serve it, so it may as well be set up on another.
            auto starting = std::async(std::launch::async, StartSandbox, std::cref(options));
            meanwhile();  // should this throw, the future waits for the thread as it goes
            sandbox = starting.get();
        } else {
            sandbox = StartSandbox(options);
        }
    } catch (const sandbox::WorldUnreadable& trouble) {
        WorldUnreadable(options, trouble);
    }
    TsCfgMgr::i().serverOrigin = sandbox ? fmt::format("http://127.0.0.1:{}", sandbox->Port()) : options.server;
}

void App::WorldUnreadable(const LaunchOptions& options, const sandbox::WorldUnreadable& trouble) {
    using Trouble = LoadUI::WorldTrouble;
    const fs::path folder = options.data / "sandbox";
    LoadUI::mendWorld = [this, options, folder](bool fromCopy) {
        LoadUI::worldTrouble.reset();
        if (fromCopy) sandbox::WorldFiles::RestoreNewestCopy(folder);
        StartServer(options);
        CheckChannel();  // its addresses name the server
    };
    if (trouble.Trouble() == sandbox::WorldTrouble::InUse) {
        fmt::print(stderr, "tamsel: {}\n", trouble.what());
        LoadUI::worldTrouble = Trouble{Trouble::InUse, trouble.File()};
        return;
    }
    const fs::path aside = sandbox::WorldFiles::SetAside(folder);
    fmt::print(stderr, "tamsel: {}. The file was moved to {}\n", trouble.what(), aside.string());
    const bool newer = trouble.Trouble() == sandbox::WorldTrouble::Newer;
    // The window names it within the data folder; the terminal has said where that is.
    LoadUI::worldTrouble = Trouble{newer ? Trouble::Newer : Trouble::Damaged, aside.lexically_relative(options.data),
                                   !sandbox::WorldFiles::Copies(folder).empty()};
}

App::~App() {
    engine->Quit();
    engine.reset();
    Managers::DropAll();  // what the player and the tables left, as the end of the process would
}

}  // namespace tamsel
