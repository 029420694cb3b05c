/*
 * Dresses one house: puts textures and models on it by item id and shades it for day or night.
 * SetItem sorts an id by its sub-type into a new texture for a part that is there or the load of a
 * model, which is textured once it arrives. ChkDay shades the parts, then dresses window and door
 * from the card that zoneItem holds, or with defaults when there is none. Textures, and the colour
 * of window and door, go to the house's own materials, while the other parts are tinted through
 * shared ones.
 */
#include "street/scene/ZoneHouse.h"

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "game/LayerDef.h"
#include "game/tool/Flow.h"
#include "game/tool/ItemPaths.h"
#include "game/tool/Pictures.h"
#include "game/tool/SceneTools.h"
#include "street/HomeInfoData.h"
#include "street/scene/StreetLight.h"
#include "street/scene/ZoneItem.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserData.h"

namespace tamsel {
namespace {

using namespace PaintSubs;

constexpr char MainColor[] = "_MainColor";

Color Shade(float c) {
    return {c, c, c, 1};
}

/// The node's renderers with each of their own materials: a house's parts are retextured one house at a time.
void ForOwnMaterials(const Ref<Node>& node, const std::function<void(Material&)>& change) {
    if (!node) return;
    for (const auto& renderer : node->GetComponentsInChildren<Renderer>(Search::All))
        for (const auto& material : renderer->OwnMaterials())
            if (material) change(*material);
}

/// The night dims a model's materials, which all its houses share, as the day and night do.
void TintShared(const Ref<Node>& node, const Color& color) {
    if (!node) return;
    for (const auto& renderer : node->GetComponentsInChildren<Renderer>(Search::All))
        for (const auto& material : renderer->SharedMaterials())
            if (material) material->SetColor(MainColor, color);
}

// A texture that did not load leaves the part as it looks now.
void SetOwnTexture(const Ref<Node>& node, const Ptr<Texture>& texture) {
    if (texture) ForOwnMaterials(node, [&](Material& material) { material.SetMainTexture(texture); });
}

void SetOwnColor(const Ref<Node>& node, const Color& color) {
    ForOwnMaterials(node, [&](Material& material) { material.SetColor(MainColor, color); });
}

}  // namespace

REGISTER_COMPONENT(ZoneHouse);

void ZoneHouse::Bind(Binder& bind) {
    TsBaseUI::Bind(bind);
    BIND_FIELDS(bind, tfWindow, tfDoor, tfPlate, tfFence, tfFloor, tfPlant);
    BIND_OPTIONAL_FIELDS(bind, m_txtPostCode, streetLight, zoneALLDaySceneObjects);
}

void ZoneHouse::Awake() {
    if (m_txtPostCode) m_txtPostCode->GetNode().SetLocalScale(Vec3(CharacterSize * CharacterScale));
    // Added only where the light has no collider yet, so one that is already there keeps its size
    // and centre.
    if (streetLight && !streetLight->GetNode().GetComponent<Collider>()) {
        const auto box = streetLight->GetNode().AddComponent<BoxCollider>();
        box->SetSize(LightColliderSize);
        box->SetCenter(LightColliderCenter);
    }
}

void ZoneHouse::SetPlateText(const std::string& text) {
    if (m_txtPostCode) m_txtPostCode->SetText(text);
}

// Gives null for a sub-type without a surface of its own here, the lamp among them; a missing part
// is harmless further on, as ForOwnMaterials returns on a null node.
Ref<Node> ZoneHouse::Surface(int sub) const {
    switch (sub) {
        case StreetDoor: return tfDoor;
        case StreetWindow: return tfWindow;
        case StreetFence: return tfFence;
        case StreetPlate: return tfPlate;
        case StreetPlant: return tfPlant;
        case StreetFloor: return tfFloor;
        default: return nullptr;
    }
}

// Dressing

void ZoneHouse::SetItem(const std::string& itemId) {
    if (itemId.empty()) return;
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    if (!item) return;
    switch (const int sub = item->Sub()) {
        case StreetFence:
            // A loaded fence bears its item id as its name, so the same id again needs only its
            // texture, while another id brings a new model.
            if (tfFence && tfFence->Name() == itemId) return SetTexture({tfFence}, itemId);
            return LoadModel(itemId, sub);
        case StreetLamp: return SetTexture({streetLight ? streetLight->rod : nullptr}, itemId);
        case StreetDoor:
        case StreetWindow:
        case StreetPlate:
        case StreetPlant:
        case StreetFloor: return SetTexture({Surface(sub)}, itemId);
        // Any other sub-type is loaded as a further child of the house and replaces nothing.
        default: return LoadModel(itemId, sub);
    }
}

// The parts are moved into the callback, so they are still at hand if the texture comes after this
// call has returned.
void ZoneHouse::SetTexture(std::vector<Ref<Node>> parts, const std::string& itemId) {
    EngineTools::GetRes<Texture>(
        GameTool::GetTexturePathByItemId(itemId), itemId,
        Callback([parts = std::move(parts)](const std::string&, const std::string&, const Ptr<Texture>& texture) {
            for (const Ref<Node>& part : parts) SetOwnTexture(part, texture);
        }));
}

void ZoneHouse::LoadModel(const std::string& itemId, int sub) {
    EngineTools::GetRes<Node>(
        GameTool::GetFbxPathByItemId(itemId), itemId,
        Callback([this, itemId, sub](const std::string&, const std::string&, const Ref<Node>& model) {
            LoadFbxCallback(itemId, sub, model);
        }));
}

void ZoneHouse::LoadFbxCallback(const std::string& itemId, int sub, const Ref<Node>& model) {
    if (!model) return;
    // The old fence goes only now that the new model is here; after a failed load the house keeps
    // the one it had.
    if (sub == StreetFence) GameTool::Destroy(tfFence);
    model->SetParent(&GetNode(), Keep::LocalPose);
    model->SetLocalPosition(sub == StreetFence ? FencePosition : Vec3(0));
    model->SetLocalEuler(Vec3(0));
    LayerTool::SetLayer(model, LayerDef::LAYER_STREET);
    // SetItem compares this name with the next fence id, so it has to be the bare item id.
    model->SetName(itemId);
    if (sub == StreetFence) {
        tfFence = model;
        // ChkDay may have run before this model arrived, so the new fence takes the present shade
        // here instead of waiting for the next change.
        TintShared(tfFence, Shade(GameTool::IsDay() ? 1 : NightShade));
    }
    SetTexture({model}, itemId);
}

// Day and night

void ZoneHouse::ChkDay() {
    const bool day = GameTool::IsDay();
    const float c = day ? 1 : NightShade;
    // Window and door return to full brightness first, which clears the shade that
    // DressWithoutCard left if a card has come since. With a card, night shows through the choice
    // of texture instead.
    SetOwnColor(tfWindow, Shade(1));
    SetOwnColor(tfDoor, Shade(1));
    // These materials are shared between houses, so each house sets the same colour again; the
    // result does not depend on which comes last.
    for (const Ref<Node>& part : zoneALLDaySceneObjects) TintShared(part, Shade(c));
    TintShared(tfFence, Shade(c));
    TintShared(tfFloor, Shade(c));
    const bool hasCard = zoneItem && zoneItem->mData() && zoneItem->mData()->m_userdata;
    if (hasCard)
        DressWindowAndDoor(day);
    else
        DressWithoutCard(c);
    if (streetLight) streetLight->ChkDay();
}

void ZoneHouse::DressWindowAndDoor(bool day) {
    // ChkDay has checked the whole chain from zoneItem to the user; nothing here does, so call
    // this only with a card.
    const UserData& user = *zoneItem->mData()->m_userdata;
    // The house's node is named after its own item id, and that item supplies the default window
    // and door. The user's own choice goes first; if neither gives an id, the part is skipped
    // below and keeps its texture.
    const Ptr<StdItem> type = ItemMgr::i().GetStdItem(GetNode().Name());
    const std::string window = !user.windowItemId().empty() ? user.windowItemId()
                               : type                       ? type->DftStreetWindownId()
                                                            : "";
    const std::string door = !user.doorItemId().empty() ? user.doorItemId() : type ? type->DftStreetDoorId() : "";
    for (const auto& [id, part] : {std::pair{window, tfWindow}, std::pair{door, tfDoor}}) {
        if (id.empty()) continue;
        // The callback holds its own copy of part, because the pair it comes from is gone once the
        // loop is over.
        GameTool::GetTextureByItemId(id, day,
                                     Callback([part](const Ptr<Texture>& texture) { SetOwnTexture(part, texture); }));
    }
}

// Here night is a darker colour over the default window texture, not another texture. The door
// keeps whatever texture it has and is only shaded, and the lamp's rod gets its default.
void ZoneHouse::DressWithoutCard(float shade) {
    SetOwnTexture(tfWindow, EngineTools::GetResources<Texture>(GameTool::GetTexturePathByItemId(DftWindow)));
    SetOwnColor(tfWindow, Shade(shade));
    if (streetLight)
        SetOwnTexture(streetLight->rod, EngineTools::GetResources<Texture>(GameTool::GetTexturePathByItemId(DftLamp)));
    SetOwnColor(tfDoor, Shade(shade));
}

}  // namespace tamsel
