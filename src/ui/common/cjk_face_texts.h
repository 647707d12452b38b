#pragma once
// A text whose every character the app's own face draws looks the same whichever CJK face its
// font names after it, and laying it out again for a face it does not use costs as much as laying
// out a new text. A switch of face leaves such texts as they are and watches them instead: one
// that later gets a character of another face (a Chinese or Japanese text, a name with Han
// characters) is given the face named at that time.

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QRawFont>
#include <QSet>
#include <QString>
#include <optional>

class QQuickItem;

namespace lumvarro {

// One fact about each class of the items asked about, worked out once per class: Qt looks a
// property or a base class up by name, string by string, through the class and its bases. A class
// of QML objects is known by its name as well as its address: the engine frees the classes of the
// objects it lets go of, and a class made later may take the address of a freed one.
class ClassFacts {
 public:
  using WorkOut = int (*)(const QMetaObject& meta, const char* name);
  ClassFacts(WorkOut workOut, const char* name) : workOut_(workOut), name_(name) {}
  int of(const QMetaObject& meta);

  // A walk over items that frees no QML object (it reads their properties and makes no binding
  // run): while it lasts, a class whose name was checked once in it is known by its address alone.
  class Walk {
   public:
    Walk();
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
  };

 private:
  struct Known {
    QByteArray className;
    int fact = -1;
    unsigned checkedInWalk = 0;  // the last walk that checked its name
  };
  static unsigned walk_;  // the walk under way, 0 outside one
  WorkOut workOut_;
  const char* name_;
  QHash<const QMetaObject*, Known> known_;
};

// The index of one property, by name, in each class where it holds a `Value` (-1 in a class
// without it or where it holds another type), and its value in an object.
template <typename Value>
class TypedPropertyIndexes : public ClassFacts {
 public:
  explicit TypedPropertyIndexes(const char* name);
  // `object`'s value of the property, or nothing where its class has no such property.
  std::optional<Value> read(QObject& object);
};

// Whether each class is the class of one name or derives from it (1) or not (0).
class ClassKinds : public ClassFacts {
 public:
  explicit ClassKinds(const char* name);
};

// Gives one watched text the CJK face where a new string needs it (giveCjkFace): a child of the
// text, its own receiver of the text's changes. A slot that every watched text shares would look
// its sender up on each change through the connections of all of them.
class CjkFaceTextWatch : public QObject {
  Q_OBJECT
 public:
  explicit CjkFaceTextWatch(QQuickItem* text);

 public Q_SLOTS:
  void textChanged();

 private:
  QQuickItem* text_;
};

class CjkFaceTexts : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The app's one, made on first use.
  static CjkFaceTexts& instance();

  // `item`'s font, or nothing for an item without one.
  std::optional<QFont> fontOf(QQuickItem& item);
  void setFont(QQuickItem& item, const QFont& font);
  // Whether `own`, the app font's own face, has every character of `text`, so that no CJK face
  // draws any of it.
  bool drawnInOwnFace(const QString& text, const QString& own);
  // `item`'s text as it stands, or nothing for an item without one.
  std::optional<QString> textOf(QQuickItem& item);
  // Whether `item` is a Text of Qt Quick (a Label included), which lays its string out as it is
  // given it.
  bool isLaidOutText(QQuickItem& item);
  // Whether `text` has a letter, as a word has and a figure has not.
  static bool hasLetter(const QString& text);
  // Watches `item`'s text: each new text is given the CJK face where it needs it
  // (giveCjkFace). Watching an item twice watches it once.
  void watch(QQuickItem* item);

 private:
  bool ownFaceHas(char32_t character);

  TypedPropertyIndexes<QFont> fontIndex_{"font"};
  TypedPropertyIndexes<QString> textIndex_{"text"};
  ClassKinds laidOutText_{"QQuickText"};

  QString own_;
  QRawFont ownFace_;
  QHash<char32_t, bool> ownFaceHas_;
  QSet<const QObject*> watched_;
};

}  // namespace lumvarro
