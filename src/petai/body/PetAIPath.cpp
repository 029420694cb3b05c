#include "petai/body/PetAIPath.h"

#include "common/DebugTool.h"
#include "engine/scene/Node.h"
#include "game/GlobalParameters.h"

namespace tamsel {
namespace {

constexpr float ArrivalDistance = 10;
constexpr float SlowestPace = 0.1f;

Vec3 OnFloor(Vec3 point) {
    return {point.x, GlobalParameters::CurFloorPositionY(), point.z};
}

/// The share of its speed at which a pet goes while its goal lies in that direction: facing away, it all but turns on
/// the spot.
float PaceTowards(const Node& pet, Vec3 direction) {
    const float facing = Clamp(glm::dot(pet.Forward(), Normalized(direction)), SlowestPace, 1);
    return facing * facing;
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    return Distance(point, lengthSquared > 0 ? Lerp(from, to, glm::dot(point - from, along) / lengthSquared) : from);
}

/// The end of the first of the legs that lie nearest to a point.
size_t NextWaypoint(const std::vector<Vec3>& path, Vec3 point) {
    const auto distance = [&](size_t i) { return DistanceToSegment(point, path[i - 1], path[i]); };
    size_t best = 1;
    for (size_t i = 2; i < path.size(); ++i)
        if (distance(i) < distance(best)) best = i;
    return best;
}

}  // namespace

REGISTER_COMPONENT(PetAIPath);

Vec3 PetAIPath::NearestGround(Vec3 point) {
    return Navigation::NearestWalkable(GlobalParameters::CurLocation() == Location::Lobby2 ? OnFloor(point) : point);
}

void PetAIPath::Awake() {
    seeker = GetNode().GetOrAddComponent<PathSeeker>();
}

void PetAIPath::Move(Ref<Node> marker, float newSpeed, VoidVoidDelegate callback) {
    target = marker;
    speed = newSpeed;
    m_callBack = std::move(callback);
    Reset();
    Resume();
    Repath();
}

void PetAIPath::Stop() {
    DebugTool::Log("[PetAIPath.Stop]");
    canSearch = canMove = false;
    // A way kept to its end would end the next move as it begins.
    Reset();
    if (const VoidVoidDelegate callback = std::exchange(m_callBack, nullptr))
        callback();
    else
        DebugTool::Log("[PetAIPath.Stop] m_callBack==null.");
}

void PetAIPath::Cancel() {
    m_callBack = nullptr;
    Stop();
}

void PetAIPath::Reset() {
    path.clear();
    if (seeker) seeker->Cancel();
}

void PetAIPath::Repath() {
    lastPathSearch = Time::Now();
    if (!seeker || !target || !canSearch || seeker->IsBusy()) return;
    seeker->Request(NearestGround(GetNode().Position()), target->Position(), Callback(&PetAIPath::OnPathComplete));
}

void PetAIPath::OnPathComplete(const Path& answer) {
    Node& pet = GetNode();
    if (!answer.IsError()) {
        path = answer.points;
        pathIndex = NextWaypoint(path, pet.Position());
    } else if (target) {
        // It may be stuck where no path begins: push it on as far as it would have come by the next search.
        const Vec3 from = NearestGround(pet.Position());
        pet.SetPosition(from + pet.Forward() * speed * PaceTowards(pet, target->Position() - from) * repathRate);
    }
}

void PetAIPath::Update() {
    if (!canSearch) return;
    if (!target) return Stop();
    if (Time::Now() - lastPathSearch >= repathRate) Repath();
    if (!canMove || path.empty()) return;

    Node& pet = GetNode();
    pet.SetPosition(OnFloor(pet.Position()));
    while (pathIndex + 1 < path.size() && DistanceToWaypoint() < pickNextWaypointDistance) ++pathIndex;
    if (DistanceToWaypoint() < pickNextWaypointDistance * targetReached) return Stop();

    const Vec3 way = OnFloor(path[pathIndex]) - pet.Position();
    TurnTowards(way);
    if (Distance(pet.Position(), target->Position()) <= ArrivalDistance) return Stop();
    Step(pet.Forward() * speed * PaceTowards(pet, way) * Time::Delta());
}

float PetAIPath::DistanceToWaypoint() const {
    return Distance(GetNode().Position(), OnFloor(path[pathIndex]));
}

void PetAIPath::Step(Vec3 step) {
    Node& pet = GetNode();
    const Vec3 from = pet.Position(), next = from + step;
    // Cutting a corner of its way, it would walk into the furniture beside it: there it slides along the edge.
    const bool leavesGround = !Navigation::IsWalkable(next) && Distance(NearestGround(from), from) < 1;
    pet.SetPosition(leavesGround ? OnFloor(NearestGround(next)) : next);
}

void PetAIPath::TurnTowards(Vec3 way) {
    Node& pet = GetNode();
    const Quat turned = Slerp(pet.Rotation(), LookRotation(way * Vec3(1, 0, 1)), rotationSpeed * Time::Delta());
    pet.SetRotation(LookRotation(turned * Axis::Forward * Vec3(1, 0, 1)));
}

}  // namespace tamsel
