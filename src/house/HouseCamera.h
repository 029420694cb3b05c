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
    /// Glides back from the room while the decoration editor is open, so that a piece shows among what stands around
    /// it, and in again afterwards. A room entered meanwhile is seen from as far back.
    void StandBack(bool back);
    /// Where a box shows on the screen in the room's own view, not stood back, once the camera has turned to an x as
    /// it turns to a piece being placed (and risen or sunk to a y, if one is given); none when part of the box lies
    /// behind the camera.
    std::optional<Rect> RoomViewRect(const Bounds& box, float towardX, std::optional<float> atY = {});
    /// The x along the room nearest `from` (where the camera is going, if none is given) at which the room's view shows
    /// the box clear of what covers the screen, or, if no place is clear, covered least; `from` itself while the box
    /// shows clear from there.
    float ClearX(const Bounds& box, const std::vector<Rect>& covered, std::optional<float> from = {});
    /// Glides to that x.
    void ShowClearOf(const Bounds& box, const std::vector<Rect>& covered, std::optional<float> from = {});

    /// How far back the camera stands while the room is decorated.
    static constexpr float StandBackDistance = 100;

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

    std::optional<float> standingZ;    ///< Where it stood before it stood back.
    float draggedX = 0, draggedY = 0;  ///< How far the drag that goes on has moved it along and up and down.
};

}  // namespace tamsel
