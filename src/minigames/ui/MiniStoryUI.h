// The story: a passage, its choices, a cost now and then, and the award at the end.
#pragma once

#include <vector>

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;
struct MiniStoryOptionItem;
struct MiniStoryProcessItem;
struct MiniStoryConsumeItem;

class MiniStoryUI final : public TsWindow<MiniStoryUI> {
public:
    /// Plays that story, which the caller has found the player may play.
    static void OpenUI(int storyId);
    void Bind(Binder& bind) override;
    void CloseUI();

    Ref<Button> btnOk;
    std::vector<Ref<Node>> options;
    std::vector<Ref<Label>> labelOptions;
    Ref<Label> labelProcess, labelTips;
    Ref<Node> tipsPanel;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void StartMiniStory(int id);
    void SetProcess(const MiniStoryProcessItem& process);
    void DoOption(Node& obj);
    void OnBtnClick();
    void HandleOption(const MiniStoryOptionItem& option);
    void DoConsume(int consumeId, const MiniStoryConsumeItem* consume, bool end);
    void SendConsumeMsg(int consumeId, bool end);
    void AwardCallBack(BaseDto& dto);
    void HideOptions();

    int storyId = 0;
    std::vector<const MiniStoryOptionItem*> optLst;
    int optId = -1;
    bool isEnd = false;
};

}  // namespace tamsel
