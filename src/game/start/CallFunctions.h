// The game's reactions to the client's events and the poll (PingPong.cpp); the play-time limit is game/PlayTime.h.
#pragma once

#include <string>

#include "common/Hook.h"

#include "game/PlayTime.h"

namespace engine {
class FileError;
}

namespace tamsel {

class BaseDto;
class TsClient;

namespace CallFunctions {

/// Binds the handlers of the client's events.
void Listen(TsClient& client);

/// The room server has let the player into this room, or the connection to it has been lost. The park answers.
inline Hook<void(const std::string& roomId)> RoomJoined;
inline Hook<void()> RoomLost;
/// The files of the player who has just logged in are registered: a feature may add its own.
inline Hook<void(int userId)> FilesAdded;

/// Runs after the call-backs of every reply, and takes the player's money from it.
void DoProcessEnd(BaseDto& dto);
/// Tells the player what keeps the game's own files from being read or kept while a reply is handled; during the
/// start, the loading window's step fails with it.
void FileTrouble(const engine::FileError& error);

/// Registers the files of the player who has just logged in.
void InitFiles(int userId);

/// Polls the server: at once, or as soon as the poll before it is done.
void PingPongData();
/// For the pump.
void SendHeldPoll();

}  // namespace CallFunctions
}  // namespace tamsel
