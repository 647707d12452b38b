/*
 * Joins the text lists of the separate modules into one vector, in the order of the calls below.
 * Nothing is sorted or filtered, so a text found in two lists appears twice.
 */
#include "main/used_texts.h"

#include "app/messages/message_texts.h"
#include "app/messages/player_problems.h"
#include "app/record_texts.h"
#include "dialogs/analysis/panel_analysis.h"
#include "dialogs/card/damage_card.h"
#include "dialogs/stats/stat_dialog_texts.h"
#include "engine/tables/characters.h"
#include "import/import_texts.h"
#include "main/later_starts.h"
#include "pages/device/device_page_texts.h"
#include "pages/shared_builds/shared_build_texts.h"
#include "screen/layout/damage/damage_panels.h"
#include "screen/layout/frame_texts.h"
#include "screen/layout/input_card_texts.h"
#include "screen/layout/options/option_texts.h"
#include "screen/layout/stat_panels.h"

namespace lumvarro {

std::vector<std::string_view> usedTexts() {
  std::vector<std::string_view> texts;
  // Takes each container whose elements convert to a string view. Only views are stored: a list
  // returned by value may go after the call, but the characters it points to must outlive the
  // result.
  const auto add = [&texts](const auto& list) {
    for (const std::string_view text : list) texts.push_back(text);
  };
  add(message_texts::all);
  for (const ProblemText& problem : kProblemTexts) texts.push_back(problem.sentence);
  add(frame_texts::all);
  add(input_card_texts::allWithGear());
  add(stat_dialog_texts::all);
  add(record_texts::all);
  add(record_texts::savingAndFileTexts);
  add(later_start_texts::all);
  add(device_page_texts::all);
  add(shared_build_texts::list);
  add(StatPanels::texts());
  add(import_texts::all);
  add(option_texts::all());
  add(DamagePanels::texts());
  add(PanelAnalysis::texts());
  add(DamageCard::texts());
  // Character keys are looked up as texts too, so a new table row is included without a change
  // here.
  for (const CharacterRow& row : characterTable) texts.push_back(row.key);
  return texts;
}

}  // namespace lumvarro
