// "handshake": the version, the folders and the switches, before any login.
#include "sandbox/Module.h"

namespace sandbox {
namespace {

void Handshake(Request& r) {
    Json data = {{"ver", GAME_VERSION},
                 {"res_upd_ver", 1},
                 {"cur_root_ver", "1"},
                 {"img_folder", "img/"},
                 {"file_folder", ""},
                 {"client_native_ver", "1"},
                 {"client_native_ver_gg", "1"},
                 {"first_pay_double", 0},  // 0 means yes
                 {"ignore_online", "2"},
                 {"open_pay", 1},
                 {"plat_open_bind", 1},
                 {"weather", 0},
                 {"show_ad", 0},
                 {"park_ip", "127.0.0.1"},
                 {"park_port", r.RoomPort()}};
    // Modules change the defaults first and the switches come last, so a switch wins over both.
    // The update replaces whole top-level keys and adds new ones.
    r.Hooks().onHandshake(r, data);
    data.update(r.Doc("switches"));
    r.reply["handshake_data"] = data;
}

}  // namespace

void AddHandshake(Registry& add) {
    add.OpenCommand("handshake", 1, Handshake);
    // Kept in a document, so a switch holds for later handshakes until it is set again. The value
    // is stored as text: open_pay set to 0 goes out as "0", not as a number.
    add.Control("set switch", "key value", [](Request& r) { r.Doc("switches")[r.Text("key")] = r.Text("value"); });
}

}  // namespace sandbox
