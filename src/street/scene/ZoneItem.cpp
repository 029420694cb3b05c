// Filling a house place: its markers, its card, and the model of the owner's house type dressed from the card.
#include "street/scene/ZoneItem.h"

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "engine/scene/Binder.h"
#include "game/GlobalParameters.h"
#include "game/LayerDef.h"
#include "game/tool/ItemPaths.h"
#include "game/tool/SceneTools.h"
#include "street/HomeInfoData.h"
#include "street/StreetMgr.h"
#include "street/scene/QuestionMark.h"
#include "street/scene/StreetScene.h"
#include "street/scene/TreasureCase.h"
#include "street/scene/ZoneHouse.h"
#include "street/scene/ZoneUnit.h"
#include "world/items/BagItem.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// A copy of a marker's template over the place, or null when the scene has none.
Ref<Node> PutUp(const std::string& path, Node& place, Vec3 position, Vec3 euler, float scale) {
    // A missing path and a missing template both give null, so a scene without markers shows none;
    // callers test the result first.
    if (path.empty()) return nullptr;
    const Ref<Node> marker = EngineTools::GetResources<Node>(path);
    if (!marker) return nullptr;
    marker->SetParent(&place, Keep::LocalPose);
    marker->SetLocalPosition(position);
    marker->SetLocalEuler(euler);
    marker->SetLocalScale(Vec3(scale));
    return marker;
}

// Destroys the marker's whole node, not just its component, and clears the reference, so it can
// also be called on a place that has no marker.
template <class Marker>
void TakeDown(Ref<Marker>& marker) {
    if (marker) GameTool::Destroy(Ref<Node>(&marker->GetNode()));
    marker = nullptr;
}

bool IsMyPlate(int plate) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->nPlate == plate;
}

/// The records that show the player's street house: the player's own, the card of the player's plate, and the one
/// that the own place shows, each once.
std::vector<Ptr<UserData>> MyStreetRecords(const Ref<ZoneItem>& mine) {
    // Several of the sources may lead to one and the same record. Pointers are compared, so a
    // shared record is changed once, while a separate copy of the player's data gets the change
    // too.
    std::vector<Ptr<UserData>> records;
    const auto add = [&](const Ptr<UserData>& user) {
        if (user && std::ranges::find(records, user) == records.end()) records.push_back(user);
    };
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    add(me);
    if (me && StreetMgr::Exists())
        if (const Ptr<HomeInfoData> card = StreetMgr::i().GetHomeInfoData(me->nPlate, true)) add(card->m_userdata);
    if (mine && mine->mData()) add(mine->mData()->m_userdata);
    return records;
}

}  // namespace

REGISTER_COMPONENT(ZoneItem);

void ZoneItem::Bind(Binder& bind) {
    Component::Bind(bind);
}

// A place may be filled many times, so the old markers go before those of the new plate are put
// up. The sign on a standing model changes at once, while another house follows from ResetHouse's
// callback.
void ZoneItem::SetZoneInfo(int plate, bool move) {
    m_nPlate = plate;
    TakeDown(tfWenhao);
    TakeDown(tfTreasureCase);
    PutUpMarkers(plate);
    if (IsMyPlate(plate))
        if (const Ref<StreetScene> scene = StreetScene::i(); scene && scene->m_zoneUnit)
            scene->m_zoneUnit->myZoneItem = this;

    if (StreetMgr::PlateInvalid(plate)) {
        m_data = nullptr;
        if (zoneHouse) zoneHouse->SetPlateText("");
        return ResetHouse(DftHouse, false);
    }
    if (zoneHouse) zoneHouse->SetPlateText(std::to_string(plate));
    m_data = StreetMgr::i().GetHomeInfoData(plate, !move);
    const std::string houseId = HouseIdOf(m_data);
    // LoadResCallback names the model's node after its house type, so the name tells whether the
    // standing model fits. If two plates in a row both have 41700101, nothing is loaded and
    // FreshHouse only changes the parts.
    if (zoneHouse && zoneHouse->GetNode().Name() == houseId) return FreshHouse(false);
    ResetHouse(houseId, false);
}

void ZoneItem::PutUpMarkers(int plate) {
    const Ref<StreetScene> scene = StreetScene::i();
    if (!scene) return;
    StreetMgr& street = StreetMgr::i();
    if (street.IsQuestionMarkPlate(plate) && street.IsQuestionMarkPlateValid(plate))
        if (const Ref<Node> mark =
                PutUp(scene->questionMarkTemplate, GetNode(), QuestionMarkPosition, Vec3(0), QuestionMarkScale)) {
            tfWenhao = mark->GetComponent<QuestionMark>();
            if (tfWenhao) tfWenhao->m_nPlate = plate;
            street.AddQuestionMarkPlateTime(plate);
        }
    if (street.IsTreasureCasesPlate(plate))
        if (const Ref<Node> box = PutUp(scene->treasureCaseTemplate, GetNode(), TreasureCasePosition, TreasureCaseEuler,
                                        TreasureCaseScale)) {
            tfTreasureCase = box->GetComponent<TreasureCase>();
            if (tfTreasureCase) tfTreasureCase->m_nPlate = plate;
            street.AddQuestionMarkPlateTime(plate);
        }
}

