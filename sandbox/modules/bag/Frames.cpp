// "file" 3: the picture in a photo frame. An upload carries no cookie, so it must name the owner of the frame, and it
// may only go to the frame's next version.
#include "sandbox/modules/bag/Inventory.h"

namespace sandbox {
namespace {

constexpr std::int64_t FramesPerFolder = 20000;

void UploadPicture(Request& r) {
    const User owner = r.UserIn("user_id");
    Json& frame = HeldEntry(owner, r.Text("paint_key"));
    const std::string itemId = Text(frame, "item_id");
    Require(KindOf(itemId) == ItemKind::PhotoFrame);
    const std::int64_t idx = Long(frame, "idx");
    const int version = Int(frame, "album_img_ver") + 1;
    const std::string folder = fmt::format("paint/{}/{}/{}/{}", itemId, idx / FramesPerFolder, idx, version);
    Require(r.Text("file_path") == fmt::format("{}/{}.jpg", folder, KeyOf(frame)));
    frame["album_img_path"] = UrlEncode(r.AcceptUpload(folder));
    frame["album_img_ver"] = version;
}

}  // namespace

void AddFrames(Registry& add) {
    add.OpenCommand("file", 3, UploadPicture);
}

}  // namespace sandbox
