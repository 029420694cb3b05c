#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using Tasks = SandboxTest;

int Gold(const Json& reply) {
    return Int(reply["money_data"], "game_money");
}

bool IsComplete(const Json& reply, int taskId) {
    return reply["task_data"]["task_data_json"]["task_complete"].contains(std::to_string(taskId));
}

TEST_F(Tasks, ACommitPaysEachTaskOnceAndInTheOrderSent) {
    const int before = Gold(Call("task", 3, {{"val", "100001"}}));
    // The second is open only once the first is complete, within the same commit.
    const Json both = Call("task", 3, {{"val", "100002_100003"}});
    EXPECT_EQ(RetType(both), 0);
    EXPECT_TRUE(IsComplete(both, 100002) && IsComplete(both, 100003));
    EXPECT_EQ(Gold(both), before + 50 + 60);
    // A commit whose reply was lost is sent again and pays nothing more.
    EXPECT_EQ(Gold(Call("task", 3, {{"val", "100002_100003"}})), before + 50 + 60);
}

TEST_F(Tasks, ACommitWithARefusedTaskPaysNone) {
    const int before = Gold(Call("pay", 1));
    // 100001 is open and pays; 100003 waits for 100002.
    const Json refused = Call("task", 3, {{"val", "100001_100003"}});
    EXPECT_EQ(RetType(refused), 1);
    EXPECT_EQ(Gold(refused), before);
    EXPECT_FALSE(refused.contains("bag_data"));
    const Json record = Call("task", 1);
    EXPECT_FALSE(IsComplete(record, 100001));
    EXPECT_EQ(Gold(Call("pay", 1)), before);
    // Alone it is still earned.
    EXPECT_EQ(RetType(Call("task", 3, {{"val", "100001"}})), 0);
}

TEST_F(Tasks, ATasksExperienceIsThePlayersAndTheMainDogs) {
    const Json before = Control("show user")["user_data"];
    const std::string dog = std::to_string(Int(before, "main_pets_id"));
    const int dogBefore = Int(Control("pet show " + dog), "exp");
    const Json paid = Call("task", 3, {{"val", "100001"}});
    const int exp = Int(paid["user_data"], "user_exp") - Int(before, "user_exp");
    EXPECT_GT(exp, 0);
    EXPECT_EQ(Int(paid["pets_data"][dog], "exp"), dogBefore + exp);
    EXPECT_EQ(Int(Control("pet show " + dog), "exp"), dogBefore + exp);
}

}  // namespace
}  // namespace sandbox
