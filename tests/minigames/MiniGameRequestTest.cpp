/*
 * Builds the request object for a command and reads back the keys it would send, without a server.
 * The lists are compared as vectors, so the order of the keys counts as much as their presence.
 */
#include <gtest/gtest.h>

#include "minigames/Minigames.h"

namespace tamsel {
namespace {

/// The keys that a command sends after "msg", "cmd" and "user_id", in their order.
std::vector<std::string> KeysOf(const char* command) {
    const auto dto = New<MiniGameDto>();
    dto->cmd = command;
    std::vector<std::string> keys;
    for (const auto& [key, value] : dto->GetSendJSONObject()->Sent().Entries())
        if (key != "msg" && key != "cmd" && key != "user_id") keys.push_back(key);
    return keys;
}

TEST(MiniGameRequests, EachCommandCarriesItsOwnKeys) {
    using Keys = std::vector<std::string>;
    for (const char* bare : {"52", "53", "62", "71", "99"}) EXPECT_EQ(KeysOf(bare), Keys()) << bare;
    for (const char* start : {"11", "21", "31", "32", "41"}) EXPECT_EQ(KeysOf(start), Keys{"game_id"}) << start;
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(KeysOf("12"), (Keys{"game_id", "abandon_item"}));
    EXPECT_EQ(KeysOf("22"), (Keys{"game_id", "fanfanle_award_number"}));
    EXPECT_EQ(KeysOf("42"), (Keys{"game_id", "xysz_award"}));
    EXPECT_EQ(KeysOf("51"), (Keys{"game_id", "jump_length"}));
    EXPECT_EQ(KeysOf("72"), Keys{"xysz_award"}) << "the travel board's claim names no game";
    EXPECT_EQ(KeysOf("61"), (Keys{"game_id", "wzyx_consume_id", "pets_id", "wzyx_game_id", "wzyx_result_id"}));
}

}  // namespace
}  // namespace tamsel
