// The words that scripts can use. A file in commands/ adds its own with DRIVE_COMMAND and DRIVE_CONDITION.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Engine.h"
#include "tools/drive/Driver.h"

namespace drive {

/// The words after a command's name, taken one by one. A missing or malformed one throws.
class Args {
public:
    explicit Args(std::span<const std::string> words) : rest(words) {}

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    std::string Word(std::string fallback) { return IsEmpty() ? fallback : Word(); }
    int Int();
    int Int(int fallback) { return IsEmpty() ? fallback : Int(); }
    float Float();
    float Float(float fallback) { return IsEmpty() ? fallback : Float(); }
    /// "90", "1.5s", "10m", "2h" or "1d", in seconds.
    double Duration();
    double Duration(double fallback) { return IsEmpty() ? fallback : Duration(); }
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    std::vector<std::string> Rest();
    /// Throws if words are left.
    void End() const;

private:
    std::span<const std::string> rest;
};

/// Whether a condition holds, and what is there, for the message if it should not be.
struct Finding {
    bool holds = false;
    std::string found;
};

using Command = void (*)(Driver& driver, Args& args);
using Condition = Finding (*)(Driver& driver, Args& args);

/// The first word of `usage` is the name.
bool AddCommand(std::string_view usage, std::string_view help, Command command);
bool AddCondition(std::string_view usage, std::string_view help, Condition condition);

void RunCommand(Driver& driver, Args args);
Finding TestCondition(Driver& driver, Args args);

/// The resident memory of the process, in megabytes, once the heap has given back what it keeps free at its top for
/// the next frames: so that memory the game has let go does not count as held.
double ResidentMegabytes();

/// The list for --help.
std::string DescribeCommands();

}  // namespace drive

/// Opens a function of `driver` and `args`: DRIVE_COMMAND(Wait, "wait <time>", "lets time pass") { ... }
#define DRIVE_COMMAND(Name, usage, help) DRIVE_DEFINE(void, AddCommand, Name##Command, usage, help)
#define DRIVE_CONDITION(Name, usage, help) DRIVE_DEFINE(::drive::Finding, AddCondition, Name##Condition, usage, help)
#define DRIVE_DEFINE(Result, Add, Name, usage, help)                                  \
    static Result Name(::drive::Driver&, ::drive::Args&);                             \
    [[maybe_unused]] static const bool added##Name = ::drive::Add(usage, help, Name); \
    static Result Name([[maybe_unused]] ::drive::Driver& driver, [[maybe_unused]] ::drive::Args& args)
