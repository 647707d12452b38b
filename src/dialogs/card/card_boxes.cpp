/*
 * Builds the card from one static table, whose row order is the paint order. cardBoxes packs its
 * arguments into a CardInputs, walks the table, drops rows whose condition fails and calls each
 * remaining row's fill function for the content. The fill functions share one signature, so a row
 * can name a builder directly or bind one to a particular text, picture or slot through boxOf.
 * boxTexts stands apart and gathers the words to be translated.
 */
#include "dialogs/card/card_boxes.h"

#include <array>

#include "app/build_settings.h"
#include "dialogs/card/card_artifacts.h"
#include "dialogs/card/card_boxes_footer.h"
#include "dialogs/card/card_buffs.h"
#include "dialogs/card/card_header.h"
#include "dialogs/card/card_texts.h"
#include "engine/tables/enemies.h"

namespace lumvarro::card {
namespace {

using Fill = QVariantMap (*)(const CardInputs&);
using When = bool (*)(const BuildState&);

// One box of the card: the QML file that draws it, its place and size (0: the natural size of
// its content), what fills it and, for a box not always shown, when it is.
struct BoxDef {
  std::string_view view;
  // Top stands before left, and the four doubles are positional: the weapon picture's 420, 10,
  // 260, 270 means 420 down, 10 across, 260 wide, 270 high. Swapped numbers would still compile.
  double top;
  double left;
  double width;
  double height;
  Fill fill;
  When when = nullptr;
};

// A builder of one kind of box, bound to the box of that kind it fills.
template <auto build, auto which>
QVariantMap boxOf(const CardInputs& in) {
  // `which` is a template argument, not a captured value, so each instance is an ordinary function
  // whose address fits Fill and can sit in the table.
  return build(in, which);
}
// Keeps the damage box's place in the paint order while its content stays empty; the fill pointer
// is called unchecked, so a row can't leave it null.
QVariantMap nothing(const CardInputs&) {
  return {};
}
bool noBuffActive(const BuildState& s) {
  return !s.buffsactive;
}

constexpr std::string_view kText = "CardTextBox.qml";
constexpr std::string_view kPicture = "CardPictureBox.qml";
constexpr std::string_view kPanel = "CardPanelBox.qml";
constexpr std::string_view kArtifact = "CardArtifactBox.qml";
using H = HeaderText;
using P = HeaderPicture;

// clang-format off
const std::array<BoxDef, 30> kBoxes{{
    {kPicture, 10, 10, 400, 400, boxOf<headerPicture, P::splash>},
    {kText, 10, 20, 0, 0, boxOf<headerText, H::constellation>},
    {kText, 60, 28, 0, 0, boxOf<headerText, H::level>},
    {kPicture, 420, 10, 260, 270, boxOf<headerPicture, P::weapon>},
    {kText, 610, 200, 0, 0, boxOf<headerText, H::refinement>},
    {kText, 657, 208, 0, 0, boxOf<headerText, H::weaponLevel>},
    {kPicture, 420, 280, 130, 130, boxOf<headerPicture, P::setA>},
    {kPicture, 560, 280, 130, 130, boxOf<headerPicture, P::setB>},
    {kPanel, 700, 10, 126, 90, darkPanel},
    {kText, 700, 20, 0, 0, boxOf<headerText, H::letterA>},
    {kText, 735, 60, 0, 0, boxOf<headerText, H::normalLevel>},
    {kPanel, 700, 146, 126, 90, darkPanel},
    {kText, 700, 156, 0, 0, boxOf<headerText, H::letterE>},
    {kText, 735, 196, 0, 0, boxOf<headerText, H::skillLevel>},
    {kPanel, 700, 283, 126, 90, darkPanel},
    {kText, 700, 292, 0, 0, boxOf<headerText, H::letterQ>},
    {kText, 735, 332, 0, 0, boxOf<headerText, H::burstLevel>},
    {"CardStatPanelBox.qml", 10, 420, 300, 400, statPanel},
    {kArtifact, 10, 730, 170, 126, boxOf<artifactBox, 1>},
    {kArtifact, 10, 910, 170, 126, boxOf<artifactBox, 2>},
    {kArtifact, 146, 730, 170, 126, boxOf<artifactBox, 3>},
    {kArtifact, 146, 910, 170, 126, boxOf<artifactBox, 4>},
    {kArtifact, 282, 730, 170, 126, boxOf<artifactBox, 5>},
    {"CardRankBox.qml", 282, 910, 170, 126, rankBox},
    // Under the buffs panel, whose translucent fill lets it show through.
    {kText, 480, 420, 660, 0, noticeText, noBuffActive},
    {"CardBuffsBox.qml", 420, 420, 660, 130, buffsPanel},
    {kDamageBoxView, 560, 420, 660, 130, nothing},
    {"CardFooterBox.qml", 700, 420, 660, 90, footerPanel},
    {"CardLogoBox.qml", 710, 720, 300, 70, boxOf<logo, Logo::profileService>},
    {"CardLogoBox.qml", 735, 1010, 30, 30, boxOf<logo, Logo::appMark>},
}};
// clang-format on

}  // namespace

std::vector<CardBox> cardBoxes(const BuildState& s, const Translator& tr,
                               const CardColours& colours, const QString& note,
                               const QString& website) {
  const CardInputs in{s, tr, colours, note, website};
  std::vector<CardBox> boxes;
  boxes.reserve(kBoxes.size());
  for (const BoxDef& def : kBoxes) {
    // A null condition means the box is always shown. The test comes before the fill call, so a
    // skipped box's content is never built.
    if (def.when && !def.when(s)) continue;
    boxes.push_back(
        {QString::fromUtf8(def.view), def.top, def.left, def.width, def.height, def.fill(in)});
  }
  return boxes;
}

std::vector<CardBox> cardBoxes(const BuildState& s, const Translator& tr,
                               const CardColours& colours, const QString& note) {
  // Loaded on the first call and kept for the rest of the run, so a later change to the settings
  // doesn't reach the card.
  static const QString website = BuildSettings::load().websiteUrl;
  return cardBoxes(s, tr, colours, note, website);
}

// Duplicates are kept. The result holds views, not copies, so the characters behind them,
// including those from buffChipWords, must outlive the returned list.
std::vector<std::string_view> boxTexts() {
  std::vector<std::string_view> texts(card_texts::all.begin(), card_texts::all.end());
  const std::vector<std::string_view> words = buffChipWords();
  texts.insert(texts.end(), words.begin(), words.end());
  for (const EnemyRow& enemy : enemyResTable) texts.push_back(enemy.name);
  return texts;
}

}  // namespace lumvarro::card
