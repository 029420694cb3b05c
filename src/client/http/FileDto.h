// The fields that go with an uploaded file.
#pragma once

#include "client/BaseConst.h"
#include "client/BaseDto.h"
#include "common/FileConst.h"

namespace tamsel {

/// Set `cmd` to one of the commands of FileConst.
class FileDto final : public BaseDto {
public:
    FileDto() { msg = FileConst::MSG_VAL; }

    Ptr<JSONObject> GetSendJSONObject() override {
        const JsonTable::Entry user{BaseConst::USER_ID, userId}, path{FileConst::FILE_PATH, file};
        if (cmd == FileConst::CMD_UPLOAD || cmd == FileConst::CMD_HEAD) return Request({user, path});
        if (cmd == FileConst::CMD_ALBUM) return Request({user, path, {"paint_key", paintKey}});
        if (cmd == FileConst::CMD_FAMILY_HEAD) return Request({user, path, {"id", familyId}});
        return Request();
    }

    std::string file;  ///< Its path on the server.
    Value paintKey;    ///< The `key` of the bag item that the picture is painted on.
    int familyId = 0;
};

}  // namespace tamsel
