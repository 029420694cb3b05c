// Makes a yard decoration float: random pushes now and then, and a push back whenever it strays out of its space.
#pragma once

#include "engine/scene/Node.h"
#include "items/ItemBaseFG.h"
#include "world/items/BagItem.h"

namespace tamsel {

class FlyItem final : public ItemBaseFG {
public:
    void SetData(const Ptr<BagItem>& entry) { item = entry; }

    Ptr<BagItem> item;
    bool focus = false;  ///< just placed: it appears in front of the camera
    float preFreshTime = 0, preAddForceTime = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace tamsel
