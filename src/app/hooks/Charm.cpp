// The answers to the charm show's hooks: its manager reaches the window, which it does not know.
#include "app/hooks/Hooks.h"
#include "beauty/Beauty.h"

namespace tamsel {

void Wiring::ConnectCharmHooks() {
    PetPrimpMgr::SendRefresh.Connect([](int rank) {
        if (const Ref<ShowTimeUI> window = ShowTimeUI::i()) window->SendRefrashMsg(rank);
    });
    PetPrimpMgr::SendScore.Connect([](int score, const std::string& clothes, const Ptr<PetData>& pet) {
        if (const Ref<ShowTimeUI> window = ShowTimeUI::i()) window->SendGetScoreMsg(score, clothes, pet);
    });
    PetPrimpMgr::ScrollToRank.Connect([](int rank) {
        if (const Ref<ShowTimeUI> window = ShowTimeUI::i()) window->JumpToRank(rank);
    });
}

}  // namespace tamsel
