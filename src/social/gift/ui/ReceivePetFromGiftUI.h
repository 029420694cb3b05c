// The dog that came as a gift: a model of its breed and its description, a name and a sex for it, and the request
// that makes it the player's. And the window that redeems a gift code.
#pragma once

#include "common/Hook.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class GiftData;

class ReceivePetFromGiftUI final : public TsWindow<ReceivePetFromGiftUI, UILayerDef::TopLayer> {
public:
    static inline Ptr<GiftData> data;

    static void OpenUI(const Ptr<GiftData>& gift);
    static void CloseUI() { RemoveUI(); }

    void Bind(Binder& bind) override;
    void ReceivePetCallBack(BaseDto& dto);

    void OnClickOK();
    void OnClickBack() { CloseUI(); }
    void OnToggleBoy(bool on);
    void OnToggleGirl(bool on);

    int PetsSex() const { return petsSex; }

private:
    void Start() override;

    Ref<TextInput> inputPetsName;
    Ref<Label> lblDes;
    Ref<Node> tfPetParent;
    int petsSex = 2;  ///< 1 a boy, 2 a girl.
    bool isClickedOk = false;
};

class GiftPackageUI final : public TsWindow<GiftPackageUI> {
public:
    /// The head-up display's gift-code button is to go.
    static inline Hook<void()> Redeemed;

    static void OpenUI() { AddUI(); }

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;
    void GC() override { TsWindow::GC(); }

    void OnClickConfirm();
    void OnClickClose() { GC(); }

private:
    void Start() override;

    Ref<TextInput> input;
    Ref<Label> lblHint;
    bool isSending = false;
};

}  // namespace tamsel
