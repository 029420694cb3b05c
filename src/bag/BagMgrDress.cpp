// The bag manager's wardrobes, and the changes that it collects while the bag window is open.
#include <algorithm>

#include "bag/BagFacts.h"
#include "bag/BagLogic.h"
#include "bag/PetEngines.h"
#include "common/CommonUtils.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// A whole outfit adds to the achievement; else its garments count, decorations not, a dress as top and bottom.
void CountOutfit(const Node& pet) {
    const DressSlots* outfit = PetDressMgr::i()->GetPetDressInfo(pet);
    if (!outfit) return;
    using namespace ClothSubs;
    const auto isDecoration = [](int part) { return part >= Decoration && part <= DecorationHead; };
    int garments = 0;
    bool hasDecoration = false;
    for (const auto& [part, worn] : *outfit) {
        hasDecoration |= isDecoration(part);
        if (!isDecoration(part) && worn.dressItem) garments += part == Dress ? 2 : 1;
    }
    Facts::Tell(OutfitWorn{.garments = garments, .fullSet = !hasDecoration && std::ssize(*outfit) >= 6});
}

/// What the server pays for any entry, in coins.
constexpr int SalePrice = 10;

void MoveTo(BagItems& to, BagItems& from, const Ptr<BagItem>& item) {
    std::erase(from, item);
    if (std::ranges::count(to, item) == 0) to.push_back(item);
}

std::vector<std::string> IdsOf(const BagItems& items) {
    std::vector<std::string> ids;
    for (const Ptr<BagItem>& item : items) ids.push_back(item->sId);
    return ids;
}

}  // namespace

void PetClothDatas::AddCloth(const Ptr<BagItem>& cloth) {
    if (std::ranges::count(cloths, cloth) > 0) return;
    cloths.push_back(cloth);
    Publish();
}

void PetClothDatas::RemoveCloth(const Ptr<BagItem>& cloth) {
    if (std::erase(cloths, cloth) > 0) Publish();
}

void PetClothDatas::Publish() const {
    if (const auto pet = PetDataMgr::i().GetPetData(petId)) pet->cloths = cloths;
}

PetClothDatas& BagMgr::Wardrobe(const std::string& userId, int petId) {
    return userPetCloths[userId].try_emplace(petId, petId).first->second;
}

void BagMgr::PutOnCloth(const Ptr<BagItem>& item) {
    const auto owner = UserMgr::i().GetUserData(CommonUtils::ParseInt(item->uId));
    if (!item->IsExpire() && owner && owner->ContainsAndIsMy(item->PetsId()))
        Wardrobe(item->uId, item->PetsId()).AddCloth(item);
}

void BagMgr::TakeOffCloth(const Ptr<BagItem>& item) {
    // Without a model there is no dresser, and the record still names its wearer.
    const int wearer = item->PetsId() != 0 ? item->PetsId() : item->prePetId;
    Wardrobe(item->uId, wearer).RemoveCloth(item);
    item->SetPetsId(0);
}

/// For clothes that leave the bag while they are worn.
void BagMgr::Undress(const Ptr<BagItem>& item) {
    PetClothDatas& wardrobe = Wardrobe(item->uId, item->PetsId());
    if (std::ranges::count(wardrobe.Cloths(), item) == 0) return;
    wardrobe.RemoveCloth(item);
    if (const auto ai = EngineOfPet(fmt::format("{}_{}", item->uId, item->PetsId())))
        PetDressMgr::i()->HandleDressEvent(ai->GetNode(), BagItems{item}, {}, false);
}

void BagMgr::DressCallBack(const BagItems& putOn, const BagItems& takeOff) {
    // A garment is put on only if nobody wears it; one that was worn and came off names its dog in `prePetId`.
    for (const Ptr<BagItem>& item : putOn) NoteWearer(item, item->PetsId() == 0 ? item->prePetId : 0);
    for (const Ptr<BagItem>& item : takeOff) NoteWearer(item, item->PetsId() != 0 ? item->PetsId() : item->prePetId);
    for (const Ptr<BagItem>& item : putOn) {
        MoveTo(putOnClothLs, takeOffClothLs, item);
        PutOnCloth(item);
    }
    for (const Ptr<BagItem>& item : takeOff) {
        MoveTo(takeOffClothLs, putOnClothLs, item);
        TakeOffCloth(item);
    }
    if (!UserMgr::i().IsMyRoom()) return;
    Facts::Tell(ClothesChanged{});
    if (const Ref<NNPetAI> dresser = EngineInDressing()) CountOutfit(dresser->GetNode());
}

