// A real game among the crowd, and a scratch folder for all of them.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "tests/crowd/Crowd.h"
#include "tests/crowd/Programs.h"

namespace crowd {

/// Removed with everything in it at the end of its scope.
struct Folder {
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::filesystem::path path;
};

/// A game played by `drive` against the shared server. It signs in with the account's bound name, goes into the
/// liveliest park room and waits there for the crowd's last peer; plays on the swing, runs and says hello; on the
/// crowd's cue it takes pictures of the park and of its list of players, where the other game's player must be, and
/// once it has seen `after` it says that it is ready; on the crowd's farewell it leaves for the street and quits.
class Game {
public:
    /// When it may take its turn on the swing, which takes one dog at a time; where its dog runs to; whose dog must
    /// be in its view; and what it says that it is ready after.
    struct Part {
        std::string turn, spot;
        const Member& other;
        std::string after;
    };

    /// `first` and `last` are peers who are in the room from before the game's hello to after its pictures.
    Game(const std::filesystem::path& folder, const Member& player, const std::string& url, const Member& first,
         const Member& last, const Part& part);

    static std::string Hello(const Member& player) { return "hello from " + player.nick; }
    static std::string Ready(const Member& player) { return "ready " + player.nick; }
    static constexpr const char* Cue = "everybody smile";
    static constexpr const char* Farewell = "farewell all";

    /// What `drive` printed.
    std::string Output() const;
    /// The game's log, which a development build keeps in the data folder.
    std::filesystem::path Log() const;

    const Member player;
    const std::filesystem::path data, output;
    Program program;

private:
    std::vector<std::string> Command(const std::filesystem::path& folder, const std::string& url, const Member& first,
                                     const Member& last, const Part& part) const;
};

}  // namespace crowd
