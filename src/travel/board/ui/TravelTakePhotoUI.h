// The photo of a photo check: the player's dog, large, raises a paw in front of the country's picture; one tap takes
// the screen into the album with a burst of flashes, and the dog tilts and shrinks away as the window closes.
#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "travel/TravelData.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class Animation;
}

namespace tamsel {

class FlashEffect;
class NNPetAI;
class UserData;

class TravelTakePhotoUI final : public TsWindow<TravelTakePhotoUI, UILayerDef::TopLayer> {
public:
    static constexpr char SHOT_NAME[] = "ScreenShot.png";
    static constexpr char POSE[] = "dz_taishou_r";
    static constexpr int Flashes = 6;
    static constexpr Vec3 PetScale{4.5f}, PetEuler{10, -180, 0};

    /// Nothing without a country.
    /// Opens on the country of the current journey, if there is one.
    static void OpenUI();
    static void CloseUI() { RemoveUI(); }
    void Bind(Binder& bind) override;
    void OnTakePhoto();
    bool IsTakingPhoto() const { return isTakePhoto; }
    /// The album's copy of the last photo, once there is one.
    const std::string& SavedPhoto() const { return savedPath; }

    Ref<Picture> bg;
    Ref<Node> petParent, takePhotoBtn;
    /// Says what the photo button does; it goes with the button.
    Ref<Node> lblHint;
    Ref<FlashEffect> flash;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Ref<Node> CreateMyPet(UserData& ud);
    Routine DoHandAnim();
    void TakePhoto();
    Routine Capture();
    /// Copies the picture into the album; false, with the player told why, when it could not.
    bool CopyToAlbum();
    void DoRotateAnim();
    void OnTweenFinish();

    Ptr<TravelCountryData> m_data;
    Ref<NNPetAI> petAi;
    Ref<Node> petTrans;
    Animation* m_curAnim = nullptr;
    bool isTakePhoto = false;
    std::string PHOTO_PATH, savedPath;
};

}  // namespace tamsel