void BagMgr::SubmitChangeCloth() {
    const BagItems putOn = std::exchange(putOnClothLs, {}), takeOff = std::exchange(takeOffClothLs, {});
    Wearers before = std::exchange(sentWearers, {});
    std::vector<std::string> changes;
    for (const Ptr<BagItem>& item : putOn) changes.push_back(fmt::format("{}_{}", item->key, item->PetsId()));
    for (const Ptr<BagItem>& item : takeOff) changes.push_back(item->key + "_0");
    if (changes.empty()) return;
    GetLogic<BagLogic>().ChangeCloth(text::Join(changes, ","), [before = std::move(before)] {
        if (Exists()) i().Rewear(before);
    });
    dessDelegate(IdsOf(putOn), IdsOf(takeOff));
}

void BagMgr::NoteWearer(const Ptr<BagItem>& item, int wearer) {
    sentWearers.try_emplace(item, std::max(wearer, 0));
}

void BagMgr::Rewear(const Wearers& wearers) {
    // What must come off goes first, so that what goes back on finds its place free.
    for (const auto& [item, wearer] : wearers) {
        if (item->PetsId() == 0 || item->PetsId() == wearer) continue;
        Undress(item);
        item->SetPetsId(0);
    }
    for (const auto& [item, wearer] : wearers)
        if (wearer != 0 && item->PetsId() != wearer) WearAgain(item, wearer);
}

void BagMgr::WearAgain(const Ptr<BagItem>& item, int wearer) {
    item->SetPetsId(wearer);
    PutOnCloth(item);
    const Ref<NNPetAI> ai = EngineOfPet(fmt::format("{}_{}", item->uId, wearer));
    if (!ai) return;
    // Whatever stood in its way on the dog is off in the records too.
    const auto takenOff = [item](const BagItems&, const BagItems& off) {
        for (const Ptr<BagItem>& garment : off)
            if (garment != item) BagMgr::i().TakeOffCloth(garment);
    };
    PetDressMgr::i()->HandleDressEvent(ai->GetNode(), BagItems{item}, takenOff, false);
}

BagItems BagMgr::GetPetCloths(const std::string& userId, int petId) const {
    const auto pets = userPetCloths.find(userId);
    if (pets == userPetCloths.end() || !pets->second.contains(petId)) return {};
    return pets->second.at(petId).Cloths();
}

BagItems BagMgr::GetPetCloths(const PetData& pet) const {
    return GetPetCloths(pet.m_UserId(), pet.m_nPetId);
}

std::string BagMgr::GetPetClothesString(const PetData& pet) const {
    return text::Join(IdsOf(GetPetCloths(pet)), "_");
}

std::string BagMgr::GetPetClothesStringUnderline(const PetData& pet) const {
    std::vector<std::string> pairs;
    for (const Ptr<BagItem>& item : GetPetCloths(pet)) pairs.push_back(item->sId + "_" + item->expireDay.ToString());
    return text::Join(pairs, "_");
}

void BagMgr::SaleItem(const std::string& key, Action callBack) {
    const auto item = GetItemByKey(key);
    if (!item) return;
    TipMgr::i().ConfirmWithTitle(LocalLang::SALE_ITEM, LocalLang::CONFIRM_TO_SALE(SalePrice, item->Std()->Name()),
                                 Callback([this, item, callBack] { TipSaleItemCall(item, callBack); }));
}

void BagMgr::TipSaleItemCall(Ptr<BagItem> item, const Action& callBack) {
    const bool isPaint = item->Type() == ItemTypes::Paint;
    const bool standsElsewhere = isPaint && item->isUse && item->GetLocation() != GlobalParameters::CurLocation();
    if (standsElsewhere) {
        if (callBack) callBack();
        return;
    }
    // A piece that stands in this room leaves it while its record still says where it stood. The server may refuse
    // the sale, which puts a piece back where it stood.
    const bool standsHere = isPaint && item->GetLocation() == GlobalParameters::CurLocation();
    if (isPaint && item->GetLocation() != Location::None) soldPlaces[item] = item->GetLocation();
    if (standsHere && callBack) callBack();
    DeleteItem(item);
    SetSaleData(item->key, item);
    if (!standsHere && callBack) callBack();
}

void BagMgr::CommitSale() {
    const BagItems sold = std::exchange(saleData, {}).Values();
    std::map<Ptr<BagItem>, Location> places = std::exchange(soldPlaces, {});
    if (sold.empty()) return;
    GetLogic<BagLogic>().DeleteItem(sold, [places = std::move(places)] {
        const Ref<House> house = House::i();
        for (const auto& [item, at] : places) {
            item->SetLocation(at);
            if (house && UserMgr::i().IsMyRoom()) house->PutBackPaintItem(item);
        }
    });
}

}  // namespace tamsel
