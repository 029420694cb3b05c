// What the head-up display asks of the server: the online package, the rating prompt, and caring for another
// player's dog.
#pragma once

#include "client/BaseDto.h"
#include "common/Manager.h"

namespace tamsel {

class PetData;

/// Whether the player may care for that dog; anything but `Go` sent nothing.
enum class CareVerdict { Go, OwnDog, FriendsOnly, NoOne };

class HudMgr final : public Manager<HudMgr> {
public:
    static void GC() { Drop(); }

    /// False, sending nothing, while the package is not due. Otherwise the next package's wait starts now, and the
    /// reply puts what it brings in the bag before `shown` hears it.
    bool ClaimOnlinePackage(ParamDtoDelegate shown);
    /// The player has rated the game: the prompt does not come again.
    void RateFiveStars();
    /// `isFriend` says whether the dog's owner is among the friends.
    static CareVerdict CanCare(const PetData& pet, bool isFriend);
    CareVerdict Care(const PetData& pet, bool isFriend);
};

}  // namespace tamsel
