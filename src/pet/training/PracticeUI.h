// The house's training panel: the command list, the training window, and what the two recognisers heard and saw.
#pragma once

#include <string>
#include <vector>

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class Camera;
struct Gesture;
}  // namespace engine

namespace tamsel {

class JsonTable;
class NNPetAI;
class PetData;
class PracticeData;
class SelectUI;
class TrainUI;
struct SoundResult;
enum class TrainType;

class PracticeUI final : public TsWindow<PracticeUI, UILayerDef::BottomLayer> {
public:
    static constexpr float TRAIN_LIMIT = 0.2f, NOT_TRAIN_LIMIT = 0.4f;
    static constexpr int MAX_RECORD_NUM = 2;

    static void OpenUI() { AddUI(); }

    void Bind(Binder& bind) override;

    // The command list.
    void OpenSelectUI(Ptr<PetData> pet);
    void CloseSelectUI();

    // Training one command by one way.
    void OpenTrainUI(const Ptr<PracticeData>& practiceData);
    void Close();
    bool IsTraining() const;
    bool IsTrainGesture() const;

    /// A shape that the room's recogniser matched: `name` is its template's, or empty.
    void OnCustomGesture2(const std::string& name, float score);
    /// A finger's drag in the room, while a gesture is trained.
    void OnDrag2(int phase, Vec2 screenPoint);
    void OnSoundResult(const SoundResult& soundResult);
    /// Hands the speech recogniser's answer to the open panel, if there is one.
    static void Heard(const JsonTable& answer);

    // The trail that follows a finger or shows a shape.
    void GenerateGesture(float x, float y);
    void UpDateGesturePosition(float x, float y);
    void DestroyGesture();

    // Whether an attempt counts, or a trained pet obeys: the better it knows the command, the likelier.
    static bool IsTrainSuccess(const Ptr<PracticeData>& practiceData, TrainType trainType);
    static bool IsResponesSuccess(const Ptr<PracticeData>& practiceData, TrainType trainType);
    static bool MatchSoundKey(const Ptr<PracticeData>& data, std::string_view word);

    Ptr<PetData> petData;
    Ptr<PracticeData> trainingPracticeData;
    Ref<SelectUI> selectUI;
    Ref<TrainUI> trainUI;
    std::vector<std::string> recognizeWords;

private:
    void Awake() override;
    void JudgeGesture(const std::string& name, float score);
    void ObeyGesture(const std::string& name, float score);
    void CallPetOrObey(const std::string& word);
    void JudgeWord(const std::string& word);
    void RegisterWord(const std::string& word);
    void Fail(int thinkType, const std::string& notice);
    void Succeed(Ref<NNPetAI> pet, const std::string& notice = {});
    Routine DestroyLater(Ref<Node> trail);
    Vec3 TrailPoint(float x, float y);

    Ref<Node> gestureTrack, gesturePanel, gestureClone;
    Ref<Camera> uiCamera;
};

}  // namespace tamsel
