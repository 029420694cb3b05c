// The park's play facilities: their table, the controller on each one in the scene, the swing's, and the manager
// under which they stand. A tap on a free facility takes the player's dog through it and tells the room; another
// player's use takes that player's dog through it here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "common/Manager.h"
#include "engine/scene/Component.h"

namespace engine {
class TweenRotation;
}

namespace tamsel {

class NNPetAI;
class ParkFacilityBaseAI;

/// The kinds of facility.
enum class ParkFacilityType { BanZi = 1, Qiao = 2, QuanQuan = 3, TiaoBan = 4, YouYou = 5, Ground = 6 };

/// The behaviours that take a dog through a facility, by the names that facilityCfg gives them.
enum class ParkFacilityAIKind { None, Move, Pa, Youyou, Jump, JumpQuanquan };

/// A row of facilityCfg.
class ParkFacilityData {
public:
    int id = 0;
    /// Also the name of the facility's node in the scene.
    std::string name, des;
    /// The mood that the player's own dog gains at the end of a use.
    int emotion = 0, exp = 0;
    std::string facilityAI;
};

class ParkFacilityCfg final : public Manager<ParkFacilityCfg> {
public:
    ParkFacilityCfg();

    /// Adds the rows; a later row of the same id or name replaces the earlier.
    void SetXml(std::string_view xml);
    Ptr<ParkFacilityData> GetFacilityData(int id) const { return table.Get(id); }
    Ptr<ParkFacilityData> GetFacilityData(const std::string& name) const { return nameTable.Get(name); }
    /// None for a whole name; otherwise the first row whose name holds the key.
    Ptr<ParkFacilityData> GetFacilityDataByKeyword(const std::string& key) const;
    ParkFacilityAIKind GetType(const ParkFacilityData& data) const;

private:
    OrderedMap<int, Ptr<ParkFacilityData>> table;
    OrderedMap<std::string, Ptr<ParkFacilityData>> nameTable;
    OrderedMap<std::string, ParkFacilityAIKind> type2FacilityAi;
};

/// On each facility of the scene. Its geometry is scene data, in the space of the dogs' parent.
class ParkFacilityController : public Component {
public:
    void Bind(Binder& bind) override;

    void SetFacilityData(Ptr<ParkFacilityData> data);
    /// The player tapped it.
    void OnClick();
    /// A dog is on it: the room says who rides it.
    bool InUse() const;
    /// Whether its geometry and behaviour can take a dog through at all.
    bool CanPlay() const;
    void Play(Ref<NNPetAI> petAI);
    std::unique_ptr<ParkFacilityBaseAI> CreateParkFacilityAI() const;
    /// Another player's use; false when the facility is taken.
    bool ForceUseFacility(int userId, int tUserId, const Ref<Node>& userDog);
    /// The behaviour has brought the owner's dog to the end.
    void CallBackEndAI(int ownerId);
    /// Frees it, unless another player's dog is on it.
    void EndUse(int userId);
    void EndUse(const Ref<NNPetAI>& petAI);
    /// Ends the use of this dog here before its time, as when its player has already sent it on: the dog is let go
    /// where it stands, its player is free again, and the facility with it.
    void CallOff(const Ref<NNPetAI>& petAI);
    virtual void Reset() {}

    Vec3 vec3Start{0}, vec3End{0}, vec3StartRorate{0}, vec3EndRorate{0};
    std::vector<Vec3> points;
    /// One more than the points: the facing before the first, then while going to each.
    std::vector<Vec3> rotateVec;
    ParkFacilityAIKind facilityType = ParkFacilityAIKind::None;
    Ref<Node> petsTranformRoot;
    Ptr<ParkFacilityData> facilityData;
    /// The dog that it takes through, while its rider is on it.
    Ref<NNPetAI> curPetAI;

protected:
    void Awake() override;

private:
    std::unique_ptr<ParkFacilityBaseAI> running;
};

/// The swing: its rotation tween and its seat.
class ParkFacilityControllerYouyou final : public ParkFacilityController {
public:
    void Bind(Binder& bind) override;
    void Reset() override;

    Ref<TweenRotation> tr;
    Ref<Node> tsSwing;

private:
    void Awake() override;
};

/// The facilities are its direct children, each named as its row.
class ParkFacilityMgr final : public Component {
public:
    /// Another player's use, from the room.
    void UserFacility(int userId, int tUserId, const Ref<Node>& userDog, int facilityId);
    void EndUserFacility(int userId, int tUserId, const Ref<Node>& userDog, int facilityId);
    Ref<ParkFacilityController> Get(int facilityId) const { return facilityDic.Get(facilityId); }

    OrderedMap<int, Ref<ParkFacilityController>> facilityDic;

private:
    void Awake() override;
};

}  // namespace tamsel
