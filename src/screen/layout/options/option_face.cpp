/*
 * Turns a table row and the current build state into an OptionFace, the plain values a control
 * displays. optionFace picks a reader by the row's control; the readers compose labels through
 * labelText and pieceText and take states and numbers through the row's member pointer. Nothing is
 * cached and the build state is only read, so a face is a snapshot. Whatever a reader takes from
 * the build must also be recorded by tile_inputs::Reader, or a tile could keep an outdated face.
 */
#include "screen/layout/options/option_face.h"

#include "app/i18n/translated.h"
#include "screen/handlers/option_handlers.h"
#include "screen/layout/options/option_tile.h"
#include "ui/results/number_text.h"

namespace lumvarro::options {
namespace {

// The number a member holds, as a real.
double memberValue(const handlers::Target& member, const BuildState& s) {
  // The second test guards against a null member pointer, which must not be dereferenced. A row
  // without a member therefore reads as 0, and a bool reads as 1 or 0.
  if (const auto* v = std::get_if<handlers::BoolVar>(&member); v && *v) return s.**v ? 1 : 0;
  if (const auto* v = std::get_if<handlers::IntVar>(&member); v && *v) return s.**v;
  if (const auto* v = std::get_if<handlers::RealVar>(&member); v && *v) return s.**v;
  return 0;
}

// Unlike memberValue, only a bool member can be on: an int member holding 3 still gives false.
bool memberOn(const handlers::Target& member, const BuildState& s) {
  const auto* v = std::get_if<handlers::BoolVar>(&member);
  return v && *v && s.**v;
}

QString numberText(double value, Format format) {
  switch (format) {
    case Format::whole:
      // The cast cuts off the fraction instead of rounding, so 7.9 would show as 7. Format::whole
      // is meant for numbers that are already whole; noDecimals is the one that rounds.
      return QString::fromStdString(numbertext::plain(static_cast<long long>(value)));
    case Format::oneDecimal:
      return numbertext::oneDecimalText(value);
    case Format::noDecimals:
      return QString::fromStdString(numbertext::noDecimals(value));
    case Format::plain:
      return QString::fromStdString(numbertext::plain(value));
  }
  return {};
}

QString pieceText(const Piece& piece, const BuildState& s, const Translator& tr,
                  const handlers::Target& own) {
  // The row's own value wins over any reading or text in the piece. It needs `own`: with the
  // default empty target it would show 0, and only chip and slider labels pass the row's member.
  if (piece.ownValue) return numberText(memberValue(own, s), Format::whole);
  if (piece.reading) {
    const QString number = numberText(piece.reading(s), piece.format);
    // With a text the number replaces "%1" after translation, so each translation must keep that
    // marker. For example "Keen Sight:EM +%1" with the reading 40 gives "Keen Sight:EM +40".
    return piece.text.empty() ? number : translated(tr, piece.text).arg(number);
  }
  return translatable(piece.text) ? translated(tr, piece.text) : QString::fromUtf8(piece.text);
}

// ---- What each control shows ------------------------------------------------------------------

void readChip(OptionFace& face, const BuildState& s, const Translator& tr) {
  const OptionRow& row = *face.source;
  // The text must be composed first, since the tooltip falls back to it.
  face.text = labelText(row.label, s, tr, row.member);
  face.tooltip = row.tooltip.empty() ? face.text : translated(tr, row.tooltip);
  // The order of the cases matters: selectedWhen overrides the member, a filter chip then follows
  // its member, and a display chip does so only if it holds a bool. A display chip without one is
  // always on.
  face.on = row.selectedWhen ? row.selectedWhen(s)
            : row.control == Control::chip || std::holds_alternative<handlers::BoolVar>(row.member)
                ? memberOn(row.member, s)
                : true;
}

void readChoices(OptionFace& face, const BuildState& s, const Translator& tr) {
  const OptionRow& row = *face.source;
  // The int values convert to double exactly, so comparing with == below is reliable.
  const double current = memberValue(row.member, s);
  // One choice is added per chip in the same order, because choiceList later finds a chip's
  // handler by the index of its choice.
  for (const ChoiceChip& chip : row.chips)
    face.choices.push_back({labelText(chip.label, s, tr), 0, chip.tooltip, current == chip.value});
  if (row.chips.empty())
    for (const int k : numbersOf(row.numbers)) face.choices.push_back({{}, k, false, current == k});
}

void readSlider(OptionFace& face, const BuildState& s, const Translator& tr) {
  const OptionRow& row = *face.source;
  // The range comes from the handler's store, not from the row. If the name has no handler or the
  // handler has no slide store, default steps are used.
  const handlers::HandlerDef* def = handlers::findOptionHandler(row.handler);
  const handlers::Store* store = def ? handlers::slideStore(*def) : nullptr;
  const handlers::SliderSteps steps =
      store ? handlers::sliderSteps(*store, s) : handlers::SliderSteps{};
  const double position = memberValue(row.member, s);
  // An indicator that is only rowValue() has neither reading nor text and takes the second branch,
  // which gives the same text.
  const QString label = row.indicator.reading || !row.indicator.text.empty()
                            ? pieceText(row.indicator, s, tr, row.member)
                            : numberText(position, Format::whole);
  face.slider = layout::sliderRow(QString::fromUtf8(row.handler), steps,
                                  labelText(row.label, s, tr, row.member), position, label);
}

void readField(OptionFace& face, const BuildState& s, const Translator& tr,
               const TextControllers& texts) {
  const OptionRow& row = *face.source;
  face.text = labelText(row.label, s, tr);
  // A row without a controller shows an empty field.
  face.fieldText = row.controller ? texts.*row.controller : QString();
  // Without a chip label, `on` and chipText keep their defaults. With one, a missing chipMember
  // means a display chip that is always selected.
  if (!row.chipLabel.empty()) {
    face.chipText = labelText(row.chipLabel, s, tr);
    face.on = row.chipMember ? s.*row.chipMember : true;
  }
}

}  // namespace

QString choiceLabel(const OptionRow& row, const ChoiceFace& choice) {
  return row.chips.empty() ? QString::number(choice.number) : choice.text;
}

std::vector<int> numbersOf(const Numbers& numbers) {
  std::vector<int> values;
  // The step test keeps a zero or negative step from looping forever; it gives an empty list
  // instead. `last` is a bound that need not be hit: 1 to 10 by 4 gives 1, 5, 9. The default
  // Numbers, 0 to -1, give nothing.
  for (int k = numbers.first; numbers.step > 0 && k <= numbers.last; k += numbers.step)
    values.push_back(k);
  return values;
}

QString labelText(const Label& label, const BuildState& s, const Translator& tr,
                  const handlers::Target& own) {
  QString text;
  for (int i = 0; i < label.count; ++i)
    text += pieceText(label.pieces[static_cast<std::size_t>(i)], s, tr, own);
  return text;
}

OptionFace optionFace(const OptionRow& row, const BuildState& s, const Translator& tr,
                      const TextControllers& texts) {
  OptionFace face;
  // The face keeps the row's address, so the row must outlive it. Comparison includes this
  // pointer, so faces of two different rows are never equal.
  face.source = &row;
  switch (row.control) {
    case Control::chip:
    case Control::infoChip:
      readChip(face, s, tr);
      break;
    case Control::choices:
      readChoices(face, s, tr);
      break;
    case Control::slider:
      readSlider(face, s, tr);
      break;
    case Control::dropDown:
      face.text = labelText(row.label, s, tr);
      face.current = static_cast<int>(memberValue(row.member, s));
      break;
    case Control::field:
      readField(face, s, tr, texts);
      break;
    case Control::checkBox:
      face.text = labelText(row.label, s, tr);
      face.on = memberOn(row.member, s);
      break;
    case Control::heading:
      face.text = labelText(row.label, s, tr);
      break;
    case Control::gap:
      break;
  }
  return face;
}

QString controlName(Control control) {
  switch (control) {
    case Control::chip:
      return QStringLiteral("chip");
    case Control::infoChip:
      return QStringLiteral("infoChip");
    case Control::choices:
      return QStringLiteral("choices");
    case Control::slider:
      return QStringLiteral("slider");
    case Control::dropDown:
      return QStringLiteral("dropDown");
    case Control::field:
      return QStringLiteral("field");
    case Control::checkBox:
      return QStringLiteral("checkBox");
    case Control::heading:
      return QStringLiteral("heading");
    case Control::gap:
      return QStringLiteral("gap");
  }
  return {};
}

}  // namespace lumvarro::options
