/*
 * Keeps the benchmark's changes in one constant table and maps each segment to the kind it is
 * reported under and that kind's row name. Small builders fill the table, so that each entry reads
 * as an action. The kinds asked for in the environment are matched against the same row names, so
 * renaming a row also changes what that variable accepts.
 */
#include "change_script.h"

#include <QByteArrayList>
#include <QtGlobal>
#include <array>

namespace lumvarro::bench {
namespace {

using Kind = ScriptSegment::Kind;

constexpr ScriptSegment drag(std::string_view handler, int stops) {
  return {Kind::drag, handler, stops};
}
constexpr ScriptSegment toggle(std::string_view handler, int flips) {
  return {Kind::toggle, handler, flips};
}
// The slot travels in `count`, which is an index here and not a number of repetitions.
constexpr ScriptSegment subStats(int slot) {
  return {Kind::subStats, {}, slot};
}
constexpr ScriptSegment character(std::string_view key) {
  return {Kind::character, key, 1};
}
constexpr ScriptSegment language(std::string_view action) {
  return {Kind::language, action, 1};
}
constexpr ScriptSegment expandedDrag(std::string_view handler, int stops) {
  return {Kind::expandedDrag, handler, stops};
}

constexpr ScriptSegment unchanged(int frames) {
  return {Kind::unchanged, {}, frames};
}

// Order matters: each language entry differs from the language entry before it, as choosing the
// current one again would alter nothing. Toggles flip an even number of times, so they leave the
// switch as they found it.
constexpr std::array kScript{
    unchanged(4),
    character("hutao"),
    drag("setLevel", 20),
    toggle("setPyro2On", 4),
    drag("setNormalatklv", 10),
    language("selectSimplifiedChinese"),
    drag("setEskilllv", 10),
    drag("setEburstlv", 10),
    character("ayaka"),
    drag("setLevel", 6),
    toggle("setBennetqOn", 4),
    drag("setWeaponlv", 20),
    language("selectJapanese"),
    unchanged(4),
    drag("setWeaponref", 4),
    character("raiden"),
    subStats(1),
    subStats(2),
    language("selectEnglish"),
    character("xiao"),
    drag("setFlv", 8),
    toggle("setHydro2On", 4),
    drag("setSlv", 8),
    drag("setClv", 8),
    language("selectJapanese"),
    character("nahida"),
    subStats(3),
    subStats(4),
    language("selectSimplifiedChinese"),
    subStats(5),
    character("eula"),
    drag("setEnemylv", 20),
    toggle("setPyro2On", 4),
    language("selectEnglish"),
    character("zhongli"),
    drag("setEnemydefinput", 16),
    character("yelan"),
    language("selectSimplifiedChinese"),
    character("alhaitham"),
    language("selectJapanese"),
    character("ganyu"),
    language("selectEnglish"),
    expandedDrag("setLevel", 20),
    unchanged(4),
    // Characters shown before, once more: their delegates, pictures and glyphs were made.
    character("hutao"),
    character("nahida"),
    character("ayaka"),
    character("raiden"),
    character("ganyu"),
};

}  // namespace

std::string_view kindName(ChangeKind kind) {
  switch (kind) {
    case ChangeKind::slider:
      return "slider";
    case ChangeKind::toggle:
      return "toggle";
    case ChangeKind::subStat:
      return "sub_stat";
    case ChangeKind::character:
      return "character";
    case ChangeKind::language:
      return "language";
    case ChangeKind::sliderExpanded:
      return "slider_expanded";
    case ChangeKind::unchanged:
      return "unchanged";
  }
  return "?";
}

std::span<const ScriptSegment> changeScript() {
  return kScript;
}

// Without a default case, a compiler that checks enum switches can point out a new kind left
// unmapped.
ChangeKind changeKindOf(ScriptSegment::Kind segment) {
  switch (segment) {
    case Kind::drag:
      return ChangeKind::slider;
    case Kind::toggle:
      return ChangeKind::toggle;
    case Kind::subStats:
      return ChangeKind::subStat;
    case Kind::character:
      return ChangeKind::character;
    case Kind::language:
      return ChangeKind::language;
    case Kind::expandedDrag:
      return ChangeKind::sliderExpanded;
    case Kind::unchanged:
      return ChangeKind::unchanged;
  }
  return ChangeKind::slider;
}

// Walks the fixed list of kinds, not the variable, so the result keeps that order without
// duplicates or unknown names: "language,slider,foo" gives slider, then language. Spaces are not
// trimmed, and a value of unknown names alone gives an empty list.
std::vector<ChangeKind> kindsToPlay() {
  const QByteArray named = qgetenv("LUMVARRO_BENCH_KINDS");
  std::vector<ChangeKind> kinds;
  for (const ChangeKind kind : kChangeKinds) {
    const QByteArray name(kindName(kind).data(), static_cast<qsizetype>(kindName(kind).size()));
    // Unset and empty both select every kind. Splitting compares whole names, so "slider" does not
    // also select "slider_expanded".
    if (named.isEmpty() || named.split(',').contains(name)) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace lumvarro::bench
