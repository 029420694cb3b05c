// The question mark in front of a house: a tap starts one of the server's events.
#pragma once

#include <string>
#include <utility>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "street/QuestionData.h"

namespace tamsel {

class BaseDto;

class QuestionMark final : public Component {
public:
    /// The games that a mini-game event offers.
    enum MiniGame { TurnCards = 1, FanFanLe = 2, WishFountain = 3, LuckyNumbers = 4 };
    /// What the server drew for a question mark.
    enum Event { MiniGames = 1, Task = 2, Story = 3, MoreMiniGames = 4 };
    /// The task event starts the repeat tasks of this trigger type.
    static constexpr int TriggerTaskType = 4;

    void OnTap();
    void QuestionCallBack(BaseDto& dto, int event);
    /// Offers one of the mini-games, drawn at random.
    static void DoMiniGamesEvent();
    /// The game offered when `drawn` is drawn, and the offer's words: a game that the player's bones do not pay for
    /// gives way to turning the cards.
    static std::pair<int, std::string> MiniGameOffer(int drawn);
    static void MiniGamesCallBack(int kind);
    /// Starts one repeat task that the player has not had yet.
    static void DoTaskEvent();
    static void DoMiniStoryEvent();

    // No event leads to these.

    void SetData(const QuestionData&) {}
    void DoRandomEvent(int) {}
    void DoMysteriousShopEvent();

    bool isTaped = false;
    /// The plate of the house that it stands before, as the place that put it up says.
    int m_nPlate = 0;

    /// It floats up and down over where it was put.
    static constexpr float BobHeight = 5, BobSeconds = 1.6f;

private:
    void Start() override;
    void Update() override;

    Vec3 restPosition{};
};

}  // namespace tamsel
