// The house's one room camera: dragged sideways, and a little up and down, within the room, with an elastic edge.
#pragma once

#include <optional>
#include <vector>

#include "game/BaseCam.h"

namespace tamsel {

class HouseCamera final : public BaseCam {
public:
    void Bind(Binder& bind) override;

    /// Puts the camera back where it was started and resets the targets and the y limits.
    void InitPosi() override;
    /// Steps the x target by a drag's share.
    void MoveX(float delta) override;
    /// Glides to an x, kept within the room and 15 units past its edges.
    void MoveX2(float tar) override;
    void MoveY(float delta) override;
    /// Glides to a y within the limits.
    void MoveY2(float tar) override;
    /// Pulls an x target that lies past the room's edge back 10 units inside it.
    void RevertX() override;
    /// As a drag ends: rises, no further than a drag would take it, as far as shows the wall pieces in view clear of
    /// what covers the screen, when that covers some of one there, since a drag along the room may end where the head-
    /// up display's bars stand over a picture hung for a view from a little higher. A drag that moved it mostly up or
    /// down leaves it at that height.
    void RevertY() override;
    /// Rises, no further than a drag would take it, as far as shows the box least hidden by what covers the screen,
    /// when that covers some of it: as the decoration editor closes on a tall piece just put, for instance. Where no
    /// height shows it clear, such as a tall lamp's shade below the bars of a small screen, the view also settles back
    /// a little, as far as shows it whole, until the room is entered again.
    void RiseToShow(const Bounds& box, const std::vector<Rect>& covered);
    /// Glides back from the room while the decoration editor is open, so that a piece shows among what stands around
    /// it, and in again afterwards. A room entered meanwhile is seen from as far back.
    void StandBack(bool back);
    /// Where a box shows on the screen in the room's own view, not stood back, once the camera has turned to an x as
    /// it turns to a piece being placed (and risen or sunk to a y, if one is given, and settled back so far); none
    /// when part of the box lies behind the camera.
    std::optional<Rect> RoomViewRect(const Bounds& box, float towardX, std::optional<float> atY = {}, float back = 0);
    /// The x along the room nearest `from` (where the camera is going, if none is given) at which the room's view shows
    /// the box clear of what covers the screen, or, if no place is clear, covered least; `from` itself while the box
    /// shows clear from there.
    float ClearX(const Bounds& box, const std::vector<Rect>& covered, std::optional<float> from = {});
    /// Glides to that x.
    void ShowClearOf(const Bounds& box, const std::vector<Rect>& covered, std::optional<float> from = {});

    /// How far back the camera stands while the room is decorated.
    static constexpr float StandBackDistance = 100;
    /// How far back the room's view may settle to show a piece whole.
    static constexpr float SettleBackDistance = 40;

    /// Seconds of smoothing for a drag's steps, and for a target set directly.
    static constexpr float DragTime = 0.2f, GlideTime = 0.3f;
    /// How far y may go below and above where it started.
    static constexpr float BelowInit = 6, AboveInit = 17;

    bool isInit = false;
    float initX = 0, initY = 0;
    float moveX = 0, moveTimeX = GlideTime, moveSpeedX = 0;
    bool isMoveX = false;
    float moveY = 0, moveTimeY = GlideTime, moveSpeedY = 0;
    bool isMoveY = false;
    float minY = 0, maxY = 0;
    float moveZ = 0, moveSpeedZ = 0;
    bool isMoveZ = false;

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    /// Takes the current place as the start.
    void TakeStart();
    /// For a while after a room is entered: rises for its wall pieces, once, unless something else places the view.
    void RiseOnEntry();
    /// Rises as RevertY does, for the wall pieces in view.
    void RiseForWallPieces();
    /// The height, above where it is going and no higher than a drag could take it, at which the room's view shows the
    /// boxes in view least hidden by what covers the screen, or, with `clearOnly`, wholly clear of it; none where no
    /// height shows them better.
    std::optional<float> RiseFor(const std::vector<Bounds>& boxes, const std::vector<Rect>& covered, bool clearOnly);
    /// How much of the boxes that the room's view shows across their whole width, from a height and settled back so
    /// far, lies under what covers the screen, with a margin.
    float HiddenFrom(const std::vector<Bounds>& boxes, const std::vector<Rect>& covered, float y, float back);
    /// Settles back, no further than SettleBackDistance, as far as shows the box clear from a height; none where that
    /// does not.
    void SettleBackFor(const Bounds& box, const std::vector<Rect>& covered, float y);

    std::optional<float> standingZ;      ///< Where it stood before it stood back.
    float draggedX = 0, draggedY = 0;    ///< How far the drag that goes on has moved it along and up and down.
    float entryRise = 0, entryWait = 0;  ///< Seconds left to rise for the wall pieces of the room just entered.
};

}  // namespace tamsel
