// The room's talk in the park: the chat window while the player is here, the player's lines, faces and voice messages
// sent to the room, and what comes back shown in the window and over the speaker's dog.
#include <cmath>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "game/GlobalParameters.h"
#include "park/ParkMgr.h"
#include "park/ParkRoom.h"
#include "park/fireworks/ParkFireWorkUI.h"
#include "park/scene/ParkScene.h"
#include "petai/NNPetAI.h"
#include "social/Social.h"
#include "ui/UIParent.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char FaceName[] = "FaceTemplate_", BubbleName[] = "ChatContentTemplate_0";
/// Before a line in its bubble, a full-width colon.
constexpr char BubbleColon[] = "\xEF\xBC\x9A";

/// A line as its bubble shows it: cut and filtered as in the window, but as plain text.
std::string BubbleText(std::string_view text) {
    return ChatTextBuilder::FilterCharacters(text::Cut(text, ChatTextBuilder::MAX_CHAT_TEXT_NUM));
}

/// The player speaks only while his dog is in the park.
bool CanSpeak(const std::string& userId) {
    const Ref<Park> park = Park::i();
    return park && park->GetUserDogAi(userId);
}

/// The face or bubble already over this dog, or a new one from its template. They stand on the interface's tier of
/// things that follow dogs and go with the dog.
Ref<Node> FindOrLoad(NNPetAI& dog, const std::string& name, const char* templatePath) {
    if (const Ref<Node> shown = dog.GetFollowItem(name)) return shown;
    const auto parameters = GlobalParameters::Instance();
    const Ref<Node> made = Instantiate(templatePath, parameters ? parameters->itemToFollow : nullptr);
    if (!made) return DebugTool::LogError("[Park.FindOrLoad] no template {}", templatePath), nullptr;
    made->SetName(name);
    made->SetLocalScale(Vec3(1));
    dog.AddFollowItem(made);
    return made;
}

/// A face or bubble shown again fades from its start.
void RestartFade(Node& shown) {
    for (const auto& fade : shown.GetComponentsInChildren<engine::Tweener>(Search::All)) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

template <class Control>
Ref<Control> ShownOver(NNPetAI& dog, const std::string& name, const char* templatePath) {
    const Ref<Node> shown = FindOrLoad(dog, name, templatePath);
    if (!shown) return nullptr;
    const Ref<Control> control = shown->GetComponent<Control>();
    if (!control) {
        dog.RemoveFollowItem(shown);
        shown->Destroy();
        return nullptr;
    }
    RestartFade(*shown);
    return control;
}

}  // namespace

// The window

void Park::OpenChat() {
    parkUi = ChatUI::i();
    if (parkUi) return UIParent::RevealUI<ChatUI>();
    parkUi = ChatUI::AddUI();
    if (!parkUi) return DebugTool::LogError("[Park.OpenChat] the chat window did not open");
    parkUi->SayText.Add(this, &Park::SayText);
    parkUi->SayRecord.Add(this, &Park::RecordVoice);
}

void Park::CloseChat() {
    if (parkUi) {
        parkUi->SayText.Remove(this);
        parkUi->SayRecord.Remove(this);
    }
    parkUi = nullptr;
    ChatUI::RemoveUI();
}

void Park::MenuStateDelegate(bool isOpen) {
    if (!ins) return;
    if (!isOpen) return UIParent::RevealUI<ChatUI>();
    UIParent::HideUI<ChatUI>();
    if (const Ref<ParkFireWorkUI> fireworks = ParkFireWorkUI::i()) fireworks->FoldOptions();
}

void Park::AddChatHint(const std::string& text) {
    if (ins && ins->parkUi) ins->parkUi->AddHintText(text);
}

// What the player says

void Park::UseFace(const std::string& userId, const FaceData& data) {
    if (CanSpeak(userId)) ParkMgr::i().UseFace(CommonUtils::ParseInt(userId), data.id);
}

void Park::SayText(const std::string& userId, const std::string& txt) {
    if (CanSpeak(userId)) ParkMgr::i().SayText(CommonUtils::ParseInt(userId), txt);
}

void Park::RecordVoice(const std::string& userId, const std::vector<std::vector<float>>& list, float clipLen) {
    // A copy: the recorder's own list is emptied by its next recording.
    if (CanSpeak(userId)) ParkMgr::i().RecordVoice(CommonUtils::ParseInt(userId), list, clipLen);
}

// What the room says

void Park::OnUseFaceMsgArrive(ChatDto& dto) {
    const std::string id = std::to_string(dto.userId);
    const Ref<NNPetAI> dog = GetUserDogAi(id);
    if (!dog || !dto.face) return;
    if (const auto face = ShownOver<FaceControl>(*dog, FaceName + id, FaceControl::Template))
        face->SetFace(*dto.face, dog);
}

void Park::OnChatMsgArrive(ChatDto& dto) {
    const std::string id = std::to_string(dto.userId);
    const Ref<NNPetAI> dog = GetUserDogAi(id);
    if (!dog) return;
    const Ptr<UserData> sender = ParkRoom::GetUserData(id);
    if (parkUi && sender) parkUi->AddText(*sender, dto.txt, true);
    if (const auto bubble = ShownOver<ChatContentCtrl>(*dog, BubbleName + id, ChatContentCtrl::Template))
        bubble->SetChatContent(ParkRoom::i().Users().Get(id), BubbleColon + BubbleText(dto.txt), dog);
}

void Park::OnRecordMsgArrive(ChatDto& dto) {
    // The clip holds ten seconds at most; a longer message is cut there.
    const Ptr<engine::AudioClip> clip = ChatAction::MakeClip(dto.data, dto.file);
    const std::string id = std::to_string(dto.userId);
    const Ref<NNPetAI> dog = GetUserDogAi(id);
    if (!dog) return;
    const Ptr<UserData> sender = ParkRoom::GetUserData(id);
    if (parkUi && sender) parkUi->AddVoice(*sender, clip, dto.recordClipLen, true);
    const int seconds = static_cast<int>(std::nearbyint(dto.recordClipLen));
    if (const auto bubble = ShownOver<ChatContentCtrl>(*dog, BubbleName + id, ChatContentCtrl::Template))
        bubble->SetData(ParkRoom::i().Users().Get(id), clip, seconds, dog);
}

}  // namespace tamsel
