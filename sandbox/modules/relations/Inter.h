// The relations between two players' dogs, one record for each pair that both owners see, for the modules of
// relations and breeding. A record is stored as its lower dog sees it; the other dog sees the requests turned round.
#pragma once

#include <string>

#include "sandbox/modules/pets/Pets.h"

namespace sandbox::inter {

/// The ret_type values of "inter".
enum RetType {
    StateError = 1,
    ValueTooLow = 2,
    NoLove = 3,
    BabyError = 4,
    RateMissed = 5,
    NoCountLeft = 6,
    NeedsRest = 7,
    NotDueYet = 8,
    SameSex = 9,
    HavingBaby = 10,
    TooManyRelations = 11,
    BloodRelation = 12,
};

// The relation states and baby states, as the client names them.
enum State { None = 0, AskedLa = 1, AskedLaByOther = 2, La = 3, AskedLove = 4, AskedLoveByOther = 5, Lovers = 6 };
enum Baby { BabyNone = 1, AskedBabyMineFirst = 2, AskedBabyTheirsFirst = 3, BabyAccepted = 6, BabyOnTheWay = 8 };

/// The lower bounds of the relation indexes, as the client's table has them.
inline constexpr int Bounds[] = {-40, -15, 0, 15, 100, 250, 450, 750};
inline constexpr int PlainIndex = 2;
inline constexpr int MaxRelations = 30;

/// One pair as one of its dogs sees it. A pair that was never stored reads as value 0, state 0 and baby 1.
class Pair {
public:
    Pair(World& world, int petId, int otherId);

    bool Exists() const;
    /// Stores it, and files it under both dogs.
    void Create();
    /// Forgets it for both.
    void Remove();

    int Value() const { return Int(Doc(), "val"); }
    void SetValue(int value);
    int State() const;
    void SetState(int state);
    int BabyState() const;
    void SetBabyState(int baby);
    Json& Doc() const;
    const std::string& Key() const { return key; }

    /// By value, state and sexes, as the client reckons it.
    int RealIndex() const;
    bool SameSex() const;
    /// The entry of "inter_data_json" that this dog's owner is sent: the other dog's record with the relation.
    Json Entry() const;

    World& world;
    const int petId, otherId;

private:
    bool flipped;
    std::string key;
};

int IndexOfValue(int value);
/// The relations a dog holds that are more than plain.
int RelationCount(World& world, int petId);
/// One dog's table of "inter_data": its id, its owner's and every pair it belongs to.
Json PetTable(World& world, int petId);
/// Keyed by each of the player's dogs, also those without relations.
Json AllTables(World& world, User user);
/// The highest real index between any dog of one player and any dog of the other; 0 when none are related.
int HighestIndex(World& world, User one, User other);
/// The next minute poll of that player brings all of his relations again.
void Touch(User user);
/// Residents agree to puppies a minute after they were asked (BabyRequests.cpp); the poll that finds it brings it.
void AgreeToPuppies(World& world, User user);

}  // namespace sandbox::inter
