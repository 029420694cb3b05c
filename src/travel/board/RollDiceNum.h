// One die of the travel board: it tumbles for a moment, lands showing the face drawn for it, and reports that face.
// Its face is a picture of six faces, two across and three down, on the face renderer's material.
#pragma once

#include <functional>

#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

class RollDiceNum final : public Component {
public:
    static constexpr float RollSeconds = 1;

    void Bind(Binder& bind) override;

    /// Shows the die and rolls it to `nSide`; `callFunc` hears the face when it has landed.
    void PlayAnim(int nSide, std::function<void(int)> callFunc);
    bool IsRolling() const { return bIsInRollState; }
    /// The face that the die shows, 0 while hidden.
    int Side() const { return m_nSide; }

    /// The renderer of its face sheet.
    Ref<Node> m_Texture;

private:
    void Awake() override;
    void Update() override;

    std::function<void(int)> playAnimCallFunc;
    int m_nSide = 0;
    bool bIsInRollState = false;
};

}  // namespace tamsel
