/*
 * Turns tables of damage rows into the sections of a panel for one build. The character's block
 * goes through addSections() first and the common rows second, both appending to one list. For
 * each table, blockFigures() drops the rows whose condition fails and works out the numbers, then
 * entryOf() gives each row left its title, colours and bar. A group body not wanted yet keeps only
 * its figures, which makeBody() converts later. A TitleMemo, where given, carries composed titles
 * from one build to the next; it finds them by the address of the row, so the tables must stay
 * where they are.
 */
#include "ui/damage/damage_rows.h"

#include <QStringBuilder>
#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#include "app/i18n/joined_words.h"
#include "app/i18n/translator.h"
#include "app/theme/material_colors.h"
#include "engine/damage/attack_figures.h"
#include "ui/results/element_colors.h"
#include "ui/results/number_text.h"

namespace lumvarro::damage {
namespace {

constexpr std::string_view kMelt = "Melt";
constexpr std::string_view kVaporize = "Vaporize";

// f x the reaction's bonus, in percent, as the engine multiplies an amplified hit.
double reactionPercent(const BuildState& s, const DamageRowDef& row) {
  // Every reaction but melt is figured as vaporize, and reactionTitle() names it by the same test,
  // so the two must change together.
  return row.reaction == Reaction::melt ? attacks::meltPercent(s, row.factor)
                                        : attacks::vaporizePercent(s, row.factor);
}

double reactionMultiplier(const BuildState& s, const DamageRowDef& row) {
  return reactionPercent(s, row) / 100;
}

// The row a reaction row varies: the nearest row above it that is not a reaction row.
const DamageRowDef* variedRow(std::span<const DamageRowDef> rows, std::size_t index) {
  // The test comes before the decrement: from index 3 the first row looked at is 2, and from index
  // 0 none is. Reaction rows in a run all vary the same row above them.
  while (index-- > 0)
    if (rows[index].kind != RowKind::reaction) return &rows[index];
  return nullptr;
}

// The engine's figures of a row's hit or string; a view adds nothing to them.
results::DamageTriple figuresOf(const BuildState& s, std::span<const DamageRowDef> rows,
                                std::size_t index) {
  const DamageRowDef& row = rows[index];
  switch (row.kind) {
    case RowKind::damage:
      return attacks::hitFigures(s, row.hit);
    case RowKind::summed:
      // A summed row must have its loop set, as it is dereferenced unchecked.
      return attacks::loopFigures(s, *row.loop, row.reacting);
    case RowKind::reaction: {
      // The varied row again with the reaction's factor in place of its multiplier.
      const DamageRowDef* varied = variedRow(rows, index);
      // A reaction row with nothing above it to vary gets zero figures, but is still shown.
      if (!varied) return {};
      const double multiplier = reactionMultiplier(s, row);
      return varied->kind == RowKind::summed ? attacks::loopFigures(s, *varied->loop, multiplier)
                                             : attacks::hitFigures(s, varied->hit, multiplier);
    }
    case RowKind::given:
      return {row.figures[0](s), row.figures[1](s), row.figures[2](s)};
    case RowKind::bar:
      // A bar has a single value, carried as the non-crit figure, where entryOf() reads it.
      return {row.figures[0](s), 0.0, 0.0};
  }
  return {};
}

// A reaction row of a single row whose multiplier is 1 is that row's figures times the
// reaction's multiplier, exactly as the formula would give them again.
bool reusable(const BuildState& s, const DamageRowDef& varied) {
  // The reaction's factor replaces the row's own multiplier. With an own multiplier of 1.5 and a
  // reaction of 2, scaling the finished figures would give 3 times the base instead of 2, so only
  // a multiplier of exactly 1 qualifies.
  return varied.kind == RowKind::damage && varied.hit.multiplier(s) == 1.0;
}

results::DamageTriple scaled(const results::DamageTriple& figures, double multiplier) {
  return {figures.nonCrit * multiplier, figures.expected * multiplier, figures.crit * multiplier};
}

// Looked up once per language: the titles are composed again on every refresh.
QString translatedKey(const Translator& tr, std::string_view key) {
  return tr.translateUtf8(key);
}

const Number* firstRatioOf(const DamageRowDef& row) {
  return row.hit.terms.empty() ? nullptr : &row.hit.terms[0].ratio;
}

// The title of `row` from `titles` while the numbers it writes stand, else composed (and kept).
template <class ReadNumbers, class Compose>
QString memoTitle(TitleMemo* titles, const Translator& tr, const DamageRowDef& row,
                  ReadNumbers readNumbers, Compose compose) {
  // Without a memo the title is composed each time and its numbers are not read.
  if (!titles) return compose();
  const TitleMemo::Numbers numbers = readNumbers();
  if (const QString* kept = titles->kept(tr, row, numbers)) return *kept;
  return titles->keep(tr, row, numbers, compose());
}

QString titleText(const BuildState& s, const Translator& tr, const DamageRowDef& row,
                  TitleMemo* titles) {
  // The key must cover every number composedTitle() writes, or a title with an outdated number
  // would be taken from the memo. Slots left over stay zero.
  const auto readNumbers = [&] {
    TitleMemo::Numbers numbers{};
    std::size_t at = 0;
    for (const TitlePiece& written : row.title) {
      const Number* number = written.kind == TitlePiece::Kind::number       ? &written.number
                             : written.kind == TitlePiece::Kind::firstRatio ? firstRatioOf(row)
                                                                            : nullptr;
      if (!number) continue;
      const attacks::Amount amount = number->amount(s);
      // Each number takes two slots, its bits and its whole flag, so Numbers needs room for twice
      // as many numbers as the longest title writes. Comparing bits makes any change of the value
      // count, however small.
      numbers[at++] = std::bit_cast<std::uint64_t>(amount.value);
      numbers[at++] = amount.whole;
    }
    return numbers;
  };
  return memoTitle(titles, tr, row, readNumbers,
                   [&] { return composedTitle(s, tr, row.title, firstRatioOf(row)); });
}

// "<label>Melt:(<f x meltbonus>%)".
QString reactionTitle(const Translator& tr, const DamageRowDef& row, double percent) {
  QString title;
  if (!row.reactionLabel.empty()) title += translatedKey(tr, row.reactionLabel);
  title = joinedWords(title, translatedKey(tr, row.reaction == Reaction::melt ? kMelt : kVaporize));
  title += QStringLiteral(":(") + numbertext::oneDecimalText(percent) + QStringLiteral("%)");
  return title;
}

QString reactionTitle(const BuildState& s, const Translator& tr, const DamageRowDef& row,
                      TitleMemo* titles) {
  // Worked out once, the percentage serves both as the memo's key and as the number written.
  const double percent = reactionPercent(s, row);
  return memoTitle(
      titles, tr, row, [&] { return TitleMemo::Numbers{std::bit_cast<std::uint64_t>(percent)}; },
      [&] { return reactionTitle(tr, row, percent); });
}

std::array<QColor, 3> coloursOf(const BuildState& s, const DamageRowDef& painted) {
  // Either way the order is non-crit, expected, crit, which entryOf() relies on when it picks
  // colours by index.
  if (painted.paint.fromElement) {
    const results::ElementShades shades = results::elementColors(painted.element(s));
    return {shades.nonCrit, shades.expected, shades.crit};
  }
  std::array<QColor, 3> colours;
  const auto swatch = static_cast<material::Swatch>(painted.paint.swatch);
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = painted.paint.accent ? material::accent(swatch, painted.paint.shades[i])
                                      : material::color(swatch, painted.paint.shades[i]);
  return colours;
}

PanelEntry entryOf(const BuildState& s, const Translator& tr, std::span<const DamageRowDef> rows,
                   const RowFigures& figures, int dmgScale, TitleMemo* titles) {
  const DamageRowDef& row = *figures.def;
  PanelEntry entry;
  if (row.kind == RowKind::bar) {
    entry.isBar = true;
    const std::array<QColor, 3> colours = coloursOf(s, row);
    const double value = figures.figures.nonCrit;
    // The default scale cancels itself out in the bar's length: a value of 300 with a divisor of
    // 100 gives 3, and twice the default scale gives 6. An unscaled bar stays at 3 whatever the
    // panel's scale.
    const int scale = row.unscaledBar ? results::kDefaultDmgScale : dmgScale;
    entry.bar = {titleText(s, tr, row, titles), colours[2], value,
                 value / row.barDivisor * scale / results::kDefaultDmgScale};
    if (!row.valueCaption.empty()) {
      entry.valueCaption = translatedKey(tr, row.valueCaption) % u':';
      entry.valueText = numbertext::oneDecimalText(value) % QString::fromUtf8(row.valueEnding);
    }
    return entry;
  }
  const bool reaction = row.kind == RowKind::reaction;
  // The row's index comes from its address, so `rows` must be the very table that figures.def
  // points into; a copy of the table would not do.
  const auto index = static_cast<std::size_t>(&row - rows.data());
  // A reaction row takes the colours of the row it varies, and its own paint only when there is
  // none. Its title is red in either case.
  const DamageRowDef* painted = reaction ? variedRow(rows, index) : &row;
  const std::array<QColor, 3> colours = coloursOf(s, painted ? *painted : row);
  entry.row = results::builddamagebarwithcrit(
      reaction ? reactionTitle(s, tr, row, titles) : titleText(s, tr, row, titles), colours[0],
      colours[1], colours[2], figures.figures, dmgScale);
  if (reaction) {
    entry.row.titleColor = material::color(material::Swatch::red);
  } else if (row.redTitleShade != 0) {
    entry.row.titleColor = material::color(material::Swatch::red, row.redTitleShade);
  }
  return entry;
}

// Adds the shown rows of `rows` to the sections: a header starts a group (consecutive headers
// share one), rows in a group join the body of the group above, rows of their own stand alone.
// The body of a group whose header rows are all hidden is hidden too.
void addSections(const BuildState& s, const Translator& tr, std::span<const DamageRowDef> rows,
                 int dmgScale, TitleMemo* titles, const BodyMade& bodyMade,
                 std::vector<PanelSection>& sections) {
  // The shown rows stand in table order, so one walk over the table with `next` moving along
  // matches them up by address. The hidden rows have to be walked too, since a hidden header still
  // ends the group before it.
  const std::vector<RowFigures> shown = blockFigures(s, rows);
  auto next = shown.begin();
  constexpr std::size_t kNoGroup = std::numeric_limits<std::size_t>::max();
  std::size_t group = kNoGroup;  // the section of the current group while it shows
  bool groupBodyMade = true;
  bool inHeader = false;
  for (const DamageRowDef& row : rows) {
    const bool isHeader = row.place == Place::header;
    // Only the first header of a run resets the group. If every header of the run is hidden, the
    // group stays unset and the in-group rows below are dropped instead of joining an earlier
    // group.
    if (isHeader && !inHeader) group = kNoGroup;
    inHeader = isHeader;
    if (next == shown.end() || next->def != &row) continue;
    const RowFigures& figures = *next++;
    if (isHeader) {
      if (group == kNoGroup) {
        group = sections.size();
        // Whether the group starts expanded is decided by the first header of the run that is
        // shown, not by the first one in the table.
        sections.push_back({.group = true, .startsExpanded = row.startsExpanded});
        // The index counts all sections of the panel, those of the character's block included,
        // which is how the caller numbers its expanded states. Without a callback every body is
        // made.
        groupBodyMade = !bodyMade || bodyMade(group, row.startsExpanded);
      }
      sections[group].header.push_back(entryOf(s, tr, rows, figures, dmgScale, titles));
    } else if (row.place == Place::inGroup) {
      // `next` has already moved past this row, so skipping it keeps the walk in step.
      if (group == kNoGroup) continue;
      PanelSection& section = sections[group];
      if (groupBodyMade) {
        section.body.push_back(entryOf(s, tr, rows, figures, dmgScale, titles));
      } else {
        // The figures point into `rows`, so the table is kept with them for entryOf() to find the
        // varied row later.
        section.unmadeBody.push_back(figures);
        section.bodyTable = rows;
      }
    } else {
      // `group` is left as it is, so an in-group row after a row of its own still joins the group
      // above.
      sections.push_back(
          {.header = {entryOf(s, tr, rows, figures, dmgScale, titles)}, .gapAfter = row.gapAfter});
    }
  }
}

}  // namespace

QString composedTitle(const BuildState& s, const Translator& tr, const Title& pieces,
                      const Number* firstRatio) {
  QString title;
  for (const TitlePiece& piece : pieces) {
    switch (piece.kind) {
      case TitlePiece::Kind::label:
        // A label is a word of its own after another label or a closing bracket.
        title = joinedWords(title, translatedKey(tr, piece.text));
        break;
      case TitlePiece::Kind::text:
        // Plain text is neither translated nor spaced, so it must bring its own blanks and
        // brackets.
        title += QString::fromUtf8(piece.text);
        break;
      case TitlePiece::Kind::number:
        title += QString::fromStdString(labels::formatted(piece.number.amount(s), piece.format));
        break;
      case TitlePiece::Kind::firstRatio:
        // A row without hit terms has no first ratio, and the piece then writes nothing.
        if (firstRatio)
          title += QString::fromStdString(labels::formatted(firstRatio->amount(s), piece.format));
        break;
    }
  }
  return title;
}

const QString* TitleMemo::kept(const Translator& tr, const DamageRowDef& row,
                               const Numbers& numbers) const {
  const auto found = kept_.find(&row);
  // The language is part of the match, so a language switch makes each title be composed again
  // even though its numbers stand.
  if (found == kept_.end() || found->second.numbers != numbers ||
      found->second.language != tr.language())
    return nullptr;
  return &found->second.title;
}

const QString& TitleMemo::keep(const Translator& tr, const DamageRowDef& row,
                               const Numbers& numbers, QString title) {
  // Each row has one entry, overwritten when its numbers or language change, so the memo grows
  // with the rows and not with the builds seen.
  Kept& kept = kept_[&row];
  kept = {tr.language(), numbers, std::move(title)};
  return kept.title;
}

std::vector<RowFigures> blockFigures(const BuildState& s, std::span<const DamageRowDef> rows) {
  std::vector<RowFigures> shown;
  shown.reserve(rows.size());
  std::optional<RowFigures> lastVaried;  // the last shown row a reaction row may vary
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DamageRowDef& row = rows[i];
    if (!row.when(s)) continue;
    // The last shown row need not be the one varied: with row A shown, row B hidden and a reaction
    // below B, the reaction varies B, so A's figures must not be reused and figuresOf() works from
    // the table. When they match, figures of 100, 150 and 200 with a multiplier of 1.5 become 150,
    // 225 and 300.
    if (row.kind == RowKind::reaction && lastVaried && lastVaried->def == variedRow(rows, i) &&
        reusable(s, *lastVaried->def)) {
      shown.push_back({&row, scaled(lastVaried->figures, reactionMultiplier(s, row))});
      continue;
    }
    shown.push_back({&row, figuresOf(s, rows, i)});
    // Reaction rows are left out, so a second reaction scales the plain figures and not those of
    // the first.
    if (row.kind != RowKind::reaction) lastVaried = shown.back();
  }
  return shown;
}

