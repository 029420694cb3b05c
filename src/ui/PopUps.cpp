#include "ui/PopUps.h"

#include <algorithm>
#include <deque>

#include "engine/core/Time.h"

namespace tamsel::PopUps {
namespace {

/// In the order they came.
std::deque<Ref<Node>>& Turns() {
    static std::deque<Ref<Node>> turns;
    std::erase_if(turns, [](const Ref<Node>& window) { return !window; });
    return turns;
}

/// Half a second at 50 frames a second.
constexpr int64_t ReasonFrames = 25;

/// While a reward's reason is awaited, until that frame, and the windows that came meanwhile.
struct Awaited {
    int64_t until = -1;
    std::vector<Ref<Node>> fruits;

    bool Now() const { return engine::Time::Frame() <= until; }
    bool Holds(const Ref<Node>& window) const { return Now() && std::ranges::find(fruits, window) != fruits.end(); }
};

Awaited& Reason() {
    static Awaited awaited;
    return awaited;
}

/// The one on show, if any.
Ref<Node>& Shown() {
    static Ref<Node> shown;
    return shown;
}

/// The one on show stays until it closes, unless what the player does now keeps it waiting. Otherwise the first in
/// turn that may show: one that the player's business keeps waiting lets the next go before it.
Ref<Node> ShowsNow() {
    const auto& turns = Turns();
    const auto free = [](const Ref<Node>& window) { return !Reason().Holds(window) && !Busy(*window); };
    const Ref<Node>& shown = Shown();
    if (shown && std::ranges::find(turns, shown) != turns.end() && free(shown)) return shown;
    const auto first = std::ranges::find_if(turns, free);
    return first == turns.end() ? Ref<Node>{} : *first;
}

}  // namespace

void Join(TsBaseUI& window) {
    auto& turns = Turns();
    Node& node = window.GetNode();
    if (std::ranges::find(turns, &node, &Ref<Node>::Get) != turns.end()) return;
    turns.push_back(node);
    if (Reason().Now()) Reason().fruits.push_back(node);
    if (turns.size() == 1 && !Reason().Now())
        Shown() = node;
    else
        node.SetActive(false);
}

void AwaitReason() {
    Reason().until = engine::Time::Frame() + ReasonFrames;
}

void JoinAhead(TsBaseUI& window) {
    Awaited& reason = Reason();
    if (!reason.Now()) return Join(window);
    reason.until = -1;
    Join(window);
    auto& turns = Turns();
    const auto fruit = [&](const Ref<Node>& waiting) {
        return std::ranges::find(reason.fruits, waiting) != reason.fruits.end();
    };
    std::erase_if(turns, [&](const Ref<Node>& waiting) { return waiting.Get() == &window.GetNode(); });
    turns.insert(std::ranges::find_if(turns, fruit), window.GetNode());
    reason.fruits.clear();
    Update();
}

void Leave(const TsBaseUI& window) {
    auto& turns = Turns();
    std::erase_if(turns, [&](const Ref<Node>& waiting) { return waiting.Get() == &window.GetNode(); });
    if (Shown().Get() == &window.GetNode()) Shown() = nullptr;
    Update();
}

void Update() {
    const Ref<Node> shows = ShowsNow();
    Shown() = shows;
    for (const Ref<Node>& window : Turns())
        if (window->IsActive() != (window == shows)) window->SetActive(window == shows);
}

bool IsWaiting(const Node& window) {
    const auto& turns = Turns();
    return std::ranges::find(turns, &window, &Ref<Node>::Get) != turns.end() && Shown().Get() != &window;
}

}  // namespace tamsel::PopUps
