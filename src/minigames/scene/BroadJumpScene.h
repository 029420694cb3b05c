// The broad jump's scene: the player's dog on a long track that scrolls under it, run by the energy of the taps, the
// take-off, the flight with its second jump, the landing and its length, and the foul over the line.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace tamsel {

class BaseCam;
class NNPetAI;
struct NAICallbackDelegateParam;

class BroadJumpScene final : public Component {
public:
    static constexpr float gravity = -40;
    static constexpr float baseInterval = 1;
    static constexpr Vec3 PetStart{-195, 0, 0};

    static Ref<BroadJumpScene> i() { return instance; }
    /// Goes to the jump's scene.
    static void OpenUI();
    /// Takes the jump's scene down.
    static void CloseUI();

    void Bind(Binder& bind) override;
    /// The jump button: the dog takes off at the speed of its energy.
    void Jump();
    void PreJump(float speedX);
    /// A drag near the top of the flight, by the shares of height and distance in hundredths.
    void DoDoubleJump(int yPer, int xPer);
    void DoJumpAgain() { Init(); }
    /// One loss of energy, once a second while the attempt runs.
    void UpdatePerSecond();
    bool IsCanDoubleJump() const { return isCanDoubleJump; }
    bool HasDoubleJumped() const { return hasDoubleJumped; }
    float TrackX() const { return track->LocalPosition().x; }
    float PetX() const { return broadJumper ? broadJumper->LocalPosition().x : PetStart.x; }

    Ref<BaseCam> mainCamera;
    Ref<Node> petParent, track;
    Ref<Node> broadJumper;
    Ref<NNPetAI> petAi;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void CreatePet();
    void Init();
    void SetMoveTarget();
    void Move(float dt);
    void Fly(float dt);
    void Land();
    void Stand();
    void UpdatePetShadow();
    void DoJumpEnd(float length, float delay);
    /// Metres from the zero mark: the track's way past it and the dog's own past the middle.
    float Length() const;
    void EndJumpAnim(NAICallbackDelegateParam& param);
    void EndJumpEndAnim(NAICallbackDelegateParam& param);

    static inline Ref<BroadJumpScene> instance;

    bool isStart = false;
    float secondTimer = 0;
    Ref<Node> moveTarget;
    float runSpeed = 0;
    bool isJumping = false, isCanDoubleJump = false, hasDoubleJumped = false;
    float jumpSpeedX = 0, jumpSpeedY = 0, startJumpSpeedY = 0, maxJumpHeight = 0;
    bool isGetResult = false;
    bool isInBrake = false;
};

}  // namespace tamsel
