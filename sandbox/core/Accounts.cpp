/*
 * Creates accounts for players and residents, checks their passwords and issues their logins.
 * Every new account passes through Enrol, which writes the private document, the user record and
 * the wallet before the modules' hook runs. SettleResidents is run at each start: it updates old
 * house numbers, makes the residents if they are missing and then calls the start hook.
 * Credentials stay in the "account" document, apart from the user record, and the "logins"
 * document remembers who logged in last.
 */
#include "sandbox/core/Accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <limits>
#include <stdexcept>

#include "sandbox/core/Registry.h"

namespace sandbox {
namespace {

constexpr int StartingGold = 2000;
constexpr int StartingBoundBones = 20;
constexpr int StartingPower = 100;
constexpr int ResidentGold = 500000;
constexpr int ResidentBones = 5000;

struct Resident {
    const char* english;
    const char* chinese;
    Gender gender;
    int level;
};

// The position decides the id: the first entry gets OfficialUserId, 10000, and the eighth gets
// 10007. The list is read only when the residents are first made, so later edits do not change an
// existing data folder.
constexpr std::array<Resident, ResidentCount> Residents = {{
    {"Tamsel", "小管家", Female, 50},
    {"Maple", "枫糖", Female, 24},
    {"Oliver", "阿远", Male, 18},
    {"Juniper", "小满", Female, 12},
    {"Theo", "大树", Male, 31},
    {"Poppy", "朵朵", Female, 7},
    {"Jasper", "石头", Male, 15},
    {"Hazel", "栗子", Female, 4},
}};

Json NewExtras() {
    Json extras = {{"power", StartingPower}, {"max_power", StartingPower}, {"max_adopt_num", 2},
                   {"max_depot_num", 1},     {"bubble_type", 1},           {"stroke_coins", DailyStrokeCoins}};
    for (const char* text : {"sign", "address", "birthday", "trade_pwd", "family_name", "main_pets_clothes"})
        extras[text] = "";
    return extras;
}

Json NewRecord(int id, const std::string& nickName, int gender, int plate) {
    Json record = {{"user_id", id},
                   {"nick_name", ToBase64(nickName)},
                   {"user_gender", gender},
                   {"user_level", 1},
                   {"plate", plate},
                   {"head_img", ""},
                   {"extreme_card_expire", ""}};
    for (const char* number : {"user_exp", "user_care", "user_popu", "vip", "head_img_ver", "main_pets_id",
                               "main_pets_type", "pos_x", "pos_y"})
        record[number] = 0;
    record["user_data_json"] = NewExtras();
    return record;
}

User Enrol(World& world, int id, const std::string& nickName, int gender, int plate) {
    // The id alone marks a resident: anything below FirstPlayerId is one.
    world.Doc("account", id) = {{"user_id", id}, {"created", world.Now()}, {"resident", id < FirstPlayerId}};
    const User user = world.AddUser(NewRecord(id, nickName, gender, plate));
    user.Wallet() = {
        {"user_id", id}, {"game_money", StartingGold}, {"rmb_money", 0}, {"bind_money", StartingBoundBones}};
    // Comes last, so that the modules find the record and the wallet in place and can add to them.
    world.Hooks().onNewAccount(user);
    return user;
}

/// Plates used to begin at 1001, below the lowest that the street accepts. A data folder from then moves every house
/// up by the same step, once, so that neighbours stay neighbours.
void MovePlates(World& world) {
    // Step is 10000 - 1001 = 8999, so plate 1001 becomes 10000 and 1005 becomes 10004.
    constexpr int OldFirstPlate = 1001, Step = FirstPlate - OldFirstPlate;
    const int last = Int(world.Doc("counters"), "plate");
    // A counter of 0 means that no plate was ever given out, and one at FirstPlate or above that
    // the street is already numbered the new way. Accounts with plate 0 have no house and are
    // skipped below.
    if (last == 0 || last >= FirstPlate) return;
    for (const User& user : world.Users())
        if (const int plate = Int(user.Data(), "plate"); plate >= OldFirstPlate && plate < FirstPlate)
            user.Data()["plate"] = plate + Step;
    // The counter moves by the same step, from 1008 to 10007 for instance, so that the next new
    // house follows the moved ones.
    world.ReserveIds("plate", last + Step);
}

std::string Scrypt(const std::string& password, const std::string& salt) {
    // These numbers are not stored beside the hash, so changing one makes every password already
    // kept fail its check. The salt goes in as its hex text, not as decoded bytes.
    constexpr int Cost = 1 << 14, BlockSize = 8, Lanes = 1;
    std::string hash(32, '\0');
    if (!EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                        salt.size(), Cost, BlockSize, Lanes, 0, reinterpret_cast<unsigned char*>(hash.data()),
                        hash.size()))
        throw std::runtime_error("scrypt failed");
    return Hex(hash);
}

bool SameSecret(const std::string& a, const std::string& b) {
    // Equal sizes are needed first, as the comparison reads a.size() bytes from both.
    // CRYPTO_memcmp takes no less time when an early byte differs.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

User CreateAccount(World& world, const std::string& nickName, int gender) {
    return Enrol(world, world.NextId("user", FirstPlayerId), nickName, gender, world.NextId("plate", FirstPlate));
}

User CreateResidentAccount(World& world, int id, const std::string& nickName, int gender) {
    // Accepts 10000 to 20000. The plate passed below is 0, which stands for no house.
    if (id < OfficialUserId || id >= FirstPlayerId) throw std::invalid_argument("a resident's id is out of range");
    return Enrol(world, id, nickName, gender, 0);
}

void SettleResidents(World& world) {
    // Has to precede the making of residents, which draws new plates from the same counter.
    MovePlates(world);
    // The first resident stands for all of them: if it exists, none is made.
    if (!world.FindUser(OfficialUserId)) {
        for (int id = OfficialUserId; const Resident& resident : Residents) {
            const User user = Enrol(world, id++, world.Worded(resident.english, resident.chinese), resident.gender,
                                    world.NextId("plate", FirstPlate));
            user.AddExp(ExpOfLevel(resident.level));
            user.AddGold(ResidentGold);
            user.AddPaidBones(ResidentBones);
        }
        // A second loop, so that the hook for one resident can already find all the others.
        for (int index = 0; index < ResidentCount; ++index)
            world.Hooks().onResident(world.GetUser(OfficialUserId + index), index);
    }
    world.Hooks().onStart(world);
}

Json& Account(User user) {
    return user.world.Doc("account", user.id);
}

std::optional<User> FindAccount(World& world, const std::string& key, const std::string& value) {
    int newest = 0;
    // Looks through every account, and each match replaces the one before, so the last one in the
    // order of Docs is returned.
    for (const auto& [id, account] : world.Docs("account"))
        if (!value.empty() && Text(account, key) == value) newest = Int(account, "user_id");
    return world.FindUser(newest);
}

Json HashPassword(const std::string& password) {
    std::string random(16, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), static_cast<int>(random.size())) != 1)
        throw std::runtime_error("no random bytes for a salt");
    // 16 random bytes become 32 hex digits, which can be kept as text in the JSON document.
    const std::string salt = Hex(random);
    return {{"salt", salt}, {"scrypt", Scrypt(password, salt)}};
}

