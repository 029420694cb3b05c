// What a journey tells, written down in order for its tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "travel/JourneyModel.h"

namespace tamsel {

/// Writes down every event of a journey, in order.
struct JourneyHeard {
    // Keeps growing until Take() empties it, so a test that reads it directly sees everything
    // since construction.
    std::vector<std::string> events;

    // The handlers capture `this`, so the recorder has to stay at its address while the journey
    // can still raise events; a copy would not be the one written to.
    explicit JourneyHeard(JourneyModel& journey) {
        journey.CheckSettled.Add([this](int check) { events.push_back("settled " + std::to_string(check)); });
        // The count is the one the model tells with the event: a second lighting of color 2 reads
        // "lit 2x2".
        journey.ColorLit.Add([this](int color, int count) {
            events.push_back("lit " + std::to_string(color) + "x" + std::to_string(count));
        });
        journey.CardCombined.Add([this](int card) { events.push_back("combined " + std::to_string(card)); });
        journey.PowerBought.Add([this](int count) { events.push_back("power " + std::to_string(count)); });
        journey.Landed.Add([this](const TravelLanding& landing) {
            events.push_back("landed " + std::to_string(landing.check) + " gave " + std::to_string(landing.type));
        });
        // Take() leaves credit alone, so it sums over the recorder's whole life, refused scores
        // included.
        journey.Scored.Add([this](const TravelScore& score) {
            credit += score.credit;
            events.push_back(std::string("scored") + (score.success ? "" : " refused") +
                             (score.completionPaid ? " and paid" : ""));
        });
        journey.Left.Add([this] { events.push_back("left"); });
        journey.Thrown.Add([this](int dice) { events.push_back("thrown " + std::to_string(dice)); });
        journey.WalkStarted.Add([this](bool forward) { events.push_back(forward ? "walks on" : "walks back"); });
        // The pointer is tested before its item is read, so an empty space reads "nowhere". A
        // check gives its nIdx, as in "arrived 2", and another space reads "between".
        journey.Arrived.Add([this](const JourneyModel::Space& space) {
            const bool check = space && space->item->IsCheck();
            events.push_back("arrived " +
                             (check ? std::to_string(space->nIdx) : std::string(space ? "between" : "nowhere")));
        });
        journey.LastCheckReached.Add([this] { events.push_back("last check"); });
    }
    /// The travel points that the scores heard gave.
    int credit = 0;
    /// What was heard since last asked.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

}  // namespace tamsel
