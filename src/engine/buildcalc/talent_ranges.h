#pragma once
// The ranges of the stacks, levels and counts of talents that a player sets; the engine's figures
// count them one by one and take whatever the build holds.

namespace buildcalc {

// Yae Miko's Sesshou Sakura: levels 1 to 3; her second constellation raises them by one (2 to 4).
inline constexpr int kSesshouSakuraLowestLevel = 1;
inline constexpr int kSesshouSakuraHighestLevel = 3;
inline constexpr int kYaeC2SakuraLevelRaise = 1;

// Kamisato Ayato's Namisen: up to 4 stacks, up to 5 with his second constellation.
inline constexpr int kNamisenMostStacks = 4;
inline constexpr int kAyatoC2NamisenMostStacks = 5;

// The most stacks, points or copies of each: Yoimiya's "Tricks of the Trouble-Maker", Raiden's
// Resolve, Eula's Grimheart and Glacial Illumination, Zhongli's "Resonant Waves", Alhaitham's
// Chisel-Light Mirrors and the points of Wanderer's second constellation.
inline constexpr int kYoimiyaTricksMostStacks = 10;
inline constexpr int kRaidenResolveMostStacks = 60;
inline constexpr int kEulaGrimheartMostStacks = 2;
inline constexpr int kEulaGlacialMostStacks = 30;
inline constexpr int kZhongliResonantWavesMostStacks = 5;
inline constexpr int kAlhaithamMostMirrors = 3;
inline constexpr int kWandererC2MostPoints = 50;

// The most stacks of constellations that a player counts: Cyno's second, Keqing's sixth and
// Alhaitham's second and fourth; and the most enemies with Seeds of Skandha that Nahida's fourth
// counts.
inline constexpr int kCynoC2MostStacks = 5;
inline constexpr int kKeqingC6MostStacks = 3;
inline constexpr int kAlhaithamC2MostStacks = 4;
inline constexpr int kAlhaithamC4MostStacks = 3;
inline constexpr int kNahidaC4MostSkandhaSeeds = 4;

}  // namespace buildcalc
