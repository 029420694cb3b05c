// "file": uploads. They carry no cookies, so each is confined to the folder of the user whom it names.
#include "sandbox/Module.h"

namespace sandbox {
namespace {

/// A voice sample, a voice message, or the log of the client's last run.
void UploadRecord(Request& r) {
    const std::string path = r.Text("file_path");
    // A log comes with a bare file name, often before any login. Nobody here reads it, and nobody else should.
    if (IsPlainPath(path) && path.find('/') == path.npos) return;
    const int id = r.UserIn("user_id").id;
    r.AcceptUpload(path.starts_with("practice/") ? fmt::format("practice/{}/{}", id / 10000, id)
                                                 : fmt::format("record/{}", id));
}

void UploadHead(Request& r) {
    const User user = r.UserIn("user_id");
    const int version = Add(user.Data(), "head_img_ver", 1);
    const std::string folder = fmt::format("img/{}/{}/{}", user.id / 20000, user.id, version);
    user.Data()["head_img"] = UrlEncode(r.AcceptUpload(folder).substr(std::size("img/") - 1));  // clients add it
    r.SaveFile(fmt::format("{}/big_{}.jpg", folder, user.id), *r.Sent().upload);
}

}  // namespace

void AddFiles(Registry& add) {
    add.OpenCommand("file", 1, UploadRecord);
    add.OpenCommand("file", 2, UploadHead);
    // "file" 4, a family's picture, is the family's own (modules/family/Families.cpp).
}

}  // namespace sandbox
