// The journey on the board, apart from how it is drawn: the check the dog stands on, the walk an event asks of it,
// the roll and the walk under way with the spaces still to walk, whether the next roll throws two dice, whether a
// landing is under way and which landings wait for their answer,
// the checks settled, how often each colour was lit, the colour cards combined and on their way, how often power was
// bought, how the journey ends and whether its completion was paid, and whether the board is to open again once the
// open one has gone. The travel manager changes it as replies land; the board and its windows listen and draw.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/core/Event.h"
#include "travel/TravelData.h"

namespace tamsel {

/// What the server answered for a landing on a check.
struct TravelLanding {
    int check = 0;
    int sentType = 0;  ///< What the board asked about: the check's event.
    int type = 0;      ///< What it gave: E_MAP_CHECK_EVENT_TYPE
    int subType = 0;   ///< For a colour sign, its colour.
    int eventId = 0;   ///< The mark event's row, or 0.
    int num = 0;
    std::string itemId;

    /// A treasure case or a mark event: what it gives is told, and nothing flies from the check.
    bool Plain() const;
    /// What it gave is shown and done with at once, so its check is settled as it lands; the rest settle as the
    /// board has shown them fly.
    bool SettlesAtOnce() const;
};

/// What the score of a journey gave.
struct TravelScore {
    bool success = false;
    /// The reason that the journey was scored for (E_TRAVEL_GET_SCORE_TYPE).
    int reason = 0;
    /// This reply paid the completion's coins.
    bool completionPaid = false;
    int energy = 0, emotion = 0, credit = 0, gold = 0, activityPoints = 0;
    /// "item id_count", or empty.
    std::string item;
};

class JourneyModel {
public:
    using EventData = Ptr<TravelEventItemData>;
    using Space = Ptr<TravelSpaceData>;
    using SpaceQueue = std::deque<Space>;

    /// The dice were thrown: two, or one.
    engine::Event<int> Thrown;
    /// A walk has begun, forward (true) or back.
    engine::Event<bool> WalkStarted;
    /// The dog has stopped at the end of its walk, on that space (null for a walk that had none).
    engine::Event<const Space&> Arrived;
    /// The dog has stopped on the board's last check: the journey ends there.
    engine::Event<> LastCheckReached;
    /// A check was settled: its icon goes.
    engine::Event<int> CheckSettled;
    /// A colour was lit, with how often it has been on this board.
    engine::Event<int, int> ColorLit;
    /// A colour card was combined, by recipe.
    engine::Event<int> CardCombined;
    /// Power was bought, with how often on this board.
    engine::Event<int> PowerBought;
    /// A landing was answered; what it changed of the journey has been applied.
    engine::Event<const TravelLanding&> Landed;
    /// The journey was scored.
    engine::Event<const TravelScore&> Scored;
    /// The journey is over and the board is left for the street.
    engine::Event<> Left;

    /// The board starts again: the dog on the first check, nothing settled, lit, combined, bought or ended. The
    /// landings that wait for their answer stay, as the server may still answer them.
    void NewBoard();

    // Where the dog is and where it is sent

    int Position() const { return position; }
    /// The dog stands on that check.
    void Reach(int check) { position = check; }
    /// A walk of that many checks is asked, back for a negative number; 0 asks none.
    void AskSteps(int steps) { pendingSteps = steps; }
    int PendingSteps() const { return pendingSteps; }

    /// The space that the dog walked to last, or null before its first walk on this board.
    const Space& Current() const { return current; }
    /// The dog stands on the board's last check, where nothing more rolls or walks.
    bool OnLastCheck() const;

    // The roll

    /// A roll is under way, from the throw until the dog stops at the end of the walk it gives.
    bool Rolling() const { return rolling; }
    /// The go button may throw: no roll, walk or landing is under way, none is asked, no landing waits for its answer,
    /// and the dog is not on the last check.
    bool MayRoll() const;
    /// Throws the dice, two if a landing gave them and one otherwise, and tells how many; the next throws one again.
    int ThrowDice();
    /// A die of the roll under way shows its face. Once every die has, the total that the dog is to walk; 0 before.
    int DieShown(int face);

    // The walk

