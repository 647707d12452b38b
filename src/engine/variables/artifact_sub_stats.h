#pragma once
// Artifact sub stats of a 5-star piece: the largest value one roll adds to each, and the largest
// value a sub stat reaches, all six rolls of the piece (the start and five upgrades) on it.

namespace variables {

struct ArtifactSubStatFigures {
  double atkPercent;
  double hpPercent;
  double defPercent;
  double critRate;
  double critDmg;
  double em;
  double erPercent;
  double hp;
  double atk;
  double def;
};

inline constexpr ArtifactSubStatFigures kArtifactSubStatLargestRoll{
    .atkPercent = 5.8,
    .hpPercent = 5.8,
    .defPercent = 7.3,
    .critRate = 3.9,
    .critDmg = 7.8,
    .em = 23,
    .erPercent = 6.5,
    .hp = 299,
    .atk = 19,
    .def = 23,
};

inline constexpr int kArtifactSubStatRolls = 6;

constexpr ArtifactSubStatFigures maximaOfRolls(const ArtifactSubStatFigures& roll) {
  constexpr double n = kArtifactSubStatRolls;
  return {roll.atkPercent * n, roll.hpPercent * n, roll.defPercent * n, roll.critRate * n,
          roll.critDmg * n,    roll.em * n,        roll.erPercent * n,  roll.hp * n,
          roll.atk * n,        roll.def * n};
}

inline constexpr ArtifactSubStatFigures kArtifactSubStatMax =
    maximaOfRolls(kArtifactSubStatLargestRoll);

}  // namespace variables
