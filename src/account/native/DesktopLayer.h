// The native layer of a desktop computer: what a phone's host application would do for the game.
#pragma once

#include "common/Value.h"
#include "world/platform/NativeToolkit.h"

namespace tamsel {

/// One call from the game. Whoever serves it keeps a copy until the player has decided.
class NativeCall {
public:
    NativeCall() = default;
    explicit NativeCall(JsonTable values) : args(std::move(values)) {}

    /// Sends the values and the method's name to the game, which gets them in the next frame.
    void Answer(JsonTable values = {}) const;

    JsonTable args;
};

/// To add a method, write a `void Serve(const NativeCall&)` and list it in DesktopLayer.cpp.
class DesktopLayer final : public NativeLayer {
public:
    void Call(std::string_view entry, const std::string& param) override;
    std::string CallRet(std::string_view entry, const std::string& param) override;

    /// Sends the game a message that answers no call.
    static void Post(const JsonTable& message);
};

}  // namespace tamsel
