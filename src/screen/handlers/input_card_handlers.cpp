/*
 * Builds the handler table for the build's main inputs, tying each handler name to one BuildState
 * variable. Slider limits are looked up in the record domains under the variable's key, so a
 * slider and the saved record share the same range. The rows only describe what to do;
 * inputCardHandlers hands them out for others to run.
 */
#include "screen/handlers/input_card_handlers.h"

#include <array>

#include "app/record/record_domains.h"
#include "screen/handlers/handler_rows.h"

namespace lumvarro::handlers {
namespace {

// A slider over a record key's domain: a stop per value of a list, or per whole number of a
// range; `continuous` takes any real between the ends, truncated.
SliderSteps over(std::string_view recordKey, bool continuous = false) {
  // The result is dereferenced directly, so every key used in the table must have a number domain.
  const record::NumberDomain domain = *record::numberDomain(recordKey);
  const auto low = static_cast<int>(domain.low);
  const auto high = static_cast<int>(domain.high);
  if (continuous) return {low, high, 0};
  // A slider counts the gaps between stops, hence one less than the stops: 1 to 10 has 10 stops
  // and 9 steps, and a list of 3 values has 2 steps. The 0 returned above stands for no steps.
  const auto stops = domain.only.empty() ? high - low + 1 : static_cast<int>(domain.only.size());
  return {low, high, stops - 1};
}

// Filled at run time, since over() has to look up the domains.
const std::array kInputCardHandlers{
    // Character column
    slide("setLevel", &BuildState::level, over("level")),
    slide("setNormalatklv", &BuildState::normalatklv, over("normalatklv")),
    slide("setEskilllv", &BuildState::eskilllv, over("eskilllv")),
    slide("setEburstlv", &BuildState::eburstlv, over("eburstlv")),
    slide("setConstellation", &BuildState::Constellation, over("Constellation")),
    // Weapon card
    slide("setWeaponlv", &BuildState::weaponlv, over("weaponlv")),
    slide("setWeaponref", &BuildState::weaponref, over("weaponref")),
    // Artifact cards
    slide("setFstar", &BuildState::fstar, over("fstar")),
    slide("setFlv", &BuildState::flv, over("flv")),
    slide("setPstar", &BuildState::pstar, over("pstar")),
    slide("setPlv", &BuildState::plv, over("plv")),
    pick("setArtifact3mainstatcat", &BuildState::artifact3mainstatcat),
    slide("setSstar", &BuildState::sstar, over("sstar")),
    slide("setSlv", &BuildState::slv, over("slv")),
    pick("setArtifact4mainstatcat", &BuildState::artifact4mainstatcat),
    slide("setGstar", &BuildState::gstar, over("gstar")),
    slide("setGlv", &BuildState::glv, over("glv")),
    pick("setArtifact5mainstatcat", &BuildState::artifact5mainstatcat),
    slide("setCstar", &BuildState::cstar, over("cstar")),
    slide("setClv", &BuildState::clv, over("clv")),
    // Enemy panels: sliders without steps
    pick("setEnemytype", &BuildState::enemytype),
    slideEnemyDefence("setEnemylv", &BuildState::enemylv, over("enemylv", true)),
    slideEnemyDefence("setEnemydefinput", &BuildState::enemydefinput, over("enemydefinput", true)),
};

}  // namespace

// The span views a table that lives as long as the program.
std::span<const HandlerDef> inputCardHandlers() {
  return kInputCardHandlers;
}

}  // namespace lumvarro::handlers
