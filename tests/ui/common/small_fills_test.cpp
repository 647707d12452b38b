// A small box's fill keeps its colour and stays just short of wholly opaque.

#include "ui/common/small_fills.h"

#include <gtest/gtest.h>

namespace lumvarro {
namespace {

TEST(SmallFills, AFillIsNeverWhollyOpaqueAndKeepsItsColour) {
  struct Case {
    QColor given;
    QColor drawn;
  };
  const Case cases[] = {
      {QColor(200, 30, 40), QColor(200, 30, 40, 254)},
      {QColor(200, 30, 40, 254), QColor(200, 30, 40, 254)},
      {QColor(0, 0, 0, 100), QColor(0, 0, 0, 100)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SmallFills::fill(c.given), c.drawn) << c.given.name(QColor::HexArgb).toStdString();
}

}  // namespace
}  // namespace lumvarro
