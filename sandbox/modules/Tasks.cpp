// "task" and "achieve". The client counts what the player does; the server keeps the counts and pays each reward once.
#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/pets/Pets.h"

namespace sandbox {
namespace {

// Reads task and achievement rows from the world's tables, keeps a player's progress in his own
// documents and pays out the reward strings of the rows. Task commands go through `Tasks`, which
// picks the lasting or the daily document by a row's type; achievements have a document for each
// id. Reports move progress, and a separate commit or claim brings the payment. Those handlers
// record the completion or claim before they pay, and that record is what turns a repeated request
// away. `Pay` and the senders fill the same reply, so the senders run last and show the new state.
constexpr int MainTask = 1, DailyTask = 3, RepeatTask = 4;
constexpr int DailiesForPackage = 5;
// The stored state of an achievement, where 0 means still short of the target. The numbers don't
// follow the order of events, since `Done` (2) comes before `Claimed` (1), so compare them for
// equality and not by size.
constexpr int Claimed = 1, Done = 2;
/// The ret_types of both modules.
constexpr int NotEarned = 1, AlreadyPaid = 2;

const Row& TaskTable(User user) {
    return user.world.Table("xml/lan/cn/cfg_task");
}
const Row& AchievementTable(User user) {
    return user.world.Table("xml/lan/cn/cfg_achieve");
}

/// A member that is an object, made if it is absent.
Json& Part(Json& document, const char* key) {
    // The result refers into the document itself, so what a caller writes through it is kept.
    return document.contains(key) ? document[key] : document[key] = Json::object();
}

int WholeNumber(std::string_view text) {
    const auto number = ParseLong(text);
    // The range check comes before the cast, so a number too large for an int is refused and not
    // cut down.
    Require(number && *number >= 0 && *number <= INT32_MAX);
    return static_cast<int>(*number);
}

/// "100003_1,300001_2" as pairs of id and progress.
std::vector<std::pair<int, int>> ProgressIn(Request& r) {
    // The whole list is read before a caller applies any of it, so one malformed entry, such as
    // "100003" or "1_2_3", refuses the request with no progress stored.
    std::vector<std::pair<int, int>> entries;
    for (const std::string& entry : Split(r.Text("val"), ',')) {
        const auto halves = Split(entry, '_');
        Require(halves.size() == 2, BadRequest);
        entries.emplace_back(WholeNumber(halves[0]), WholeNumber(halves[1]));
    }
    return entries;
}

/// A reward's experience is the player's and, as much again, the main dog's: they learn the day's lessons together,
/// and the races ask for a dog of the level that its owner reaches in the park.
void PayExp(Request& r, int amount) {
    r.Me().AddExp(amount);
    const int main = Int(r.Me().Data(), "main_pets_id");
    // Without a main dog, or with one whose record is gone, the player still keeps his own share,
    // which was added above.
    if (main == 0 || !r.FindDoc("pet", main)) return;
    const Pet dog(r, main);
    dog.AddExp(amount);
    r.reply["pets_data"][std::to_string(dog.id)] = dog.Record();
}

/// "1_20100001_2" is goods, "2_100" coins and "3_20" experience.
void Pay(Request& r, const std::string& rewards) {
    // Uses the bag section already in the reply if there is one, so several rewards paid in one
    // commit gather in it.
    Json& goods = Part(r.reply, "bag_data");
    for (const std::string& entry : Split(rewards, ',')) {
        const auto parts = Split(entry, '_');
        // The kind and the number of parts must both fit. An entry that matches none of the three
        // forms is passed over without an error.
        if (parts.size() == 3 && parts[0] == "1") goods.update(Grant(r.Me(), parts[1], WholeNumber(parts[2])));
        if (parts.size() == 2 && parts[0] == "2") r.Me().AddGold(WholeNumber(parts[1]));
        if (parts.size() == 2 && parts[0] == "3") PayExp(r, WholeNumber(parts[1]));
    }
}

/// Where one player stands with the tasks.
class Tasks {
public:
    explicit Tasks(User player) : user(player) {}

    bool IsComplete(const Row& task) const { return CompleteSet(task).contains(task.Text("id")); }

    bool IsOpen(const Row& task) const {
        // A `pre_task_id` that leads to no row counts as no condition, which is how the first task
        // of a chain opens.
        const Row* before = TaskTable(user).Find("id", task.Int("pre_task_id"));
        return !IsComplete(task) && user.Level() >= task.Int("level") && (!before || IsComplete(*before));
    }

