/*
 * Keeps a table from behaviour names to command makers and builds a pet's command when it is first
 * asked for, after which the pet owns and reuses it.
 */
#include "petai/NAICmdMgr.h"

#include <map>

#include "petai/NAIUtils.h"
#include "petai/NNPetAI.h"

namespace tamsel {
namespace {

// Registrations run during static initialisation, in no fixed order between source files, so the
// map is built by whichever call comes first.
auto& Makers() {
    static std::map<std::string, NAICmdMgr::Maker, std::less<>> makers;
    return makers;
}

std::unique_ptr<NAICmdBase> MakeCommand(std::string_view behavior) {
    const auto maker = Makers().find(behavior);
    return maker == Makers().end() ? std::make_unique<NAICmdBase>() : maker->second();
}

}  // namespace

bool NAICmdMgr::Register(std::string_view behavior, Maker maker) {
    return Makers().emplace(behavior, maker).second;
}

NAICmdBase& NAICmdMgr::GetAICmd(Ref<NNPetAI> pet, std::string_view behavior) {
    auto found = pet->commands.find(behavior);
    if (found == pet->commands.end()) {
        found = pet->commands.emplace(behavior, MakeCommand(behavior)).first;
        found->second->behavior = behavior;
    }
    NAICmdBase& command = *found->second;
    // Refreshed on each fetch, because a new request replaces the pet's play record; `target`,
    // `targetTf` and `tarPet` stay as they were.
    command.pet = pet;
    command.curParam = pet->curPetAIParam();
    return command;
}

void NAICmdBase::PlayBehvior(NAICallbackDelegate callback, std::any param) {
    NAIUtils::PlayBehavior(pet, behavior, std::move(callback), std::move(param));
}

}  // namespace tamsel
