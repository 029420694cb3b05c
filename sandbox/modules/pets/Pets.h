// The dogs, for the modules that send, reward, dress or trade them. A new account gets one whose breed is not chosen.
#pragma once

#include <string>
#include <vector>

#include "sandbox/core/World.h"

namespace sandbox {

/// The values of "store".
enum PetPlace { FirstFloor = 1, SecondFloor = 2, Depot = 100, FamilyDepot = 200, Market = 300 };

/// The bits of a "care_type".
enum Need { Food = 1, Water = 2, Cleanliness = 4, Mood = 8, AllNeeds = 15 };

inline constexpr Time HealingSleep = Hour;
/// How long a mother carries, in minutes, from her "conceived".
inline constexpr int PregnancyMinutes = 4320;

/// A handle, to be passed by value. Time has been applied to the record by the time one is handed out.
class Pet {
public:
    /// Refuses with NoRecord if there is no such dog.
    Pet(World& world, int id);

    World& world;
    const int id;

    /// The stored record, in the wire's own keys, and its "pets_data_json" and "skin".
    Json& Data() const;
    Json& Inner() const { return Data()["pets_data_json"]; }
    Json& Skin() const { return Inner()["skin"]; }
    /// The whole record for a reply.
    Json Record() const;

    User Owner() const;
    /// The player who is looking after it, or 0.
    int FosterId() const { return Int(Inner(), "adopt_user_id"); }
    bool IsMain() const;
    int Level() const { return Int(Data(), "level"); }
    int Place() const { return Int(Data(), "store"); }
    bool IsStored() const { return Place() == Depot || Place() == FamilyDepot; }
    bool IsSick() const;

    int Value(Need need) const;
    int Max(Need need) const;
    /// Both keep within 0 and the maximum. `needs` may be several.
    void Set(Need need, int value) const;
    void Raise(int needs, int amount) const;
    void Fill(int needs = AllNeeds) const;
    /// Whether every need is at four fifths or more.
    bool IsContent() const;
    void FallIll() const;
    /// Starts the healing sleep, if it is ill and awake.
    void FallAsleep() const;
    void Cure() const;
    /// Also raises its level and, unless its growth was stopped, its size.
    void AddExp(int amount) const;
    /// Lets it grow again, up to the size of its level, or keeps it as it is.
    void SetGrowing(bool growing) const;
    /// Gives it a breed, with that breed's coat and eyes. Refuses one that is not in use.
    void SetBreed(int breed) const;

    void EndFostering() const;
    /// Hands it over, undressed, to the first floor of another player.
    void GiveTo(User owner) const;
    /// Removes it for good. Another dog becomes the main one if need be.
    void Remove() const;

private:
    void CatchUp() const;
    void Leave() const;
};

/// The caller's own dog; refuses anybody else's.
Pet OwnPet(User owner, int petId);
/// All that a player owns, oldest first, wherever they are.
std::vector<Pet> PetsOf(User owner);
/// A puppy on the first floor. `name` is plain text; breed 0 is not chosen yet.
Pet AddPet(User owner, int breed, const std::string& name, int sex);

/// A "pets_data" keyed by pet id.
Json PetRecords(const std::vector<Pet>& pets);
/// The same for a login or a visit: a player's own dogs and those in that player's care.
Json PetsData(User user);

}  // namespace sandbox