    /// Only a commit completes a task, so progress stays below the target.
    void SetProgress(const Row& task, int progress) const {
        // For a target of 3, a report of 5 is kept as 2 and a report of -1 as 0. The outer `max`
        // also keeps a target of 0 from storing -1.
        const int kept = std::max(0, std::min(progress, task.Int("val") - 1));
        Progress(task)[task.Text("id")] = {{"id", task.Int("id")}, {"val", kept}};
    }

    // Checks nothing and pays nothing; callers decide whether the task may be completed. The set
    // is keyed by id, so completing a task twice leaves one entry.
    void Complete(const Row& task) const {
        Progress(task).erase(task.Text("id"));
        CompleteSet(task)[task.Text("id")] = 1;
    }

    Json& Lasting() const { return user.Doc("task"); }
    Json& Today() const { return user.Daily("task"); }
    int DailiesDone() const { return static_cast<int>(Part(Today(), "task_daily_complete").size()); }

    // Writes although it is const: each open daily task without progress gets an entry of 0 first,
    // so that the client sees it. Entries that exist are left alone, or every reply would reset
    // the day's counts. The `no_dailies` mark stops this seeding.
    Json Record() const {
        const bool dailies = !Lasting().contains("no_dailies");
        for (const Row& task : TaskTable(user))
            if (dailies && task.Int("type") == DailyTask && IsOpen(task) && !Progress(task).contains(task.Text("id")))
                SetProgress(task, 0);
        Json record = {{"skip_guide", Int(Lasting(), "skip_guide")},
                       {"task_daily_is_rewarded", Int(Today(), "task_daily_is_rewarded")}};
        for (const char* key : {"task_complete", "task_repeat_complete", "task_main"})
            record[key] = Part(Lasting(), key);
        for (const char* key : {"task_daily_complete", "task_daily"}) record[key] = Part(Today(), key);
        return {{"user_id", user.id}, {"task_data_json", record}};
    }

private:
    // Repeat tasks share "task_main" with the main ones while in progress; they part only on
    // completion, where `CompleteSet` has a set for them.
    Json& Progress(const Row& task) const {
        return task.Int("type") == DailyTask ? Part(Today(), "task_daily") : Part(Lasting(), "task_main");
    }
    Json& CompleteSet(const Row& task) const {
        if (task.Int("type") == DailyTask) return Part(Today(), "task_daily_complete");
        return Part(Lasting(), task.Int("type") == RepeatTask ? "task_repeat_complete" : "task_complete");
    }

