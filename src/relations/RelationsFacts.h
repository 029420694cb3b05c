// What happened between dogs, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// A dog's relations were read: how many are friends, how many intimate, how many loving.
struct RelationsRead {
    int friends = 0, intimate = 0, loving = 0;
};

/// The player chose an interaction from the intimacy menu.
struct IntimacyShown {};

/// A mating left the dog expecting.
struct PetConceived {};

/// A litter was born.
struct LitterBorn {};

/// A dog agreed to a declaration of love.
struct LoveAccepted {};

/// A dog agreed to a proposal.
struct ProposalAccepted {};

/// An interaction between two dogs went through.
struct PetsInteracted {};

/// The chance of a litter was raised to its most.
struct BirthRateMaxed {};

}  // namespace tamsel
