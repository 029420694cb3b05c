// The bubble over another player's dog walking the street: the owner's head, VIP level and how far away they are.
#pragma once

#include <optional>
#include <string>

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace engine {
class Texture;
}

namespace tamsel {

class NNPetAI;
class StreetPet;
class UserData;

class StreetPetInfoUI final : public TsBaseUI {
public:
    /// Nothing for the player's own dog, or without the walker or its model.
    static Ref<StreetPetInfoUI> OpenUI(const Ref<StreetPet>& pet, const Ref<Node>& transform);
    /// "1000m" up to a kilometre, whole kilometres beyond: "2km".
    static std::string DistanceText(double metres);

    void Bind(Binder& bind) override;
    void GetHeadImg(const Ptr<Texture>& picture);
    void OnClickUI();

    Ref<Sprite> sprVip;
    Ref<Picture> icon;
    Ref<Node> objLocation;
    Ref<Label> lbLocation;
    Ref<Node> goFollow;
    /// What shows of it: only while the dog is in the open, not under the buttons at the sides or off the screen.
    Ref<Node> bubble;
    Ref<StreetPet> streetPet;
    Ref<Node> tfParent;
    Ref<NNPetAI> petAI;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ShowWhileInTheOpen();
    /// The owner's distance in metres, or none while either place is unknown.
    std::optional<double> OwnerDistance() const;
};

}  // namespace tamsel
