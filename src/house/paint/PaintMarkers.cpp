// The markers over searchable furniture: the coin that offers a search, the countdown, the finish sign and the
// bureau's hanger. Each is a child of the piece, named after its template.
#include "client/resource/EngineTools.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "house/paint/FindMarkers.h"
#include "house/paint/PaintMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Coin[] = "find_coin", Hanger[] = "find_hanger", TimeLeft[] = "find_time_left", Finish[] = "find_finish";
/// The one piece whose coin stands a little further out, clear of its high back.
constexpr char DeepPiece[] = "40203001";

/// Above the middle of the piece and in front of it, facing the viewer whichever way the piece is turned.
void SetUp(Node& marker, Node& piece, const BagItem& item, const std::string& name) {
    const auto box = piece.GetComponent<BoxCollider>();
    const float h = box ? box->Size().y : 60, e = box ? box->Size().z / 2 : 30;
    const float depth = name == Coin && item.sId == DeepPiece ? 15 : 10;
    marker.SetName(name);
    marker.SetParent(piece, Keep::LocalPose);
    marker.SetLocalScale(name == Hanger ? Vec3(1.3f, 1.3f, 1) : Vec3(1));
    marker.SetLocalPosition({0, h / 2 - (name == Hanger ? 15 : 0), e + depth});
    marker.SetLocalEuler({0, -piece.LocalEuler().y, 0});
    marker.SetLayerRecursively(Layers::Default);
}

bool ShowExisting(const Ref<Node>& piece, const char* name) {
    const Ref<Node> existing = piece->Find(name);
    if (existing) existing->SetActive(true);
    return static_cast<bool>(existing);
}

void RemoveChild(const Ref<Node>& piece, const char* name, bool now) {
    if (!piece) return;
    if (const Ref<Node> child = piece->Find(name)) now ? child->DestroyNow() : child->Destroy();
}

}  // namespace

void PaintMgr::AddMarker(const Tf& piece, const Ptr<BagItem>& item, const std::string& name) {
    EngineTools::GetRes<Node>("Template/" + name, name,
                              [piece, item, name](const std::string&, const std::string&, const Ref<Node>& marker) {
                                  if (!marker) return;
                                  if (!piece || piece->Find(name)) return marker->Destroy();
                                  SetUp(*marker, *piece, *item, name);
                                  if (const auto coin = marker->GetComponent<FindCoinCtrl>()) coin->SetData(item->key);
                                  if (const auto timer = marker->GetComponent<TimeLeftCtrl>())
                                      timer->SetData(item, piece);
                              });
}

void PaintMgr::AddFindCoin(const Tf& piece, const Ptr<BagItem>& item) {
    if (!UserMgr::i().IsMyRoom() || !piece || !item || piece->Find(Coin)) return;
    if (!item->Std()->paintCanFind || item->FindId() != 0) return;
    AddMarker(piece, item, Coin);
}

void PaintMgr::RemoveFindCoin(const Tf& piece, const Ptr<BagItem>&) {
    RemoveChild(piece, Coin, true);
}

void PaintMgr::AddFindHanger(const Tf& piece, const Ptr<BagItem>& item) {
    if (!UserMgr::i().IsMyRoom() || !piece || !item || ShowExisting(piece, Hanger)) return;
    AddMarker(piece, item, Hanger);
}

void PaintMgr::AddFindTimeLeftCtrlToTf(const Tf& piece, const Ptr<BagItem>& item) {
    if (!piece || !item || ShowExisting(piece, TimeLeft)) return;
    AddMarker(piece, item, TimeLeft);
}

void PaintMgr::RemoveFindTimeLeftCtrlToTf(const Tf& piece, const Ptr<BagItem>&) {
    RemoveChild(piece, TimeLeft, false);
}

void PaintMgr::AddFindFinishTf(const Tf& piece, const Ptr<BagItem>& item) {
    if (!piece || !item || ShowExisting(piece, Finish)) return;
    AddMarker(piece, item, Finish);
}

void PaintMgr::RemoveFindFinishTf(const Tf& piece, const Ptr<BagItem>&) {
    RemoveChild(piece, Finish, false);
}

}  // namespace tamsel
