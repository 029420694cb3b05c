// The game's reactions to the client's events, the poll (PingPong.cpp) and the play-time limit (PlayTime.cpp).
#pragma once

namespace engine {
class FileError;
}

namespace tamsel {

class BaseDto;
class TsClient;

namespace CallFunctions {

/// Binds the handlers of the client's events.
void Listen(TsClient& client);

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

// The play-time limit for minors. It has no effect unless the channel has set `GlobalParameters::cmFlag`.

/// Counts the time since the last call, and warns.
void CmCheck();
/// Shows the warning that today's minutes call for. With `once`, not if it has been shown in this run.
void TipFCM(bool once);
/// The factor on rewards: 1, 0.5 or 0.
float OffRate();
/// Today's minutes.
float GetOnlineTime();
/// Adds the minutes since the last count to those spent offline.
void CalcOfflineTime();

}  // namespace CallFunctions
}  // namespace tamsel
