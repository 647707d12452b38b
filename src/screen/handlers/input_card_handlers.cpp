#include "screen/handlers/input_card_handlers.h"

#include <array>

#include "screen/handlers/handler_rows.h"

namespace lumvarro::handlers {
namespace {

constexpr SliderSteps kTalentLevel{1, 15, 14};
constexpr SliderSteps kStar{4, 5, 1};
constexpr SliderSteps kArtifactLevel{1, 20, 5};

const std::array kInputCardHandlers{
    // Character column
    slide("setLevel", &BuildState::level, {1, 90, 9}),
    slide("setNormalatklv", &BuildState::normalatklv, kTalentLevel),
    slide("setEskilllv", &BuildState::eskilllv, kTalentLevel),
    slide("setEburstlv", &BuildState::eburstlv, kTalentLevel),
    slide("setConstellation", &BuildState::Constellation, {0, 6, 6}),
    // Weapon card
    slide("setWeaponlv", &BuildState::weaponlv, {1, 90, 18}),
    slide("setWeaponref", &BuildState::weaponref, {1, 5, 4}),
    // Artifact cards
    slide("setFstar", &BuildState::fstar, kStar),
    slide("setFlv", &BuildState::flv, kArtifactLevel),
    slide("setPstar", &BuildState::pstar, kStar),
    slide("setPlv", &BuildState::plv, kArtifactLevel),
    pick("setArtifact3mainstatcat", &BuildState::artifact3mainstatcat),
    slide("setSstar", &BuildState::sstar, kStar),
    slide("setSlv", &BuildState::slv, kArtifactLevel),
    pick("setArtifact4mainstatcat", &BuildState::artifact4mainstatcat),
    slide("setGstar", &BuildState::gstar, kStar),
    slide("setGlv", &BuildState::glv, kArtifactLevel),
    pick("setArtifact5mainstatcat", &BuildState::artifact5mainstatcat),
    slide("setCstar", &BuildState::cstar, kStar),
    slide("setClv", &BuildState::clv, kArtifactLevel),
    // Enemy panels: sliders without steps
    pick("setEnemytype", &BuildState::enemytype),
    slide("setEnemylv", &BuildState::enemylv, {1, 100, 0}),
    slide("setEnemydefinput", &BuildState::enemydefinput, {0, 100, 0}),
};

}  // namespace

std::span<const HandlerDef> inputCardHandlers() {
  return kInputCardHandlers;
}

}  // namespace lumvarro::handlers
