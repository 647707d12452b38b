/*
 * Keeps the stat cards in step with the build. The object is registered with the home state for as
 * long as it lives, and each refresh passes the current stat-bar scale, the state and the
 * translator to the basic panel and then to the three cards, whose contents come from the build
 * functions handed over at construction.
 */
#include "screen/layout/stat_panels.h"

#include "app/my_home_page_state.h"
#include "screen/layout/stat_panels/crit_panel.h"
#include "screen/layout/stat_panels/damageplus_panel.h"
#include "screen/layout/stat_panels/reaction_panel.h"

namespace lumvarro {

StatPanels::StatPanels(MyHomePageState& home, QObject* parent)
    : QObject(parent),
      home_(home),
      crit_(layout::critpanel::build),
      damageplus_(layout::damageplus::build),
      reaction_(layout::reactionpanel::build) {
  home_.addViewModel(this);
}

StatPanels::~StatPanels() {
  // The destructor still calls home_, so the home state must outlive this object.
  home_.removeViewModel(this);
}

void StatPanels::refresh(const BuildState& state, const Translator& tr) {
  basic_.setStatScale(home_.statScale());
  basic_.refresh(state, tr);
  for (layout::StatCardModel* card : {&crit_, &damageplus_, &reaction_}) {
    card->setStatScale(home_.statScale());
    card->refresh(state, tr);
  }
}

std::vector<std::string_view> StatPanels::texts() {
  std::vector<std::string_view> words = layout::basicPanelTexts();
  for (auto list :
       {layout::critpanel::texts, layout::damageplus::texts, layout::reactionpanel::texts}) {
    const std::vector<std::string_view> more = list();
    words.insert(words.end(), more.begin(), more.end());
  }
  return words;
}

}  // namespace lumvarro
