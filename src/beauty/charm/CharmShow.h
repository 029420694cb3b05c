// The charm show on its stage, apart from how it is drawn: which of the player's dogs is on stage and which ranked
// player's dog is shown in its place, the play from the tap on the score to the closing of its result with its marks
// and total, and the clock that brings the result. The charm show's manager keeps it as `show`; the stage and the
// window listen to its events and draw. It tells the dogs apart by their ids and only hands their records on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Engine.h"
#include "engine/core/Event.h"

namespace tamsel {

class CharmWrapItemData;
class PetData;

/// One of the player's dogs as the show knows it: which dog it is, and the record that the stage dresses it from.
struct ShowDog {
    int id = 0;
    Ptr<PetData> record;
};

/// The four parts of an outfit's score.
struct PrimpScores {
    int quality = 0;
    float match = 0, rarity = 0, total = 0;

    /// "quality_match_rarity_total", the three decimals with at most seven significant digits.
    std::string ToText() const;
    /// Reads a score text back; none for a text that is not four numbers.
    static std::optional<PrimpScores> Parse(std::string_view text);
};

/// What the result of a play shows: its total, and the player's rank before it and after it.
struct CharmResult {
    int score = 0;
    int oldRank = 0, newRank = 0;
};

class CharmShow {
public:
    /// The result follows the tap by this long.
    static constexpr float ResultSeconds = 15;

    // What the stage and the window hear

    /// This dog of the player's is on stage now; none if the player has none to show.
    engine::Event<const std::optional<ShowDog>&> DogChosen;
    /// A ranked player's dog is shown in that player's outfit, while the player's own waits out of view.
    engine::Event<const CharmWrapItemData&> GuestShown;
    /// The player's own dog is shown again.
    engine::Event<> OwnDogBack;
    /// A play has started with these marks: the curtains open and the judges speak.
    engine::Event<const PrimpScores&> Started;
    /// The result is due.
    engine::Event<const CharmResult&> ResultDue;
    /// The result has been closed: the stage stands as before the play.
    engine::Event<> Ended;

    // The dogs

    /// The player's dogs that may go on stage, and the one that goes first, even if it is not among them; the next
    /// after one that is not is the first of them.
    void SetDogs(std::vector<ShowDog> dogs, std::optional<ShowDog> first);
    /// The next of the player's dogs, after the last the first again.
    void NextDog();
    /// The record of the player's dog on stage, and which dog it is.
    Ptr<PetData> Dog() const { return onStage ? onStage->record : nullptr; }
    std::optional<int> DogId() const { return onStage ? std::optional(onStage->id) : std::nullopt; }
    /// The first of `dogs` with that id, or -1.
    static int IndexOf(std::optional<int> id, const std::vector<ShowDog>& dogs);

    /// Shows the dog of a ranked row; the player's own again.
    void ShowGuest(const Ptr<CharmWrapItemData>& row);
    void ShowOwnDog();
    const Ptr<CharmWrapItemData>& Guest() const { return guest; }

    // The play

    /// A play with these marks starts.
    void Start(const PrimpScores& marks);
    /// The clock of the play: true once, as the result falls due.
    bool Advance(float dt);
    /// Hands the result out, with the rank that the player held and the one that the latest score reply gave.
    void Conclude(int oldRank, int newRank);
    /// The result is closed.
    void End();
    /// From the tap on the score to the closing of its result.
    bool IsShowing() const { return showing; }
    int Score() const { return static_cast<int>(marks.total); }

    /// The stage has closed: no dog, no guest, no play.
    void Reset();

private:
    std::vector<ShowDog> dogs;
    int index = -1;
    std::optional<ShowDog> onStage;
    Ptr<CharmWrapItemData> guest;
    PrimpScores marks;
    bool showing = false;
    /// The play's time so far; the result is due once it reaches `ResultSeconds`.
    float clock = 0;
};

}  // namespace tamsel
