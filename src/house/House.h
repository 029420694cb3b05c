// The house scene's central object: the own or a visited house, its rooms and floors, what stands in them, day and
// night, and where in the house the player is.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/GlobalParameters.h"
#include "ui/TsBaseUI.h"
#include "world/Location.h"

namespace engine {
class Camera;
class Renderer;
class Texture;
}  // namespace engine

namespace tamsel {

class BagItem;
class BaseDto;
class GiftData;
class HouseCamera;
class NNPetAI;
class PetData;
class RoomFG;
class ShitData;
enum class HouseSpot;

/// x minimum, x maximum, z minimum, z maximum.
using Scope = std::array<int, 4>;

/// What a room of the house is: where its camera stands, and where things and the camera may go.
struct RoomPose {
    Vec3 cameraPosition;
    Vec3 cameraRotation;
    Scope actScope;
    Scope cameraScope;  ///< only its x bounds are used
};

class House final : public TsBaseUI {
public:
    /// Null when the player is not in a house.
    static Ref<House> i() { return instance; }

    // What the house asks of the features above it.

    /// While the market's window is open, a double tap does not call the dog.
    static inline Hook<bool()> IsTrading;
    /// Whether a player is the player's friend.
    static inline Hook<bool(int userId)> IsFriend;
    /// The house wakes, before the head-up display opens.
    static inline Event<> Waking;
    /// The house starts, before it is laid out and the player enters its living room.
    static inline Event<> Starting;
    /// The player leaves a room, or the house.
    static inline Event<> RoomLeft;
    /// The player leaves the house for the street.
    static inline Event<> LeavingForStreet;
    /// In a visited house, the player's first dog greets its best friend there.
    static inline Hook<void()> GreetHostsDog;
    static inline Hook<void()> OpenMessageBoard;

    // The gifts that wait at the door, kept by a feature above: the first, the messenger dog that brings it to
    // `house`, one taken, one put back first, and the next one's turn.

    static inline Hook<Ptr<GiftData>()> FirstGift;
    static inline Hook<void(const Ptr<GiftData>&, Ref<Node> house)> BringGift;
    static inline Hook<void(const Ptr<GiftData>&)> GiftTaken;
    static inline Hook<void(const Ptr<GiftData>&)> GiftPutBack;
    static inline Hook<void()> NextGift;
    /// A messenger has handed its gift over in the house.
    static inline Hook<void(const Ptr<GiftData>&)> GiftHandedOver;

    House();
    ~House() override;
    void Bind(Binder& bind) override;

    // The rooms' fixed places, shared with the dogs' walks.

    static constexpr float floor2WorldPosY = 200;
    static constexpr float yardMinZ = -2200;
    static constexpr Vec3 livingRoomDoorPos{240, 0, -310};
    static constexpr Vec3 bedRoomDoorPos{-365, 0, -125};
    static constexpr Vec3 bathRoomDoorPos{560, 0, -125};
    static constexpr Vec3 livingRoomWindowPos{-100, 0, -310};
    static constexpr Vec3 bedRoomWindowPos{-670, 0, -310};
    static constexpr Vec3 bathRoomWindowPos{760, 0, -310};
    /// The room side of the back walls, on which pictures and clocks hang.
    static constexpr float wallWorldPosZ = -310;
    /// The back wall of each living room where pieces hang: x from, x to, and the heights from the rail to the
    /// ceiling. A new piece is hung halfway up.
    static constexpr Vec4 Wall1LobbyEdges{-355, 550, 62, 200};
    static constexpr Vec4 Wall2LobbyEdges{-355, 550, 62 + floor2WorldPosY, 200 + floor2WorldPosY};
    /// The wall on which pieces hang in a room: the upper floor's, or else the ground floor's.
    static constexpr const Vec4& WallEdges(Location at) {
        return at == Location::Lobby2 ? Wall2LobbyEdges : Wall1LobbyEdges;
    }
    /// The camera and scopes of a room; the living room's for a location that is not a room.
    static const RoomPose& PoseOf(Location location);

    /// The player's dog that lives with another player and is being fetched back on this visit.
    static inline Ptr<PetData> myAdoptedPet;

    // Opening and leaving

    /// Loads the scene when there is no house; otherwise does nothing.
    static void OpenScene();
    /// The end of the visit chain: reopens the house for the visited user.
    static void VisitUser(BaseDto& dto);
    /// The player's own record has arrived: re-initialises a house that is open.
    static void EnterMyHouse(BaseDto& dto);
    /// A visit request's window call-back; it only notes whom the reply was for.
    static void FreshVisitUI(BaseDto& dto);
    /// Tears the scene down.
    void Leave();
    /// Leaves for the street, first offering to take home a fostered dog.
    void EnterStreet();
    void DoGotoStreet();

