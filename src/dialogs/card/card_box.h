#pragma once
// One box of the damage card: which QML file draws it, where it stands on the 1090 x 800 card and
// what it shows. The card paints its boxes in list order, later ones over earlier ones.

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

namespace lumvarro::card {

inline constexpr double kCardWidth = 1090;
inline constexpr double kCardHeight = 800;

struct CardBox {
  QString view;  // the QML file of this folder that draws the box, "CardTextBox.qml"
  double top = 0;
  double left = 0;
  double width = 0;  // 0: the natural size of the content
  double height = 0;
  QVariantMap content;
};

// The two colours of the current character's theme the card paints with.
struct CardColours {
  QColor primary;
  QColor darkPrimary;
};

QVariantMap toVariant(const CardBox& box);
QVariantList toVariant(const std::vector<CardBox>& boxes);

}  // namespace lumvarro::card