void SetPassword(User user, const std::string& password) {
    Account(user)["password"] = HashPassword(password);
}

bool CheckPassword(User user, const std::string& password) {
    const Json stored = Account(user).value("password", Json::object());
    // An account without a password fails before any hashing. Otherwise the given password is
    // hashed with the stored salt and the two hashes are compared.
    return !stored.empty() && SameSecret(Text(stored, "scrypt"), Scrypt(password, Text(stored, "salt")));
}

int IssueLogin(User user) {
    const int loginRand = user.world.Random(1, std::numeric_limits<int>::max());
    // Each user has a single number here, so overwriting it makes IsLoggedIn refuse the previous
    // one.
    Account(user)["login_rand"] = loginRand;
    // Controls that name no user act on this one, through LatestLogin.
    user.world.Doc("logins")["latest"] = user.id;
    user.Doc("times")["seen"] = user.world.Now();
    return loginRand;
}

bool IsLoggedIn(User user, const std::string& loginRand) {
    // The stored number is compared as text with what the client sent. An empty value is refused
    // first, so that it cannot match an account that has no login yet.
    return !loginRand.empty() && SameSecret(Text(Account(user), "login_rand"), loginRand);
}

int LatestLogin(World& world) {
    return Int(world.Doc("logins"), "latest");
}

}  // namespace sandbox
