// The head-up display as the features below it see it: its bars, the bag button with its ring, the dog's panel and
// its small windows. The display answers each of these (src/app/hooks/Hud.cpp); until it is there, a call does nothing.
#pragma once

#include <algorithm>
#include <string>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace engine {
class Texture;
}

namespace tamsel {

class PetData;
class UserData;

struct Hud {
    // The windows

    /// Adds the bars, or the bag button and its ring, to the interface.
    static inline Hook<void()> OpenBars, OpenMenu;
    /// Shows or hides the bars, or the bag button and its ring, as a window that stands where they would does.
    static inline Hook<void(bool shown)> ShowBars, ShowMenu;
    /// The bars, the bag button's window and its ring of entries, while they are open.
    static inline Hook<Ref<Node>()> Bars, Menu, MenuRing;

    // The bars

    /// Shows this player's record in the bar at the top; false when there is no bar to show it.
    static inline Hook<bool(const Ptr<UserData>& user)> ShowUser;
    /// The player's own head picture has arrived.
    static inline Hook<void(const Ptr<Texture>& picture)> ShowOwnHead;
    /// Hides the money in the top right corner, with the bag button and its ring, while a panel stands over them.
    static inline Hook<void(bool covered)> CoverCorners;
    /// While held, the money shown stays as it was, so that a prize does not count before the player has seen it won;
    /// let go, it shows what the player has.
    static inline Hook<void(bool held)> HoldMoney;
    /// Shows or hides what the open ring of the bag button covers.
    static inline Hook<void(bool shown)> ShowUnderRing;
    /// Shows or hides the group in the top left corner.
    static inline Hook<void(bool shown)> ShowLeftTop;
    /// While the dog bathes only the player's bar shows.
    static inline Hook<void(bool bathing)> ShowUserBarOnly;
    /// The account is bound: its button goes.
    static inline Hook<void()> HideBindButton;
    static inline Hook<void(bool on)> ShowDoubleExp;
    /// The robots' end times have changed.
    static inline Hook<void()> FreshRobots;
    /// A task is ready to be handed in.
    static inline Hook<void(bool shown)> ShowTaskNotice;

    // The bag button and its ring

    static constexpr char SPRITE_NAME_MAIN[] = "bag", SPRITE_NAME_MAIN_ON[] = "BagOn";
    static constexpr char SPRITE_NAME_DUST[] = "dust", SPRITE_NAME_DUST_ON[] = "dustOn";

    static inline Hook<bool()> IsMenuOpen;
    static inline Hook<void()> CloseMenu;
    /// Folds an open ring and leaves the bag as it is.
    static inline Hook<void()> FoldRing;
    /// The button's picture, one of the four above.
    static inline Hook<void(const std::string& sprite)> SetMenuSprite;
    /// The node that things are dropped on.
    static inline Hook<Ref<Node>()> MenuButton;

    // The dog's panel

    /// Shows this dog in the panel.
    static inline Hook<void(const Ptr<PetData>& pet)> ShowPet;
    /// Refreshes the values of an open panel that shows this dog.
    static inline Hook<void(const PetData& pet)> FreshPet;
    static inline Hook<void()> ClosePet;

    // Small windows and effects

    /// A window that explains a feature, with a title and lines of text.
    static inline Hook<void(const std::string& title, const std::string& text)> Introduce;
    /// A burst of stars at this point, relative to the screen's centre.
    static inline Hook<void(float x, float y)> ShowStars;
    /// The screen's top left corner, to which the player's bar keeps, as ShowStars takes its point: a wide screen moves
    /// it out, a narrow one up.
    static Vec2 PlayerBarCorner() {
        const Vec2 size = Screen::Size();
        const float units = std::max(Screen::DesignWidth / size.x, Screen::DesignHeight / size.y);
        return Vec2(-size.x, size.y) * (units / 2);
    }
};

}  // namespace tamsel
