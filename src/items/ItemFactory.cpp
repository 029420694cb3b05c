/*
 * Builds the scene object for a bag entry from its model and texture. CreateItem loads the two one
 * after the other through callbacks, and Finish then adds collider, behaviour, name, parent, place
 * and physics in that order before it tells the caller. LoadItem is the short way: it returns the
 * bare model at once, without behaviour or body.
 */
#include "items/ItemFactory.h"

#include "client/resource/EngineTools.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/GlobalParameters.h"
#include "game/tool/ItemPaths.h"
#include "items/bowls/Bowl.h"
#include "items/toys/Ball.h"
#include "items/toys/Frisbee.h"
#include "items/toys/SmallItems.h"
#include "world/items/ItemMgr.h"

namespace tamsel {
namespace {

/// Paints the item's picture on its meshes; its shadow keeps its own soft blob.
void SetTexture(Node& obj, const Ptr<Texture>& texture) {
    const auto paint = [&texture](Renderer& renderer) {
        if (dynamic_cast<const BlobShadow*>(&renderer)) return;
        if (const Ptr<Material> material = renderer.OwnMaterial()) material->SetMainTexture(texture);
    };
    // A renderer on the node itself is painted alone; the children get the picture only when the
    // node has none.
    if (const Ref<Renderer> own = obj.GetComponent<Renderer>()) return paint(*own);
    for (const Ref<Renderer>& renderer : obj.GetComponentsInChildren<Renderer>()) paint(*renderer);
}

/// The component that the item's kind asks for; the model's own for a balloon, or any that the model carries.
Ref<ItemBase> AddBehaviour(Node& obj, const BagItem& item) {
    // A component that the model brings along wins over the choice by kind, so no second one is
    // added.
    if (const Ref<ItemBase> own = obj.GetComponent<ItemBase>()) return own;
    if (item.Type() == ItemTypes::Consumables) {
        switch (item.Sub()) {
            case ConsumablesSubs::Food: return obj.AddComponent<FoodPot>();
            case ConsumablesSubs::Water: return obj.AddComponent<WaterPot>();
            case ConsumablesSubs::Shampoo: return obj.AddComponent<WashItem>();
            case ConsumablesSubs::Ball: return obj.AddComponent<Ball>();
            case ConsumablesSubs::Frisbee: return obj.AddComponent<Frisbee>();
            default: break;
        }
    }
    // Other types, and consumables without a case above, get the plain drag behaviour.
    return obj.AddComponent<ItemBase>();
}

void SetUpBody(Node& obj, const BagItem& item) {
    const Ref<Rigidbody> body = obj.GetComponent<Rigidbody>();
    if (!body) return;
    const bool floats = item.Type() == ItemTypes::Consumables && item.Sub() == ConsumablesSubs::Balloon;
    body->SetUseGravity(!floats);
    body->SetKinematic(false);
    body->SetFreezeRotation(true);
    // A balloon gets neither gravity nor this push, which sends the other items down to the floor.
    if (!floats) body->AddForce(Vec3(0, -100, 0), ForceMode::VelocityChange);
}

void Finish(Ref<Node> obj, const Ptr<BagItem>& item, Vec3 position, const CreateItemCallDelegate& createCall,
            const std::any& param) {
    if (!obj) return;
    // Measured before the node goes under itemTier, so that parent's scale has no part in the
    // size.
    ItemFactory::FitCollider(*obj);
    const Ref<ItemBase> behaviour = AddBehaviour(*obj, *item);
    // Init may rely on the entry, so mData has to be set first.
    behaviour->mData = item;
    behaviour->Init();
    // An sId of "bowl" with an idx of 3 gives the name "bowl_3".
    obj->SetName(item->sId + "_" + std::to_string(item->idx));
    if (const Ref<GlobalParameters> global = GlobalParameters::Instance()) obj->SetParent(global->itemTier);
    // Set after the parent, so the position counts from itemTier.
    obj->SetLocalPosition(position);
    SetUpBody(*obj, *item);
    if (createCall) createCall(obj, param);
}

}  // namespace

void ItemFactory::CreateItem(const Ptr<BagItem>& item, Vec3 position, CreateItemCallDelegate createCall,
                             std::any param) {
    if (!item) return;
    const std::string modelPath = GameTool::GetFbxPathByItemId(item->sId);
    const std::string texturePath = GameTool::GetTexturePathByItemId(item->sId);
    // The callbacks may run after this method has returned, so they capture by copy.
    EngineTools::GetRes<Node>(modelPath, "", [=](const auto&, const auto&, Ref<Node> obj) {
        if (!obj) return;
        EngineTools::GetRes<Texture>(texturePath, "", [=](const auto&, const auto&, const Ptr<Texture>& texture) {
            // The model may have been destroyed while its texture was loading, hence the second
            // test.
            if (!obj) return;
            // A missing texture does not stop the item; it keeps the look of its model.
            if (texture) SetTexture(*obj, texture);
            Finish(obj, item, position, createCall, param);
        });
    });
}

Ref<Node> ItemFactory::LoadItem(const std::string& itemId) {
    if (itemId.empty() || !ItemMgr::i().GetStdItem(itemId)) return nullptr;
    const Ref<Node> obj = EngineTools::GetResources<Node>(GameTool::GetFbxPathByItemId(itemId));
    if (!obj) return nullptr;
    // Only a model with a renderer on its top node is painted here; one with renderers in its
    // children alone keeps its own look.
    if (obj->GetComponent<Renderer>())
        if (const auto texture = EngineTools::GetResources<Texture>(GameTool::GetTexturePathByItemId(itemId)))
            SetTexture(*obj, texture);
    return obj;
}

void ItemFactory::FitCollider(Node& obj) {
    // A collider that comes with the model is kept as it is.
    if (obj.GetComponent<Collider>()) return;
    const Ref<BoxCollider> box = obj.AddComponent<BoxCollider>();
    // Renderer bounds are in world space while the box is in the node's own, hence the inverse.
    const Mat4 toLocal = glm::inverse(obj.WorldMatrix());
    if (const Ref<Renderer> own = obj.GetComponent<Renderer>())
        return box->Fit(own->WorldBounds().Transformed(toLocal));

    Vec3 size{0};
    // Takes the largest extent on each axis, not the union of the boxes: children of 2x1x1 and
    // 1x3x1 give 2x3x1.
    for (const Ref<Renderer>& renderer : obj.GetComponentsInChildren<Renderer>())
        size = glm::max(size, renderer->WorldBounds().Size());
    box->SetSize(size);
    // Half the height as centre makes the box stand on the node's origin: a height of 3 reaches
    // from 0 to 3.
    box->SetCenter({0, size.y / 2, 0});
}

}  // namespace tamsel
