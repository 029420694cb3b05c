// The decoration editor: places the player's furniture and papers in the house, moves and turns a piece on the spot,
// refuses placements that touch something, and tells the server what changed when the bag closes.
//
// Placement is free, inside the room's scope. Papers, curtains, windows, doors and the like hold one slot each: a new
// one replaces the one of its kind in the room. The pieces themselves belong to the bag; the editor keeps the scene
// objects that show them, by the entry's key ("<item id>_<idx>").
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Hook.h"
#include "common/Manager.h"
#include "house/paint/PaintTypes.h"
#include "world/items/BagItem.h"

namespace engine {
class Collider;
class Material;
class Node;
class Shader;
class Texture;
}  // namespace engine

namespace tamsel {

class PaintItemSrc;

/// The module that the editor's own requests would go to. Changes travel as "bag" 6 instead.
struct PaintConst {
    static constexpr char MSG_VAL[] = "paint";
    static constexpr char CMD_PLACE[] = "1";
    static constexpr char PAINT_DATA[] = "paint_data";
    static constexpr char PAINT_DATA_JSON[] = "paint_data_json";
    static constexpr char CHANGED_PAINTS[] = "changed_paints";
};

class PaintMgr : public Manager<PaintMgr> {
public:
    using Placed = std::function<void()>;
    using Tf = Ref<Node>;

    /// How far towards the viewer a piece may come in the ground-floor rooms, and in the yard.
    static constexpr float HousePaintMaxZ = 50, YardPaintMaxZ = -900;

    PaintMgr();

    // What the editor asks of the bag, which keeps the pieces and speaks for them to the server.

    /// Tells the server how the changed pieces now stand.
    static inline Hook<void(const BagItems&)> SubmitPlace;
    /// Offers to repair an expired piece.
    static inline Hook<void(const Ptr<BagItem>&)> OfferRepair;
    /// Starts a search in a piece at a level. `refused` runs when the server refuses or cannot be reached, so that
    /// the caller can give back what it took; so it does for a harvest.
    static inline Hook<void(const Ptr<BagItem>&, int level, std::function<void()> refused)> FindIn;
    static inline Hook<void(const Ptr<BagItem>&, std::function<void()> refused)> Harvest;
    /// Whether the bag is open on furniture, which puts the pieces in the room under the editor.
    static inline Hook<bool()> IsBagOnFurniture;

    // What the editor asks of the street, which shows the front of the player's house, and of the mirror.

    /// The surface of the street house that a kind of piece dresses; null where there is none.
    static inline Hook<Tf(int sub)> StreetHouseSurface;
    /// A piece now dresses the front of the player's street house.
    static inline Hook<void(const Ptr<BagItem>&)> DressStreetHouse;
    static inline Hook<void()> OpenMagicalMirror;

    // What the player asks of the server.

    /// What a search of a piece of furniture comes to; only `Sent` sent anything.
    enum class FindVerdict { Sent, None, NoPower, PoorGold, Expired };
    /// Searches `item` at `find`'s level, taking one power ahead. A refusal gives it back and then runs `refused`.
    /// `Expired` has offered the repair instead.
    FindVerdict Find(const Ptr<BagItem>& item, const PaintFindProp& find, std::function<void()> refused = {});

    // The course of an edit.

    /// Shows the entry: a piece of furniture gets its object, a paper its surface. `focus` is set when the player
    /// chose it, and turns the camera to it; `ignoreLocation` skips the test of the room. `placed` runs when the
    /// object is ready. False if it is refused at once.
    bool Place(const Ptr<BagItem>& item, bool focus, bool ignoreLocation = false, Placed placed = {});
    /// Takes the entry back into the bag, or first goes to the room where it stands.
    void UnPlace(const Ptr<BagItem>& item);
    /// The entry has left the player's holdings: its object goes from whichever room holds it, and no room that is
    /// entered later lays it out again.
    void Withdraw(const Ptr<BagItem>& item);
    /// Remembers how everything stands, as the bag opens on furniture.
    void PrePlacePaintItem();
    /// Sends what has changed since then, as the bag closes.
    void SubmitPlaceData();
    /// The entries that differ from the snapshot, each once.
    BagItems AfterPlacePaintItem() const;

    // The editor's target.

