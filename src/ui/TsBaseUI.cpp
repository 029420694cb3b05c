#include "ui/TsBaseUI.h"

#include <utility>

namespace tamsel {
namespace {

/// Sits on a window's node beside it and goes with it, so that a window need not pass its closing on.
class ClosingHook final : public Component {
public:
    std::function<void()> closed;

private:
    void OnDestroy() override {
        if (const std::function<void()> call = std::exchange(closed, {})) call();
    }
};

}  // namespace

void TsBaseUI::WhenClosed(std::function<void()> closed) {
    GetNode().GetOrAddComponent<ClosingHook>()->closed = std::move(closed);
}

}  // namespace tamsel
