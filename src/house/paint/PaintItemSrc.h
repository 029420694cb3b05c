// A placed piece of furniture or decoration: the scene side of a bag entry. In the editor a tap selects it and a drag
// moves it; in play a tap shakes it, offers a repair, starts or harvests a search, or shows a photo frame's picture.
// While it is being placed it reports what it touches to the editor.
#pragma once

#include <string>
#include <string_view>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Routine.h"
#include "petai/Petai.h"
#include "world/items/BagItem.h"

namespace engine {
class Texture;
}

namespace tamsel {

class NNPetAI;
class YardToyBaseAI;

class PaintItemSrc final : public PetFurniture, public ContactListener {
public:
    /// Between two showers of petals from the cherry tree, in seconds.
    static constexpr float CameraCheeryFallingInterval = 600;
    static constexpr char PaintAddedEffectPath[] = "Template/PaintParticle/";
    static constexpr char PaintAddedTexturePath[] = "Template/PaintTexture/";
    /// The largest step of one drag event.
    static constexpr float maxSpeed = 10;

    std::string GetKey() override { return "furniture"; }
    bool CallOnFingerDown(const FingerEvent&) override { return true; }
    bool CallOnTap() override;
    bool CallOnDragEnd() override;
    bool CallOnDrag(const DragGesture& gesture, Vec3 worldPoint) override;

    /// Binds the entry that the object shows.
    void SetData(const Ptr<BagItem>& item);
    const Ptr<BagItem>& Data() const { return data; }

    /// False while the editor has the piece picked up.
    bool IsCommited() const { return isCommited; }
    void SetCommited(bool committed);

    // Night dressing.
    void ChangePaintTexture();
    void AddYardLightGlow();

    /// Shakes it, if its kind shakes.
    void ShakeItem() override;
    /// Gathers the coins of a finished search.
    void ToHarvestPaint();

    // Photo frames.

    /// Lets the player pick a picture for the frame.
    void GetPhoto();
    /// The picture that the frame shows, or null.
    Ptr<Texture> Photo() const;
    void ShowPhoto(const Ptr<Texture>& texture);

    /// Whether a piece may overlap what carries this tag (dogs, pick-ups, rugs) without it counting as a contact.
    static bool OverlapsFreely(std::string_view tag);

    // Yard toys.
    bool IsUsed() const { return static_cast<bool>(petAI); }
    void PlayToyAIReset() override;
    void PlayTrapezeReset();

    /// The dog that plays with the yard toy, or null; the one on a piece is `tarPet`.
    Ref<NNPetAI> petAI;
    int swingCount = 0;
    static constexpr int maxSwingCount = 8;
    std::string imgPath;  ///< The picture just picked for the frame.

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Reports(const Node& other, bool leaving) const;
    bool IsWallMounted() const;

    void TapInEditor();
    void TapFindable();
    void TapInPlay();
    void CreatPaintAddedEffect();
    Routine DoCameraCherryFalling();
    void SelectPhotoCallBack(const std::string& pickedPath);
    Routine UploadLater();
    void UploadOk(bool uploaded);

    Ptr<BagItem> data;
    bool isCommited = true;
    Vec2 lastPos{0};
    float preChkStayTime = 0;
    Ref<Node> currCherryFalling;
    RoutineHandle petals;
};

}  // namespace tamsel
