// The park scene, where the dogs of every player in one room meet: entering and leaving, keeping the players' dogs
// in step with the room, day and night and the weather, and what the players do to each other's dogs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace tamsel {

class BaseDto;
class ChatDto;
class ChatUI;
class FaceData;
class NNPetAI;
class ParkCamera;
class ParkDto;
class ParkFacilityMgr;
class ParkInterProp;
struct ParkUse;
class PetData;
class UserData;
enum class WeatherType;

/// A node that goes straight to a point, a step each frame.
struct TargetRunInfo {
    Ref<Node> target;
    Vec3 destPos{0};
    std::function<void(Ref<Node>)> call;
    float speed = 10;
};

class Park final : public Component {
public:
    /// Seconds that a prop's effect stays.
    static constexpr float WaitShowUseItemTime = 1.5f;
    /// The left and right bounds of the view, and the front and back ones, which nothing reads.
    static constexpr int parkScope[4] = {-800, 800, -750, 750};
    /// Where the dogs walk: the least and greatest x, then the least and greatest z.
    static constexpr int X_MIN_DOGS = -700, X_MAX_DOGS = 700, Z_MIN_DOGS = -300, Z_MAX_DOGS = 300;

    /// Null while the player is not in the park.
    static Ref<Park> i() { return ins; }

    void Bind(Binder& bind) override;

    // Coming and going

    /// The room has let the player in: the waiting overlay, and the scene unless it is there.
    static void Enter(const std::string& roomId);
    /// The player leaves the park; harmless to repeat.
    void OnLeave();

    // The room's messages that the park manager hands on

    /// Another player starts an interaction between two dogs, or its feeding step has ended.
    void StartInter(ParkDto& dto);
    void EndInterFood(ParkDto& dto);
    /// A block that concerns the player; the park manager has it already.
    void FreshBlock(ParkDto& dto);
    /// The end of every interaction in the park; `dto` is its room message.
    static void CallbackInter(ParkDto& dto);

    // The room's chat (ParkChat.cpp)

    /// The player's face, line or voice message goes to the room while his dog is here.
    static void UseFace(const std::string& userId, const FaceData& data);
    static void SayText(const std::string& userId, const std::string& txt);
    static void RecordVoice(const std::string& userId, const std::vector<std::vector<float>>& list, float clipLen);
    /// A line of the park's own in the chat window.
    static void AddChatHint(const std::string& text);
    /// The chat window makes way while the menu ring is open, and the firework ring folds as it opens.
    static void MenuStateDelegate(bool isOpen);

    // The weather, as the weather manager shows it here

    void SetSunnyDayEffect();
    void SetCloudyDayEffect();
    void SetRainyDayEffect(WeatherType currentWeather);
    void SetSnowyDayEffect(WeatherType currentWeather);

    // The players and their dogs

    Ref<NNPetAI> GetUserDogAi(const std::string& userId) const;
    Ref<Node> GetUserDog(const std::string& userId) const;
    Ptr<PetData> GetDogData(const std::string& userId) const;
    /// Puts on the dog what its owner's record says it wears; nothing on a bombed dog.
    void Dress(const std::string& userId);
    static void SendSynMsg();
    /// The dog runs there at its own pace; `speed` is not used.
    void RunToTargetPosition(Ref<Node> tar, Vec3 tarPos, float speed, std::function<void(Ref<Node>)> callBack,
                             Ref<Node> param);
    static void RunToTarget(Ref<Node> dog);
    /// Hides the marker.
    void EndMove();
    /// A camera target kept within the park's sides, widened by `delta`.
    float ValidScopeX(float tar, float delta) const;
    TargetRunInfo GetTargetRunInfo(const Ref<Node>& node) const;
    /// The dogs by their owners' ids, in the order of the ids' text.
    const std::map<std::string, Ref<NNPetAI>>& UserDogsSortedList() const { return userDogsSortedList; }

    OrderedMap<std::string, Ref<NNPetAI>> userDogsDic;
    Ref<Node> goBackGround;
    Ref<Node> petsTrnsfrmRoot;
    Ref<ParkFacilityMgr> facilityMgr;
    Ref<ParkCamera> parkCamera;
    Ref<Node> ground;
    std::vector<Ref<Node>> renderQueue, allChgColorSceneObjects, allVisibleSceneObjects;
    Ref<Node> goSky, goShanpo, goSun, goZhalan;
    Ptr<Texture> picNightBG, picDayBG, picNightShanpo, picDayShanpo, picNightSun, picNightSun2, picDaySun, picDayZhalan,
        picNightZhalan;
    int GroudRenderQueue = 0;
    Ref<Node> marker;
    std::map<const Node*, TargetRunInfo> tarRunInfoDic;
    Ref<Node> weatherEffectParent;
    Ref<Node> weatherEffect;
    /// The chat window, while the player is here.
    Ref<ChatUI> parkUi;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Init();
    /// The scene draws what the room's model says, while it is open.
    void ListenToRoom();

    // What the room's model tells
    void OnSyncDataArrive(const std::vector<int>& petIds);
    void OnUseRun(const std::string& userId, Vec3 to);
    void OnUseFacilitiesMsgArrive(const ParkUse& use);
    void OnEndUseFacilitiesMsgArrive(const ParkUse& use);
    void OnUseItemMsgArrive(const ParkUse& use);
    /// A player's face, line or voice message as the room relays it, the player's own too.
    void OnUseFaceMsgArrive(ChatDto& dto);
    void OnChatMsgArrive(ChatDto& dto);
    void OnRecordMsgArrive(ChatDto& dto);
    void ChkDay();
    void LayerRenderQueues();
    void ShowWeatherEffect(const char* templatePath);
    static void InitPetsCall(const std::vector<Ptr<PetData>>& pets);
    void AddDog(const Ptr<PetData>& pet);
    /// Where the player's own dog comes in: before the camera, within the dogs' bounds.
    Vec3 ArrivalSpot() const;
    static void DessDelegate(std::vector<std::string> putOn, std::vector<std::string> putOff);
    void DropDog(const std::string& uid);

    void OpenChat();
    void CloseChat();

    // Props (ParkProps.cpp)
    Routine WaitToLoad(Ptr<ParkInterProp> prop, Ref<Node> root, int userId, int tuserId);
    void LoadItemsCallBack(const Ref<Node>& effect, const ParkInterProp& prop, const Ref<Node>& root);
    void SetMaterialsQue(const Ref<Node>& node, int addVal);
    void CallBackUserItem(int propId, int userId, int tuserId);

    std::map<std::string, Ref<NNPetAI>> userDogsSortedList;
    static inline Ref<Park> ins;
};

}  // namespace tamsel
