// Short cuts for journeys about the player's account.
#include "common/TsCfgMgr.h"
#include "tools/drive/Commands.h"
#include "ui/UIParent.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace drive {

DRIVE_COMMAND(Open, "open <Window> [top]", "opens a window without its button, on the middle layer or the top one") {
    driver.Start();
    const std::string name = args.Word();
    UIParent::AddUIByName(name, args.Take("top") ? UILayerDef::TopLayer : UILayerDef::MiddleLayer);
    // Gives the window time to slide in before the next command looks at it.
    driver.Wait(0.5);
}

// The file name is the same each time, so a second photo replaces the first and the album's count
// does not grow.
DRIVE_COMMAND(Photo, "photo", "puts a picture of the screen into the device's album") {
    const std::filesystem::path shot = driver.Shot("photo.png"), album = TsPlat::ablumSavePath;
    std::filesystem::create_directories(album);
    std::filesystem::copy_file(shot, album / shot.filename(), std::filesystem::copy_options::overwrite_existing);
}

DRIVE_CONDITION(Album, "album <n>", "just so many pictures in the device's album") {
    const std::filesystem::path album = TsPlat::ablumSavePath;
    // With an error code, an album folder that does not exist yet counts as 0 pictures instead of
    // throwing.
    std::error_code error;
    size_t count = 0;
    if (std::filesystem::is_directory(album, error))
        for (const auto& entry : std::filesystem::directory_iterator(album, error))
            count += entry.path().extension() == ".png";
    return {count == static_cast<size_t>(args.Int()), std::to_string(count)};
}

DRIVE_COMMAND(PickExp, "pick-exp <amount>", "reports that much experience as picked up by the player") {
    const auto dto = GetDto<UserDto>();
    dto->userExp = args.Int();
    GetLogic<UserLogic>().SendExpMsg(dto);
}

// Copies the id as it is now, so the login has to come first.
DRIVE_COMMAND(TestAccount, "test-account", "makes the logged-in player the test account that the settings name") {
    driver.Start();
    TsCfgMgr::i().tsCfgData.testAccountId = UserMgr::i().strMyUserId();
}

namespace {
// Kept between two runs of the memory command. Zero means that no mark was set, since a running
// process always has some resident memory.
double memoryMark = 0;
// Under the address sanitizer, resident memory also holds its quarantine of freed blocks and its records of where
// each block came from, so growth there says little of the game's; its leak checker watches the game instead.
#ifdef __SANITIZE_ADDRESS__
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif
}  // namespace

DRIVE_COMMAND(Memory, "memory <mark|within megabytes>",
              "remembers the resident memory, or fails if it has grown by more since the mark") {
    if (args.Take("mark")) {
        memoryMark = ResidentMegabytes();
    } else if (args.Take("within")) {
        const float allowed = args.Float();
        if (memoryMark == 0) throw Error("memory was not marked");
        // With a mark at 400 MB and 460 MB now, the growth is 60, and "within 50" fails. Memory
        // that shrank gives a negative growth.
        const double growth = ResidentMegabytes() - memoryMark;
        std::printf("memory: grew by %.1f MB since the mark\n", growth);
        // Under the sanitizer the growth is still printed, but it cannot fail the run.
        if (growth > allowed && !UnderAddressSanitizer)
            throw Error("memory grew by {:.1f} MB, more than {} MB", growth, allowed);
    } else {
        throw Error("memory takes mark or within");
    }
    args.End();
}

}  // namespace drive
