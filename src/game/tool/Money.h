// GameTool: what the player can afford, and which kind of bones an action spends.
#pragma once

#include <optional>
#include <string>

namespace tamsel::GameTool {

/// The three counts of a money record, and whether they cover a price. Spending them is MoneyPayment's.
struct Purse {
    int gold = 0, bone = 0, bindBone = 0;

    /// What to tell a player who cannot pay. A limit of 0 is none.
    std::optional<std::string> Shortfall(int goldLimit, int boneLimit, bool isUseTotalBone) const;

    bool operator==(const Purse&) const = default;
};

/// Why a request was not sent, for its window to say; nothing when it went.
using Refusal = std::optional<std::string>;
/// What the player lacks of the level and the money, if anything. A limit of 0 is none.
Refusal MyShortfall(int goldLimit, int boneLimit, bool isUseTotalBone, int lvLimit);
/// Whether the player has the level and the money; if not, an alert says what is lacking. A limit of 0 is none.
bool CheckMyOptionLimit(int goldLimit, int boneLimit, bool isUseTotalBone, int lvLimit);

/// The question to ask before buying an item; empty for one that the shop does not sell.
std::string GetBuySomeMoneyHint(const std::string& itemId);

}  // namespace tamsel::GameTool
