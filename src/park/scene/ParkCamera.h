// The park's camera: a drag moves it sideways and forwards, a pinch zooms, and each axis glides to its target.
#pragma once

#include "game/BaseCam.h"

namespace engine {
class Camera;
}

namespace tamsel {

class Park;

class ParkCamera final : public BaseCam {
public:
    static constexpr float Z_MAX_MIN = 855, Z_MAX_MAX = 1300;
    static constexpr float FOV_MIN = 9, FOV_MAX = 32;

    void InitPosi() override;
    void MoveX(float delta) override;
    void MoveX2(float tar) override;
    void MoveY(float delta) override;
    void MoveY2(float tar) override;
    void MoveZ(float delta) override;
    void MoveZ2(float tar) override;
    void RevertX() override;
    void RevertY() override {}

    /// A pinch's change in pixels, taken in the interface's units: the view widens or narrows, the background
    /// recedes, and the camera may come nearer.
    void Pinch(float pixels);
    /// Glides sideways until `target` stands in the middle of the view, as far as the park's sides allow.
    void Face(const Node& target);
    Ref<Camera> Lens() const;

    Ref<Park> parkIns;
    float initX = 0, initY = 0, initZ = 0;
    bool isInit = false;
    float moveX = 0, moveTimeX = 0.3f, moveSpeedX = 0;
    bool isMoveX = false;
    float moveY = 0, minY = 0, maxY = 0, moveTimeY = 0.3f, moveSpeedY = 0;
    bool isMoveY = false;
    float moveZ = 0, minZ = 300, maxZ = 855, moveTimeZ = 0.3f, moveSpeedZ = 0;
    bool isMoveZ = false;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void Begin();
};

}  // namespace tamsel
