#pragma once
// Qt Quick's Text lays its string out at once on every new font and on every new string it is
// given: a text given another face and another string in one step is laid out twice. While a text
// is not complete, as the QML engine keeps it while it sets the properties its file gives it, it
// only notes that its layout is due and lays out once as it completes. A hold makes texts not
// complete again until it releases them, so that a language switch that gives a text its new
// string and its new face lays it out once.
//
// Completing a text applies again what the QML engine applies as it completes a new item: its
// anchors (worked out again, to the same result), and its states and layer, which no text of the
// app has. A text that is not complete does not repaint for a new colour or alignment: a hold
// lasts only while a refresh gives the texts the strings of another language, which change
// neither.

#include <QPointer>
#include <QQuickItem>
#include <utility>
#include <vector>

namespace lumvarro {

class TextLayoutHold {
 public:
  // Holds `text`'s layout (a Text or Label of Qt Quick) until release().
  void hold(QQuickItem* text);
  bool holding() const { return !held_.empty(); }
  // The texts held, those gone since included (null).
  const std::vector<QPointer<QQuickItem>>& held() const { return held_; }
  // Completes every text held that is still there: each lays out once, where its string or font
  // changed while it was held.
  void release();
  // The texts held, taken out of this hold but still held: each is then completed or taken over
  // by another hold.
  std::vector<QPointer<QQuickItem>> takeAll() { return std::exchange(held_, {}); }
  // Holds `text`, which another hold held and gave up (takeAll), without holding it again.
  void takeOver(QQuickItem* text) { held_.emplace_back(text); }
  // Lets `text`, held, lay out with what it was given while it was held.
  static void complete(QQuickItem* text);

 private:
  std::vector<QPointer<QQuickItem>> held_;
};

}  // namespace lumvarro
