// The overlay of flying clouds and a plane that covers the way to the board: it stays at least five seconds, until
// the board has built, and never more than twenty-five.
#pragma once

#include "ui/TsWindow.h"

namespace tamsel {

class TravelWaitUI final : public TsWindow<TravelWaitUI, UILayerDef::TopLayer> {
public:
    static constexpr float m_fTopSpeed = 4, m_fBottomSpeed = 7;
    static constexpr double m_fWaitTime = 5, LongestWait = 25;

    /// Shows it, unless it is shown.
    static void OpenUI();
    /// Closes it once it has been up for its shortest time, at once if it has.
    static void CloseUI();

    void Bind(Binder& bind) override;
    void Reset();

    double timeSpan = 0;
    bool m_bAutoClose = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Close();
    void MoveClouds();
    void FlyPlane();

    Ref<Node> m_leftCloudSp, m_rightCloudSp, m_bottomCloudSp1, m_bottomCloudSp2, m_plane;
    int m_nHalfScreenWidth = 512;
    double visibleTime = 0;
    bool bFlyUp = true;
};

}  // namespace tamsel
