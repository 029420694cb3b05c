// What furnishes the house: the owner's furniture, the papers, the draw order of the windows, day and night, and the
// looks of the weather.
#include "client/resource/EngineTools.h"
#include "common/DateTime.h"
#include "common/DebugTool.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/GlobalParameters.h"
#include "game/tool/Flow.h"
#include "game/tool/ItemPaths.h"
#include "game/tool/Pictures.h"
#include "house/House.h"
#include "house/Meteor.h"
#include "house/WeatherMgr.h"
#include "house/paint/PaintItemSrc.h"
#include "house/paint/PaintMgr.h"
#include "world/items/BagItem.h"

namespace tamsel {
namespace {

using enum Location;

// The highest location value that gets its own list of pieces. A value of 0 or one above this is
// left out when pieces are grouped.
constexpr int LastGroupedLocation = static_cast<int>(Race);
constexpr int WallpaperSub = 9, FloorPaperSub = 10;
// 120 of 255 comes to about 0.47 in each colour channel, with alpha left full.
const Color NightTint{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};
const Color DayTint{1, 1, 1, 1};
/// The bedroom at night in the light of its lamp.
const Color LampNightTint{0.9f, 0.8f, 0.68f, 1};
constexpr char MainColor[] = "_MainColor";
constexpr char RainEffect[] = "Template/WeatherEffect/RainWithSplash_Yard";
constexpr char SnowEffect[] = "Template/WeatherEffect/Snow_NoSplash_Yard";

// Meteors fly in from the upper left to a random point on the horizon.
constexpr float MeteorSlant = 1733.1022f, MeteorHeight = 1000, MeteorDepth = 10, MeteorPeriod = 15;
constexpr int MeteorRange = 1000;

// Clouds drift left and come round again from the far right.
constexpr float CloudDrift = 0.1f, CloudLeftEdge = -5000, CloudRightEdge = 6000;

// The node's own renderer wins; otherwise the search goes through its children. Null for a null
// node, so callers can pass fixtures that a room lacks.
Ref<Renderer> RendererOf(const Ref<Node>& node) {
    if (!node) return nullptr;
    if (const auto own = node->GetComponent<Renderer>()) return own;
    return node->GetComponentInChildren<Renderer>(Search::All);
}

// Null when the node or its renderer is missing, which lets callers test the result alone.
Ptr<Material> SharedMaterialOf(const Ref<Node>& node) {
    const auto renderer = RendererOf(node);
    return renderer ? renderer->SharedMaterial() : nullptr;
}

/// The scene's pieces are made of several materials, and all of them dim at night.
void SetTint(const Ref<Node>& node, const Color& color) {
    if (!node) return;
    // Goes through each renderer under the node, unlike SetMainTexture, which changes the one
    // material that SharedMaterialOf finds.
    for (const auto& renderer : node->GetComponentsInChildren<Renderer>(Search::All))
        for (const auto& material : renderer->SharedMaterials())
            if (material) material->SetColor(MainColor, color);
}

// A null texture changes nothing: the surface keeps the look it had.
void SetMainTexture(const Ref<Node>& node, const Ptr<Texture>& texture) {
    if (const auto material = SharedMaterialOf(node); material && texture) material->SetMainTexture(texture);
}

/// Every material of the node, and then its main one, is drawn right after `queue`.
void DrawAfter(const Ref<Node>& node, int queue) {
    const auto renderer = RendererOf(node);
    if (!renderer) return;
    for (const auto& material : renderer->SharedMaterials())
        if (material) material->SetQueue(queue + 1);
}

// Gives 0 for a node without a material, the same as for a material whose queue is 0.
int QueueOf(const Ref<Node>& node) {
    const auto material = SharedMaterialOf(node);
    return material ? material->Queue() : 0;
}

void ShowAll(const std::vector<Ref<Node>>& nodes, bool on) {
    for (const auto& node : nodes) SetActive(node, on);
}

}  // namespace

// Furniture

void House::SelectPaintItemToDic(const std::vector<Ptr<BagItem>>& sourceList,
                                 std::map<Location, std::vector<Ptr<BagItem>>>& destDic) {
    // An empty source leaves the earlier grouping as it was; the clearing below happens only when
    // there is something to group.
    if (sourceList.empty()) return;
    destDic.clear();
    for (const auto& item : sourceList) {
        // A null item counts as location 0 and so drops out with the unplaced ones. The range is
        // tested on the number before it becomes a key.
        const int at = item ? static_cast<int>(item->GetLocation()) : 0;
        if (at > 0 && at <= LastGroupedLocation) destDic[static_cast<Location>(at)].push_back(item);
    }
}

void House::PlacePaintItemToSpace(Location space, [[maybe_unused]] bool ignoreLocation) {
    DebugTool::LogError("PlacePaintItemToSpace:{} paintItemsSpaceDic.Count: {}", NameOf(space),
                        paintItemsSpaceDic.size());
    const auto found = paintItemsSpaceDic.find(space);
    if (space == None || found == paintItemsSpaceDic.end()) return;
    PaintMgr& editor = PaintMgr::i();
    // Runs over a copy of the list, so the loop stays valid even if placing a piece changes the
    // room's own list.
    for (const auto& item : std::vector(found->second)) {
        editor.Place(item, false, ignoreLocation);
        const Ref<Node> node = editor.GetPaintItemTransform(item);
        const auto piece = node ? node->GetComponent<PaintItemSrc>() : nullptr;
        // The two changes below are for night only; by day a piece stays as it was placed.
        if (!piece || CommonUtils::IsDay()) continue;
        if (item->Sub() == PaintSubs::CourtyardDecoration) piece->AddYardLightGlow();
        if (item->Sub() == PaintSubs::YardToy) piece->ChangePaintTexture();
    }
    editor.SetAllFurnitureTrigger(false);
    // Tests the room the player is in, not `space`. In Lobby2 the door paper is left alone.
    if (GlobalParameters::CurLocation() == Lobby2) return;
    // Picks the built-in door while it is there and active, otherwise its copy, which may itself
    // be null.
    const auto shown = [](const Ref<Node>& builtIn, const Ref<Node>& copy) {
        return builtIn && builtIn->IsActive() ? builtIn : copy;
    };
    editor.SetDoorPaper(shown(lobbyDoor, newLobbyDoor), shown(BathDoor, newBathDoor), shown(BedDoor, newBedDoor));
}

void House::PlaceWallPaperAndFloor(Location location) {
    const auto found = paintItemsSpaceDic.find(location);
    if (found == paintItemsSpaceDic.end()) return;
    for (const auto& item : found->second) {
        const int sub = item->Sub();
        const Ref<Node> target = sub == FloorPaperSub  ? GetFloorTfByLocation(location)
                                 : sub == WallpaperSub ? GetWallPaperTfByLocation(location)
                                                       : nullptr;
        // Only pieces with an empty fbxId are put on as a texture here. One that has an id is
        // passed over, as is a piece whose kind has no surface in this room.
        if (!target || !item->Std() || !item->Std()->fbxId.empty()) continue;
        // The callback holds the target itself and tests it again, since the node may be gone when
        // the texture arrives. The surface is switched on only once there is a texture to show on
        // it.
        EngineTools::GetRes<Texture>(GameTool::GetTexturePathByItemId(item->sId), item->sId,
                                     [target](const std::string&, const std::string&, const Ptr<Texture>& texture) {
                                         if (!target || !texture) return;
                                         target->SetActive(true);
                                         SetMainTexture(target, texture);
                                     });
    }
}

// Searches the lists of all locations, so it works even after the item's location has changed. A
// list that becomes empty keeps its key.
void House::RemovePaintFromSpaceDic(const Ptr<BagItem>& item) {
    for (auto& [location, list] : paintItemsSpaceDic) std::erase(list, item);
}

// Taking the item out first keeps it listed once: a piece that went from BedRoom to Lobby leaves
// the old list before it joins the new one. The item must not be null.
void House::PutBackPaintItem(const Ptr<BagItem>& item) {
    RemovePaintFromSpaceDic(item);
    const int at = static_cast<int>(item->GetLocation());
    if (at > 0 && at <= LastGroupedLocation) paintItemsSpaceDic[item->GetLocation()].push_back(item);
    PaintMgr& editor = PaintMgr::i();
    // Places the piece only if it belongs in the room now shown and has no node yet, so a piece
    // already standing is not placed twice.
    if (item->GetLocation() == GlobalParameters::CurLocation() && !editor.GetPaintItemTransform(item))
        editor.Place(item, false, true);
}

void House::SetMaterialsQue() {
    const Location at = GlobalParameters::CurLocation();
    const Ref<Node> window = GetWindow(at), curtain = GetCurtain(at), wallpaper = GetWallPaperTfByLocation(at);
    // All three fixtures are needed, so a location without one of them keeps its draw order, the
    // list below included.
    if (!window || !curtain || !wallpaper) return;
    if (!renderQueue.empty()) {
        // The first entry sets the base and the rest follow by position: from 2000, the next two
        // get 2001 and 2002. An entry without a material still uses up its number.
        const int first = QueueOf(renderQueue.front());
        for (size_t index = 1; index < renderQueue.size(); ++index)
            if (const auto material = SharedMaterialOf(renderQueue[index]))
                material->SetQueue(first + static_cast<int>(index));
    }
    // Runs after the renumbering above, which may have changed the wallpaper's queue. The window
    // must come before the curtain, whose queue is read from it: wallpaper 2010 gives window 2011
    // and curtain 2012.
    DrawAfter(window, QueueOf(wallpaper));
    DrawAfter(curtain, QueueOf(window));
    // Shares the window's queue number, one past the wallpaper.
    if (msgBoard && RendererOf(msgBoard)) DrawAfter(msgBoard, QueueOf(wallpaper));
}

// The fixtures of each room

Ref<Node> House::GetWallPaperTfByLocation(Location location) const {
    DebugTool::Log("GetWallPaperTfByLocation {}", NameOf(location));
    switch (location) {
        case Lobby: return lobbyWallpaper;
        case Lobby2: return lobby2Wallpaper;
        case BedRoom: return bedRoomWallpaper;
        case BathRoom: return bathRoomWallpaper;
        default: return nullptr;
    }
}

// Null for a location that has no case here; SetMaterialsQue relies on that to leave such places
// alone.
Ref<Node> House::GetWindow(Location location) const {
    switch (location) {
        case Lobby: return lobbyWindow;
        case Lobby2: return lobby2Window;
        case BedRoom: return bedRoomWindow;
        case BathRoom: return bathRoomWindow;
        default: return nullptr;
    }
}

Ref<Node> House::GetCurtain(Location location) const {
    switch (location) {
        case Lobby: return lobbyCurtain;
        case Lobby2: return lobby2Curtain;
        case BedRoom: return bedRoomCurtain;
        case BathRoom: return bathRoomCurtain;
        default: return nullptr;
    }
}

Ref<Node> House::GetWallLamp(Location location) const {
    switch (location) {
        case Lobby: return lobbyWallLamp;
        case BedRoom: return bedRoomWallLamp;
        case BathRoom: return bathRoomWallLamp;
        default: return nullptr;
    }
}

std::vector<Bounds> House::HungDecor(Location location) const {
    const Ref<Node> wall = location == Lobby      ? lobbyWallPieces
                           : location == Lobby2   ? lobby2WallPieces
                           : location == BedRoom  ? bedRoomWallPieces
                           : location == BathRoom ? bathRoomWallPieces
                                                  : nullptr;
    std::vector<Bounds> decor;
    // A wall whose pieces are switched off counts as bare.
    if (!wall || !wall->IsActive()) return decor;
    // Pieces are found by these child names, so renaming a node in the scene drops it from the
    // result. One without a collider is left out too, as its box comes from there.
    for (const char* name : {"picture", "clock", "mirror"})
        if (const Ref<Node> piece = wall->Find(name))
            if (const Ref<Collider> box = piece->GetComponent<Collider>()) decor.push_back(box->WorldBounds());
    return decor;
}

void House::SetWindow(Location location, Ref<Node> tf) {
    switch (location) {
        case Lobby: lobbyWindow = tf; break;
        case BedRoom: bedRoomWindow = tf; break;
        case BathRoom: bathRoomWindow = tf; break;
        default: break;
    }
}

void House::SetCurtain(Location location, Ref<Node> tf) {
    switch (location) {
        case Lobby: lobbyCurtain = tf; break;
        case Lobby2: lobby2Curtain = tf; break;
        case BedRoom: bedRoomCurtain = tf; break;
        case BathRoom: bathRoomCurtain = tf; break;
        default: break;
    }
}

void House::SetDefaultDoor(Location location, Ref<Node> tf) {
    if (location == Lobby) lobbyDoor = tf;
}

Ref<Node> House::GetFrontDoor(Location location) const {
    return location == Lobby ? lobbyDoor : nullptr;
}

Ref<Node> House::GetLeftDoor(Location location) const {
    return location == BathRoom ? BathDoor : nullptr;
}

Ref<Node> House::GetRightDoor(Location location) const {
    return location == BedRoom ? BedDoor : nullptr;
}

void House::ResetYardFenceTexture() {
    if (yardFenceTf && yardFenceDefaultTexture) SetMainTexture(yardFenceTf, yardFenceDefaultTexture);
}

// With `bByDay` the lamp follows the time of day, lit when `IsDay` is false. Without it, `IsDay`
// is ignored and the call switches the lamp over from its present state.
void House::SetWallPotTexture(bool bByDay, bool IsDay) {
    const auto lamp = PaintMgr::Exists() ? PaintMgr::i().currentPotItem : nullptr;
    const auto material = SharedMaterialOf(bedRoomWallPot);
    if (!material || !lamp || !lamp->Std()) return;
    const std::string& pngId = lamp->Std()->pngId;
    const auto current = material->MainTexture();
    // The lit state is read from the texture's name, where an underscore means lit. A pngId of 12
    // loads 12_1 for lit and 12 for unlit; with no texture yet, switching over lights it.
    const bool lit = bByDay ? !IsDay : !(current && current->Name().find('_') != std::string::npos);
    const std::string path = GameTool::GetTexturePathByItemIdPngId(lamp->sId, lit ? pngId + "_1" : pngId);
    const Ref<Node> pot = bedRoomWallPot;
    EngineTools::GetRes<Texture>(path, lamp->sId,
                                 [pot](const std::string&, const std::string&, const Ptr<Texture>& texture) {
                                     SetMainTexture(pot, texture);
                                     // Has to follow the texture change, because the glow is
                                     // worked out from the new texture's name. The house is looked
                                     // up afresh, as it may be gone when the load ends.
                                     if (const auto house = House::i()) house->ShowBedRoomLampLight();
                                 });
}

// No field keeps this state. Without a current pot item the lamp counts as unlit, whatever the
// texture is called.
bool House::IsBedRoomLampLit() const {
    const auto material = SharedMaterialOf(bedRoomWallPot);
    const auto texture = material ? material->MainTexture() : nullptr;
    return PaintMgr::Exists() && PaintMgr::i().currentPotItem && texture &&
           texture->Name().find('_') != std::string::npos;
}

void House::ShowBedRoomLampLight(Location at) {
    const bool glow = IsBedRoomLampLit() && at == BedRoom;
    SetActive(bedRoomLampGlow, glow);
    // By day the tints stay as chkBG left them. At night both cases set one, so switching the lamp
    // off brings the plain night tint back.
    if (!nightShown) return;
    for (const auto& node : bedRoomLampLit) SetTint(node, glow ? LampNightTint : NightTint);
}

// Day and night

void House::chkBG(bool bIsChk) {
    // Passing false gives the day look whatever the hour.
    const bool night = bIsChk && !GameTool::IsDay();
    // Must be set before ShowBedRoomLampLight runs below, which reads it to decide whether to
    // tint.
    nightShown = night;
    SetMainTexture(goBG01, night ? nightBG01 : dayBG01);
    SetMainTexture(goBG02, night ? nightBG02 : dayBG02);
    // Comes before the lamp's light, whose warmer tint would otherwise be overwritten on nodes
    // that are in both lists.
    for (const auto& node : chkAllSceneObjects) SetTint(node, night ? NightTint : DayTint);
    ShowAll(windmills, !night);
    ShowAll(clouds, !night);
    ShowAll(moveClouds, !night);
    ShowAll(rainbow, !night);
    ShowAll(meteors, night);
    if (night) LaunchMeteors();
    SetMainTexture(sun, night ? sunNight : sunDay);
    if (night && sun) GameTool::SetMoonTexture(sun, sunNight2);
    // Where IsMyRoom holds, the pot keeps its texture, so a lamp switched by hand stays as it was.
    if (!IsMyRoom()) SetWallPotTexture(true, !night);
    // Needed here as well as in the texture's callback, since the call above may be skipped or may
    // load nothing.
    ShowBedRoomLampLight();
    WeatherMgr::i().SetWeatherEffect();
}

void House::LaunchMeteors() {
    for (const auto& node : meteors) {
        const auto meteor = node ? node->GetComponent<Meteor>() : nullptr;
        if (!meteor) continue;
        // Each path ends at a random x and starts 1733.1 to the left and 1000 up, so all fall at
        // the same slant, about 30 degrees. An end of -400 gives a start near -2133.
        const float end = static_cast<float>(Random::Range(-MeteorRange, 0));
        meteor->from = {end - MeteorSlant, MeteorHeight, MeteorDepth};
        meteor->to = {end, 0, MeteorDepth};
        meteor->randomMinX = 0;
        meteor->randomMaxX = MeteorRange;
        // Follows the new end points, so that the loop starts from them and not from the last
        // flight's.
        meteor->ResetPosition();
        meteor->PlayLoop(MeteorPeriod);
    }
}

void House::FixedUpdate() {
    for (size_t index = 0; index < moveClouds.size(); ++index) {
        const Ref<Node>& cloud = moveClouds[index];
        if (!cloud) continue;
        Vec3 at = cloud->LocalPosition();
        // Later clouds in the list drift faster: the first moves 0.1 a step, the third 0.3. The
        // amount is per fixed step, so changing the step rate changes their speed.
        at.x -= CloudDrift * static_cast<float>(index + 1);
        // A cloud at -4999.95 that moves 0.1 passes the edge and reappears at 6000.
        if (at.x < CloudLeftEdge) at.x = CloudRightEdge;
        cloud->SetLocalPosition(at);
    }
}

// Weather

void House::SetSunnyDayEffect() {
    SetActive(sun, true);
    // Lifts the night tint that a cloudy sky puts on this background. By day neither of the two
    // touches it.
    if (!GameTool::IsDay()) SetTint(goBG01, DayTint);
}

void House::SetCloudyDayEffect() {
    SetActive(sun, false);
    if (!GameTool::IsDay()) SetTint(goBG01, NightTint);
}

void House::SetRainyDayEffect(int) {
    ShowWeatherEffect(RainEffect);
}

void House::SetSnowyDayEffect(int) {
    ShowWeatherEffect(SnowEffect);
}

// One effect shows at a time. The new one is fetched before the old is destroyed, so if it can't
// be loaded the earlier weather stays.
void House::ShowWeatherEffect(const char* path) {
    const Ref<Node> effect = EngineTools::GetResources<Node>(path);
    if (!effect) return;
    if (weatherEffect) weatherEffect->Destroy();
    // Keeps the effect's local pose, so it sits relative to the new parent as it was authored.
    effect->SetParent(weatherEffectParent, Keep::LocalPose);
    weatherEffect = effect;
}

}  // namespace tamsel
