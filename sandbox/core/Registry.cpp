/*
 * Keeps routes under room flag, module and command text, and controls under their words. The three
 * command methods differ in the flag and login need they hand to AddRoute, and FindRoute looks up
 * the same key.
 */
#include "sandbox/core/Registry.h"

#include <fmt/format.h>

namespace sandbox {

void Registry::Command(const std::string& module, int command, Handler handler) {
    AddRoute(false, module, command, {std::move(handler)});
}

void Registry::OpenCommand(const std::string& module, int command, Handler handler) {
    AddRoute(false, module, command, {.handler = std::move(handler), .needsLogin = false});
}

void Registry::RoomCommand(const std::string& module, int command, Handler handler) {
    AddRoute(true, module, command, {std::move(handler)});
}

void Registry::AddRoute(bool room, const std::string& module, int command, Route route) {
    // A second handler throws instead of replacing the first; the flag lets an HTTP and a room
    // command share a number.
    if (!routes.try_emplace({room, module, std::to_string(command)}, std::move(route)).second)
        throw std::logic_error(fmt::format("the sandbox has two handlers for {} {}", module, command));
}

void Registry::Control(const std::string& words, std::string parameters, Handler handler) {
    if (!controls.try_emplace(words, NamedControl{std::move(parameters), std::move(handler)}).second)
        throw std::logic_error(fmt::format("the sandbox has two controls named \"{}\"", words));
}

const Registry::Route* Registry::FindRoute(bool room, const std::string& module, const std::string& command) const {
    // Commands match as text, so "07" does not find command 7.
    const auto found = routes.find({room, module, command.empty() ? "0" : command});
    return found == routes.end() ? nullptr : &found->second;
}

}  // namespace sandbox
