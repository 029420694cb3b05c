// What the training asks of the server: an attempt counted, with or without a cookie bought for it, a word
// registered for a command, and a word erased. All but erasing need energy; without it nothing is sent or paid.
#pragma once

#include <string>

#include "client/BaseDto.h"
#include "common/Manager.h"
#include "game/tool/Money.h"

namespace tamsel {

class PracticeData;
class ShopItem;

class TrainMgr : public Manager<TrainMgr> {
public:
    // `shown` is the window's and hears the reply; it is dropped with the window that bound it. What a reply changes
    // happens here, window or not.

    /// Counts `points` of an attempt at `practiceId`, by gesture or by word. A counted attempt is told to the tasks,
    /// and so is the dog's name once the call to it is learned.
    void CountAttempt(int petId, const std::string& practiceId, bool gesture, int points, ParamDtoDelegate shown);
    /// Registers `word` as the command `practiceId`. Once the server has it, the recording of the word is kept
    /// where the command's word lives and put on the server.
    void RecordWord(int petId, const std::string& practiceId, const std::string& word, ParamDtoDelegate shown);
    /// Erases the word of `practiceId`.
    void Erase(int petId, const std::string& practiceId, ParamDtoDelegate shown);
    /// Whether the player has the energy that a lesson takes.
    static bool HasEnergy();
    /// What the player lacks to buy `cookie`, if anything.
    static GameTool::Refusal CanBuyCookie(const ShopItem& cookie);
    /// Buys `cookie` and feeds it for `points` of an attempt, its price taken ahead. Without energy or money
    /// nothing is sent or paid, and the refusal says which.
    GameTool::Refusal FeedCookie(int petId, const std::string& practiceId, bool gesture, const ShopItem& cookie,
                                 int points, ParamDtoDelegate shown);
    /// Keeps the recording of a newly registered word as the command's own and puts it on the server.
    static void KeepRecording(const PracticeData& record);
};

}  // namespace tamsel
