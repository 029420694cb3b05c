// The broad jump's scene: the player's dog on a long track that scrolls under it, run by the energy of the taps, the
// take-off, the flight with its second jump, the landing and its length, and the foul over the line. The attempt
// itself is the mini-games' manager's (`MiniGameMgr::jump`); the scene drives it frame by frame and draws it.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "minigames/BroadJumpModel.h"

namespace tamsel {

class BaseCam;
class NNPetAI;
struct NAICallbackDelegateParam;

class BroadJumpScene final : public Component {
public:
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
    /// The attempt, which the mini-games' manager keeps and the jump's window listens to.
    static BroadJumpModel& Model();
    bool IsCanDoubleJump() const { return Model().isCanDoubleJump; }
    bool HasDoubleJumped() const { return Model().hasDoubleJumped; }
    float TrackX() const { return Model().trackX; }
    float PetX() const { return broadJumper ? Model().petX : PetStart.x; }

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
    void Listen();
    /// Puts the track and the dog where the attempt has them.
    void Place();
    void Stand();
    void UpdatePetShadow();
    void EndJumpAnim(NAICallbackDelegateParam& param);
    void EndJumpEndAnim(NAICallbackDelegateParam& param);

    static inline Ref<BroadJumpScene> instance;
};

}  // namespace tamsel