    // Rooms

    void EnterFloor1Lobby();
    void EnterFloor2Lobby();
    void EnterFloor1BedRoom();
    void EnterFloor1BathRoom();
    void EnterYard();
    void UpStairs() { EnterFloor2Lobby(); }
    void DownStairs() { EnterFloor1Lobby(); }
    /// Re-enters a room after the decoration editor has taken furniture away.
    void EnterHouseLoc(Location location);

    // Where the player is

    static bool IsInRoom();
    static bool IsInHouse();
    static bool IsFirstFloor();  ///< the living room or the bedroom; not the bathroom
    static bool IsSecondFloor();
    static bool IsInYard();
    static bool IsMyRoom();
    /// Whether a house is shown and the player is where the dogs train: a living room or the yard.
    static bool IsInTrainingRoom();
    /// The depth halfway across the act scope of the room shown; none without a house.
    static std::optional<float> RoomMidDepth();
    /// Where a door or a window of the house stands.
    static Vec3 SpotOf(HouseSpot spot);
    /// Lets the room's recogniser hear the shapes that a finger draws.
    static void ListenForShapes();

    /// The floor of the current room; null in the yard.
    Ref<Node> CurrentFloor() const;
    /// The thin trigger above the current room's floor, on which dropped things land.
    Ref<Node> CurrentTempFloor() const;
    /// Null for the yard and for what is not a room.
    Ref<Node> GetFloorTfByLocation(Location location) const;
    /// The parent of the current location's furniture.
    Ref<Node> paintTier() const;
    /// The current location's act scope; it is also kept in `actScope`.
    const Scope& ActScope();
    static const Scope& GetActScope(Location location);
    static const Scope& cameraMoveScope();
    Ref<Node> ActCamera() const { return roomCamera; }
    /// The height of the current floor.
    static float GetPosY();
    /// Pulls one coordinate, the first found outside, back into the act scope, `addVal` inside its edge.
    Vec3 GetValidPos(float x, float y, float z, float addVal = 0);
    /// A place on the floor in the middle of the view.
    Vec3 RdmPosiNearCamera() const;

    // Furniture, papers and the backdrop

    /// Groups furniture records by the location that they stand in.
    static void SelectPaintItemToDic(const std::vector<Ptr<BagItem>>& sourceList,
                                     std::map<Location, std::vector<Ptr<BagItem>>>& destDic);
    void PlacePaintItemToSpace(Location space, bool ignoreLocation);
    void PlaceWallPaperAndFloor(Location location);
    /// Forgets a record that went back into the bag.
    void RemovePaintFromSpaceDic(const Ptr<BagItem>& item);
    /// Stands a record that left the room where its location says again, as a refused sale does.
    void PutBackPaintItem(const Ptr<BagItem>& item);
    /// Draws the current room's wallpaper, window and curtain in that order.
    void SetMaterialsQue();
    Ref<Node> GetWallPaperTfByLocation(Location location) const;
    Ref<Node> GetWindow(Location location) const;
    Ref<Node> GetCurtain(Location location) const;
    Ref<Node> GetWallLamp(Location location) const;
    /// What hangs on a room's wall from the first day for the player to look at, its pictures, clock and mirror: the
    /// boxes that mark them.
    std::vector<Bounds> HungDecor(Location location) const;
    void SetWindow(Location location, Ref<Node> tf);
    void SetCurtain(Location location, Ref<Node> tf);
    void SetDefaultDoor(Location location, Ref<Node> tf);
    Ref<Node> GetFrontDoor(Location location) const;
    Ref<Node> GetLeftDoor(Location location) const;
    Ref<Node> GetRightDoor(Location location) const;
    Ref<Node> GetYardFenceTf() const { return yardFenceTf; }
    void ResetYardFenceTexture();
    Ref<Node> BedRoomWallPot() const { return bedRoomWallPot; }
    /// The bedroom lamp: lit by night, or toggled by a tap.
    void SetWallPotTexture(bool bByDay, bool IsDay);
    /// Whether the hung bedroom lamp shows its lit shade.
    bool IsBedRoomLampLit() const;
    /// A lit bedroom lamp warms the bedroom's light while the player is there, and brightens it by night.
    void ShowBedRoomLampLight(Location at = GlobalParameters::CurLocation());

    /// Shows night when asked to check and it is night by the device's clock; day otherwise.
    void chkBG(bool bIsChk);
    void SetSunnyDayEffect();
    void SetCloudyDayEffect();
    void SetRainyDayEffect(int weather);
    void SetSnowyDayEffect(int weather);
    /// Whether night is shown now.
    bool IsNightShown() const { return nightShown; }

    // The camera

