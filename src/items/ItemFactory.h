// Builds the scene objects of bag entries: the model with its texture, a collider, the component that fits the kind
// of item, and a body that drops it onto the floor.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "world/items/BagItem.h"

namespace tamsel {

using CreateItemCallDelegate = std::function<void(Ref<Node> tf, const std::any& param)>;

class ItemFactory {
public:
    /// `createCall` runs once the object is built; never when no model can be had.
    static void CreateItem(const Ptr<BagItem>& item, Vec3 position, CreateItemCallDelegate createCall,
                           std::any param = {});
    /// A bare model of the item, at once; none for an unknown id.
    static Ref<Node> LoadItem(const std::string& itemId);

    /// Gives a model without a collider a box that fits what it draws.
    static void FitCollider(Node& obj);
};

}  // namespace tamsel
