#pragma once
// The ranges of talent levels and stacks that a constellation widens.

namespace buildcalc {

// Yae Miko's Sesshou Sakura: levels 1 to 3; her second constellation raises them by one (2 to 4).
inline constexpr int kSesshouSakuraLowestLevel = 1;
inline constexpr int kSesshouSakuraHighestLevel = 3;
inline constexpr int kYaeC2SakuraLevelRaise = 1;

// Kamisato Ayato's Namisen: up to 4 stacks, up to 5 with his second constellation.
inline constexpr int kNamisenMostStacks = 4;
inline constexpr int kAyatoC2NamisenMostStacks = 5;

}  // namespace buildcalc