    /// Clamps a camera target to the room, `delta` outside its edges.
    static float ValidScopeX(float tar, float delta);
    void ResetCamera();
    /// Turns the camera to the bathed pet, at `x`, or as near it as shows the pet's body clear of what covers the
    /// screen, and keeps it there.
    void CamEnterBathMode(float x, float y, float z, std::optional<Bounds> body = {});
    void CamExitBathMode();
    void EnableCameraDrag(bool enable) { mAbleDragCamera = enable; }
    Ref<HouseCamera> GetHouseCamera() const;

    // Droppings and door gifts

    void CreateShit(const Ptr<ShitData>& data);
    /// The dog leaves a dropping there, in the house visited, which the house shows once the server has it.
    static void DropDung(NNPetAI& pet, Vec3 at);
    static void FreshShit(BaseDto& dto);
    void PlaceShitItemToScene(const OrderedMap<int, Ptr<ShitData>>& dict);
    void RemoveShit(int shitId);
    void CheckGift();
    void CallBackOpenYardDoor(bool isManual);
    void DealNextGift();
    void OpenMsgBoard();

    // Scene references

    Ref<Node> roomCamera;
    Ref<RoomFG> roomFg;
    Ref<Node> transLobby1, transLobby2, tfBack;
    Ref<Node> lobbyFloor, lobby2Floor, bedRoomFloor, bathRoomFloor, yardFloor1, yardFloor2;
    Ref<Node> LobbyTempFloor, Lobby2TempFloor, BedRoomTempFloor, bathRoomTempFloor, yardTempGround;
    Ref<Node> lobbyWallpaper, lobby2Wallpaper, bedRoomWallpaper, bathRoomWallpaper;
    Ref<Node> lobbyWindow, lobby2Window, bedRoomWindow, bathRoomWindow;
    Ref<Node> lobbyCurtain, lobby2Curtain, bedRoomCurtain, bathRoomCurtain;
    Ref<Node> lobbyWallLamp, bedRoomWallLamp, bathRoomWallLamp, bedRoomWallPot;
    /// The boxes of what stands on or before each room's wall from the first day.
    Ref<Node> lobbyWallPieces, lobby2WallPieces, bedRoomWallPieces, bathRoomWallPieces;
    /// The warm light of the lit bedroom lamp, and the bedroom's pieces that it lights.
    Ref<Node> bedRoomLampGlow;
    std::vector<Ref<Node>> bedRoomLampLit;
    Ref<Node> lobbyDoor, BathDoor, BedDoor, newLobbyDoor, newBathDoor, newBedDoor;
    /// The upper floor's door out to its balcony, and a bought one that stands in for it.
    Ref<Node> lobby2Door, newLobby2Door;
    /// What the upper floor's papers dress besides its walls and floor.
    Ref<Node> floor2StaircaseWallpaper, floor2Balcony;
    Ref<Node> lobbyPaintTier, lobby2PaintTier, yardPaintTier, shitTier;
    Ref<Node> doorGift, msgBoard, yardFenceTf;
    Ptr<Texture> yardFenceDefaultTexture;
    /// Wall and floor objects whose texture alone the papers replace.
    std::vector<Ref<Node>> onlyReplaceTextureTrans;

    // The backdrop
    Ref<Node> goBG01, goBG02, sun, weatherEffectParent, weatherEffect;
    Ptr<Texture> dayBG01, dayBG02, nightBG01, nightBG02, sunDay, sunNight, sunNight2;
    std::vector<Ref<Node>> windmills, clouds, moveClouds, rainbow, meteors, renderQueue, chkAllSceneObjects;

    // State

    std::vector<Ptr<BagItem>> paintItemList;
    std::map<Location, std::vector<Ptr<BagItem>>> paintItemsSpaceDic;
    Scope actScope{};
    /// A refresh of the menu closes it while this is set.
    bool bIsNeedCloseBag = true;
    bool mAbleDragCamera = true;
    Ptr<GiftData> curGiftData;
    Ref<NNPetAI> curGiftPetAI;
    bool isFirst = true;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    static Routine OpenSceneAtFrameEnd();
    void InitAwake();
    void InitHouse();
    void CheckAdoptedPet();
    static void FetchAdoptedPet(const Ptr<PetData>& pet);
    void TakeAdoptedPetHome();

    /// Puts the camera at the room's pose; it starts afresh as it is switched back on.
    void MoveCameraTo(Location location);
    void ChangeStair2To1();
    void ClearDataWhenChangeStairs();
    Routine GenPets();

    void LaunchMeteors();
    void ShowWeatherEffect(const char* path);

    void CallBackChangeLocation(Location location);
    void ShowDoorGift(bool on);

    static inline Ref<House> instance;
    bool subscribed = false;
    bool nightShown = false;
};

}  // namespace tamsel