    User user;
};

void SendTasks(Request& r) {
    r.reply["task_data"] = Tasks(r.Me()).Record();
}

// Reports for tasks that aren't open are dropped without an error, so a late one can't bring back
// the progress of a completed task. The latest report replaces the one before, even if it is
// lower.
void UpdateTasks(Request& r) {
    const Tasks tasks(r.Me());
    for (const auto& [id, progress] : ProgressIn(r))
        if (const Row& task = TaskTable(r.Me()).Get("id", id); tasks.IsOpen(task)) tasks.SetProgress(task, progress);
    SendTasks(r);
}

void CommitTasks(Request& r) {
    const Tasks tasks(r.Me());
    // Tasks are completed one by one in the order sent, so a task and its successor can be
    // committed together if the earlier one comes first.
    for (const std::string& id : Split(r.Text("val"), '_')) {
        const Row& task = TaskTable(r.Me()).Get("id", id);
        // Must come before the `IsOpen` check, because a completed task isn't open and a repeat
        // would be refused with `NotEarned`.
        if (tasks.IsComplete(task)) continue;  // the first reply may have been lost
        Require(tasks.IsOpen(task), NotEarned);
        tasks.Complete(task);
        Pay(r, task.Text("reward"));
    }
    r.SendUserData();
    r.SendMoney();
    SendTasks(r);
}

void ClaimPackage(Request& r) {
    const Tasks tasks(r.Me());
    Require(tasks.DailiesDone() >= DailiesForPackage, NotEarned);
    // `Add` gives the new count, so the first claim sees 1 and a later one on the same day sees
    // more. The check of the dailies stands before it, so an early attempt doesn't use up the
    // claim.
    Require(Add(tasks.Today(), "task_daily_is_rewarded", 1) == 1, AlreadyPaid);
    const Row& package = r.Table("xml/cfg_task_package").Rows().at(0);
    // Builds a reward in the format that `Pay` reads: 100 coins and 20 experience give
    // "2_100,3_20" and then one piece of the item. That format has no kind for bones, so they are
    // added separately.
    Pay(r, fmt::format("2_{},3_{},1_{}_1", package.Int("gold"), package.Int("exp"), package.Text("item")));
    r.Me().AddBoundBones(package.Int("bone"));
    for (const char* key : {"exp", "gold", "bone"}) r.reply[std::string("task_") + key] = package.Int(key);
    r.reply["task_goods_item"] = package.Text("item");
    r.SendUserData();
    SendTasks(r);
}

/// The guide's tasks stay, to be done without its help.
void SkipGuide(Request& r) {
    Tasks(r.Me()).Lasting()["skip_guide"] = 1;
}

/// The main task and every one that leads to it.
void CompleteUpTo(Request& r, int lastId) {
    const Tasks tasks(r.Me());
    // Walks back along `pre_task_id` and stops at the first task that is missing, not a main one
    // or already complete. If 3 follows 2 and 2 follows 1, and 1 is complete, then 3 and 2 are
    // marked. No rewards are paid.
    for (const Row* task = &TaskTable(r.Me()).Get("id", lastId);
         task && task->Int("type") == MainTask && !tasks.IsComplete(*task);
         task = TaskTable(r.Me()).Find("id", task->Int("pre_task_id")))
        tasks.Complete(*task);
}

/// Spares a journey that is about something else the guide and every congratulation.
void FinishEverything(Request& r) {
    SkipGuide(r);
    const Tasks tasks(r.Me());
    tasks.Lasting()["no_dailies"] = 1;
    for (const Row& task : TaskTable(r.Me()))
        if (task.Int("type") != DailyTask) tasks.Complete(task);
    // Stored as `Claimed` and not as `Done`, so that nothing is left to collect; no reward is paid
    // for them.
    for (const Row& row : AchievementTable(r.Me()))
        r.Me().Doc("achieve", row.Int("id")) = {{"id", row.Int("id")}, {"val", row.Int("val")}, {"state", Claimed}};
}

void SendAchievements(Request& r) {
    const User whose = r.UserIn("t_user_id");
    // Starts as an object, so a player without achievements is sent an empty object and not null.
    Json records = Json::object();
    for (auto [id, record] : whose.Docs("achieve")) records[id] = record;
    r.reply["achieve_data"] = {{"user_id", whose.id}, {"achieve_data_json", records}};
}

void UpdateAchievements(Request& r) {
    for (const auto& [id, progress] : ProgressIn(r)) {
        const int target = AchievementTable(r.Me()).Get("id", id).Int("val");
        Json& record = r.Me().Doc("achieve", id);
        // Progress here never falls, unlike that of tasks. With 4 stored and a target of 5, a
        // report of 2 keeps 4 and state 0, while a report of 5 makes it `Done`. A claimed record
        // isn't touched, or it could be paid again.
        const int best = std::max(Int(record, "val"), progress);
        if (Int(record, "state") != Claimed) record = {{"id", id}, {"val", best}, {"state", best >= target ? Done : 0}};
    }
}

void ClaimAchievement(Request& r) {
    const Row& achievement = AchievementTable(r.Me()).Get("id", r.Int("id"));
    Json& record = r.Me().Doc("achieve", r.Int("id"));
    // Tested before `Done`, since a claimed record isn't `Done` either and would otherwise be
    // answered with `NotEarned`.
    Require(Int(record, "state") != Claimed, AlreadyPaid);
    Require(Int(record, "state") == Done, NotEarned);
    record["state"] = Claimed;
    Pay(r, achievement.Text("reward"));
    r.SendUserData();
    r.SendMoney();
}

}  // namespace

void AddTasks(Registry& add) {
    add.Command("task", 1, SendTasks);
    add.Command("task", 2, UpdateTasks);
    add.Command("task", 3, CommitTasks);
    add.Command("task", 4, ClaimPackage);
    add.Command("task", 5, SkipGuide);
    add.Command("achieve", 1, SendAchievements);
    add.Command("achieve", 2, UpdateAchievements);
    add.Command("achieve", 3, ClaimAchievement);
    // The hook also runs when another player's household is sent, and the tasks are added only to
    // the caller's own.
    add.onUserReply += [](Request& r, User whose) {
        if (whose.id == r.Me().id) SendTasks(r);
    };
    add.Control("task finish-all", "", FinishEverything);
    add.Control("task skip-guide", "", SkipGuide);
    add.Control("task done-up-to", "id", [](Request& r) { CompleteUpTo(r, r.Int("id")); });
    add.Control("task done", "id",
                [](Request& r) { Tasks(r.Me()).Complete(TaskTable(r.Me()).Get("id", r.Int("id"))); });
}

}  // namespace sandbox
