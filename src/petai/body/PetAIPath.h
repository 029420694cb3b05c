// Walks a pet to a marker, planning its way anew twice a second, so that the marker may move meanwhile.
#pragma once

#include <vector>

#include "common/Delegates.h"
#include "common/Engine.h"
#include "engine/nav/Navigation.h"

namespace tamsel {

/// The pet always walks the way it faces, and slows down while it turns.
class PetAIPath final : public Component {
public:
    /// The walkable point of the current floor that is nearest to a point.
    static Vec3 NearestGround(Vec3 point);

    /// `callback` hears once that the move has stopped.
    void Move(Ref<Node> marker, float newSpeed, VoidVoidDelegate callback);
    void Stop();
    /// Stops without calling back.
    void Cancel();
    void Resume() { canSearch = canMove = true; }
    /// Forgets the way that it has planned.
    void Reset();
    void Repath();

    Ref<Node> target;
    float speed = 50;  ///< units a second
    float rotationSpeed = 3;
    float repathRate = 0.5f;
    float pickNextWaypointDistance = 2;
    float targetReached = 0.1f;  ///< the share of that distance within which the last waypoint counts as reached
    bool canSearch = true, canMove = true;

private:
    void Awake() override;
    void Update() override;

    void OnPathComplete(const Path& answer);
    float DistanceToWaypoint() const;
    /// Moves it by `step`, along the edge of the walkable ground where the step would leave it.
    void Step(Vec3 step);
    /// Turns its heading part of the way towards `way`, the more the further it has to turn.
    void TurnTowards(Vec3 way);

    Ref<PathSeeker> seeker;
    std::vector<Vec3> path;
    size_t pathIndex = 0;
    double lastPathSearch = 0;
    VoidVoidDelegate m_callBack;
};

}  // namespace tamsel
