// The bag button of the head-up display, its ring of entries, and its turns as a drop target.
#pragma once

#include <string>
#include <vector>

#include "game/Hud.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"
#include "world/Location.h"

namespace tamsel {

enum class BagUITypeDef;

enum class MenuState { None = 0, Close = 0, Open = 1 };

class MenuUI final : public TsWindow<MenuUI, UILayerDef::FullScreenLayer> {
public:
    /// True when the ring opens, false when it folds.
    static inline Event<bool> menuStateEvent;

    void Bind(Binder& bind) override;

    void MenuOpen();
    void MenuClose();
    /// Folds an open ring and leaves the bag as it is: the bag closing by itself takes the ring with it.
    void FoldRing();
    bool IsOpen() const { return menuState == MenuState::Open; }
    /// The ring has folded.
    void ReverseEnd();

    void ChangeMainSprite(const std::string& spriteName);
    void ChangeMainSpriteToMain() { ChangeMainSprite(Hud::SPRITE_NAME_MAIN); }
    void ChangeMainSpriteToMainOn() { ChangeMainSprite(Hud::SPRITE_NAME_MAIN_ON); }
    void ChangeMainSpriteToDust() { ChangeMainSprite(Hud::SPRITE_NAME_DUST); }
    void ChangeMainSpriteToDustOn() { ChangeMainSprite(Hud::SPRITE_NAME_DUST_ON); }
    /// The node that things are dropped on.
    Ref<Node> mainBtnTf() const;
    /// The ring of entries, open or folded.
    const Ref<Node>& Ring() const { return ring; }

    void FreshUI(Location loc);
    using TsBaseUI::FreshUI;
    void Hide();
    void Show();
    /// Hides the button and its ring while a panel stands over them, so that neither peeks out at its edges.
    void SetCovered(bool covered);

    MenuState menuState = MenuState::None;

private:
    void Awake() override;

    void OnClickMainButton();
    void OnReleaseMainButton() {}
    void OnClickDress();
    void OnClickFeed();
    void OnClickShop();
    void OnClickPaint();
    void OnClickYardPaint();
    /// Decorating the house or the yard, which only the owner may do, and not in the park.
    void OpenPaint(BagUITypeDef mode);
    void OnClickMarket() {}
    void PlayRing(bool forwards);

    Ref<Button> btnMain;
    Ref<Node> corner, ring, btnPaint, btnYardPaint;
    std::vector<Ref<Node>> entries;
};

}  // namespace tamsel
