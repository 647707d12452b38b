#pragma once
// Team-buff scalings by the talent level (1..15) of the party member who gives the buff.

#include <optional>

namespace variables {

std::optional<double> bennetqlvtoratio(int bennetqlv);    // ATK % of Bennett's base ATK
std::optional<double> kujoelvtoratio(int kujoelv);        // ATK % of Kujou Sara's base ATK
std::optional<int> gorouelvtodef(int gorouelv);           // flat DEF
std::optional<int> monaqlvtoratio(int monaqlv);           // DMG bonus %
std::optional<double> raidenelvtoratio(int raidenelv);    // burst DMG % per point of energy
std::optional<double> faruzanqlvtoratio(int faruzanqlv);  // anemo DMG bonus %
std::optional<double> shenheelvtoratio(int shenheelv);    // quill addition, % of shenheatk
std::optional<int> shenheqlvtoratio(int shenheqlv);       // cryo and physical RES decrease
std::optional<double> yunjinqlvtoratio(int yunjinqlv);    // normal-attack addition, % of yunjindef

// Extra % of yunjindef by the number of element types in the party (1..4).
std::optional<double> yunjinpartynumtoratio(int yunjinpartynum);

}  // namespace variables
