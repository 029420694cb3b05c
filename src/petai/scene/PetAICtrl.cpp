/*
 * Keeps the scene's pets in a table by key, with three key lists beside it for all pets, mine and
 * other people's; binding, releasing and deleting change the table and the lists together. The
 * selection is held apart from the table and drives three things: the shadow under a pet, the
 * user's selected record and the hook for another's pet. A place registers its stage here as it
 * opens, and callers who ask while there is none get a bare one. The location AI is stored as an
 * object and a key, and the key is filled even when the factory has no object for it.
 */
#include "petai/scene/PetAICtrl.h"

#include <algorithm>

#include "client/resource/EngineTools.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/GlobalParameters.h"
#include "petai/NNPetAI.h"
#include "petai/Petai.h"
#include "petai/body/PetAIPath.h"
#include "petai/body/PetModelCtrl.h"
#include "petai/scene/AICfgMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

void Erase(PetAICtrl::Keys& list, std::string_view key) {
    std::erase(list, key);
}

}  // namespace

REGISTER_COMPONENT(PetAICtrl);

void PetAICtrl::Awake() {
    instance = this;
    LoadAITables();
    texShadowNormal = EngineTools::GetResources<Texture>("Texture/shadow");
    texShadowChooseB = EngineTools::GetResources<Texture>("Texture/shadow_b");
    texShadowChooseG = EngineTools::GetResources<Texture>("Texture/shadow_g");
}

void PetAICtrl::OnDestroy() {
    // A newer controller may already have put itself in `instance`; without the test, the old one
    // would wipe it out on its way.
    if (instance == this) instance = nullptr;
}

// The place

const PetRooms& PetStage::Rooms() const {
    // The static local lives until the program ends, so the reference stays valid and a stage that
    // has no rooms needs no null check at the caller.
    static const PetRooms none;
    return none;
}

const PetBath& PetStage::Bath() const {
    static const PetBath none;
    return none;
}

const PetPair& PetStage::Pair() const {
    static const PetPair bare;
    return bare;
}

const PetGround& PetStage::Ground() const {
    static const PetGround bare;
    return bare;
}

const PetStage& PetAICtrl::Stage() {
    static const PetStage bare;
    const Ref<PetAICtrl> pets = instance;
    // The reference is into the registered stage, so it is for immediate use and must not be kept
    // beyond the place's closing.
    if (pets && pets->stage) return *pets->stage;
    return bare;
}

void PetAICtrl::Stand(Ref<PlaceStage> place) {
    stage = std::move(place);
}

void PetAICtrl::Leave(const PlaceStage& place) {
    // When the next place stands before the former one is destroyed, the addresses differ and the
    // newcomer stays registered.
    if (stage.Get() == &place) stage = nullptr;
}

void PlaceStage::Awake() {
    // With no controller awake yet, the place is registered nowhere and `Stage()` keeps giving the
    // bare answers, so the controller has to wake first.
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->Stand(this);
}

void PlaceStage::OnDestroy() {
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->Leave(*this);
}

// The key table

void PetAICtrl::Bind(const std::string& key, Ref<Node> model) {
    if (!key.empty() && model) Bind(key, model->GetComponent<NNPetAI>());
}

void PetAICtrl::Bind(const std::string& key, Ref<NNPetAI> pet) {
    if (key.empty() || !pet) return;
    // Binding a key again swaps the pet but leaves the key at its old position in the lists, since
    // `AddToList` skips a key it finds.
    mPetDict[key] = pet;
    AddToList(key, petList);
    AddToList(key, IsMyPet(key) ? myPetList : otherPetList);
}

void PetAICtrl::ReleaseBind(const std::string& key) {
    mPetDict.erase(key);
    Erase(petList, key);
    // The list is picked by the same test as in `Bind`, which relies on my user id being the same
    // at both times.
    Erase(IsMyPet(key) ? myPetList : otherPetList, key);
}

bool PetAICtrl::HasBind(std::string_view key) const {
    return mPetDict.contains(key);
}

Ref<NNPetAI> PetAICtrl::GetBind(std::string_view key) const {
    const auto found = mPetDict.find(key);
    return found == mPetDict.end() ? nullptr : found->second;
}

void PetAICtrl::AddToList(const std::string& key, Keys& list) {
    if (std::ranges::find(list, key) == list.end()) list.push_back(key);
}

bool PetAICtrl::IsMyPet(std::string_view key) {
    // The key "1_1" belongs to user "1". A key without an underscore is compared whole, because
    // `find` then gives `npos`.
    return key.substr(0, key.find('_')) == UserMgr::i().strMyUserId();
}

const PetAICtrl::Keys& PetAICtrl::PetListInCurScene(std::string_view userId) const {
    return userId == UserMgr::i().strMyUserId() ? myPetList : otherPetList;
}

void PetAICtrl::ResetPetIdx() {
    // The index advances only for pets that still exist: with three keys whose second pet is gone,
    // the others get 0 and 1.
    for (int index = 0; const std::string& key : petList)
        if (const Ref<NNPetAI> pet = GetBind(key)) pet->SetIdx(index++);
}

Ref<NNPetAI> PetAICtrl::defaultPetAI() const {
    return petList.empty() ? nullptr : GetBind(petList.front());
}

void PetAICtrl::DelPet(const std::string& key) {
    const auto found = mPetDict.find(key);
    if (key.empty() || found == mPetDict.end()) return;
    if (const Ref<NNPetAI> pet = found->second) {
        // Deselecting comes before destroying, while the pet still has a shadow to reset and its
        // record can be saved in `myLastSelPetData`. The key goes last.
        if (_myPetAI == pet) SetMyPetAI(nullptr);
        if (_otherPetAI == pet) SetOtherPetAI(nullptr);
        if (pet->mMoveTargetTf) pet->mMoveTargetTf->Destroy();
        pet->GetNode().Destroy();
    }
    ReleaseBind(key);
}

