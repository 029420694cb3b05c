// A new player's first pet: a breed from the carousel, then a name and a sex.
#pragma once

#include "common/Hook.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class PetsChooseItemData;
class PetsChooseWrapItemAttr;

class PetChooseUI final : public TsWindow<PetChooseUI> {
public:
    static void OpenUI() { AddUI(); }

    /// Once the first pets are adopted, the house shows its lobby; the house answers.
    static inline Hook<void()> EnterHouse;

    void Bind(Binder& bind) override;
    void FreshLanguage() override;

    void OnClickAdopt(const Ptr<PetsChooseItemData>& data);
    void OnClickPetsBtnOK();
    void OnClickReturn();
    void OnToggleBoy(bool on);
    void OnToggleGirl(bool on);
    void RotatePet();
    void RotateLeft();
    void EndRotatePet();

    int PetsSex() const { return petsSex; }

private:
    void Start() override;
    void Update() override;
    void ListenToCarousel();
    void RotateRightHeld(bool down) { TurnHeld(down, 1); }
    void RotateLeftHeld(bool down) { TurnHeld(down, -1); }
    /// An arrow turns the dog while it is held, and a step when it is only tapped.
    void TurnHeld(bool down, int direction);
    static void OnAdoptPetsCallBack(BaseDto& dto);

    Ref<PetsChooseWrapItemAttr> wrapContent;
    Ref<TextInput> inputPetsName;
    Ref<Toggle> toggleBoy, toggleGirl;
    Ref<Label> lblBtnBack, lblBtnOK;
    Ref<Node> panelChoosPets, panelInputPetsInfo;
    Ref<Sprite> petIcon;

    int rotateSpeed = 30;
    bool isRotatingPet = false;
    double pressedAt = 0;                    ///< When the arrow held now was pressed, in real seconds.
    float stepLeft = 0;                      ///< Degrees that a tap still turns.
    static inline bool isClickedOk = false;  ///< A choice is on its way; the reply may outlive the window.
    int petsSex = 2;
    int petsType = 0;
};

}  // namespace tamsel