    /// Opens the editor's window on the target.
    void OpenPaintUI();
    /// Edits a piece that the player tapped.
    void GotoPaintEditor(PaintItemSrc& piece);
    void Select(const Ptr<BagItem>& item, const Tf& tf, bool pick = false);
    void CameraToTarget() const;
    void CameraToTarget(const Ptr<BagItem>& item) const;
    /// The object that shows the entry, or null.
    Tf GetPaintItemTransform(const Ptr<BagItem>& item) const;
    Tf GetPaintItemTransform(const std::string& key) const;
    /// The entry that an object shows, or null.
    Ptr<BagItem> ItemOf(const Tf& tf) const;
    Ptr<BagItem> TargetItem() const { return tarItem; }
    Tf TargetTf() const { return tarTf; }

    /// Keeps the target where it stands. False while anything touches anything.
    bool CommitPlace();
    /// Takes the target back into the bag. False without one.
    bool BackCurPaintItem();
    /// Puts the target back where it was last committed; one that never was goes back into the bag. True when the
    /// window may close.
    bool ResetCurPaintItem();

    // Moving and turning (PaintMgrMove.cpp).

    bool MovePaintItem(MoveDirection dir, float speed);
    bool CanMove(MoveDirection dir) const;
    bool CanRotate(RotateType type) const;
    void Rotate(float degree, RotateType type);
    /// The target's turn in [0, 360).
    float GetRotateAngle() const;

    // Contacts while placing.

    bool hasPaintInCollision() const;
    /// The first piece that still touches something, or null.
    Tf GetPaintFromCollision() const;
    void SimpleMoveCollisionEnter(const Tf& self, Collider& other);
    void SimpleMoveCollisionExit(const Tf& self, Collider& other);
    void ResetMat(const Tf& tf);

    /// While set, the editor's window is shown and the pieces pass through each other.
    bool IsInPaintState() const { return m_isInPaintState; }
    void SetInPaintState(bool on);
    void SetAllFurnitureTrigger(bool on);

    // Objects and surfaces (PaintObjects.cpp).

    /// Records the textures that the house's walls, floors and fixtures wear by themselves.
    void SetWallFloorTFTextures(const std::vector<Tf>& surfaces);
    void ResetOnlyChangeTextureTransToDefault(const Tf& surface);
    void SetDoorPaper(const Tf& front, const Tf& bath, const Tf& bed);
    /// Greys a worn-out piece.
    void SetExpire(const Tf& tf, bool expired);
    void DestroyBagItemTf(const Ptr<BagItem>& item);

    // The street house (PaintStreet.cpp).

    bool PlaceHouseItem(const Ptr<BagItem>& item);
    void AddStreetUsedItem(const Ptr<BagItem>& item);
    Ptr<BagItem> GetStreetUsedItem(const std::string& itemId) const;
    void CommitStreetItem();
    /// A new house brings its own door and window: the parts in their slots go back to the bag.
    void GiveWayToHouseParts(const StdItem& house);

    // Search markers (PaintMarkers.cpp).

    void AddFindCoin(const Tf& piece, const Ptr<BagItem>& item);
    void RemoveFindCoin(const Tf& piece, const Ptr<BagItem>& item = {});
    void AddFindHanger(const Tf& piece, const Ptr<BagItem>& item);
    void AddFindTimeLeftCtrlToTf(const Tf& piece, const Ptr<BagItem>& item);
    void RemoveFindTimeLeftCtrlToTf(const Tf& piece, const Ptr<BagItem>& item = {});
    void AddFindFinishTf(const Tf& piece, const Ptr<BagItem>& item);
    void RemoveFindFinishTf(const Tf& piece, const Ptr<BagItem>& item = {});
    void AddCurTfFindCoin() { AddFindCoin(tarTf, tarItem); }
    void RemoveCurTfFindCoin() { RemoveFindCoin(tarTf, tarItem); }
    /// Closes the window of a piece's searches, if it is open.
    static void CloseFindWindow();

    /// Whether the catalogue lets the piece stand where the player is.
    bool CanPlaceAtCurScene(const BagItem& item) const;
    /// Forgets the house that is left; the objects go with its scene.
    void OnLeaveHouse();
    static void LogoutGC() { Drop(); }

    /// The piece that drags move, as the placed pieces see it.
    Tf curSelectedItem;
    bool m_isInPaintState = false;
    /// Cleared by the house when it changes floor or visits another house.
    bool IsWallFloorInited = false;
    /// The hung wall lamp, which the house lights at night.
    Ptr<BagItem> currentPotItem;
    Tf currentDoorPaper, currentBathDoorPaper, currentBedDoorPaper;

private:
    using MutexTable = std::map<int, std::map<Location, std::map<int, Ptr<BagItem>>>>;
    using Materials = std::vector<Ptr<Material>>;

