// A house's street light: lit at night, and switched by a tap.
#pragma once

#include <vector>

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "petai/Petai.h"

namespace engine {
class Texture;
}

namespace tamsel {

class StreetLight final : public ItemBaseFG {
public:
    void Bind(Binder& bind) override;
    bool CallOnTap() override;

    void SetLightVisible(bool shown);
    void SetTexture(const Ptr<Texture>& texture);
    /// On at night, off by day.
    void ChkDay();

    bool isOn = false;
    Ref<Node> rod;
    std::vector<Ref<Node>> lights;

private:
    void Awake() override;
};

}  // namespace tamsel
