#pragma once

#include <QString>

namespace lumvarro {

// Texts of the main screen's typed-in fields, kept apart from the variables they feed; each
// starts as the start value of its variable.
struct TextControllers {
  QString bennetbasicatkController = QStringLiteral("500");
  QString cardNoteController;
  QString kujobasicatkController = QStringLiteral("869");
  QString kazuhaemController = QStringLiteral("800");
  QString shenheatkController = QStringLiteral("2700");
  QString yunjindefController = QStringLiteral("2000");
  QString faruzanbasicatkController = QStringLiteral("761");
  QString manualatkController = QStringLiteral("0");
  QString manualbasicatkController = QStringLiteral("0");
  QString manualatkpercentController = QStringLiteral("0");
  QString manualhppercentController = QStringLiteral("0");
  QString manualdefpercentController = QStringLiteral("0");
  QString manualERpercentController = QStringLiteral("0");
  QString manualCRpercentController = QStringLiteral("0");
  QString uidController;
  QString manualCDpercentController = QStringLiteral("0");
  QString manualEMController = QStringLiteral("0");
  QString manualDMGpercentController = QStringLiteral("0");
  QString manualresdebuffController = QStringLiteral("0");
  QString manualnormalatkController = QStringLiteral("100");
  QString manualchargedatkController = QStringLiteral("200");
  QString manualplungeatkController = QStringLiteral("200");
  QString manualelementalskillController = QStringLiteral("300");
  QString manualelementalburstController = QStringLiteral("500");
  // Not a record key: its text starts as the start value of nahidapartyhighestEM.
  QString nahidapartyhighestEMController = QStringLiteral("0");
};

}  // namespace lumvarro
