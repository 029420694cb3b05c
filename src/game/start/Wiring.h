// What the root object needs of every feature. Each is a plain ordered list in src/app/, where a feature adds its
// lines.
#pragma once

#include <string>
#include <string_view>

namespace tamsel {

class ActionMgr;
class BaseDto;
class PingPongDto;

/// Gives the texts of the built-in tables.
struct TableSource {
    std::string langFolder;

    /// "xml/<name>". Throws if there is none.
    std::string Plain(std::string_view name) const;
    /// "xml/lan/<langFolder>/<name>".
    std::string Worded(std::string_view name) const;
};

namespace Wiring {

/// Hands every table to its manager. It runs at each start and again after a change of language.
void LoadTables(const TableSource& tables);

/// Binds each module key to the class that handles its replies.
void BindActions(ActionMgr& actions);

/// Has each owner put what it asks the poll for into it: the friends' ids only when `withFriends`.
void FillPoll(PingPongDto& dto, bool withFriends);
/// Hands each section of the poll's reply to its owner.
void ReadPoll(BaseDto& dto);

/// Lists the head-up display's buttons that open other features' windows, and the places of its ring. It runs before
/// the display opens, with ConnectHooks.
void ListHud();

/// Answers the hooks by which the older features reach the newer ones and the head-up display. It may run again.
void ConnectHooks();

/// Makes the managers forget the player who has logged out.
void ClearPlayerData();

}  // namespace Wiring
}  // namespace tamsel
