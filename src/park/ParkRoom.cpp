/*
 * Keeps the state of the park room and raises events when it changes. Messages come in from
 * ParkAction; methods that change a record do so before raising their event, so listeners read the
 * new state. Three groups of data have different lifetimes: users gathers everybody met, present
 * is replaced by each Sync, and dogs and rides are emptied on Enter.
 */
#include "park/ParkRoom.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"

namespace tamsel {

// The roster

void ParkRoom::Enter() {
    // The users map is kept on purpose of lookup: people met in earlier rooms can still be found
    // by User.
    present.clear();
    dogs.clear();
    rides.clear();
}

// Entries must not be null. Arrived is raised last with each pet id once, in order of first
// appearance: dogs 7, 7, 3 give 7, 3.
void ParkRoom::Sync(std::vector<Ptr<UserData>> users_) {
    present = std::move(users_);
    std::vector<int> petIds;
    for (const Ptr<UserData>& user : present) {
        users[user->strUserId()] = user;
        if (std::ranges::find(petIds, user->parkCurSelPetId) == petIds.end()) petIds.push_back(user->parkCurSelPetId);
    }
    Arrived(petIds);
}

// The record stays in users, so somebody met once still counts as met. Left comes after the dog
// and rides are gone.
bool ParkRoom::Leave(const std::string& userId) {
    if (!users.contains(userId)) return false;
    if (const auto dog = dogs.find(userId); dog != dogs.end()) dogs.erase(dog);
    std::erase_if(rides, [&](const auto& ride) { return std::to_string(ride.second) == userId; });
    Left(userId);
    return true;
}

void ParkRoom::TakeDogs(const std::vector<Ptr<PetData>>& pets) {
    for (const Ptr<PetData>& pet : pets)
        if (pet) dogs[pet->m_UserId()] = pet;
}

Ptr<UserData> ParkRoom::User(const std::string& key) const {
    if (const Ptr<UserData> user = users.Get(key)) return user;
    return asks.KnownUser(CommonUtils::ParseInt(key));
}

// Null for the player himself, so Run and Dress ignore his own messages coming back.
Ptr<UserData> ParkRoom::Other(int userId) const {
    return userId == asks.MyUserId() ? nullptr : users.Get(std::to_string(userId));
}

// What the other players do

void ParkRoom::Run(int userId, Vec3 to) {
    const Ptr<UserData> user = Other(userId);
    if (!user) return;
    user->parkPostion = to;
    Ran(user->strUserId(), to);
}

void ParkRoom::Dress(int userId, const std::string& cloth) {
    const Ptr<UserData> user = Other(userId);
    if (!user) return;
    user->cloth = cloth;
    Dressed(user->strUserId());
}

void ParkRoom::SetBubble(int userId, int bubbleType) {
    // Looks in users directly, so the player's own bubble is set too.
    if (const Ptr<UserData> user = users.Get(std::to_string(userId))) user->mChatBubbleType = bubbleType;
}

void ParkRoom::UseFacility(const ParkUse& use) {
    if (use.userId != asks.MyUserId()) RideStarted(use);
}

void ParkRoom::EndUseFacility(const ParkUse& use) {
    if (use.userId != asks.MyUserId()) RideEnded(use);
}

void ParkRoom::UseItem(const ParkUse& use) {
    ItemUsed(use);
}

// The rides

bool ParkRoom::TakeRide(int facilityId, int userId) {
    const int rider = Rider(facilityId);
    // Rider 0 means free; the same rider may take the facility again.
    if (rider != 0 && rider != userId) return false;
    rides[facilityId] = userId;
    return true;
}

void ParkRoom::FreeRide(int facilityId, int userId) {
    if (Rider(facilityId) == userId) rides.erase(facilityId);
}

int ParkRoom::Rider(int facilityId) const {
    const auto ride = rides.find(facilityId);
    return ride == rides.end() ? 0 : ride->second;
}

// A newly added event has to be listed here as well, or its listeners outlive their owner's
// removal.
void ParkRoom::Unlisten(const engine::Tracked* owner) {
    Arrived.Remove(owner);
    for (auto* event : {&Left, &Dressed}) event->Remove(owner);
    Ran.Remove(owner);
    for (auto* event : {&RideStarted, &RideEnded, &ItemUsed}) event->Remove(owner);
    FireworkLit.Remove(owner);
    for (auto* event : {&Said, &Faced, &Recorded}) event->Remove(owner);
    for (auto* event : {&InterStarted, &InterFoodEnded, &BlockChanged}) event->Remove(owner);
}

// The chat

void ParkRoom::Say(int speaker, ChatDto& line) {
    if (!asks.IsMyBlock(speaker)) Said(line);
}

}  // namespace tamsel
