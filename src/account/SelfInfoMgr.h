// What the player's own profile asks of the server: saving what was typed, and a new head picture.
#pragma once

#include <string>

#include "client/BaseDto.h"
#include "common/Manager.h"

namespace tamsel {

class UserDto;

class SelfInfoMgr final : public Manager<SelfInfoMgr> {
public:
    /// Sends the fields that `edits` carries; the player's record takes them once the server agrees, and what was
    /// sent counts, whatever the player typed since. `shown` is the window's and hears the reply.
    void SaveInfo(const Ptr<UserDto>& edits, ParamDtoDelegate shown);
    /// Sends the picture at `path` as the player's next one; the record names it and the copy under its version is
    /// the new one once it went through.
    void UploadHead(const std::string& path, ParamDtoDelegate shown);
};

}  // namespace tamsel
