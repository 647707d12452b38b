#include "dialogs/card/card_header.h"

#include <QVariantList>
#include <array>
#include <string_view>

#include "app/i18n/translated.h"
#include "dialogs/card/card_texts.h"
#include "ui/common/picture.h"
#include "ui/gear/set_options.h"
#include "ui/gear/weapon_options.h"
#include "ui/results/number_text.h"

namespace lumvarro::card {
namespace {

using B = BuildState;
using Whole = int B::*;
using Real = double B::*;

constexpr TextStyle kBigNumber{50, true, 255, 1.1};
constexpr TextStyle kSmallCaption{15, true, 255, 1.1};
constexpr TextStyle kTalentLetter{90, true, kAlpha40, 1.1};
constexpr TextStyle kStatLabel{30, true, kAlpha80, 1.1};
constexpr TextStyle kStatValue{25, true, 255, 1.0};
constexpr TextStyle kStatBreakdown{15, false, kAlpha50, 1.0};

// A fixed text followed by a whole number of the build (or nothing).
struct HeaderTextDef {
  std::string_view prefix;
  Whole value;
  TextStyle style;
};

// In the order of HeaderText.
const std::array<HeaderTextDef, 10> kHeaderTexts{{
    {"C", &B::Constellation, kBigNumber},
    {"Lv ", &B::level, kSmallCaption},
    {"R", &B::weaponref, kBigNumber},
    {"LV ", &B::weaponlv, kSmallCaption},
    {"A", nullptr, kTalentLetter},
    {"", &B::normalatklv, kBigNumber},
    {"E", nullptr, kTalentLetter},
    {"", &B::eskilllv, kBigNumber},
    {"Q", nullptr, kTalentLetter},
    {"", &B::eburstlv, kBigNumber},
}};

// A stat row: a total with its base and bonus under it, a percent with one decimal, or a whole
// number.
struct StatRowDef {
  std::string_view label;
  Real total = nullptr;
  Whole base = nullptr;
  Real bonus = nullptr;
  Whole whole = nullptr;
};

const std::array<StatRowDef, 7> kStatRows{{
    {card_texts::atk, &B::atktotal, &B::atkbase, &B::atkbonus},
    {card_texts::hp, &B::hptotal, &B::hpbase, &B::hpbonus},
    {card_texts::def, &B::deftotal, &B::defbase, &B::defbonus},
    {card_texts::energyRecharge, &B::ERtotal},
    {card_texts::criticalRate, &B::CRtotal},
    {card_texts::criticalDamage, &B::CDtotal},
    {card_texts::elementalMastery, nullptr, nullptr, nullptr, &B::EMtotal},
}};

// The stat panel's rows are 45 high, spread over its inner height, the first at the top and the
// last at the bottom.
constexpr double kStatRowHeight = 45;
constexpr double kStatInnerHeight = 400 - 2 * 10;
// Rows with a second line have their label box this wide; it shrinks a longer label.
constexpr double kStatLabelWidth = 170;
// The portrait's letters fill the splash panel.
constexpr double kSplashLetterSize = 160;

QString text(const std::string& digits) {
  return QString::fromStdString(digits);
}

// One row of the stat panel as shown.
struct StatLine {
  QString label;
  QString value;      // "2451", "50.0%"
  QString breakdown;  // "914 + 1537" under ATK, HP and DEF, else empty
};

StatLine statLine(const BuildState& s, const Translator& tr, const StatRowDef& row) {
  StatLine line{translated(tr, row.label), {}, {}};
  if (row.whole) {
    line.value = text(numbertext::plain(s.*row.whole));
  } else if (row.base) {
    line.value = text(numbertext::noDecimals(s.*row.total));
    line.breakdown =
        text(numbertext::plain(s.*row.base) + " + " + numbertext::noDecimals(s.*row.bonus));
  } else {
    line.value = text(numbertext::oneDecimal(s.*row.total) + "%");
  }
  return line;
}

QVariantMap panelOf(const CardInputs& in, bool dark) {
  return {{QStringLiteral("dark"), dark}, {QStringLiteral("darkPrimary"), in.colours.darkPrimary}};
}

}  // namespace

QVariantMap headerText(const CardInputs& in, HeaderText which) {
  const HeaderTextDef& def = kHeaderTexts[static_cast<std::size_t>(which)];
  std::string shown(def.prefix);
  if (def.value) shown += numbertext::plain(in.s.*def.value);
  return styledText(text(shown), def.style);
}

QVariantMap headerPicture(const CardInputs& in, HeaderPicture which) {
  const BuildState& s = in.s;
  layout::Picture picture;
  switch (which) {
    case HeaderPicture::splash:
      picture = layout::characterPortrait(s.character);
      break;
    case HeaderPicture::weapon:
      picture = layout::assetPicture(stats::weaponImage(s.weapon));
      break;
    case HeaderPicture::setA:
      picture = layout::assetPicture(stats::artifactSetImage(s.artifactAselect));
      break;
    case HeaderPicture::setB:
      picture = layout::assetPicture(stats::artifactSetImage(s.artifactBselect));
      break;
  }
  QVariantMap content = panelOf(in, which == HeaderPicture::splash);
  content.insert(QStringLiteral("picture"), layout::toVariant(picture));
  content.insert(QStringLiteral("letterSize"), kSplashLetterSize);
  return content;
}

QVariantMap darkPanel(const CardInputs& in) {
  return panelOf(in, true);
}

QVariantMap statPanel(const CardInputs& in) {
  const double gap =
      (kStatInnerHeight - kStatRowHeight * kStatRows.size()) / (kStatRows.size() - 1);
  QVariantList rows;
  for (std::size_t i = 0; i < kStatRows.size(); ++i) {
    const StatRowDef& def = kStatRows[i];
    const StatLine line = statLine(in.s, in.tr, def);
    const bool hasBreakdown = def.base != nullptr;
    rows.append(QVariantMap{
        {QStringLiteral("top"), static_cast<double>(i) * (kStatRowHeight + gap)},
        {QStringLiteral("label"), styledText(line.label, kStatLabel)},
        {QStringLiteral("value"), styledText(line.value, kStatValue)},
        {QStringLiteral("breakdown"), styledText(line.breakdown, kStatBreakdown)},
        {QStringLiteral("hasBreakdown"), hasBreakdown},
        // The first row's label stands at its top, the others' are centred in the row.
        {QStringLiteral("labelAtTop"), i == 0},
        {QStringLiteral("labelWidth"), hasBreakdown ? 0.0 : kStatLabelWidth},
    });
  }
  QVariantMap content = panelOf(in, true);
  content.insert(QStringLiteral("rowHeight"), kStatRowHeight);
  content.insert(QStringLiteral("rows"), rows);
  return content;
}

}  // namespace lumvarro::card
