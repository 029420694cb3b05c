// The location AIs: at each kind of place, what a pet may choose to do by itself, how long it pauses between choices,
// and which handler answers a finger on it. One object per key, shared by every pet that uses the key.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/Engine.h"
#include "common/Manager.h"
#include "common/RandomHelper.h"
#include "petai/RandomBehav.h"

namespace tamsel {

class AIProp;
class PetEventHandler;

/// The kinds of place that a scene tells the pet controller it is.
enum class AILocation {
    None,
    SittingRoom,
    SittingRoom_Second,
    BackYard,
    BathRoom,
    BedRoom,
    Training,
    Street,
    Park,
    Beauty,
    Charm,
    Jump,
    Race,
    SelectPet,
    Dress,
    OnFurniture,
    Special,
    Pool,
    Travel,
};

/// The scene objects that a pet may go and play with.
enum class RandomIAType {
    None,
    BathDoor,
    BedDoor,
    YardDoor,
    LobbyWindow,
    BathWindow,
    BedWindow,
    BathTub,
    Pot,
    Toy,
    Paint,
    Bed,
    Mattress
};

struct RandomAIBehavObj : RandomObject {
    RandomAIBehavObj(RandomAIBehavType type, int weight) : RandomObject{weight}, Type(type) {}
    RandomAIBehavType Type;
};

struct RandomIATypeObj : RandomObject {
    RandomIATypeObj(RandomIAType type, int weight) : RandomObject{weight}, Type(type) {}
    RandomIAType Type;
};

/// A debug line of the eight flags.
std::string Log(const RandomBehavParam& param);

class BaseAI {
public:
    virtual ~BaseAI() = default;
    BaseAI(const BaseAI&) = delete;
    BaseAI& operator=(const BaseAI&) = delete;

    /// None when this place offers nothing. Of kinds that draw the same best score, the one earlier in the list wins.
    RandomAIBehavType GetRandomAIBehavType(const RandomBehavParam& param);
    /// Whole seconds, the maximum excluded.
    int GetRandInterval() const;

    /// Null for a place whose pets are not to be touched.
    PetEventHandler* mPetEventHandler() const { return handler.get(); }
    const std::string& mKey() const { return key; }
    /// Null when the table has no row for the key.
    const AIProp* mProp() const { return prop; }
    const std::vector<RandomAIBehavObj>& mBehavs() const { return behavs; }
    int mRandIntervalMin() const { return intervalMin; }
    int mRandIntervalMax() const { return intervalMax; }

protected:
    BaseAI() = default;
    /// The constructor of each kind calls it: sets the key and the handler, looks the row up, and starts with the
    /// given list and a pause of 3 to 7 seconds.
    void Init(std::string ownKey, Ptr<PetEventHandler> eventHandler, std::vector<RandomAIBehavObj> list = {});
    void SetInterval(int min, int max);

    /// Just before each choice.
    virtual void UpdateRandomBehav(const RandomBehavParam&) {}

    std::vector<RandomAIBehavObj> behavs;

private:
    Ptr<PetEventHandler> handler;
    std::string key;
    const AIProp* prop = nullptr;
    int intervalMin = 0, intervalMax = 0;
};

/// At home the list follows what the pet may do at the moment of each choice.
class RoomAI final : public BaseAI {
public:
    RoomAI();

private:
    void UpdateRandomBehav(const RandomBehavParam& param) override;

    const RandomAIBehavObj mMove{RandomAIBehavType::RandomMove, 100};
    const RandomAIBehavObj mRand{RandomAIBehavType::RandomAct, 50};
    const RandomAIBehavObj mLoop{RandomAIBehavType::Loop, 10};
    const RandomAIBehavObj mJump{RandomAIBehavType::Jump, 0};
    const RandomAIBehavObj mPet2pet{RandomAIBehavType::IA_p2p, 400};
    const RandomAIBehavObj mPet2human{RandomAIBehavType::IA_p2h, 200};
    const RandomAIBehavObj mPet2object{RandomAIBehavType::IA_p2o, 200};
    const RandomAIBehavObj mPet2StaticObject{RandomAIBehavType::IA_p2StaticO, 30};
};

// Every other kind is a fixed list, a pause and a handler, all set by its constructor (AIFactory.cpp).
class BathAI final : public BaseAI {
public:
    BathAI();
};
class BeautyAI final : public BaseAI {
public:
    BeautyAI();
};
class BedAI final : public BaseAI {
public:
    BedAI();
};
class CharmAI final : public BaseAI {
public:
    CharmAI();
};
class DressAI final : public BaseAI {
public:
    DressAI();
};
class JumpAI final : public BaseAI {
public:
    JumpAI();
};
class OnFurnAI final : public BaseAI {
public:
    OnFurnAI();
};
class ParkAI final : public BaseAI {
public:
    ParkAI();
};
class RaceAI final : public BaseAI {
public:
    RaceAI();
};
class SelectAI final : public BaseAI {
public:
    SelectAI();
};
class SpecialAI final : public BaseAI {
public:
    SpecialAI();
};
class StreetAI final : public BaseAI {
public:
    StreetAI();
};
class SwimAI final : public BaseAI {
public:
    SwimAI();
};
class TrainingAI final : public BaseAI {
public:
    TrainingAI();
};
class TravelAI final : public BaseAI {
public:
    TravelAI();
};
class YardAI final : public BaseAI {
public:
    YardAI();
};

/// Bare: no key, no handler, no list, no pause. Nothing asks for it.
class OffFurnAI final : public BaseAI {
public:
    OffFurnAI() = default;
};

/// Made on first use with one AI of each kind; they live for the run, and the tables' rows that they read with them.
class AIFactory final : public Manager<AIFactory> {
public:
    bool HasAI(std::string_view key) const;
    /// Null, with a warning, for a key that has no AI.
    BaseAI* GetAIByKey(std::string_view key) const;
    /// "base" for a location that has no AI.
    static std::string GetAIKeyByLocation(AILocation loc);
    BaseAI* GetAIbyLocation(AILocation loc) const;

private:
    friend class Manager<AIFactory>;
    AIFactory();

    std::map<std::string, std::unique_ptr<BaseAI>, std::less<>> mAIDict;
};

/// What the pets may do by themselves under an AI, by its key.
namespace AITool {
bool PetCanMove(std::string_view aiKey, std::string_view state);
bool PetCanIAp2h(std::string_view aiKey);
bool PetCanIAp2p(std::string_view aiKey);
bool PetCanIAp2o(std::string_view aiKey);
bool PetCanIAp2StaticO(std::string_view aiKey);
}  // namespace AITool

}  // namespace tamsel
