// Knows which class of command goes with which behaviour, and hands out each pet's commands.
#pragma once

#include <memory>
#include <string_view>

#include "common/Manager.h"
#include "petai/NAICmdBase.h"

namespace tamsel {

class NAICmdMgr : public Manager<NAICmdMgr> {
public:
    using Maker = std::unique_ptr<NAICmdBase> (*)();

    /// Made on first use. A behaviour without a class of its own gets a plain NAICmdBase.
    NAICmdBase& GetAICmd(Ref<NNPetAI> pet, std::string_view behavior);
    /// Throws if the behaviour's command is no `Command`.
    template <class Command>
    Command& GetAICmd(Ref<NNPetAI> pet, std::string_view behavior) {
        return dynamic_cast<Command&>(GetAICmd(pet, behavior));
    }

    /// Use REGISTER_AI_COMMAND.
    static bool Register(std::string_view behavior, Maker maker);
};

/// Goes into the command's .cpp file: `REGISTER_AI_COMMAND(NAICmdFeed, NAIBehaviorConst::BEHAVIOR_FEED);`
#define REGISTER_AI_COMMAND(Class, behavior)                                              \
    [[maybe_unused]] static const bool registered##Class = ::tamsel::NAICmdMgr::Register( \
        behavior, []() -> std::unique_ptr<NAICmdBase> { return std::make_unique<Class>(); })

}  // namespace tamsel
