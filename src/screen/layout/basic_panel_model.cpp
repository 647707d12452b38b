/*
 * Turns a build state into the six stat blocks of one panel and pushes them to the models QML
 * binds to. buildBasicPanel() makes the texts and rows without touching a model, and takes base,
 * bonus and total from the state as they stand, adding nothing up itself.
 * BasicPanelModel::refresh() calls it with the stored bar scale, then moves each block into its
 * StatBlockModel by index. basicPanelTexts() collects the English keys from a hand-kept list and
 * from the row tables.
 */
#include "screen/layout/basic_panel_model.h"

#include <QStringBuilder>

#include "app/i18n/translator.h"
#include "screen/layout/basic_panel_rows.h"
#include "ui/results/number_text.h"

namespace lumvarro::layout {
namespace {

using results::StatBarKind;

// The int and double overloads are picked by the type of the state field; a long would be
// ambiguous between them and not compile.
QString plain(int value) {
  return QString::fromStdString(numbertext::plain(value));
}
QString plain(double value) {
  return QString::fromStdString(numbertext::plain(value));
}
QString oneDecimal(double value) {
  return numbertext::oneDecimalText(value);
}

// Reachable as tr only from free functions: inside BasicPanelModel the name finds QObject::tr or a
// parameter first.
QString tr(const Translator& translator, const char* english) {
  return translator.translateUtf8(english);
}

// "ATK:1000 + 234.5 = 1234.5"
QString baseBonusTotal(const QString& name, const QString& base, double bonus, double total) {
  return name % u':' % base % u" + " % oneDecimal(bonus) % u" = " % oneDecimal(total);
}

// Rows are built even when shown is false, so a hidden block still carries its full content.
StatBlock block(QString summary, const std::vector<StatRowDef>& table, StatBarKind kind,
                const BuildState& s, const Translator& translator, int statScale,
                bool shown = true) {
  return {shown, std::move(summary), buildStatRows(table, kind, s, translator, statScale)};
}

}  // namespace

BasicPanel buildBasicPanel(const BuildState& s, const Translator& t, int statScale) {
  using namespace basicpanel;
  BasicPanel panel;
  panel.title = tr(t, "Basic Panel");
  panel.atk = block(baseBonusTotal(tr(t, "ATK"), plain(s.atkbase), s.atkbonus, s.atktotal),
                    atkRows(), StatBarKind::flat, s, t, statScale);
  panel.hp = block(baseBonusTotal(tr(t, "HP"), plain(s.hpbase), s.hpbonus, s.hptotal), hpRows(),
                   StatBarKind::hp, s, t, statScale);
  panel.def = block(baseBonusTotal(tr(t, "DEF"), plain(s.defbase), s.defbonus, s.deftotal),
                    defRows(), StatBarKind::flat, s, t, statScale);
  // With ERbase 100, ERbonus 51.8 and ERtotal 151.8 the summary ends in ":100% + 51.8% = 151.8%".
  panel.energyRecharge = block(tr(t, "Energy Recharge") % u':' % plain(s.ERbase) % u"% + " %
                                   oneDecimal(s.ERbonus) % u"% = " % oneDecimal(s.ERtotal) % u'%',
                               energyRechargeRows(), StatBarKind::percent, s, t, statScale);
  // The test is for non-zero, not for positive, so a negative bonus keeps the block on screen.
  panel.shield = block(tr(t, "Shield Strength") % u':' % oneDecimal(s.shieldbonus) % u'%',
                       shieldRows(), StatBarKind::percent, s, t, statScale, s.shieldbonus != 0);
  panel.healing = block(tr(t, "Healing Bonus") % u'+' % tr(t, "Incoming Healing Bonus") % u':' %
                            oneDecimal(s.healbonus) % u"% +" % oneDecimal(s.incominghealbonus) %
                            u"% =" % oneDecimal(s.healtotal) % u'%',
                        healingRows(), StatBarKind::percent, s, t, statScale, s.healbonus != 0);
  return panel;
}

std::vector<std::string_view> basicPanelTexts() {
  using namespace basicpanel;
  // Must repeat each caption buildBasicPanel() translates; the row labels are gathered from the
  // tables below and need no entry here.
  std::vector<std::string_view> words{"Basic Panel",
                                      "ATK",
                                      "HP",
                                      "DEF",
                                      "Energy Recharge",
                                      "Shield Strength",
                                      "Healing Bonus",
                                      "Incoming Healing Bonus"};
  // Loops over addresses because a braced list can't hold references and would otherwise copy the
  // six vectors.
  for (const auto* table :
       {&atkRows(), &hpRows(), &defRows(), &energyRechargeRows(), &shieldRows(), &healingRows()}) {
    const std::vector<std::string_view> labels = labelWords(*table);
    words.insert(words.end(), labels.begin(), labels.end());
  }
  return words;
}

BasicPanelModel::BasicPanelModel(QObject* parent)
    : QObject(parent),
      atk_(this),
      hp_(this),
      def_(this),
      energyRecharge_(this),
      shield_(this),
      healing_(this) {}

void BasicPanelModel::refresh(const BuildState& state, const Translator& tr) {
  BasicPanel panel = buildBasicPanel(state, tr, statScale_);
  if (title_ != panel.title) {
    // Stored before the signal, since bindings read title() again as soon as it is emitted.
    title_ = panel.title;
    Q_EMIT titleChanged();
  }
  // These pointers lead into the local panel, so they are good only until refresh() returns, and
  // each block is moved from once.
  const std::array<StatBlock*, 6> shown = panelBlocks(panel);
  for (std::size_t i = 0; i < shown.size(); ++i) blocks()[i]->update(std::move(*shown[i]));
}

// The panel's blocks in the order of blocks().
std::array<StatBlock*, 6> BasicPanelModel::panelBlocks(BasicPanel& panel) {
  return {&panel.atk, &panel.hp, &panel.def, &panel.energyRecharge, &panel.shield, &panel.healing};
}

// Must keep the order of panelBlocks(): index 4 pairs panel.shield with shield_, and a swap in one
// list alone would show one stat under another's heading.
std::array<StatBlockModel*, 6> BasicPanelModel::blocks() {
  return {&atk_, &hp_, &def_, &energyRecharge_, &shield_, &healing_};
}

}  // namespace lumvarro::layout
