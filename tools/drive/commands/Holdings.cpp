// What the player owns as the game shows it, noted before a quit and compared after the next start.
#include "tools/drive/commands/Holdings.h"

#include <fstream>

#include "client/GameBridge.h"
#include "client/TsClient.h"
#include "client/http/HTTPClientManager.h"
#include "engine/core/Background.h"
#include "engine/scene/Engine.h"
#include "sandbox/core/Json.h"
#include "tools/drive/Commands.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetCareMgr.h"
#include "world/user/UserMgr.h"

namespace drive {
namespace {

/// Long enough for whatever was sent to come back, and for the calls that its replies queued to run: the client runs
/// about ten of those a second, and a flood of room messages can leave hundreds.
constexpr double Settling = 60;
/// What the last touch began, such as a purchase, may go out a few frames later.
constexpr double Starting = 0.5;

/// What is on its way to the server or back, or waits to be taken in (a balance that a reply states is set by a call
/// that its handling queued), and whether the bag or the care of the dogs keeps back a report; empty when nothing
/// is. A game that has quit runs no more frames: it ran what its replies queued while it quit, and what it leaves to
/// the workers then is never delivered, so only the requests still unanswered count.
std::string UnderWay() {
    const Ref<TsClient> client = GameBridge::tsClient;
    if (!client) return "no client";
    std::vector<std::string> busy;
    if (const int requests = client->httpManager->Outstanding(); requests > 0)
        busy.push_back(fmt::format("{} requests", requests));
    if (client->eventManager.HasQueuedEvents()) busy.emplace_back("queued calls");
    if (!Engine::Current().HasQuit() && (Background::Pending() > 0 || Background::HasResults()))
        busy.emplace_back("work of the workers");
    if (BagMgr::Exists() && BagMgr::i().HasUnsentChanges()) busy.emplace_back("changes to the bag");
    if (PetCareMgr::Exists() && PetCareMgr::i().HasUnsentReports()) busy.emplace_back("reports of care");
    return fmt::format("{}", fmt::join(busy, ", "));
}

bool IsSettled() {
    return UnderWay().empty();
}

/// The money, then one line for each record of the bag.
std::vector<std::string> Holdings() {
    if (!HasHoldings()) throw Error("nobody is logged in");
    const Ptr<UserData> user = UserMgr::i().MyUserData();
    const MoneyData& money = *user->moneyData;
    std::vector<std::string> lines{
        fmt::format("gold {}, bones {}, bound bones {}", money.Gold(), money.Bone(), money.BindBone())};
    for (const Ptr<BagItem>& item : BagMgr::i().MyItems())
        lines.push_back(fmt::format("{} x{}", item->key, item->Num()));
    std::sort(lines.begin() + 1, lines.end());
    return lines;
}

std::filesystem::path NoteOf(const Driver& driver) {
    return driver.setup.shots / "holdings.txt";
}

}  // namespace

bool HasHoldings() {
    return UserMgr::i().MyUserData() && BagMgr::Exists();
}

void NoteHoldings(Driver& driver) {
    // A game that has quit runs no more frames, so what was in flight then stays unconfirmed.
    const bool quit = Engine::Current().HasQuit();
    if (!quit) {
        driver.Wait(Starting);
        driver.WaitUntil(IsSettled, Settling);
    }
    std::filesystem::create_directories(driver.setup.shots);
    std::ofstream file(NoteOf(driver));
    if (const std::string busy = UnderWay(); !busy.empty()) file << "unsettled: " << busy << '\n';
    for (const std::string& line : Holdings()) file << line << '\n';
    if (!file.flush()) throw Error("{} cannot be written", NoteOf(driver).string());
}

void CompareWithServer(Driver& driver) {
    driver.Wait(Starting);
    if (!driver.WaitUntil(IsSettled, Settling)) throw Error("the game never settled: {}", UnderWay());
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const sandbox::Json held = sandbox::Json::parse(driver.Server().Control({"show", "user"}))["money_data"];
    const auto kept = [&](const char* key) { return sandbox::Int(held, key, -1); };
    if (money.Gold() != kept("game_money") || money.Bone() != kept("rmb_money") ||
        money.BindBone() != kept("bind_money"))
        throw Error(
            "the game shows gold {}, bones {}, bound bones {}; the server holds gold {}, bones {}, bound "
            "bones {}",
            money.Gold(), money.Bone(), money.BindBone(), kept("game_money"), kept("rmb_money"), kept("bind_money"));
}

void CompareHoldings(const Driver& driver, bool strictly) {
    std::ifstream file(NoteOf(driver));
    std::vector<std::string> noted;
    for (std::string line; std::getline(file, line);) noted.push_back(line);
    if (noted.empty()) throw Error("nothing was noted");
    if (noted[0].starts_with("unsettled")) {
        if (strictly) throw Error("the note was taken while something was still under way ({})", noted[0]);
        fmt::print("holdings: not compared, since something was still on its way to the server at the quit\n");
        return;
    }
    const std::vector<std::string> now = Holdings();
    if (now == noted) return;
    std::vector<std::string> lost, gained;
    std::ranges::set_difference(noted.begin() + 1, noted.end(), now.begin() + 1, now.end(), std::back_inserter(lost));
    std::ranges::set_difference(now.begin() + 1, now.end(), noted.begin() + 1, noted.end(), std::back_inserter(gained));
    throw Error("the holdings differ: noted {}, now {}; no longer in the bag: {}; new in it: {}", noted[0], now[0],
                fmt::join(lost, ", "), fmt::join(gained, ", "));
}

namespace {

DRIVE_COMMAND(Holdings, "holdings <note|same|server> [strictly]",
              "notes the money and the bag as the game shows them, or fails unless they are as noted; strictly, a "
              "note taken while something was on its way fails too; server: once all has settled, the money is "
              "what the server holds") {
    driver.Start();
    const std::string verb = args.Word();
    if (verb == "note") return NoteHoldings(driver);
    if (verb == "same") return CompareHoldings(driver, args.Take("strictly"));
    if (verb == "server") return CompareWithServer(driver);
    throw Error("holdings takes note, same or server");
}

DRIVE_CONDITION(Busy, "busy", "a request is on its way to the server or its reply to the game") {
    const Ref<TsClient> client = GameBridge::tsClient;
    const int requests = client ? client->httpManager->Outstanding() : 0;
    return {requests > 0, fmt::format("{} requests", requests)};
}

}  // namespace
}  // namespace drive
