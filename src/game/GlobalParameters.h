// The little state that all scenes share: the location, the active camera, the modes of play, and the parents of items.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/scene/Node.h"
#include "game/Modes.h"
#include "world/Location.h"

namespace tamsel {

class BaseCam;
class PetData;
class ShitController;
struct ShitData;

/// What is static outlasts a logout. The component goes with the root object.
class GlobalParameters final : public Component {
public:
    static Ref<GlobalParameters> Instance() { return instance; }

    void Bind(Binder& bind) override;

    // The location

    static Location CurLocation() { return curLocation; }
    /// Tells the listeners first, also when the location stays the same.
    static void SetCurLocation(Location location);
    /// Gives the new location, while CurLocation still is the old one.
    static inline Event<Location> ChangeLocationEvent;
    static inline Location preLocation = Location::None;
    /// Where a walk in the street began, and so where it ends.
    static inline Location fromLoc2Street = Location::Lobby;

    static bool IsHomeLocation() { return IsHome(curLocation); }
    static bool CanShowPointCloudRegognizer() { return IsHomeLocation(); }
    static float CurFloorPositionY() { return curLocation == Location::Lobby2 ? SecondFloorY : 0; }
    static float CurPaintPositionY() { return CurFloorPositionY(); }

    // The camera

    Ref<Node> ActCamera() const { return actCam; }
    /// Switches the camera before off and this one on, puts it in its first place, and moves the sound player to it.
    void SetActCamera(Ref<Node> camera);
    Ref<BaseCam> actBaseCam;

    /// The parent of the items that features put into the scene.
    Ref<Node> itemTier;
    /// The parent, on the interface, of what follows a thing of the scene.
    Ref<Node> itemToFollow;

    // Modes of play are held by what entered them, and say what they allow (game/Modes.h).
    /// Leaving a floor ends an interaction, whoever began it.
    static void RsetStateWhenLeaveRoom() {
        Modes::End(Mode::Interacting);
        Modes::End(Mode::ActingTogether);
    }
    /// For the logout, which may come in the middle of any of them: the next game starts in none.
    static void LeaveModes() { Modes::EndAll(); }

    /// The dropping that the player is dragging.
    static inline Ptr<ShitData> curDragShit;
    static inline Ref<ShitController> curDragShitController;

    // The player's dogs

    static Ptr<PetData> CurSelectedMyPetData();
    /// The dog that the scene has selected, who may be somebody else's.
    static Ptr<PetData> CurSelectedPetData() { return SelectedPetOfScene(); }
    static inline Hook<Ptr<PetData>()> SelectedPetOfScene;
    static bool NoMyPetInCurLoc();

    /// How many dogs the player may keep.
    static int ADOPT_CARD_MAX();
    static int AdoptCardMaxAt(int level, int vipLevel);
    static constexpr int ADOPT_MAX_TO_FLOOR = 10;
    static bool OPEN_SECOND_FLOOR();

    // From the distribution channel

    /// Whether the play-time limit for minors applies.
    static inline bool cmFlag = false;
    static inline std::string fcmUrl, payUrl, platToken;

private:
    static constexpr float SecondFloorY = 200;

    void Awake() override;

    static inline Ref<GlobalParameters> instance;
    static inline Location curLocation = Location::None;

    Ref<Node> actCam;
};

}  // namespace tamsel
