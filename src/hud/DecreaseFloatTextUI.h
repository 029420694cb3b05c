// Small effects of the head-up display: the stars of a pick-up, and the numbers that drift away from the power counter.
#pragma once

#include <deque>
#include <vector>

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

struct DecreaseFloatParam {
    DecreaseFloatParam() = default;
    DecreaseFloatParam(int type, int num) : nType(type), nNum(num) {}
    int nType = 0;  ///< 1: power.
    int nNum = 0;   ///< The change, negative for a loss.
};

/// A part of MainUI. Drops play one after another, and wait while there is no panel.
class DecreaseFloatTextUI final : public TsBaseUI {
public:
    static Ref<DecreaseFloatTextUI> i() { return _ins; }
    static void INote(int type, int num) { m_queueFloatParam.emplace_back(type, num); }
    static void ClearQueue() { m_queueFloatParam.clear(); }

    void Bind(Binder& bind) override;
    void FreshLanguage() override;
    bool IsPlaying() const { return !isFinish; }

private:
    void Awake() override;
    void Start() override { FreshLanguage(); }
    void Update() override;
    void FloatUI(const DecreaseFloatParam& param);
    void AddTweenAnim();
    void OnFinish();

    static inline Ref<DecreaseFloatTextUI> _ins;
    static inline std::deque<DecreaseFloatParam> m_queueFloatParam;

    bool isFinish = true;
    Vec3 m_vEnergyPos;
    Ref<Sprite> m_icon;
    Ref<Label> m_lblNum;
    Ref<Node> m_obj;
};

/// The stars that fly out of the user bar.
class ExpEffectConductor final : public Component {
public:
    void Bind(Binder& bind) override;
    void MoveAnim();
    void SetAllStarsState(bool isShow);
    void InitDestPos();
    void ResetTimer() { timer = 0.5f; }
    bool IsStarted() const { return isStart; }

    std::vector<Ref<Node>> sprList;
    std::vector<Vec2> destPosList;

private:
    void Update() override;

    bool isStart = false;
    float timer = 0.5f;
};

class ExpEffectUI final : public TsWindow<ExpEffectUI, UILayerDef::TopLayer> {
public:
    /// Opens it if need be.
    static Ref<ExpEffectUI> Get();
    void Bind(Binder& bind) override;
    /// A burst at this point, relative to the screen's centre.
    void ShowExpEffect(float pos_x, float pos_y, float pos_z);

private:
    Ref<Node> starParent;
    Ref<ExpEffectConductor> effectConductor;
};

}  // namespace tamsel