    /// A walk is under way, from its start until the dog stops.
    bool Walking() const { return walking; }
    bool WalkingForward() const { return forward; }
    /// A walk may start: none is under way and the dog is not on the last check.
    bool MayWalk() const { return !walking && !OnLastCheck(); }
    /// Starts a walk along those spaces, the one the dog stands on first, forward or back; the walk asked is under
    /// way.
    void BeginWalk(SpaceQueue way, bool forwards);
    /// The space that the dog walks to next, which becomes the current one; null once the walk has none left.
    Space NextSpace();
    /// The dog has reached the current space: a check (the first, or one with an index) is where it stands now.
    void ReachCurrent();
    /// The dog stops at the end of its walk: that is told, and the last check tells the end. Anywhere else the dog
    /// stands where it walked to and the walk asked is done.
    void Arrive();

    // Landings

    /// A landing has begun and holds the dice: the board ends it on the first frame that no notice is left to show,
    /// and a landing whose question goes (a shop closed, a price refused or declined, a refusal) ends it at once. A
    /// landing that waits for its answer holds them on until the answer or a refusal comes.
    bool InLanding() const { return inLanding; }
    void BeginLanding() { inLanding = true; }
    void EndLanding() { inLanding = false; }
    /// The landing waits for an answer, and is sent again if none comes.
    void Wait(const EventData& event);
    /// Stops waiting for the landing on that check.
    void StopWaiting(int check);
    const std::vector<EventData>& Waiting() const { return waiting; }
    /// The waiting landings that have waited `resendSeconds` by now, `dt` later; their time starts again.
    std::vector<EventData> DueForResend(float dt, float resendSeconds);
    /// Applies a landing's answer: the walk, the dice or the colour that it gives, and the check's settling when it
    /// settles at once; then tells it. `nearestColorSteps` is the way to the nearest colour sign from the dog.
    void Answer(const TravelLanding& landing, int nearestColorSteps);
    /// A landing refused: it is done, and its check settles.
    void Refused(int check);

    // Checks, colours, cards and power

    void Settle(int checkIndex);
    bool IsSettled(int checkIndex) const;
    const std::vector<int>& Settled() const { return settled; }

    /// Lights a colour; one that is none lights nothing.
    void LightColor(int color);
    int LitCount(int color) const;
    const std::map<int, int>& LitColors() const { return lit; }
    /// Every colour of the card has been lit on this board.
    bool AllLit(const TravelCombineItemData& card) const;

    void CombineCard(int recipe);
    bool IsCombined(int recipe) const { return combined.contains(recipe); }
    /// Every colour of the card is lit, it was not combined on this board and no combination of it is on its way.
    bool CanCombineCard(const TravelCombineItemData& card) const;
    void CardSent(int recipe) { cardsOnTheirWay.insert(recipe); }
    void CardAnswered(int recipe) { cardsOnTheirWay.erase(recipe); }
    bool IsCardOnItsWay(int recipe) const { return cardsOnTheirWay.contains(recipe); }

    void CountPowerBought();
    /// Power can be bought once a board.
    bool MayBuyPower() const { return powerBought < 1; }

    // The end

    /// Why the journey is being ended (E_TRAVEL_GET_SCORE_TYPE); E_NONE while it is not.
    int EndReason() const { return endReason; }
    void SetEndReason(int reason) { endReason = reason; }
    /// The dog reached the last check.
    bool IsFinished() const { return finished; }
    void Finish() { finished = true; }
    /// The completion's coins have been paid on this board.
    bool IsCompletionPaid() const { return completionPaid; }
    /// Notes the completion paid; false if it was already.
    bool PayCompletion();
    void Score(const TravelScore& score) { Scored(score); }
    void Leave() { Left(); }

    /// The board is to open again as soon as the open one has gone.
    void AskReopen() { reopen = true; }
    /// Whether it was asked, and forgets it.
    bool TakeReopen();

private:
    int position = 0;
    int pendingSteps = 0;
    SpaceQueue way;
    Space current;
    bool walking = false, forward = true;
    bool doubleDice = false;
    bool rolling = false;
    /// The dice of the roll under way, how many have shown their face, and the faces' total.
    int dice = 0, diceShown = 0, rolled = 0;
    bool inLanding = false;
    std::vector<EventData> waiting;
    std::vector<int> settled;
    std::map<int, int> lit;
    std::set<int> combined, cardsOnTheirWay;
    int powerBought = 0;
    int endReason = 0;
    bool finished = false;
    bool completionPaid = false;
    bool reopen = false;
};

}  // namespace tamsel
