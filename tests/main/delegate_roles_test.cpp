// Every role a list delegate reads is one its list declares: a role read in QML but missing from
// the row's role table (or spelled otherwise) fails here instead of showing an empty cell.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "screen/layout/options/option_roles.h"
#include "ui/common/slider_row.h"
#include "ui/damage/damage_panel_model.h"
#include "ui/damage/entry_roles.h"
#include "ui/results/damage_row.h"
#include "ui/results/stat_bar.h"

namespace lumvarro {
namespace {

// The names of a list's roles, and "spare" where the list keeps spare rows.
QSet<QString> namesOf(const QList<QByteArray>& roles, bool keepsSpares) {
  QSet<QString> names;
  for (const QByteArray& role : roles) names.insert(QString::fromLatin1(role));
  if (keepsSpares) names.insert(QStringLiteral("spare"));
  return names;
}

struct Delegate {
  const char* file;     // below the app's QML module
  const char* reads;    // the pattern of a role read, its name the first capture
  QSet<QString> roles;  // what the list gives
};

std::vector<Delegate> delegates() {
  const QSet<QString> entries = namesOf(damage::entryRoles().names(), true);
  const QSet<QString> options = namesOf(options::optionRoleNames(), true);
  // A required property is a role, but for the few a delegate is given by its view.
  const char* required =
      R"(required property \w+ (?!model\b|index\b|app\b|tileModel\b|available\b|panelModel\b|stat\b)(\w+))";
  return {
      {"ui/results/DamageRowFace.qml", R"(face\.values\.(\w+))", entries},
      {"ui/results/DamageRowFace.qml", R"(face\.values\.(\w+))",
       namesOf(results::damageRowRoles().names(), false)},
      {"ui/results/StatBarRowFace.qml", R"(face\.values\.(\w+))", entries},
      {"ui/damage/DamageEntry.qml", required, entries},
      {"ui/damage/DamageSection.qml", required, namesOf(damage::kSectionRoles.names(), true)},
      {"screen/layout/options/OptionRowDelegate.qml", R"(entry\.model\.(\w+))", options},
      {"screen/layout/options/OptionRowDelegate.qml", required, options},
      {"ui/results/LegendRow.qml", required, namesOf(results::kLegendRowRoles.names(), true)},
      {"ui/common/StatBlock.qml", required, namesOf(results::kLegendRowRoles.names(), true)},
      {"ui/common/StatBlock.qml", R"((?<!block\.stat\.)model\.(\w+))",
       namesOf(results::kStatBarRoles.names(), true)},
      {"ui/common/LabelledSlider.qml", R"(labelled\.row\.(\w+))",
       namesOf(layout::kSliderRoles.names(), false)},
  };
}

TEST(DelegateRoles, EveryRoleADelegateReadsIsDeclaredByItsList) {
  for (const Delegate& delegate : delegates()) {
    QFile file(QStringLiteral(":/qt/qml/Lumvarro/") + QString::fromLatin1(delegate.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << delegate.file;
    const QString text = QString::fromUtf8(file.readAll());
    QStringList read;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QString::fromLatin1(delegate.reads)).globalMatch(text))
      read.append(match.captured(1));
    EXPECT_FALSE(read.isEmpty()) << delegate.file << " reads no role by " << delegate.reads;
    for (const QString& role : read)
      EXPECT_TRUE(delegate.roles.contains(role))
          << delegate.file << " reads \"" << role.toStdString() << "\", which its list lacks";
  }
}

// No list names a role twice: QML would read one of the two.
TEST(DelegateRoles, EachTableNamesEveryRoleOnce) {
  const std::vector<QList<QByteArray>> tables{
      results::damageRowRoles().names(), results::statBarRowRoles().names(),
      damage::entryRoles().names(),      results::kLegendRowRoles.names(),
      results::kStatBarRoles.names(),    layout::kSliderRoles.names(),
      options::optionRoleNames()};
  for (const QList<QByteArray>& names : tables) {
    const QSet<QByteArray> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << names.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace lumvarro