const DamageBlock* blockOf(const BuildState& s, std::span<const DamageBlock> blocks) {
  const auto found = std::find_if(blocks.begin(), blocks.end(), [&s](const DamageBlock& block) {
    return block.character == s.character;
  });
  return found == blocks.end() ? nullptr : &*found;
}

DamagePanel buildDamagePanel(const BuildState& s, const Translator& tr, std::string_view titleKey,
                             std::span<const DamageBlock> blocks,
                             std::span<const DamageRowDef> common, int dmgScale, TitleMemo* titles,
                             const BodyMade& bodyMade) {
  DamagePanel panel{translatedKey(tr, titleKey), {}, {}};
  // Without a block for the character, panel.character stays empty and only the common rows are
  // added.
  if (const DamageBlock* block = blockOf(s, blocks)) {
    panel.character = block->character;
    addSections(s, tr, block->rows, dmgScale, titles, bodyMade, panel.sections);
  }
  addSections(s, tr, common, dmgScale, titles, bodyMade, panel.sections);
  return panel;
}

void makeBody(const BuildState& s, const Translator& tr, PanelSection& section, int dmgScale,
              TitleMemo* titles) {
  // Pass the build and bar scale the figures were worked out with: titles and colours are read
  // from `s` here, while the numbers are taken as they were kept.
  for (const RowFigures& figures : section.unmadeBody)
    section.body.push_back(entryOf(s, tr, section.bodyTable, figures, dmgScale, titles));
  // Emptying the list marks the body as made, so a second call adds no duplicate rows.
  section.unmadeBody.clear();
}

std::vector<std::string_view> tableTexts(std::span<const DamageBlock> blocks,
                                         std::span<const DamageRowDef> common) {
  // Gathers the texts looked up for translation while rows are converted, from all rows whether or
  // not their condition holds. The reaction names stand in no table and are put in first. The
  // views point into the tables and live no longer than those do.
  std::vector<std::string_view> texts{kMelt, kVaporize};
  const auto addRows = [&texts](std::span<const DamageRowDef> rows) {
    for (const DamageRowDef& row : rows) {
      for (const TitlePiece& piece : row.title)
        if (piece.kind == TitlePiece::Kind::label) texts.push_back(piece.text);
      if (!row.reactionLabel.empty()) texts.push_back(row.reactionLabel);
      if (!row.valueCaption.empty()) texts.push_back(row.valueCaption);
    }
  };
  for (const DamageBlock& block : blocks) addRows(block.rows);
  addRows(common);
  // std::unique drops only neighbours that are equal, so the sort has to come first.
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

}  // namespace lumvarro::damage