    bool PlacePaintItem(const Ptr<BagItem>& item, bool focus, bool ignoreLocation, Placed placed);
    bool ReplacePaintItem(const Ptr<BagItem>& item, bool focus, bool ignoreLocation, Placed placed);
    bool PassesPlaceChecks(const BagItem& item, bool ignoreLocation) const;
    bool FocusExisting(const Ptr<BagItem>& item, bool focus);
    void FreeSlot(const BagItem& item);
    /// Empties the slot that holds the entry, wherever it is.
    void ForgetSlot(const BagItem& item);
    /// Takes its own handle: the caller's may be the target, which this clears.
    void UnPlacePaintItem(Ptr<BagItem> item);
    void RestoreBuiltInDoors();
    void SwitchTarget(const Tf& tf, const Ptr<BagItem>& item);
    void ClearTarget();
    void RecordTarget();

    bool IsMutexDicContainsKey(const std::string& key) const { return GetMutexItemByKey(key) != nullptr; }
    Ptr<BagItem> GetMutexItemByKey(const std::string& key) const;
    void FileInSlot(const Ptr<BagItem>& item, Location at);

    void CreatePaintItem(const Ptr<BagItem>& item, bool focus, Placed placed);
    void CreateItemCallbackInit(const Ptr<BagItem>& item, bool focus, Placed placed, const Tf& tf);
    void GenItemTextures(const Ptr<BagItem>& item, const Tf& tf, bool focus, Placed placed);
    void LoadTextureCallBack(const Ptr<BagItem>& item, const Tf& tf, const Ptr<Texture>& texture, bool focus,
                             const Placed& placed);
    void GenItemTexturesEndCall(const Ptr<BagItem>& item, const Tf& tf, bool focus, const Placed& placed);
    bool CreatePaintItemCallback(const Tf& tf, const Ptr<BagItem>& item, bool focus);
    void PlaceNew(const Tf& tf, const Ptr<BagItem>& item, bool focus);
    void PlaceStored(const Tf& tf, const Ptr<BagItem>& item);
    /// A bought front door stands in for the house's own, and downstairs for the two side doors too.
    void HangLobbyDoor(const Tf& door);
    void MoveDoorGiftTo(Node& leaf);
    void AddMarkersAtCreation(const Tf& tf, const Ptr<BagItem>& item);
    void RememberMaterials(const Tf& tf);
    void Highlight(const Tf& tf);
    void TextureLoadedCall(const Ptr<BagItem>& item, const Ptr<Texture>& texture);
    static void ApplyWave(Node& surface, const std::vector<int>& values);
    static void DeleteOutdatedPhotos(const BagItem& item);
    static void OnPhotoImageLoaded(const Ref<PaintItemSrc>& piece, const Ptr<Texture>& picture);
    /// The front door counts as the living room's, wherever it is chosen.
    static Location SlotLocation(const BagItem& item);
    Tf SurfaceOf(int sub, Location at) const;
    void LoadPhoto(const Tf& tf, const Ptr<BagItem>& item, const Ptr<Texture>& frame);
    void AddMarker(const Tf& piece, const Ptr<BagItem>& item, const std::string& name);

    std::map<std::string, Ptr<BagItem>> bagItemsDic;
    std::map<std::string, Tf> bagItemTransformDic;
    MutexTable mutexPaintItemDic;
    Tf tarTf;
    Ptr<BagItem> tarItem;
    std::map<std::string, Ptr<BagItem>> selectedTransforms;   ///< By the object's name, its entry's key.
    std::map<std::string, Ptr<BagItem>> lastCommitPlaceInfo;  ///< Copies.
    std::map<std::string, Ptr<BagItem>> cachedBagItems;       ///< Copies.
    bool cached = false;
    OperationType lastOperation = OperationType::None;
    /// What the head-up display covers of the room's view, taken as the editor opens and hides the display: a wall
    /// piece hangs no higher than the room's view shows below its bars.
    std::vector<Rect> roomCovered;
    OrderedMap<std::string, std::map<std::string, CollisionInfo>> paintCollisionDict;
    std::map<const Node*, std::pair<Tf, std::vector<Materials>>> paintItemNormalMat;
    /// What a surface that papers dress wears of its own, to go back to when its paper is taken off.
    struct SurfaceDefault {
        Tf surface;
        Ptr<Texture> texture;
        Ptr<Shader> shader;
    };
    std::map<const Node*, SurfaceDefault> onlyReplaceTextureDefault;
    std::map<int, std::map<int, Ptr<BagItem>>> streetItemTypeSubDict;  ///< By type and sub-type.
    std::map<std::string, Ptr<BagItem>> streetItemDict;
    Ptr<Material> expireMat;
};

}  // namespace tamsel
