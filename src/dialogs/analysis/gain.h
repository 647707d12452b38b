#pragma once
// The gain of a candidate bonus and the formulas that several analysis cards share.

#include <optional>

namespace lumvarro::analysis {

// A gain as a card forms it: the new value over the old one, or, where a card adds the candidate's
// share in one step, that share (already in percent) over the old value.
struct Quotient {
  double top = 0.0;
  double bottom = 0.0;
  bool share = false;
};

// The gain in percent (new / old x 100 - 100, or the share / old). None where the old value is 0,
// negative or not a number, or the result is not finite: no sign or size could be trusted then.
std::optional<double> gainOf(const Quotient& q);

// The rise of the "tsuba" 4-piece effect's burst bonus for an Energy Recharge candidate: a quarter
// of it, up to the effect's limit of 75.
double tsubaTerm(bool tsuba, double erTotal, double candidate);

}  // namespace lumvarro::analysis
