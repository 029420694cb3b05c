// The little state that all scenes share: the location, the active camera, the modes of play, and the parents of items.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/scene/Node.h"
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

    // Modes of play

    /// The modes that take the room over while they last. A new mode adds its name here, and no more.
    enum class Mode { Training, Dressing, PlayingBall, Mirror, Interacting, Count };
    /// Whether the player is in any of these modes.
    static bool InMode(std::initializer_list<Mode> modes);
    static bool& ModeFlag(Mode mode) { return modeFlags[static_cast<std::size_t>(mode)]; }

    /// The modes by their flags: training and dressing are set by the dogs' controller, as is interacting with
    /// another dog, ball play by the ball, and the mirror by its window while it is open.
    static inline std::array<bool, static_cast<std::size_t>(Mode::Count)> modeFlags{};
    static inline bool& isTrainMode = modeFlags[static_cast<std::size_t>(Mode::Training)];
    static inline bool& isDressMode = modeFlags[static_cast<std::size_t>(Mode::Dressing)];
    static inline bool& isPlayingBall = modeFlags[static_cast<std::size_t>(Mode::PlayingBall)];
    static inline bool& isInMagicalMirror = modeFlags[static_cast<std::size_t>(Mode::Mirror)];
    static inline bool& isInterMode = modeFlags[static_cast<std::size_t>(Mode::Interacting)];
    /// Within interacting: the two dogs are playing their action together.
    static inline bool isInterActionMode = false;
    static void RsetStateWhenLeaveRoom() { isInterMode = isInterActionMode = false; }
    /// For the logout, which may come in the middle of any of them: the next game starts in none.
    static void LeaveModes() {
        modeFlags.fill(false);
        isInterActionMode = false;
    }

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
