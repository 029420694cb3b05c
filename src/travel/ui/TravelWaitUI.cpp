#include "travel/ui/TravelWaitUI.h"

#include "engine/core/Time.h"
#include "travel/TravelMgr.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr Vec3 LeftCloudStart{-306, 123, 0}, RightCloudStart{351, 180, 0};
constexpr Vec3 BottomCloud1Start{0, -340, 0}, BottomCloud2Start{1480, -340, 0};
/// The bottom clouds are each as wide as this, one after the other.
constexpr float BottomCloudSpan = 1480;
/// Where a top cloud that has left on the left comes back on the right, beyond half the screen.
constexpr float TopCloudMargin = 400;
constexpr float PlaneHighest = -25, PlaneLowest = -90;

void MoveX(Node& node, float by) {
    Vec3 position = node.LocalPosition();
    position.x += by;
    node.SetLocalPosition(position);
}

}  // namespace

REGISTER_COMPONENT(TravelWaitUI);

void TravelWaitUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, m_leftCloudSp, m_rightCloudSp, m_bottomCloudSp1, m_bottomCloudSp2, m_plane);
}

void TravelWaitUI::OpenUI() {
    if (!i()) AddUI();
}

void TravelWaitUI::CloseUI() {
    const Ref<TravelWaitUI> ui = i();
    if (!ui) return;
    if (ui->timeSpan <= m_fWaitTime)
        ui->m_bAutoClose = true;
    else
        ui->Close();
}

void TravelWaitUI::Awake() {
    Reset();
}

void TravelWaitUI::Reset() {
    m_leftCloudSp->SetLocalPosition(LeftCloudStart);
    m_rightCloudSp->SetLocalPosition(RightCloudStart);
    m_bottomCloudSp1->SetLocalPosition(BottomCloud1Start);
    m_bottomCloudSp2->SetLocalPosition(BottomCloud2Start);
}

void TravelWaitUI::Start() {
    m_nHalfScreenWidth = 512;
    visibleTime = Time::Now();
}

void TravelWaitUI::Update() {
    timeSpan = Time::Now() - visibleTime;
    if (m_bAutoClose && timeSpan > m_fWaitTime) {
        m_bAutoClose = false;
        return Close();
    }
    if (timeSpan >= LongestWait) return Close();
    MoveClouds();
    FlyPlane();
}

void TravelWaitUI::Close() {
    RemoveUI();
    // Without a board nobody listens, as after an entry that was refused.
    TravelMgr::WaitOverlayClosed();
}

void TravelWaitUI::MoveClouds() {
    const float wrap = TopCloudMargin + static_cast<float>(m_nHalfScreenWidth);
    for (const Ref<Node>& cloud : {m_leftCloudSp, m_rightCloudSp}) {
        MoveX(*cloud, -m_fTopSpeed);
        if (cloud->LocalPosition().x <= -wrap) {
            Vec3 position = cloud->LocalPosition();
            position.x = wrap;
            cloud->SetLocalPosition(position);
        }
    }
    // The two bottom clouds follow one another, each taking the other's place behind it as it leaves.
    MoveX(*m_bottomCloudSp1, -m_fBottomSpeed);
    const Vec3 first = m_bottomCloudSp1->LocalPosition();
    const float behind = first.x <= 0 ? first.x + BottomCloudSpan : first.x;
    if (first.x <= 0) m_bottomCloudSp2->SetLocalPosition({behind, first.y, first.z});
    MoveX(*m_bottomCloudSp2, -m_fBottomSpeed);
    if (m_bottomCloudSp2->LocalPosition().x <= 0) m_bottomCloudSp1->SetLocalPosition({behind, first.y, first.z});
}

void TravelWaitUI::FlyPlane() {
    Vec3 position = m_plane->LocalPosition();
    position.y += bFlyUp ? 1 : -1;
    m_plane->SetLocalPosition(position);
    if (bFlyUp && position.y >= PlaneHighest) bFlyUp = false;
    if (!bFlyUp && position.y <= PlaneLowest) bFlyUp = true;
}

}  // namespace tamsel
