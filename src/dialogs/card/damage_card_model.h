#pragma once
// The damage card dialog's model: the card's boxes built from the build when the dialog opens
// (again on every edit of the note, and on a redraw while the dialog is open), the note, which
// lasts for the whole run, and the save.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include "app/view_model.h"
#include "dialogs/card/card_saver.h"

namespace lumvarro {
class MyHomePageState;
}

namespace lumvarro::card {

class DamageCardModel : public QObject, public DialogViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the damage card.")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString noteLabel READ noteLabel NOTIFY changed)
  Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY changed)
  Q_PROPERTY(QUrl saveIcon READ saveIcon CONSTANT)
  Q_PROPERTY(QString note READ note NOTIFY noteChanged)
  Q_PROPERTY(int noteLimit READ noteLimit CONSTANT)
  Q_PROPERTY(QVariantList boxes READ boxes NOTIFY changed)
  Q_PROPERTY(QColor cardColour READ cardColour NOTIFY changed)
  // The save button's fill (white on it) and the note's label (on white): the theme's primary
  // colour, darkened where it would not read.
  Q_PROPERTY(QColor buttonColour READ buttonColour NOTIFY changed)
  Q_PROPERTY(QColor labelColour READ labelColour NOTIFY changed)
  Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
  Q_PROPERTY(double cardHeight READ cardHeight CONSTANT)
  Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
 public:
  static constexpr int kNoteLimit = 50;

  DamageCardModel(MyHomePageState& home, CardSaver::Services saving, QObject* parent = nullptr);

  ViewSources sources() const override { return DialogViewModel::sources() | ViewSource::theme; }
  void refresh(const BuildState& state, const Translator& tr) override;

  // showSimpleDialogP: builds the card from the build as it stands and asks the QML to show it.
  void open();
  // The dialog closed (a tap outside it, the back action): no result, so no redraw.
  Q_INVOKABLE void dismissed();
  // onCardNoteChanged: the note field's whole text, cut to its first 50 characters.
  Q_INVOKABLE void setNote(const QString& text);
  // saveDamageCard: the picture of `card` written where the user chooses.
  Q_INVOKABLE void save(QQuickItem* card);

  QString title() const { return title_; }
  QString noteLabel() const { return noteLabel_; }
  QString saveLabel() const { return saveLabel_; }
  QUrl saveIcon() const;
  QString note() const { return note_; }
  int noteLimit() const { return kNoteLimit; }
  QVariantList boxes() const { return boxes_; }
  QColor cardColour() const { return cardColour_; }
  QColor buttonColour() const { return buttonColour_; }
  QColor labelColour() const { return labelColour_; }
  double cardWidth() const;
  double cardHeight() const;
  bool saving() const { return saver_.saving(); }

 Q_SIGNALS:
  void changed();
  void noteChanged();
  void savingChanged();
  void openRequested();

 private:
  void rebuild(const BuildState& state, const Translator& tr);

  MyHomePageState& home_;
  CardSaver saver_;
  QString note_;  // cardNote
  QString title_;
  QString noteLabel_;
  QString saveLabel_;
  QVariantList boxes_;
  QColor cardColour_;
  QColor buttonColour_;
  QColor labelColour_;
};

}  // namespace lumvarro::card
