// One pet's details. Its owner may rename it, change its sex and who may care for it, send, recycle or donate it;
// others may visit its family or take it home for a while.
#pragma once

#include "common/Hook.h"
#include "pet/PetMgr.h"
#include "ui/TsTabButton.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class CommonInputAblePair;
class PetData;
class PetDto;
class SexChange;
class SingleNameValue;

class PetInfoUI final : public TsWindow<PetInfoUI> {
public:
    static constexpr int MODIFY_SEX_BONE = PetMgr::ModifySexBones, GET_TO_HOME_BONE = PetMgr::KeepFriendBones;
    static constexpr char SPR_LIMIT_NO[] = "limit_all", SPR_LIMIT_FRD[] = "limit_frd", SPR_LIMIT_ALL[] = "limit_no";

    static void Open(Ptr<PetData> petData);
    static void Close();
    /// The pet shown last.
    static inline Ptr<PetData> petData;

    // What the features of friends and of the dogs' relations answer.

    /// Fills the tab of the dog's relations.
    static inline Hook<void(const Ptr<PetData>& pet)> ShowRelations;
    /// The owner has agreed to give the dog away to another of their dogs.
    static inline Hook<void(const Ptr<PetData>& pet)> OpenDonation;

    void Bind(Binder& bind) override;
    void FreshLanguage() override;

private:
    void Start() override { Init(); }
    void Init();
    void ShowRows();
    void ShowFamily();
    void ShowCare();
    void OnClickTab(const TabParam& tab);
    void ShowTab1();
    void ShowTab2();

    void Modify();
    void CancelModify();
    void OnSave();
    void CallConfirmSave();
    void FreshPetDtoUI(PetDto& dto);
    void SaveSuccess(const std::string& name, const std::string& sex);

    void OnClickCare();
    void CallBackClickCare(int next);
    void OnClickSend();
    /// Only the owner of more than one dog may give one back.
    void OnClickBack();
    static void RecycleSuccess(BaseDto& dto, const std::string& name);
    /// A neighbour's dog that may not come to stay: the player is told why, as far as the server said.
    static void TellRefusedStay(BaseDto& reply);
    void OnClickDonate();
    void OnClickGetToHome();
    void VisitPartner();
    void VisitFather();
    void VisitMother();
    void Visit(const Ptr<PetData>& pet);

    std::string selVal = "1";
    Ref<Label> labLevel, labParnterName, labParnterValue, labParentName, labFather, labMother;
    Ref<Node> objTab1, objTab2, objTab1Norm, objTab1Edit, objParents, objFather, objMother, objParnter;
    Ref<Sprite> sprIcon, sprCare;
    Ref<SexChange> sexChange;
    Ref<Node> tabs;
    Ref<Node> objMyBtns, objOtherBtns;
    Ref<Button> btnRecycle;
    Ref<SingleNameValue> age, birthday, chunZhong, gen, xueTong;
    Ref<CommonInputAblePair> name;
};

}  // namespace tamsel
