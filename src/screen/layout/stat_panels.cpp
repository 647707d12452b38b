#include "screen/layout/stat_panels.h"

#include "app/my_home_page_state.h"

namespace lumvarro {

StatPanels::StatPanels(MyHomePageState& home, QObject* parent) : QObject(parent), home_(home) {
  home_.addViewModel(this);
}

StatPanels::~StatPanels() {
  home_.removeViewModel(this);
}

void StatPanels::refresh(const BuildState& state, const Translator& tr) {
  basic_.setStatScale(home_.statScale());
  basic_.refresh(state, tr);
}

}  // namespace lumvarro
