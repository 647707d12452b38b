/*
 * Feeds hand-written lists of hits through calcDMG and compares the resulting triples, so a test's
 * expected figures do not come from the card's own row code. A test builds Hit values from the
 * term helpers, passes them to figuresOf with a build whose stats are already computed, and gives
 * the sum to expectFigures beside the shown triple. The QString helpers wrap numbertext for checks
 * of titles and figure texts.
 */
#pragma once
// Figures worked out straight from the damage formula, for comparing with the card's rows.

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "dialogs/card/card_damage_rows.h"
#include "engine/damage/calc_dmg.h"
#include "qstring_print.h"
#include "ui/results/number_text.h"

namespace lumvarro::card::formula {

struct Hit {
  std::vector<BaseSectionItem> terms;
  std::vector<double> extras{};
  bool ignorereaction = false;
  double multiplier = 1;
};

inline BaseSectionItem atkTerm(double ratio) {
  return {ratio, TermType::allatk};
}
inline BaseSectionItem hpTerm(double ratio) {
  return {ratio, TermType::allHP};
}
inline BaseSectionItem defTerm(double ratio) {
  return {ratio, TermType::alldef};
}
inline BaseSectionItem emTerm(double ratio) {
  return {ratio, TermType::allEM};
}

// The three figures of a list of hits, each hit once per critical mode.
inline results::DamageTriple figuresOf(const BuildState& s, const std::vector<Hit>& hits,
                                       Element element, AttackKind kind, DmgOptions options = {}) {
  results::DamageTriple sum;
  for (const Hit& hit : hits) {
    DmgOptions own = options;
    // The hit's own flag replaces whatever the caller's options held, and it is set on a copy so
    // that it does not carry over to the next hit.
    own.ignorereaction = hit.ignorereaction;
    // The multiplier scales the finished result of calcDMG, extras included, in the same way for
    // the three modes.
    sum.nonCrit +=
        calcDMG(s, hit.terms, hit.extras, element, kind, CritMode::nc, own) * hit.multiplier;
    sum.expected +=
        calcDMG(s, hit.terms, hit.extras, element, kind, CritMode::exp, own) * hit.multiplier;
    sum.crit += calcDMG(s, hit.terms, hit.extras, element, kind, CritMode::c, own) * hit.multiplier;
  }
  return sum;
}

inline void expectFigures(const results::DamageTriple& shown, const results::DamageTriple& expected,
                          const std::string& where) {
  EXPECT_DOUBLE_EQ(shown.nonCrit, expected.nonCrit) << where;
  EXPECT_DOUBLE_EQ(shown.expected, expected.expected) << where;
  EXPECT_DOUBLE_EQ(shown.crit, expected.crit) << where;
}

// Title numbers: as held, one decimal, two decimals short, two decimals.
inline QString held(double value) {
  return QString::fromStdString(numbertext::plain(value));
}
inline QString tenths(double value) {
  return QString::fromStdString(numbertext::oneDecimal(value));
}
inline QString hundredthsShort(double value) {
  return QString::fromStdString(numbertext::twoDecimalsPlain(value));
}
inline QString hundredths(double value) {
  return QString::fromStdString(numbertext::twoDecimals(value));
}

}  // namespace lumvarro::card::formula
