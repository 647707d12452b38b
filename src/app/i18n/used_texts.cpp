/*
 * Gathers the English keys of the interface into one flat list: the fixed text lists first, then
 * the key of each character row. Nothing removes duplicates, so a text found in two lists appears
 * twice.
 */
#include "app/i18n/used_texts.h"

#include "app/i18n/translator.h"
#include "app/messages/message_texts.h"
#include "app/record_texts.h"
#include "engine/tables/characters.h"
#include "screen/layout/frame_texts.h"
#include "screen/layout/input_card_texts.h"

namespace lumvarro {

std::vector<std::string_view> usedTexts() {
  std::vector<std::string_view> texts;
  // Generic, so that lists of different types fit; it copies the views, not their characters.
  const auto add = [&texts](const auto& list) {
    texts.insert(texts.end(), list.begin(), list.end());
  };
  add(message_texts::all);
  add(frame_texts::all);
  add(input_card_texts::allWithDialogs());
  add(record_texts::all);
  for (const CharacterRow& row : characterTable) texts.push_back(row.key);
  return texts;
}

QString translated(const Translator& tr, std::string_view english) {
  return tr.translate(QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size())));
}

}  // namespace lumvarro
