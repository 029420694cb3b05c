// The answers to the family's hooks: its windows, which its manager does not know, and what it needs of others.
#include "family/Family.h"
#include "app/hooks/Hooks.h"
#include "family/ui/FamilyProfileUI.h"
#include "house/paint/PictureViewUI.h"
#include "social/Social.h"
#include "world/user/UserData.h"

namespace tamsel {

void Wiring::ConnectFamilyHooks() {
    FamilyMgr::FreshProfile.Connect([] {
        if (const Ref<FamilyProfileUI> profile = FamilyProfileUI::i())
            profile->FreshFamilyInfo(FamilyProfileUI::infoData);
    });
    FamilyProfileUI::ViewPicture.Connect([](Ptr<Texture> picture) { PictureViewUI::OpenUI(std::move(picture)); });
    FamilyMgr::IsFriend.Connect([](int userId) { return FrdMgr::i().ContainsFrd(userId); });
    FamilyMgr::AddFriend.Connect([](int userId) { FrdMgr::i().SendAdd(userId); });
    UserData::FamilyChanged.Remove(&Wiring::Listener());
    UserData::FamilyChanged.Add(&Wiring::Listener(), [](int familyId) { FamilyMgr::i().CheckMyFamilyId(familyId); });
}

}  // namespace tamsel
