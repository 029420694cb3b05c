#include "ui/PopUps.h"

#include <algorithm>
#include <deque>

namespace tamsel::PopUps {
namespace {

/// The first one shows; the rest wait.
std::deque<Ref<Node>>& Turns() {
    static std::deque<Ref<Node>> turns;
    std::erase_if(turns, [](const Ref<Node>& window) { return !window; });
    return turns;
}

}  // namespace

void Join(TsBaseUI& window) {
    auto& turns = Turns();
    Node& node = window.GetNode();
    if (std::ranges::find(turns, &node, &Ref<Node>::Get) != turns.end()) return;
    turns.push_back(node);
    if (turns.front().Get() != &node) node.SetActive(false);
}

void Leave(const TsBaseUI& window) {
    auto& turns = Turns();
    std::erase_if(turns, [&](const Ref<Node>& waiting) { return waiting.Get() == &window.GetNode(); });
    if (!turns.empty()) turns.front()->SetActive(true);
}

void Update() {
    const auto& turns = Turns();
    if (turns.empty()) return;
    const bool show = !Busy();
    if (turns.front()->IsActive() != show) turns.front()->SetActive(show);
}

bool IsWaiting(const Node& window) {
    const auto& turns = Turns();
    const auto found = std::ranges::find(turns, &window, &Ref<Node>::Get);
    return found != turns.end() && found != turns.begin();
}

}  // namespace tamsel::PopUps
