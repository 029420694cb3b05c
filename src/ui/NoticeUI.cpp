#include "ui/NoticeUI.h"

#include "common/DebugTool.h"
#include "engine/tween/Tweener.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr float StaySeconds = 4;
constexpr float FinishSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(NoticeUI);

void NoticeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, strip, closeMark, labText, playTween);
    BIND_HANDLERS(bind, OnFinish, FinishCur);
}

void NoticeUI::GenerateUI() {
    if (!i()) AddUI();
}

void NoticeUI::INote(const std::string& txt, NoticeLevel noticeLevel) {
    Queue({txt, noticeLevel, NoticeType::ONCE});
}

void NoticeUI::INoteForever(const std::string& txt, NoticeLevel noticeLevel) {
    Queue({txt, noticeLevel, NoticeType::FOREVER});
}

void NoticeUI::Queue(NoticeParam notice) {
    if (notice.desc.empty())
        return DebugTool::Log("{} txt is Empty", notice.noticeType == NoticeType::ONCE ? "INote" : "INoteForever");
    GenerateUI();
    if (const Ref<NoticeUI> ui = i()) ui->AddNoticeParam(std::move(notice));
}

void NoticeUI::AddNoticeParam(NoticeParam noticeParam) {
    if (noticeParam == curParam || std::ranges::count(noticeQue, noticeParam) > 0) return;
    const auto place =
        std::ranges::upper_bound(noticeQue, noticeParam.noticeLevel, std::greater(), &NoticeParam::noticeLevel);
    noticeQue.insert(place, std::move(noticeParam));
}

void NoticeUI::Update() {
    if (!curParam && !noticeQue.empty()) ShowNext();
}

void NoticeUI::ShowNext() {
    curParam = std::move(noticeQue.front());
    noticeQue.erase(noticeQue.begin());

    const bool stays = curParam->noticeType == NoticeType::FOREVER;
    labText->SetText(curParam->desc);
    closeMark->SetActive(stays);
    strip->SetTouchable(stays);
    SetActive(strip, true);
    isReverse = false;
    playTween->ResetToBeginning();
    playTween->PlayForward();

    if (!stays) Invoke(StaySeconds, &NoticeUI::PlayReverse);
    AudioFactory::i()->PlaySound(AudioConst::NOTICE);
}

bool NoticeUI::IsResting() const {
    return curParam && !isReverse && !playTween->IsPlaying();
}

void NoticeUI::FinishCur() {
    if (IsResting()) Invoke(FinishSeconds, &NoticeUI::OnClose);
}

void NoticeUI::OnClose() {
    if (IsResting()) PlayReverse();
}

void NoticeUI::PlayReverse() {
    CancelInvokes();  // a timer left over from this notice would cut the next one short
    isReverse = true;
    playTween->PlayReverse();
}

void NoticeUI::OnFinish() {
    if (!isReverse) return;
    curParam.reset();
    SetActive(strip, false);
}

}  // namespace tamsel
