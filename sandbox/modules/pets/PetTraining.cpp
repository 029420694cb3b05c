// "pets" 100 to 103: teaching commands by voice and by gesture.
#include "sandbox/Module.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

// The most that one attempt without a cookie can report; a cookie gives 1 or 3 points instead.
constexpr int AttemptPoints = 2;
constexpr int LongestWord = 40;
constexpr int Locked = 1;  // a ret_type
// Each serves both as the key in the saved progress and as the name of the request's field.
constexpr char Voice[] = "sound_percent", Gesture[] = "gesture_percent";

const Row& Commands(Request& r) {
    return r.Table("xml/lan/cn/cfg_practice");
}

// Creates the entry at first sight, so even the check in HasLearned writes zeros into the dog's
// record.
Json& Progress(Pet pet, const Row& command) {
    Json& progress = pet.Inner()["practice_data"][command.Text("id")];
    if (progress.is_null()) progress = {{Voice, 0}, {Gesture, 0}};
    return progress;
}

// A command without a gesture needs only the voice points; otherwise both ways must reach
// "train_max".
bool HasLearned(Pet pet, const Row& command) {
    const Json& progress = Progress(pet, command);
    const int needed = command.Int("train_max");
    return Int(progress, Voice) >= needed && (command.Text("gesture_name").empty() || Int(progress, Gesture) >= needed);
}

/// Runs `change(progress, command)` on the command that the request names.
void Train(Request& r, int power, auto change) {
    const Pet pet = OwnPet(r.Me(), r.Int("pets_id"));
    const Row& command = Commands(r).Get("id", r.Text("practice_id"));
    // A power of 0, as ForgetWord passes, skips the level, the earlier command and the cost.
    if (power > 0) {
        const Row* before = Commands(r).Find("id", command.Text("pre_practice"));
        Require(pet.Level() >= command.Int("level"), LevelTooLow);
        // A "pre_practice" that matches no row means that nothing has to be learned first.
        Require(!before || HasLearned(pet, *before), Locked);
        r.Me().SpendPower(power);
    }
    change(Progress(pet, command), command);
    r.reply["pets_data"] = pet.Record();
    r.SendUserData();
}

/// A cookie is bought and fed in one go. Gives its points.
int FeedCookie(Request& r) {
    const std::string itemId = r.Text("item_id");
    Require(itemId == "20301001" || itemId == "20301002");
    ChargeFor(r.Me(), ShopRow(r, itemId));
    return itemId == "20301001" ? 1 : 3;
}

Handler Practise(const char* way) {
    // `way` is captured by value and points to one of the constants above, so the handler can
    // outlive this call.
    return [way](Request& r) {
        Train(r, 1, [&](Json& progress, const Row& command) {
            // "0" is the value that means a cookie is used; any other text means an attempt
            // without one.
            const bool withCookie = r.Text("if_use_cookie") == "0";
            const int points = withCookie ? FeedCookie(r) : r.Int(way, 0, AttemptPoints);
            // Points stop at the command's maximum: 9 of 10 and a cookie worth 3 give 10.
            progress[way] = std::min(Int(progress, way) + points, command.Int("train_max"));
        });
    };
}

void RegisterWord(Request& r) {
    Train(r, 1,
          [&](Json& progress, const Row&) { progress["sound_key"] = ToBase64(r.Typed("sound_key", LongestWord)); });
}

void ForgetWord(Request& r) {
    // The voice has to be trained again from 0, while the gesture points stay.
    Train(r, 0, [](Json& progress, const Row&) { progress.update({{"sound_key", ""}, {Voice, 0}}); });
}

void Teach(Request& r) {
    const Pet pet(r, r.IntOr("pet", Int(r.Me().Data(), "main_pets_id")));
    const Row& command = Commands(r).Get("id", r.Text("command"));
    const int points = command.Int("train_max");
    // Replaces the whole entry and asks for neither level, earlier command nor power.
    Progress(pet, command) = {{Voice, points}, {Gesture, points}, {"sound_key", ToBase64(r.Text("word"))}};
}

}  // namespace

void AddPetTraining(Registry& add) {
    add.Command("pets", 100, RegisterWord);
    add.Command("pets", 101, Practise(Voice));
    add.Command("pets", 102, Practise(Gesture));
    add.Command("pets", 103, ForgetWord);
    add.Control("pet teach", "command word [pet]", Teach);
}

}  // namespace sandbox
