/*
 * Walks the player through a branching story. SetProcess shows a passage with its options,
 * DoOption notes the ticked slot, and OnBtnClick hands that choice to HandleOption, which may send
 * a cost and then goes on to another passage or to the ending. At the ending DoConsume asks the
 * server for the award, and the same button closes the window once the answer is in.
 */
#include "minigames/ui/MiniStoryUI.h"

#include "engine/widgets/Label.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/ui/MiniGameKit.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

using namespace LocalLang::MiniGames;

MiniGameMgr& Mgr() {
    return MiniGameMgr::i();
}

}  // namespace

REGISTER_COMPONENT(MiniStoryUI);

void MiniStoryUI::OpenUI(int storyId) {
    // Start reads the id, so it must be set before then; a window that has already started keeps
    // the story it is playing.
    if (const auto window = AddUI(); window && !window->IsStarted) window->storyId = storyId;
}

void MiniStoryUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnOk, options, labelOptions, labelProcess, labelTips, tipsPanel);
    BIND_HANDLERS(bind, DoOption, OnBtnClick, CloseUI);
}

void MiniStoryUI::Awake() {
    Mgr().InitMiniStory();
}

void MiniStoryUI::Start() {
    IsStarted = true;
    btnOk->SetText(WZYX_GOON);
    MiniGameKit::PlayGameMusic();
    Mgr().currentGameId = storyId;
    StartMiniStory(storyId);
}

void MiniStoryUI::OnDestroy() {
    MiniGameKit::RestoreMusic();
}

void MiniStoryUI::CloseUI() {
    GC();
}

// Begins at the front of the story's list. An unknown story, an empty list or a passage that
// cannot be found closes the window.
void MiniStoryUI::StartMiniStory(int id) {
    SetActive(tipsPanel, false);
    isEnd = false;
    optLst.clear();
    optId = -1;
    const MiniStoryItem* story = Mgr().GetStoryItem(id);
    const MiniStoryProcessItem* first =
        story && !story->processList.empty() ? Mgr().GetStoryProcessItem(story->processList.front()) : nullptr;
    if (!first) return CloseUI();
    SetProcess(*first);
}

void MiniStoryUI::SetProcess(const MiniStoryProcessItem& process) {
    Mgr().currentProcessList.push_back(process.id);
    labelProcess->SetText(process.content);
    // An ending passage shows no choices: it takes the first award listed, or 0 for none, and goes
    // straight to the end.
    if (process.isEnd) {
        const int award = process.awardList.empty() ? 0 : process.awardList.front();
        return DoConsume(award, Mgr().GetStoryConsumeItem(award), true);
    }
    // Options that are not found are skipped, so slot and list index stay the same number, which
    // OnBtnClick relies on. With ids 5, 9 and 7 where 9 is unknown, slots 0 and 1 show 5 and 7 and
    // slot 2 is hidden.
    optLst.clear();
    for (const int id : process.optionList)
        if (const MiniStoryOptionItem* option = Mgr().GetStoryOptionItem(id)) optLst.push_back(option);
    for (size_t slot = 0; slot < options.size(); ++slot) {
        const bool shown = slot < optLst.size();
        SetActive(options[slot], shown);
        if (shown) labelOptions[slot]->SetText(optLst[slot]->content);
        if (const Ref<Node> tick = options[slot]->FindDescendant("gou")) tick->SetActive(false);
    }
}

void MiniStoryUI::DoOption(Node& obj) {
    AudioFactory::i()->PlayBtnClickOk();
    optId = -1;
    for (size_t slot = 0; slot < options.size(); ++slot) {
        // The clicked node is matched by address, which makes the ticks exclusive: one slot gains
        // its tick and the others lose theirs.
        const bool chosen = &*options[slot] == &obj;
        if (chosen) optId = static_cast<int>(slot);
        if (const Ref<Node> tick = options[slot]->FindDescendant("gou")) tick->SetActive(chosen);
    }
}

void MiniStoryUI::OnBtnClick() {
    AudioFactory::i()->PlayBtnClickOk();
    if (isEnd) return CloseUI();
    // With nothing ticked optId is -1 and the click does nothing. The signed size keeps that
    // comparison correct.
    if (optId >= 0 && optId < std::ssize(optLst)) HandleOption(*optLst[optId]);
}

void MiniStoryUI::HandleOption(const MiniStoryOptionItem& option) {
    for (const Ref<Node>& slot : options)
        if (const Ref<Node> tick = slot->FindDescendant("gou")) tick->SetActive(false);
    optId = -1;
    // The cost is sent before moving on, and the story does not wait for its reply.
    if (!option.consumeList.empty()) {
        const int cost = option.consumeList.front();
        DoConsume(cost, Mgr().GetStoryConsumeItem(cost), false);
    }
    // A following passage goes before an ending: isEnd is looked at only when the draw gives 0 or
    // an id without a passage.
    if (const int next = MiniGameMgr::DrawEntry(option.next))
        if (const MiniStoryProcessItem* passage = Mgr().GetStoryProcessItem(next)) return SetProcess(*passage);
    if (option.isEnd) {
        const int award = MiniGameMgr::DrawEntry(option.awardList);
        DoConsume(award, Mgr().GetStoryConsumeItem(award), true);
    }
}

void MiniStoryUI::HideOptions() {
    for (const Ref<Node>& slot : options) SetActive(slot, false);
}

// A null consume leaves the tips text as it was, but its id is still sent. At the end the button
// is locked until AwardCallBack, so the window cannot be closed with it while the award is on its
// way.
void MiniStoryUI::DoConsume(int consumeId, const MiniStoryConsumeItem* consume, bool end) {
    if (consume) labelTips->SetText(consume->content);
    if (!end) return SendConsumeMsg(consumeId, false);
    HideOptions();
    isEnd = true;
    btnOk->SetInteractable(false);
    SendConsumeMsg(consumeId, true);
}

void MiniStoryUI::SendConsumeMsg(int consumeId, bool end) {
    Mgr().SendWZYXConsumrMsg(consumeId, end, end ? Callback(&MiniStoryUI::AwardCallBack) : ParamDtoDelegate());
}

/// The award shows once the server has given it; a refusal is told, and the way out stays.
void MiniStoryUI::AwardCallBack(BaseDto& dto) {
    btnOk->SetInteractable(true);
    btnOk->SetText(BTN_OK);
    if (!dto.IsSuccess()) return Refusals::Tell(dto);
    // Where the ending offers several awards the server draws one, and says which.
    if (const int given = dto.Recd().Int(MiniGameConst::WZYX_CONSUME_ID))
        if (const MiniStoryConsumeItem* award = Mgr().GetStoryConsumeItem(given)) labelTips->SetText(award->content);
    // When the reply names no award, the panel shows the text that DoConsume set.
    SetActive(tipsPanel, true);
}

}  // namespace tamsel
