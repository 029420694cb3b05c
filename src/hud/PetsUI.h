// The panel of the dog that the player tapped, and the card of somebody else's dog.
#pragma once

#include <optional>

#include "common/Hook.h"
#include "engine/widgets/Layout.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class NNPetAI;
class PetData;

/// A part of MainUI. It closes itself ten seconds after its last refresh.
class PetsUI final : public TsBaseUI {
public:
    static constexpr char SPRITE_FULL_STATE[] = "fullState", SPRITE_NOT_FULL_STATE[] = "notFullState",
                          SPRITE_LOW_STATE[] = "lowState";
    /// The background of a care bar at this value.
    static const char* BarStateSprite(float value);

    void Bind(Binder& bind) override;
    void FreshLanguage() override;

    const Ptr<PetData>& dogData() const { return shown; }
    /// Shows this dog; null refreshes the one shown, if any.
    void SetDogData(const Ptr<PetData>& pet);
    void FreshUI();
    using TsBaseUI::FreshUI;
    /// Refreshes the values if this is the dog shown.
    void FreshValues(const PetData& petsData);
    void SetAwake(bool awake);
    void CloseUI() { SetAwake(false); }
    void OnSelectDogChanged(const Ref<NNPetAI>& petAI);

private:
    void OnClickTrain();
    void OnClickDogPhoto();
    void ShowValues(const PetData& pet);
    /// Stands where it hides least of the dog and of the rest of the display.
    void StandClearOf(const PetData& pet);

    Ptr<PetData> shown;
    RoutineHandle closing;

    Ref<Widget> panel;
    std::optional<LayoutStyle> home;  ///< The panel's own place, from its template.
    Ref<Label> dogName, dogLvl;
    Ref<Sprite> dogState, petIcon, sexSprite;
    Ref<ProgressBar> expBar, hungerBar, thirstyBar, cleanlinessBar, happynessBar;
    Ref<Sprite> spriteHungerBg, spriteThirstyBg, spriteCleanBg, spriteEmotionBg;
    Ref<Node> objTrain, objQingChunYongZhu;
};

/// The card of another player's dog, with a button that offers to look after it.
class DogInfoUI final : public TsBaseUI {
public:
    /// Whether the player is a friend of this user, who lets only friends look after the dog.
    static inline Hook<bool(int userId)> IsFriend;

    void Bind(Binder& bind) override;
    void SetDogData(const Ptr<PetData>& data);
    void FreshUI();
    using TsBaseUI::FreshUI;
    void SetAwake(bool show);

    Ptr<PetData> mData;

private:
    void OnClickClose() { SetAwake(false); }
    void OnClickCare();

    Ref<Label> lblName, lblLevel;
    Ref<Sprite> petIcon;
};

}  // namespace tamsel