// Falls back to DftHouse for a missing card, a card without a record, an empty id and an id that
// the catalogue lacks.
std::string ZoneItem::HouseIdOf(const Ptr<HomeInfoData>& card) const {
    if (!card || !card->m_userdata) return DftHouse;
    const std::string houseId = card->m_userdata->houseItemId();
    return !houseId.empty() && ItemMgr::i().GetStdItem(houseId) ? houseId : DftHouse;
}

// The player's own house

Ref<ZoneItem> ZoneItem::Mine() {
    const Ref<StreetScene> scene = StreetScene::i();
    return scene && scene->m_zoneUnit ? scene->m_zoneUnit->myZoneItem : nullptr;
}

// The records change before the model, because FreshHouse reads the owner's record once the new
// house has loaded. For a window or a fence the standing model is dressed directly, with no
// reload.
void ZoneItem::DressMine(const BagItem& item) {
    const Ref<ZoneItem> mine = Mine();
    const bool newHouse = item.Sub() == PaintSubs::StreetHouse;
    for (const Ptr<UserData>& user : MyStreetRecords(mine)) {
        user->ResetStreet(item);
        // A new house comes with its own door and window.
        if (newHouse) user->streetDoor = user->streetWindow = {};
    }
    if (!mine) return;
    // This comes ahead of the test for a standing model: a place whose first model has not loaded
    // can still take a new house.
    if (newHouse) return mine->ResetHouse(item.sId, true);
    if (!mine->zoneHouse) return;
    mine->zoneHouse->SetItem(item.sId);
    if (GlobalParameters::CurLocation() == Location::Street) mine->zoneHouse->ChkDay();
}

// The house model

void ZoneItem::ResetHouse(const std::string& houseId, bool place) {
    // The old house stays up until the callback has a usable new one, so the place is not bare
    // during the load.
    EngineTools::GetRes<Node>(
        GameTool::GetFbxPathByItemId(houseId), houseId,
        Callback([this, houseId, place](const std::string&, const std::string&, const Ref<Node>& model) {
            LoadResCallback(houseId, place, model);
        }));
}

// Both checks come before the old model is touched: a failed load, or a model without a ZoneHouse,
// leaves the place as it was.
void ZoneItem::LoadResCallback(const std::string& houseId, bool place, const Ref<Node>& model) {
    DebugTool::Log("[ZoneItem.LoadResCallback] this plate : {}", m_nPlate);
    if (!model) return DebugTool::LogError("[ZoneItem.LoadResCallback] game object is null.");
    const Ref<ZoneHouse> house = model->GetComponent<ZoneHouse>();
    if (!house) {
        model->Destroy();
        return DebugTool::LogError("[ZoneItem.LoadResCallback] {} is no street house.", houseId);
    }
    if (zoneHouse) zoneHouse->GetNode().Destroy();
    // SetZoneInfo compares this name with the next plate's house type; without it a fitting model
    // would be loaded again.
    model->SetName(houseId);
    LayerTool::SetLayer(model, LayerDef::LAYER_STREET);
    zoneHouse = house;
    zoneHouse->zoneItem = this;
    model->SetParent(&GetNode(), Keep::LocalPose);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalEuler(Vec3(0));
    FreshHouse(place);
}

// With place set, the parts begin with the street items of the owner's house type; otherwise with
// the owner's window and door. The plate sign, lawn, lamp, plant and fence come after and so win
// over the type's own.
void ZoneItem::FreshHouse(bool place) {
    if (!zoneHouse) return;
    const Ptr<UserData> owner = m_data ? m_data->m_userdata : nullptr;
    if (owner && place) {
        if (const Ptr<StdItem> type = ItemMgr::i().GetStdItem(owner->houseItemId()))
            for (const std::string& id : type->dftStreetItemIds) zoneHouse->SetItem(id);
    } else if (owner) {
        zoneHouse->SetItem(owner->windowItemId());
        zoneHouse->SetItem(owner->doorItemId());
    }
    // The place keeps its model from one owner to the next: a part that this owner leaves bare shows the first of
    // its kind, not what the last owner put there.
    const auto dress = [&](std::string (UserData::*part)() const, const char* bare) {
        // No owner and an owner without this part both give an empty id, which is replaced by the
        // bare one: an empty floorItemId() puts on 42600101.
        const std::string id = owner ? (*owner.*part)() : "";
        zoneHouse->SetItem(id.empty() ? bare : id);
    };
    dress(&UserData::plateItemId, ZoneHouse::DftPlate);
    dress(&UserData::floorItemId, ZoneHouse::DftFloor);
    dress(&UserData::lampItemId, ZoneHouse::DftLamp);
    dress(&UserData::plantItemId, ZoneHouse::DftPlant);
    dress(&UserData::fenceItemId, ZoneHouse::DftFence);
    // Comes after the parts, since ChkDay applies day or night to what the house wears by then.
    zoneHouse->ChkDay();
    zoneHouse->SetPlateText(std::to_string(m_nPlate));
}

}  // namespace tamsel
