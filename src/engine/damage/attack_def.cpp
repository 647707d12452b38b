/*
 * Works out the unmultiplied base of a hit from its scaling terms, at the build's own stats or at
 * stats a caller has altered.
 */
#include "engine/damage/attack_def.h"

namespace attacks {

TermStats statsOf(const BuildState& s) {
  return {s.atktotal, s.hptotal, s.deftotal, static_cast<double>(s.EMtotal)};
}

double termsAt(const BuildState& s, const Terms& terms, const TermStats& stats) {
  double sum = 0.0;
  // The state still decides conditions and ratios; only the stats come from the caller. A ratio of
  // 150 at 2000 ATK adds 3000.
  const TermItems items(s, terms);
  for (const BaseSectionItem& item : items.span()) {
    switch (item.type()) {
      case TermType::allatk:
        sum += stats.atk * (item.ratio() / 100);
        break;
      case TermType::alldef:
        sum += stats.def * (item.ratio() / 100);
        break;
      case TermType::allHP:
        sum += stats.hp * (item.ratio() / 100);
        break;
      case TermType::allEM:
        sum += stats.em * (item.ratio() / 100);
        break;
      case TermType::fix:
        sum += item.ratio();
        break;
    }
  }
  return sum;
}

}  // namespace attacks