void PetAICtrl::DestroyAllMyPets() {
    // `DelPet` removes keys from the very list being walked, so the loop runs over a copy, which
    // also keeps each key string alive during the call. Keys a, b, c are deleted as c, b, a.
    for (const std::string& key : Keys(myPetList.rbegin(), myPetList.rend())) DelPet(key);
}

void PetAICtrl::ClearAllBind() {
    for (const std::string& key : Keys(petList.rbegin(), petList.rend())) DelPet(key);
}

void PetAICtrl::DestoryAll() {
    GetNode().DestroyChildren();
    mPetDict.clear();
    petList.clear();
    myPetList.clear();
    otherPetList.clear();
}

void PetAICtrl::GC() {
    GetNode().Destroy();
}

// The selection

void PetAICtrl::SetCurrPetAI(Ref<NNPetAI> pet) {
    // Null clears only the current pet; my selected pet and the other's keep their selection and
    // shadows.
    if (!pet) {
        _currPetAI = nullptr;
        return;
    }
    const Ptr<PetData> data = pet->mPetData();
    if (!data) return;
    _currPetAI = pet;
    if (data->IsMy())
        SetMyPetAI(pet);
    else
        SetOtherPetAI(pet);
}

void PetAICtrl::SetMyPetAI(Ref<NNPetAI> pet) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (_myPetAI && _myPetAI != pet) SetShadow(_myPetAI, texShadowNormal);
    _myPetAI = pet;
    if (pet) {
        if (me) me->SetCurSelPetData(pet->mPetData());
        myLastSelPetData = pet->mPetData();
        SetShadow(pet, texShadowChooseG);
    } else if (me) {
        // The record is saved before the next line clears it. If the user had none selected, the
        // record saved earlier stays.
        if (me->CurSelPetData()) myLastSelPetData = me->CurSelPetData();
        me->SetCurSelPetData(nullptr);
    }
}

void PetAICtrl::SetOtherPetAI(Ref<NNPetAI> pet) {
    if (_otherPetAI && _otherPetAI != pet) SetShadow(_otherPetAI, texShadowNormal);
    _otherPetAI = pet;
    if (!pet) return;
    SetShadow(pet, texShadowChooseB);
    // The hook needs both pets, so selecting another's pet while none of mine is selected changes
    // only the shadow.
    if (_myPetAI) PetAIHooks::OtherPetSelected(*_myPetAI, *pet);
}

Ref<NNPetAI> PetAICtrl::DressPet() const {
    if (_dressPet) return _dressPet;
    return _currPetAI ? _currPetAI : defaultPetAI();
}

Ref<NNPetAI> PetAICtrl::TrainPetAI() {
    // Chosen afresh at each call, so a changed selection takes effect with the next call, not
    // before.
    _trainPetAI = _currPetAI ? _currPetAI : defaultPetAI();
    return _trainPetAI;
}

Ptr<PetData> PetAICtrl::GetCurrMySelPetData() const {
    const Ptr<PetData> data = _currPetAI ? _currPetAI->mPetData() : nullptr;
    return data && data->IsMy() ? data : nullptr;
}

void PetAICtrl::SetShadow(Ref<NNPetAI> pet, const Ptr<Texture>& texture) const {
    const Ref<Node> shadow = pet && pet->petModeCtrl ? pet->petModeCtrl->mTfShadow : nullptr;
    const Ref<Renderer> renderer = shadow ? shadow->GetComponent<Renderer>() : nullptr;
    if (!renderer || !texture) return;
    // The pictures carry their own shade, so the material's tint must not darken them again.
    const Ptr<Material> material = renderer->OwnMaterial();
    material->SetMainTexture(texture);
    material->SetColor(Color::White);
}

// The location AI

void PetAICtrl::InitAI(AILocation loc, bool bDestroy) {
    if (loc == AILocation::SittingRoom) {
        // This must precede `DestoryAll`, after which no key would lead to a pet. Walking a copy
        // keeps the loop valid even if a pet's return changes the list.
        for (const std::string& key : Keys(petList))
            if (const Ref<NNPetAI> pet = GetBind(key); pet && pet->mIsPlayInYard) pet->StopPlayInYard();
    }
    if (bDestroy) DestoryAll();
    currAILoc = loc;
    currAI = AIFactory::i().GetAIbyLocation(loc);
    currAIKey = currAI ? currAI->mKey() : AIFactory::GetAIKeyByLocation(loc);
}

void PetAICtrl::SetAI(std::string_view aiKey) {
    currAI = AIFactory::i().GetAIByKey(aiKey);
    // An unknown key is kept as asked for, so `currAIKey` can name an AI while `currAI` is null.
    currAIKey = currAI ? currAI->mKey() : std::string(aiKey);
}

Vec3 PetAICtrl::GetNodePos(Vec3 point) {
    return PetAIPath::NearestGround(point);
}

void PetAICtrl::SetValidRect(int xmin, int xmax, int zmin, int zmax) {
    _xmin = xmin;
    _xmax = xmax;
    _zmin = zmin;
    _zmax = zmax;
}

Ref<Node> PetAICtrl::ItemTier() {
    const Ref<GlobalParameters> global = GlobalParameters::Instance();
    return global ? global->itemTier : nullptr;
}

}  // namespace tamsel
