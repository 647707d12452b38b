/*
 * Composes the texts of the card's enemy, buff and note panel, and the maps for that panel, the
 * rank box and the notice. One constant table drives the buff chips: each row pairs a switch of
 * the build with the pieces of its text. buffChipTexts walks the table, drops the rows that are
 * off and has chipText join the pieces of the others; buffsPanel styles the result. buffChipWords
 * reads the same table without a build, so a new row reaches both the card and the list of words
 * to translate.
 */
#include "dialogs/card/card_buffs.h"

#include <QVariantList>
#include <array>
#include <cmath>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "dialogs/card/card_texts.h"
#include "engine/tables/enemies.h"
#include "ui/common/line_readings.h"

namespace lumvarro::card {
namespace {

using B = BuildState;
using Bool = bool B::*;
using Whole = int B::*;

constexpr TextStyle kRankTitle{18, true, kAlpha80, 1.1};
constexpr TextStyle kRankGrade{50, true, 255, 1.1};
constexpr TextStyle kRankScore{16, true, 255, 1.1};
constexpr TextStyle kRankFootnote{8, false, kAlpha40};
constexpr TextStyle kNotice{30, true, kAlpha40, 1.1};
constexpr TextStyle kChip{12, true, 255, 1.1};
constexpr TextStyle kNote{12, true, kAlpha80};

using Figure = double (*)(const BuildState&);

// A piece of a chip's text: a word looked up in the translations, a text used as it stands, a
// whole number of the build, or a translated text whose "%1" stands for a figure of the engine's.
struct Piece {
  // The default kind is none, so the places a chip leaves unfilled add nothing to its text.
  enum class Kind { none, word, literal, number, figure };
  Kind kind = Kind::none;
  std::string_view text;
  Whole number = nullptr;
  Figure figure = nullptr;
};
constexpr Piece W(std::string_view word) {
  return {Piece::Kind::word, word, nullptr, nullptr};
}
constexpr Piece L(std::string_view literal) {
  return {Piece::Kind::literal, literal, nullptr, nullptr};
}
// Takes a pointer to a member and not a value: the number is read from the build while the text is
// composed, which lets one constant table serve every build.
constexpr Piece N(Whole number) {
  return {Piece::Kind::number, {}, number, nullptr};
}
// A whole figure, alone (text "") or in place of the "%1" of a translated text.
constexpr Piece F(Figure figure, std::string_view text = {}) {
  return {Piece::Kind::figure, text, nullptr, figure};
}

// The figures the chips state, as the engine's lines add them.
namespace contributions = buildcalc::contributions;
using readings::amountOf;
using readings::rateOf;

struct BuffChipDef {
  Bool on;
  // Ten is the length of the longest chips, those of 2 Geo and of Yun Jin's burst. A longer chip
  // does not compile until this size grows; shorter ones leave the rest at Kind::none.
  std::array<Piece, 10> pieces;
  // Set for the 2 Pyro chip alone. Its pieces are translated one by one first, so the second
  // lookup gets the joined text with its figure already in it, and that text is not among
  // buffChipWords.
  bool translateWhole = false;            // the composed text is looked up once more
  // Null means no exception. Only the chip of Raiden's skill sets it, so that chip stays away from
  // Raiden's own card even while its switch is on.
  const char* notForCharacter = nullptr;  // no chip while this is the current character
};

// clang-format off
const std::array<BuffChipDef, 48> kBuffChips{{
    {&B::pyro2On, {W("2 Pyro"), L(": "), W("ATK"), L(" + "), F(rateOf<contributions::atk::pyroResonance>),
                   L("%")}, true},
    {&B::hydro2On, {W("2 Hydro"), L(": "), W("HP"), L(" + "), F(rateOf<contributions::hp::hydroResonance>),
                    L("%")}},
    {&B::cryo2On, {W("2 Cryo"), L(": "), W("Crit Rate"), L(" +"),
                   F(amountOf<contributions::critrate::cryoResonance>), L("%")}},
    {&B::geo2On, {W("2 Geo"), L(": "), W("DMG"), L(" +"), F(amountOf<contributions::kind::geoResonance>),
                  L("% "), W("Enemy GEO res"), L(" -"),
                  F(amountOf<contributions::resistance::geoResonance>), L("%")}},
    {&B::dendro2On, {W("2 Dendro"), L(": "), W("EM"), L(" + "),
                     F(amountOf<contributions::em::dendroResonanceBase>)}},
    {&B::dendro2p1On, {W("2 Dendro"), L(": "), W("EM"), L(" + "),
                       F(amountOf<contributions::em::dendroResonanceFirst>)}},
    {&B::dendro2p2On, {W("2 Dendro"), L(": "), W("EM"), L(" + "),
                       F(amountOf<contributions::em::dendroResonanceSecond>)}},
    {&B::zhonglieOn, {F(amountOf<contributions::resistance::zhongli>,
                        "Zhongli(skill):Enemy All res - %1%")}},
    {&B::vsetOn, {F(amountOf<contributions::resistance::viridescent>,
                    "Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - %1%")}},
    {&B::deepwood4On, {F(amountOf<contributions::resistance::deepwood>,
                         "Deepwood Memories:Enemy Dendro res - %1%")}},
    {&B::superconductOn, {F(amountOf<contributions::resistance::superconduct>,
                            "Superconduct:Enemy Physical res - %1%")}},
    {&B::tena4pOn, {F(rateOf<contributions::atk::tenacity4>, "Tenacity4: ATK +%1%")}},
    {&B::nob4pOn, {F(rateOf<contributions::atk::noblesse4>, "Noblesse Oblige 4: ATK +%1%")}},
    {&B::nahidaconstellation2On2, {W("Nahida C2(Bloom)")}},
    {&B::nahidaconstellation2On1, {W("Nahida C2(Quicken)")}},
    {&B::bennetqOn, {W("Bennet(burst)"), W("Bennet Basic atk"), L(":"), N(&B::bennetbasicatk),
                     W("Bennet Burst lv"), L(":"), N(&B::bennetqlv)}},
    {&B::bennetc1On, {W("Bennet(C1)")}},
    {&B::kujoeOn, {W("Kujo(skill)"), W("Kujo Basic atk"), L(":"), N(&B::kujobasicatk),
                   W("Kujo Skill lv"), L(":"), N(&B::kujoelv)}},
    {&B::kujouc6On, {W("Kujo(C6)")}},
    {&B::kazuhatOn, {W("Kazuha(talent)"), W("Kazuha EM"), L(":"), N(&B::kazuhaem)}},
    {&B::monaqOn, {W("Mona(burst)"), W("Mona Burst lv"), L(":"), N(&B::monaqlv)}},
    {&B::raideneOn, {W("Raiden(skill)"), W("Raiden skill lv"), L(":"), N(&B::raidenelv)}, false,
     "raiden"},
    {&B::goroue1On, {W("Gorou(skill:1 geo)"), W("Gorou skill lv"), L(":"), N(&B::gorouelv)}},
    {&B::goroue3On, {W("Gorou(skill:3 geo)")}},
    {&B::goroutalentOn, {W("Gorou(talent)")}},
    {&B::gorouc6On, {W("Gorou(C6)")}},
    {&B::yunjinqOn, {W("Yun Jin(burst)"), W("Yun Jin def"), L(":"), N(&B::yunjindef),
                     W("Yun Jin Burst lv"), L(":"), N(&B::yunjinqlv),
                     W("Party Elemental Types"), L(":"), N(&B::yunjinpartynum)}},
    {&B::yunjinc2On, {W("Yun Jin(Constellation2)")}},
    {&B::shenheepressOn, {W("Shenhe(skill:press)"), W("Shenhe atk"), L(":"), N(&B::shenheatk),
                          W("Shenhe Skill lv"), L(":"), N(&B::shenheelv)}},
    {&B::shenheeholdOn, {W("Shenhe(skill:hold)"), W("Shenhe atk"), L(":"), N(&B::shenheatk),
                         W("Shenhe Skill lv"), L(":"), N(&B::shenheelv)}},
    {&B::shenheqOn, {W("Shenhe(burst)"), W("Shenhe Burst lv"), L(":"), N(&B::shenheqlv)}},
    {&B::faruzanqOn, {W("Faruzan(burst)"), W("Faruzan Burst lv"), L(":"), N(&B::faruzanqlv)}},
    {&B::faruzantalentOn, {W("Faruzan(Talent)"), W("Faruzan basic atk"), L(":"),
                           N(&B::faruzanbasicatk)}},
    {&B::faruzanc6On, {W("Faruzan(C6)")}},
    {&B::dragonslayerOn, {F(rateOf<contributions::atk::dragonSlayers>,
                            "Thrilling Tales of Dragon Slayers(R5): ATK +%1%")}},
    {&B::elegyfortheendbuffOn, {W("Elegy for the End"), W("Refinement"), L(":"),
                                N(&B::elegyfortheendref)}},
    {&B::freedomswornbuffOn, {W("Freedom-Sworn"), W("Refinement"), L(":"),
                              N(&B::freedomswornref)}},
    {&B::manualatkOn, {W("Bonus atk"), L(":"), N(&B::manualatk)}},
    {&B::manualCRpercentOn, {W("Bonus Crit Rate"), L(":"), N(&B::manualCRpercent), L("%")}},
    {&B::manualatkpercentOn, {W("Bonus atk"), L(":"), N(&B::manualatkpercent), L("%")}},
    {&B::manualCDpercentOn, {W("Crit Damage"), L(":"), N(&B::manualCDpercent), L("%")}},
    {&B::manualEMOn, {W("Bonus EM"), L(":"), N(&B::manualEM)}},
    {&B::manualDMGpercentOn, {W("Damage Bonus"), L(":"), N(&B::manualDMGpercent), L("%")}},
    {&B::manualresdebuffOn, {W("Enemy Res Decrease"), L(":"), N(&B::manualresdebuff)}},
    {&B::manualbasicatkOn, {W("Bonus basic atk"), L(":"), N(&B::manualbasicatk)}},
    {&B::manualhppercentOn, {W("Bonus hp"), L(":"), N(&B::manualhppercent), L("%")}},
    {&B::manualdefpercentOn, {W("Bonus def"), L(":"), N(&B::manualdefpercent), L("%")}},
    {&B::manualERpercentOn, {W("Bonus ER"), L(":"), N(&B::manualERpercent), L("%")}},
}};
// clang-format on

QString chipText(const BuildState& s, const Translator& tr, const BuffChipDef& chip) {
  // Pieces are joined with nothing between them, so spaces and colons must come from the literals
  // or the translations. With words that translate to themselves and manualCRpercent at 12, the
  // pieces "Bonus Crit Rate", ":", the number and "%" give "Bonus Crit Rate:12%".
  QString shown;
  for (const Piece& piece : chip.pieces) {
    switch (piece.kind) {
      case Piece::Kind::none:
        break;
      case Piece::Kind::word:
        shown += translated(tr, piece.text);
        break;
      case Piece::Kind::literal:
        // The size is passed along because a string_view need not end in a null character; it
        // counts UTF-8 bytes, not letters.
        shown += QString::fromUtf8(piece.text.data(), static_cast<qsizetype>(piece.text.size()));
        break;
      case Piece::Kind::number:
        shown += QString::number(s.*piece.number);
        break;
      case Piece::Kind::figure: {
        // Rounds to the nearest whole number, halves away from zero. A figure that floating point
        // leaves at 19.999999 shows as 20, where a plain cast would show 19.
        const QString figure = QString::number(std::llround(piece.figure(s)));
        // With a text, the figure takes the place of "%1": 20 in "Tenacity4: ATK +%1%" gives
        // "Tenacity4: ATK +20%", the last percent sign staying as it is. A translation must keep
        // the "%1", or the figure is missing from the chip.
        shown += piece.text.empty() ? figure : translated(tr, piece.text).arg(figure);
        break;
      }
    }
  }
  return chip.translateWhole ? tr.translate(shown) : shown;
}

bool shown(const BuildState& s, const BuffChipDef& chip) {
  // The null test must come before the comparison, since most chips name no character.
  return s.*chip.on && (!chip.notForCharacter || s.character != chip.notForCharacter);
}

QVariantList styledList(const QStringList& texts, const TextStyle& style, const QColor& colour) {
  QVariantList list;
  // The colour passed in replaces the white that the style's alpha would give, and the order of
  // the texts is kept.
  for (const QString& text : texts) list.append(styledText(text, style, colour));
  return list;
}

}  // namespace

QStringList enemyChipTexts(const BuildState& s, const Translator& tr) {
  // The lookup gives null for a type that is not in the table, so the pointer is tested before its
  // name is read.
  const EnemyRow* enemy = findEnemy(s.enemytype);
  const QString name = enemy ? translated(tr, enemy->name) : QString::number(s.enemytype);
  // Two texts whatever the build holds, the type before the level, so the panel has enemy chips
  // even when no buff is on.
  return {
      translated(tr, card_texts::enemyType) + QStringLiteral(": ") + name,
      translated(tr, card_texts::enemyLevel) + QStringLiteral(": ") + QString::number(s.enemylv)};
}

QStringList buffChipTexts(const BuildState& s, const Translator& tr) {
  QStringList texts;
  // Rows are independent and nothing is merged: the three 2 Dendro rows have a switch each, and
  // with all three on the card shows three chips. With no buff on the list is empty.
  for (const BuffChipDef& chip : kBuffChips)
    if (shown(s, chip)) texts.append(chipText(s, tr, chip));
  return texts;
}

QString noteLine(const Translator& tr, const QString& note) {
  // Without this test an empty note would still show its "Note:" label. A note of spaces alone
  // counts as a note, as nothing is trimmed.
  if (note.isEmpty()) return {};
  return translated(tr, card_texts::note) + note;
}

std::vector<std::string_view> buffChipWords() {
  std::vector<std::string_view> words;
  // The condition below mirrors the cases of chipText that call translated(): words, and figures
  // set into a text. A new kind of piece that is translated has to be added in both places. Words
  // used by several chips, such as "Refinement", come out once per use, and the views point into
  // the table's literals, so they stay valid after the call.
  for (const BuffChipDef& chip : kBuffChips)
    for (const Piece& piece : chip.pieces)
      if (piece.kind == Piece::Kind::word ||
          (piece.kind == Piece::Kind::figure && !piece.text.empty()))
        words.push_back(piece.text);
  return words;
}

QVariantMap rankBox(const CardInputs& in) {
  // Every text here is a fixed one of card_texts and the build is not read, so the box differs
  // between cards only by colour and language.
  return {
      {QStringLiteral("darkPrimary"), in.colours.darkPrimary},
      {QStringLiteral("dividerColor"), white(kAlpha40)},
      {QStringLiteral("title"), styledText(translated(in.tr, card_texts::rank), kRankTitle)},
      {QStringLiteral("grade"), styledText(translated(in.tr, card_texts::rankGrade), kRankGrade)},
      {QStringLiteral("score"), styledText(translated(in.tr, card_texts::rankScore), kRankScore)},
      {QStringLiteral("footnote"),
       styledText(translated(in.tr, card_texts::rankComingSoon), kRankFootnote)}};
}

QVariantMap noticeText(const CardInputs& in) {
  // Whether a buff is on is not tested here; the caller decides when the notice is shown. The flag
  // below is added to an ordinary styled text, so the map keeps all of that text's keys.
  QVariantMap content = styledText(translated(in.tr, card_texts::noBuffs), kNotice);
  content.insert(QStringLiteral("centred"), true);
  return content;
}

QVariantMap buffsPanel(const CardInputs& in) {
  // This local hides the function chipText for the rest of the body; the chip texts are reached
  // through buffChipTexts instead.
  const QColor chipText = in.colours.primary;
  // Composed once, so that hasNote and the text shown cannot disagree. The note key is present
  // even without a note, holding an empty text.
  const QString note = noteLine(in.tr, in.note);
  return {{QStringLiteral("chipFill"), white(kAlpha80)},
          {QStringLiteral("dividerColor"), white(kAlpha40)},
          {QStringLiteral("enemyChips"), styledList(enemyChipTexts(in.s, in.tr), kChip, chipText)},
          {QStringLiteral("chips"), styledList(buffChipTexts(in.s, in.tr), kChip, chipText)},
          {QStringLiteral("hasNote"), !note.isEmpty()},
          {QStringLiteral("note"), styledText(note, kNote)}};
}

}  // namespace lumvarro::card
