#include "ui/common/cjk_face_texts.h"

#include <QCoreApplication>
#include <QFont>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <algorithm>

#include "ui/common/cjk_face.h"

namespace lumvarro {
namespace {

// Radicals, kana, Han characters, full-width forms and the rest of the CJK blocks start here: a
// CJK face draws these even where the own face has some of them.
constexpr char32_t kCjkBlocksStart = 0x2E80;

}  // namespace

namespace cjk_face_classes {

// The index of `property` in `meta` where it holds a `Value`, -1 otherwise.
template <typename Value>
int typedPropertyIndex(const QMetaObject& meta, const char* property) {
  const int index = meta.indexOfProperty(property);
  return index >= 0 && meta.property(index).metaType() == QMetaType::fromType<Value>() ? index : -1;
}

int isOrDerives(const QMetaObject& meta, const char* className) {
  for (const QMetaObject* m = &meta; m; m = m->superClass())
    if (qstrcmp(m->className(), className) == 0) return 1;
  return 0;
}

}  // namespace cjk_face_classes

unsigned ClassFacts::walk_ = 0;

ClassFacts::Walk::Walk() {
  static unsigned walks = 0;
  walk_ = ++walks == 0 ? ++walks : walks;  // never 0, which stands for no walk
}

ClassFacts::Walk::~Walk() {
  walk_ = 0;
}

int ClassFacts::of(const QMetaObject& meta) {
  const auto found = known_.constFind(&meta);  // read without detaching the table
  if (found != known_.cend()) {
    if (walk_ != 0 && found->checkedInWalk == walk_) return found->fact;
    if (found->className == meta.className()) {
      const int fact = found->fact;
      if (walk_ != 0) known_.find(&meta)->checkedInWalk = walk_;
      return fact;
    }
  }
  return known_.insert(&meta, {QByteArray(meta.className()), workOut_(meta, name_), walk_})->fact;
}

template <typename Value>
TypedPropertyIndexes<Value>::TypedPropertyIndexes(const char* name)
    : ClassFacts(&cjk_face_classes::typedPropertyIndex<Value>, name) {}

template <typename Value>
std::optional<Value> TypedPropertyIndexes<Value>::read(QObject& object) {
  const int index = of(*object.metaObject());
  if (index < 0) return std::nullopt;
  // What QMetaProperty::read does, into a value of the property's own type rather than a QVariant
  // made for it (a walk of the window reads the font of every item that has one).
  Value value;
  QVariant unused;  // where QMetaProperty::read passes the QVariant it reads into
  int status = -1;
  void* arguments[] = {&value, &unused, &status};
  QMetaObject::metacall(&object, QMetaObject::ReadProperty, index, arguments);
  return value;
}

template class TypedPropertyIndexes<QFont>;
template class TypedPropertyIndexes<QString>;

ClassKinds::ClassKinds(const char* name) : ClassFacts(&cjk_face_classes::isOrDerives, name) {}

CjkFaceTexts& CjkFaceTexts::instance() {
  static QPointer<CjkFaceTexts> texts;
  if (!texts) texts = new CjkFaceTexts(QCoreApplication::instance());
  return *texts;
}

std::optional<QFont> CjkFaceTexts::fontOf(QQuickItem& item) {
  return fontIndex_.read(item);
}

void CjkFaceTexts::setFont(QQuickItem& item, const QFont& font) {
  const int index = fontIndex_.of(*item.metaObject());
  if (index >= 0) item.metaObject()->property(index).write(&item, font);
}

bool CjkFaceTexts::ownFaceHas(char32_t character) {
  if (character < 0x80) return true;
  if (character >= kCjkBlocksStart) return false;
  const auto known = ownFaceHas_.constFind(character);
  if (known != ownFaceHas_.constEnd()) return *known;
  const bool has = ownFace_.supportsCharacter(character);
  ownFaceHas_.insert(character, has);
  return has;
}

bool CjkFaceTexts::drawnInOwnFace(const QString& text, const QString& own) {
  if (own != own_) {
    own_ = own;
    QFont font;
    font.setFamilies({own});
    ownFace_ = QRawFont::fromFont(font);
    ownFaceHas_.clear();
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t character = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      character = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    if (!ownFaceHas(character)) return false;
  }
  return true;
}

std::optional<QString> CjkFaceTexts::textOf(QQuickItem& item) {
  return textIndex_.read(item);
}

bool CjkFaceTexts::isLaidOutText(QQuickItem& item) {
  return laidOutText_.of(*item.metaObject()) == 1;
}

bool CjkFaceTexts::hasLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

void CjkFaceTexts::watch(QQuickItem* item) {
  // Known by address while it lives: a switch watches a few hundred texts again, and a connection
  // made unique looks through every connection of the item's signal.
  if (watched_.contains(item)) return;
  const int index = textIndex_.of(*item->metaObject());
  if (index < 0) return;
  const QMetaMethod changed = item->metaObject()->property(index).notifySignal();
  if (!changed.isValid()) return;  // a text that never changes keeps needing no CJK face
  static const QMetaMethod slot = CjkFaceTextWatch::staticMetaObject.method(
      CjkFaceTextWatch::staticMetaObject.indexOfSlot("textChanged()"));
  connect(item, changed, new CjkFaceTextWatch(item), slot);
  watched_.insert(item);
  connect(item, &QObject::destroyed, this, [this](QObject* gone) { watched_.remove(gone); });
}

CjkFaceTextWatch::CjkFaceTextWatch(QQuickItem* text) : QObject(text), text_(text) {}

void CjkFaceTextWatch::textChanged() {
  giveCjkFace(text_);
}

}  // namespace lumvarro
