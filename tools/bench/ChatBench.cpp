#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "social/Social.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Driver.h"
#include "world/user/UserData.h"

namespace bench {
namespace {

using namespace tamsel;

/// The time that appending one line takes, with the frame that shows it.
double AppendMs(ChatUI& chat, const UserData& sender, int number) {
    return MedianMs(1, [&] {
        chat.AddText(sender, fmt::format("line {} of the park's talk", number), true);
        engine::Engine::Current().Step();
    });
}

/// A fresh log's 60th line against its 1,000th: both show the last 50. Every line has its frame, so that what the
/// earlier ones leave to be cleared at a frame's end is cleared before the next.
double LateAgainstEarly(const UserData& sender) {
    ChatUI::RemoveUI();
    engine::Engine::Current().Step();
    ChatUI& chat = *ChatUI::AddUI();
    engine::Engine::Current().Step();
    double early = 0, late = 0;
    for (int number = 1; number <= 1000; ++number) {
        if (number == 60)
            early = AppendMs(chat, sender, number);
        else if (number == 1000)
            late = AppendMs(chat, sender, number);
        else
            AppendMs(chat, sender, number);  // lines come one a frame, as a room sends them
    }
    return late / early;
}

BENCH(ChatLog) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nwait 1");
    UserData sender;
    sender.m_NickName = "Maple";
    std::vector<double> ratios;
    for (int round = 0; round < 21; ++round) ratios.push_back(LateAgainstEarly(sender));
    std::ranges::sort(ratios);
    Report("chat_log_ratio", ratios[ratios.size() / 2], 1.3,
           "appending the chat log's 1,000th line against its 60th, both showing 50");
}

}  // namespace
}  // namespace bench
