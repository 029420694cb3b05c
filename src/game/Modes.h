#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tamsel {

/// The modes that take a place over while they last.
enum class Mode {
    Training,        ///< a dog is taught a command
    Dressing,        ///< a dog stands before the wardrobe
    PlayingBall,     ///< a ball is in play
    Mirror,          ///< the magical mirror is open
    Interacting,     ///< two dogs stand together for an interaction
    ActingTogether,  ///< within that, the two dogs are playing an action together
    Count
};

/// What the player or the game would do that a mode may forbid. `Modes::Allows` answers from one table.
enum class Act {
    Whistle,        ///< a double tap on the floor calls the dogs
    GatherDogs,     ///< the dogs walk back into view
    PointToDogs,    ///< the marker that points to a dog out of view
    ShowReward,     ///< a reward or a level reached comes up
    TouchDog,       ///< a dog of the room is tapped or stroked
    DragDog,        ///< a drag begins on a dog of the room
    RubDog,         ///< a finger lifts from a dog, or rubs one in the bath
    TouchParkDog,   ///< one of the player's dogs in the park is tapped
    MeetDog,        ///< the player offers an interaction with another dog
    DragCamera,     ///< a drag moves the view
    SettleView,     ///< the room's view eases into place after entering
    TapItem,        ///< a thing of the room is tapped
    OpenBoard,      ///< the house's message board opens
    OpenYard,       ///< a sideways drag goes out to the yard
    EnterBathRoom,  ///< the view goes to the bathroom
    ShowMood,       ///< a dog's thought of a need or a mood comes up; a question or a known command always may
    LearnGesture,   ///< a shape drawn from a dog's head is read as a command for it to learn, without a lesson of its
                    ///< own
    Count
};

/// A mode held by the one thing that entered it: the mode is left when the hold is left, is dropped with its owner,
/// or is replaced by a newer hold of the same mode. A logout or leaving the room may end the mode first; the hold
/// then leaves nothing.
class ModeHold {
public:
    ModeHold() = default;
    ModeHold(ModeHold&& other) noexcept;
    ModeHold& operator=(ModeHold&& other) noexcept;
    ModeHold(const ModeHold&) = delete;
    ModeHold& operator=(const ModeHold&) = delete;
    ~ModeHold() { Leave(); }

    void Leave();
    /// Whether the mode is still on by this hold.
    bool Holds() const;

private:
    friend class Modes;
    ModeHold(Mode mode, std::uint32_t ticket) : mode(mode), ticket(ticket) {}

    Mode mode = Mode::Count;
    std::uint32_t ticket = 0;
};

/// Which modes are on, and what they allow.
class Modes {
public:
    [[nodiscard]] static ModeHold Enter(Mode mode);
    static bool In(Mode mode);
    /// Whether none of the modes on forbids `act`, and one of those that it needs, if any, is on.
    static bool Allows(Act act);
    /// Ends a mode whoever holds it, as leaving a room ends an interaction.
    static void End(Mode mode);
    /// For a logout, which may come in the middle of any of them: the next game starts in none.
    static void EndAll() { holders.fill(0); }

private:
    friend class ModeHold;
    static std::size_t Index(Mode mode) { return static_cast<std::size_t>(mode); }

    /// The ticket of the hold that keeps each mode on, or 0.
    static inline std::array<std::uint32_t, static_cast<std::size_t>(Mode::Count)> holders{};
    static inline std::uint32_t lastTicket = 0;
};

}  // namespace tamsel
