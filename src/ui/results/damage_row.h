#pragma once
// Damage rows: a title, the non-critical, expected and critical figures of an attack and three
// overlaid bars of those figures in three shades of one colour.

#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "engine/damage/attack_figures.h"
#include "ui/results/bar_width.h"
#include "ui/results/role_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::results {

// The engine's figures of a hit or a string (engine/damage/attack_figures.h).
using DamageTriple = ::DamageTriple;

struct DamageRow {
  QString title;
  QColor titleColor;
  DamageTriple figures;
  std::array<QColor, 3> colours;  // non-critical, expected, critical
  std::array<QString, 3> texts;   // the figures with one decimal
  std::array<double, 3> widths;   // bar widths from the unrounded figures

  bool operator==(const DamageRow&) const = default;
};

// A label over one bar of a value that is not a damage triple.
struct StatBarRow {
  QString label;
  QColor colour;
  double value = 0.0;
  double width = 0.0;

  bool operator==(const StatBarRow&) const = default;
};

// Figures and colours as the caller gives them.
DamageRow builddamagebarwithcrit(const QString& title, const QColor& nonCritColour,
                                 const QColor& expectedColour, const QColor& critColour,
                                 const DamageTriple& figures, int dmgScale = kDefaultDmgScale);

// The rows as QML reads them. The three captions ("Non-Crit:", ...) are already translated.
struct DamageCaptions {
  QString nonCrit;
  QString expected;
  QString crit;

  bool operator==(const DamageCaptions&) const = default;
};
DamageCaptions damageCaptions(const Translator& tr);  // "Non-Crit:", "Expectation:", "Crit:"
using DamageRowRoles = RoleTable<DamageRow, DamageCaptions>;
const DamageRowRoles& damageRowRoles();
RoleValues toRoles(const DamageRow& row, const DamageCaptions& captions);
using StatBarRowRoles = RoleTable<StatBarRow>;
const StatBarRowRoles& statBarRowRoles();
RoleValues toRoles(const StatBarRow& row);

}  // namespace lumvarro::results
