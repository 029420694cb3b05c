// The house's one room camera: dragged sideways, and a little up and down, within the room, with an elastic edge.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Camera.h"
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
    /// As a drag ends: rises, no further than a drag would take it, as far as shows more of the wall pieces in view
    /// whole, when what covers the screen hides some of one there, since a drag along the room may end where the head-
    /// up display's bars stand over a picture hung for a view from a little higher. A drag that moved it mostly up or
    /// down leaves it at that height.
    void RevertY() override;
    /// Rises, no further than a drag would take it, and glides a little along the room, as far as shows the box least
    /// hidden by what covers the screen, and then the others least hidden by the bars and buttons over the screen's
    /// upper half: as the decoration editor closes on a piece just put, for instance, among those already there. Where
    /// that does not show the box clear, such as a tall lamp's shade below the bars of a small screen, the view also
    /// settles back a little, as far as shows them best, until the room is entered again.
    void RiseToShow(const Bounds& box, const std::vector<Bounds>& others, const std::vector<Rect>& covered);
    /// Glides back from the room while the decoration editor is open, so that a piece shows among what stands around
    /// it, and in again afterwards. A room entered meanwhile is seen from as far back.
    void StandBack(bool back);
    /// Draws back from the room, no further than it stands back for the decoration editor, as far as shows the dogs
    /// called before it whole, each standing on its hind legs in its box, below the head-up display's bars, within the
    /// width of the view and taking up no more than a share of its height, so that the room still shows around them;
    /// with none, it comes in again.
    void ShowCalled(const std::vector<Bounds>& dogs);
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
    /// Has the active camera, if it is the house's, glide sideways to `x`.
    static void GlideTo(float x);

    /// How far back the camera stands while the room is decorated.
    static constexpr float StandBackDistance = 100;
    /// How far back the room's view may settle, and how far along the room it may glide from the piece it turned to,
    /// to show a piece whole.
    static constexpr float SettleBackDistance = 50, AsideDistance = 60;
    /// The most of the view's height that a dog called before it takes, and the steps by which the view draws back.
    static constexpr float MostForADog = 0.55f, CalledBackStep = 5;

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
    /// Rises as RevertY does, for the wall pieces in view, where that shows more of them whole.
    void RiseForWallPieces(const std::vector<Rect>& covered);

    /// Where the room's view stands along the room and how high, and how far back it settles.
    struct View {
        float x = 0, y = 0, back = 0;
    };
    /// Where it is going.
    View Heading() const;
    /// The view, from where it is going up to the highest that a drag could take it, gliding along the room no further
    /// than `mostAside` and settled back no further than `mostBack`, that shows the box, if any, least hidden by what
    /// covers the screen, and then the fewest of the others, and the least of them, hidden by what covers the screen's
    /// upper half, where rising and settling back help: the nearest such, settled back only where that shows the box
    /// whole and a nearer view does not, or more of the others whole. Of the others, only those that the view shows
    /// across its whole width from where it is going count. With `fewer`, it keeps where it is going unless another
    /// view shows more of the others whole.
    View Framing(const std::optional<Bounds>& box, const std::vector<Bounds>& others, const std::vector<Rect>& covered,
                 float mostBack, float mostAside, bool fewer = false);
    /// Where the camera stands for the room's view turned to an x, from a height and settled back so far.
    Vec3 PlaceOf(float towardX, std::optional<float> atY, float back) const;
    /// Where the room's view, turned to an x, from a height and settled back so far, shows each box.
    std::vector<std::optional<Rect>> RoomViewRects(const std::vector<Bounds>& boxes, float towardX,
                                                   std::optional<float> atY, float back);
    /// Settles back so much further, until the room is entered again; while the editor stands the view back, it
    /// comes in only so far.
    void SettleBack(float back);
    /// Frames the called dogs as `ShowCalled` was last told, unless something else places the view meanwhile.
    void FrameCalled();
    /// Whether the view, drawn back so far for the dogs called before it, shows them as `ShowCalled` wants.
    bool ShowsCalled(const Camera& lens, const std::vector<Bounds>& dogs, float back) const;

    std::optional<float> standingZ;              ///< Where it stood before it stood back.
    float draggedX = 0, draggedY = 0;            ///< How far the drag that goes on has moved it along and up and down.
    float entryRise = 0, entryWait = 0;          ///< Seconds left to rise for the wall pieces of the room just entered.
    float settledBack = 0;                       ///< How far it has settled back since the room was entered.
    float calledBack = 0;                        ///< How far it has drawn back for the dogs called before it.
    std::optional<std::vector<Bounds>> framing;  ///< The called dogs still to be framed, once the view is free.
};

}  // namespace tamsel
