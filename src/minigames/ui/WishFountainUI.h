// The wish fountain: a bone thrown into one of nine basins draws a number; a number drawn twice is won in bones.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/Routine.h"
#include "minigames/ui/MiniGameKit.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;
class MiniGameDto;

class WishFountainItem final : public TsBaseUI {
public:
    static inline const std::vector<float> Xs = {55, 45, 35, 20, 0};

    void Bind(Binder& bind) override;
    void Init();
    /// Decides what the basin shows for a draw: 0 for a number shown already whose id was not dealt twice.
    void SetNumbers(int number, float y);
    /// The throw has landed, and the draw has come: the number shows when both have.
    void UIShowPrice();
    void ServiceShowPrice();
    /// The draw failed: the basin may be thrown at again once the bone has landed.
    void ServiceFailed();
    void ShowWinColor();
    void ShowWater();
    int Price() const { return price; }

    Ref<Node> flag, water;
    Ref<Sprite> sign;
    std::vector<Ref<Sprite>> numbers;

private:
    void ShowPrice();
    Routine CheckLater();

    int price = 0;
    bool isUIDone = false, isServiceDone = false, isShowed = false, failed = false;
};

class WishFountainUI final : public TsWindow<WishFountainUI> {
public:
    static void OpenUI();
    void Bind(Binder& bind) override;
    void CloseUI();
    static float GetYs(int index);
    void ShowWinNumbers(const std::vector<int>& list);
    void UpdateWinBones(int n);

    std::vector<Ref<WishFountainItem>> items;
    Ref<Node> thrownBone;
    std::vector<Ref<Sprite>> winBones;
    Ref<Label> userBones;

private:
    void Start() override;
    void OnDestroy() override;
    void SendWishFountainStartMsg();
    void StartCallBack(BaseDto& dto);
    void DrawCallBack(MiniGameDto& dto);
    void DoThrowBnoe(Node& obj);
    Routine ThrowBnoe(int index);
    void SetUserBones();

    MiniGameKit::HiddenHud hiddenHud;
};

}  // namespace tamsel
