// How a command says no. A refusal undoes all that the request has changed.
#pragma once

#include <string>

#include "sandbox/core/Json.h"

namespace sandbox {

/// The values of ret_type that all modules share. A module's own are small numbers.
enum SharedRetType {
    DatabaseError = 10000,
    DiskFull = 10001,  ///< nothing of the request was kept, as the server's disk is full
    NoSuchUser = 10002,
    NoBones = 10003,
    NoGold = 10004,
    NoPower = 10005,
    NoRecord = 10006,
    DirtyWord = 10007,
    LevelTooLow = 10008,
    UnknownCommand = 10098,
    BadRequest = 10099,
};

/// Not a std::exception: those are faults of the sandbox itself.
struct Refusal {
    int retType;
    Json fields;  ///< Further members of the reply.
};

[[noreturn]] inline void Refuse(int retType, Json fields = Json::object()) {
    throw Refusal{retType, std::move(fields)};
}

/// Refuses with a line for the developer, which the reply carries as "err_msg".
[[noreturn]] void RefuseBecause(int retType, const std::string& why);

inline void Require(bool condition, int retType = BadRequest) {
    if (!condition) Refuse(retType);
}

}  // namespace sandbox
