// Players who share a park room of one stand-in server: what each of them did, and what each of them heard.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "sandbox/core/Json.h"

namespace crowd {

using sandbox::Json;

/// An account made for the crowd, with the secrets that nobody else may learn.
struct Member {
    int id = 0;
    int petId = 0;
    std::string nick, loginName, password, email, tradePassword;
    int loginRand = 0;

    /// Every value that would give the account away, as it could travel.
    std::vector<std::string> Secrets() const;
};

/// Makes the accounts in a data folder with the sandbox's own controls, before the program serves it: players of
/// level 10 with a dog, a bound name, a trade password and a checked identity; the last `vips` of them VIP.
std::vector<Member> Furnish(const std::filesystem::path& data, const std::vector<std::string>& nicks, int vips);

/// Something that a player did in the room, as a listener tells it.
struct Deed {
    int actor = 0;
    std::string kind;  ///< "arrive", "run", "ride", "chat", "exit" (the room's) and "gone" (the park's)
    std::string detail;

    bool operator==(const Deed&) const = default;
};

void PrintTo(const Deed& deed, std::ostream* out);

/// What a room client heard, in order, leaving out what the listener did himself. A refusal throws.
std::vector<Deed> DeedsHeard(const std::vector<Json>& heard, int listener);
/// The same from a game's log.
std::vector<Deed> DeedsLogged(const std::filesystem::path& log, int listener);

/// The deeds of one actor, in order.
std::vector<Deed> DeedsOf(const std::vector<Deed>& deeds, int actor);
/// The secrets of others that appear anywhere in these messages.
std::vector<std::string> LeakedSecrets(const std::vector<Json>& heard, const std::vector<Member>& others);

}  // namespace crowd
