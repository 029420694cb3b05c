// The training panel's list of commands, by stars: each row trains one command by voice or by gesture.
#pragma once

#include <string>

#include "ui/TsBaseUI.h"
#include "ui/TsTabButton.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class PetData;
class PracticeData;

class PracticeItem final : public TsBaseUI {
public:
    static constexpr char SEL_BG_NAME[] = "50", NORMAL_BG_NAME[] = "22";
    /// A recording is being played from the list.
    static inline bool isPlaying = false;

    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;

    void InitData(Ptr<PracticeData> practiceData, Ptr<PetData> petData);
    void Fresh();

private:
    void OnClickSound();
    void OnClickGesture();
    void OnClickEraser();
    void OnClickRow();
    void OnClickRecord();
    bool Locked() const;
    void Train();
    void CallBackEraser();
    Routine PlayRecord(std::string path);

    Ptr<PracticeData> practiceData;
    Ptr<PetData> petData;
    Ref<Sprite> sprIcon, bg2;
    Ref<Label> labName, soundPercent, gesturePercent;
    Ref<Button> btnSound, btnGesture, btnEraser, btnRecord;
    Ref<Node> objLock;
};

class SelectUI final : public TsBaseUI {
public:
    static Ref<SelectUI> i() { return instance; }

    void Bind(Binder& bind) override;
    void Show(Ptr<PetData> petData, bool show);
    /// A star tab was chosen; none gives one star.
    void FreshUI(const TabParam* tab);

    std::string selectedVal;

private:
    void Awake() override { instance = this; }
    void OnClickTab(const TabParam& tab) { FreshUI(&tab); }
    void OnClickClose();
    void Fill();

    Ptr<PetData> petData;
    Ref<ScrollView> scrollView;
    Ref<Node> list;
    static inline Ref<SelectUI> instance;
};

}  // namespace tamsel
