// What the training asks of the server: an attempt counted, with or without a cookie bought for it, a word
// registered for a command, and a word erased. All but erasing need energy; without it nothing is sent or paid.
#pragma once

#include <string>

#include "client/BaseDto.h"
#include "common/Manager.h"

namespace tamsel {

class ShopItem;

class TrainMgr : public Manager<TrainMgr> {
public:
    // `shown` is the window's and hears the reply; it is dropped with the window that bound it.

    /// Counts `points` of an attempt at `practiceId`, by gesture or by word.
    void CountAttempt(int petId, const std::string& practiceId, bool gesture, int points, ParamDtoDelegate shown);
    /// Registers `word` as the command `practiceId`.
    void RecordWord(int petId, const std::string& practiceId, const std::string& word, ParamDtoDelegate shown);
    /// Erases the word of `practiceId`.
    void Erase(int petId, const std::string& practiceId, ParamDtoDelegate shown);
    /// Whether the player has the energy that a lesson takes.
    static bool HasEnergy();
    /// Buys `cookie` and feeds it for `points` of an attempt, its price taken ahead. False, and nothing sent or
    /// paid, without energy.
    bool FeedCookie(int petId, const std::string& practiceId, bool gesture, const ShopItem& cookie, int points,
                    ParamDtoDelegate shown);
};

}  // namespace tamsel
