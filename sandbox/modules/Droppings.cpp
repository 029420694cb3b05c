// "shit": the droppings on a house's floors, which the dogs leave and the players clean away.
#include <cmath>

#include "sandbox/Module.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

constexpr int AlreadyCleaned = 1;  // a ret_type of this module

/// "(12.5, 0, -30)": three decimal numbers. Anything else is refused, so that only clean records are kept.
std::string CleanPosition(const std::string& text) {
    Require(text.size() > 2 && text.front() == '(' && text.back() == ')');
    const std::vector<std::string> parts = Split(text.substr(1, text.size() - 2), ',');
    Require(parts.size() == 3);
    std::vector<double> axes;
    for (const std::string& part : parts) {
        const size_t start = part.find_first_not_of(' '), end = part.find_last_not_of(' ');
        const std::optional<double> value =
            start == std::string::npos ? std::nullopt : ParseNumber(part.substr(start, end - start + 1));
        Require(value && std::isfinite(*value) && std::abs(*value) < 100000);
        axes.push_back(*value);
    }
    return fmt::format("({}, {}, {})", axes[0], axes[1], axes[2]);
}

void List(Request& r) {
    Json& records = r.reply["shit_data"]["shit_data_json"] = Json::object();
    for (auto [key, dropping] : r.UserIn("t_user_id").Docs("shit")) records[key] = dropping;
}

void Clean(Request& r) {
    Json* dropping = r.UserIn("t_user_id").FindDoc("shit", r.Int("id"));
    Require(dropping && !dropping->empty(), AlreadyCleaned);
    dropping->clear();
}

/// A dog of the house's owner, or one of the caller's who is visiting, leaves a dropping.
void Create(Request& r) {
    const User house = r.UserIn("t_user_id");
    const Pet pet(r, r.Int("pets_id"));
    const int keeper = pet.Owner().id;
    Require(keeper == r.Me().id || keeper == house.id);
    const int id = r.NextId("shit");
    Json& dropping = house.Doc("shit", id);
    dropping["id"] = id;
    dropping["pos"] = CleanPosition(r.Text("pos"));
    r.reply["shit_data"] = dropping;
}

}  // namespace

void AddDroppings(Registry& add) {
    add.Command("shit", 1, List);
    add.Command("shit", 2, Clean);
    add.Command("shit", 3, Create);
    add.Control("dropping", "x z", [](Request& r) {
        const int id = r.NextId("shit");
        Json& dropping = r.Me().Doc("shit", id);
        dropping["id"] = id;
        dropping["pos"] = fmt::format("({}, 0, {})", r.Int("x"), r.Int("z"));
    });
}

}  // namespace sandbox
