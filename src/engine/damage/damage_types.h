#pragma once
// The kinds that describe one hit, each with its one conversion from and to its key text.

#include <optional>
#include <string_view>

enum class Element { pyro, hydro, electro, cryo, anemo, geo, dendro, physical };
enum class AttackKind { normal, charged, plunge, skill, burst, other };
enum class CritMode { nc, c, exp };  // non-critical, critical, expected

// The stat a scaling term multiplies; "fix" is a flat amount.
enum class TermType { allatk, alldef, allHP, allEM, fix };

// The panel analysis's hypothetical bonuses, each raising one stat for one call.
enum class Probe { none, atk10, atk58, cr10, cr39, cd10, cd78, dmg10, em100, em23 };

std::optional<Element> elementFromText(std::string_view text);
std::optional<AttackKind> attackKindFromText(std::string_view text);
std::optional<CritMode> critModeFromText(std::string_view text);
std::optional<TermType> termTypeFromText(std::string_view text);
// Any text that names no probe ("" among them) is Probe::none.
Probe probeFromText(std::string_view text);

std::string_view toText(Element element);
std::string_view toText(AttackKind kind);
std::string_view toText(CritMode mode);
std::string_view toText(TermType type);
std::string_view toText(Probe probe);  // "" for Probe::none
