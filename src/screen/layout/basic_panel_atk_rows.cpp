// The ATK block: B is atkbase, R the refinement, S the stack count named in the row.

#include "engine/tables/talents.h"
#include "engine/variables/team_buffs.h"
#include "screen/layout/basic_panel_rows.h"

namespace lumvarro::layout::basicpanel {
namespace basic_panel_atk_rows {

using S = BuildState;
using material::Swatch;

// Timeless Dream: the ATK percent from Energy Recharge above 100, capped at 10 R + 70.
Amount timelessDream(const S& s) {
  const int r = s.weaponref;
  const double u = (s.ERtotal - 100) * (7 * r + 21) / 100;
  const int cap = 10 * r + 70;
  if (u >= cap) return cap;
  return u;
}

// Paramita Papilio: a share of max HP, at most four times the base ATK.
Amount paramita(const S& s) {
  const double increase =
      tables::talentValue("hutao", "paramita atk increase", s.eskilllv).value_or(0.0);
  const double product = s.hptotal * increase / 100;
  if (product > 4 * s.atkbase) return 4 * s.atkbase;
  return product;
}

// Polar Star: the ATK percent at the current stack count.
Amount polarStar(const S& s) {
  const int r = s.weaponref;
  const int stacks = s.polarstarstack;
  if (stacks == 4) return 12 * r + 36;
  return (7.5 + 2.5 * r) * stacks;
}

int unforgedShieldFactor(const S& s) {
  return s.unforgedshieldOn ? 2 : 1;
}
int vortexShieldFactor(const S& s) {
  return s.vortexshieldOn ? 2 : 1;
}

// The larger refinement of Elegy for the End and Freedom-Sworn.
int millennialRefinement(const S& s) {
  return s.freedomswornref < s.elegyfortheendref ? s.elegyfortheendref : s.freedomswornref;
}

const std::vector<StatRowDef> kAtkRows{
    // 1 .. 5: character, weapon, ascension, manual base
    {always,
     {label("level")},
     [](const S& s) -> Amount { return s.charatkbase; },
     Form::plain,
     shade(Swatch::red)},
    {always,
     {label("weapon")},
     [](const S& s) -> Amount { return s.weaponatkbase; },
     Form::plain,
     shade(Swatch::blue)},
    {[](const S& s) { return s.clevelatkpercent != 0; },
     {label("level"), text("%("),
      number([](const S& s) -> Amount { return s.clevelatkpercent; }, Form::plain), text(")")},
     [](const S& s) -> Amount { return s.clevelatkpercent * s.atkbase / 100; },
     Form::oneDecimal,
     shade(Swatch::red)},
    {[](const S& s) { return s.manualbasicatkOn; },
     {label("Basic ATK")},
     [](const S& s) -> Amount { return s.manualbasicatk; },
     Form::plain,
     shade(Swatch::pink, 900)},
    {[](const S& s) { return s.weaponatkpercent != 0; },
     {label("weapon"), text("%("),
      number([](const S& s) -> Amount { return s.weaponatkpercent; }, Form::plain), text(")")},
     [](const S& s) -> Amount { return s.weaponATK; },
     Form::oneDecimal,
     shade(Swatch::green),
     always},
    // 6 .. 18: artifacts
    flatSubStatRow<&S::stat1atkOn, &S::stat1atk>("a1", shade(Swatch::yellow)),
    percentSubStatRow<&S::stat1atkpercentOn, &S::stat1atkpercent, &S::stat1atkpercentATK>(
        "a1", shade(Swatch::yellow, 700)),
    {always,
     {label("a2")},
     [](const S& s) -> Amount { return s.a2mainATK; },
     Form::plain,
     shade(Swatch::pink)},
    percentSubStatRow<&S::stat2atkpercentOn, &S::stat2atkpercent, &S::stat2atkpercentATK>(
        "a2", shade(Swatch::pink, 700)),
    percentMainStatRow<&S::artifact3mainstatcat, 2, &S::a3atkpercentmain, &S::a3mainATK>(
        "a3", shade(Swatch::blueGrey)),
    percentSubStatRow<&S::stat3atkpercentOn, &S::stat3atkpercent, &S::stat3atkpercentATK>(
        "a3", shade(Swatch::blueGrey)),
    flatSubStatRow<&S::stat3atkOn, &S::stat3atk>("a3", shade(Swatch::blueGrey, 700)),
    percentMainStatRow<&S::artifact4mainstatcat, 2, &S::a4atkpercentmain, &S::a4mainATK>(
        "a4", shade(Swatch::purple)),
    percentSubStatRow<&S::stat4atkpercentOn, &S::stat4atkpercent, &S::stat4atkpercentATK>(
        "a4", shade(Swatch::purple)),
    flatSubStatRow<&S::stat4atkOn, &S::stat4atk>("a4", shade(Swatch::purple, 700)),
    percentMainStatRow<&S::artifact5mainstatcat, 2, &S::a5atkpercentmain, &S::a5mainATK>(
        "a5", shade(Swatch::teal)),
    percentSubStatRow<&S::stat5atkpercentOn, &S::stat5atkpercent, &S::stat5atkpercentATK>(
        "a5", shade(Swatch::teal)),
    flatSubStatRow<&S::stat5atkOn, &S::stat5atk>("a5", shade(Swatch::teal, 700)),
    // 19 .. 27: sets
    {[](const S& s) { return s.pyro2On; },
     {label("2 Pyro"), text("%(25)")},
     [](const S& s) -> Amount { return s.atkbase * 25 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::red)},
    {[](const S& s) { return s.tena4pOn; },
     {label("Tenacity4"), text("%(20)")},
     [](const S& s) -> Amount { return s.atkbase * 20 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::yellow, 400)},
    {[](const S& s) { return s.nob4pOn; },
     {label("Noblesse4"), text("%(20)")},
     [](const S& s) -> Amount { return s.atkbase * 20 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::blue, 400)},
    {[](const S& s) { return s.gladiator2pOn; },
     {label("Gladiator2"), text("%(18)")},
     [](const S& s) -> Amount { return s.atkbase * 18 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::red)},
    {[](const S& s) { return s.echo2pOn; },
     {label("Echoes2"), text("%(18)")},
     [](const S& s) -> Amount { return s.atkbase * 18 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::lightGreen, 400)},
    {[](const S& s) { return s.vermillion2pOn; },
     {label("Vermillion2"), text("%(18)")},
     [](const S& s) -> Amount { return s.atkbase * 18 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::purple, 400)},
    {[](const S& s) { return s.vermillion4pOn; },
     {label("Vermillion4"), text("%("),
      number([](const S& s) -> Amount { return 10 * s.vermillion4pstack + 8; }, Form::plain),
      text(")")},
     [](const S& s) -> Amount { return s.atkbase * (10 * s.vermillion4pstack + 8) / 100.0; },
     Form::oneDecimal,
     shade(Swatch::deepPurple, 400)},
    {[](const S& s) { return s.reminiscenceofshime2pOn; },
     {label("Reminiscence2"), text("%(18)")},
     [](const S& s) -> Amount { return s.atkbase * 18 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::red)},
    {[](const S& s) { return s.royal4pOn; },
     {label("Noblesse4"), text("%(20)")},
     [](const S& s) -> Amount { return s.atkbase * 20 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::blue)},
    // 28 .. 32: weapon passives, dragon slayers
    {[](const S& s) { return s.prototypecrescentpassiveOn; },
     {label("Unreturning"), text("%("),
      number([](const S& s) -> Amount { return 9 * s.weaponref + 27; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return (9 * s.weaponref + 27) * s.atkbase / 100.0; },
     Form::oneDecimal,
     accentOf(Swatch::teal)},
    {[](const S& s) { return s.deathmatchpassive1On; },
     {label("Gladiator"), text("%("),
      number([](const S& s) -> Amount { return 4 * s.weaponref + 12; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return s.atkbase * (4 * s.weaponref + 12) / 100.0; },
     Form::oneDecimal,
     accentOf(Swatch::teal)},
    {[](const S& s) { return s.deathmatchpassive2On; },
     {label("Gladiator"), text("%("),
      number([](const S& s) -> Amount { return 6 * s.weaponref + 18; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return s.atkbase * (6 * s.weaponref + 18) / 100.0; },
     Form::oneDecimal,
     accentOf(Swatch::teal)},
    {[](const S& s) { return s.primordialjadewingedspearpassiveOn; },
     {label("Eagle Spear of Justice"), text("%("),
      number([](const S& s) -> Amount { return 2.5 + 0.7 * s.weaponref; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount {
       return s.atkbase * (2.5 + 0.7 * s.weaponref) / 100 * s.primordialjadewingedspearstack;
     },
     Form::oneDecimal,
     accentOf(Swatch::teal)},
    {[](const S& s) { return s.dragonslayerOn; },
     {label("Dragon Slayers"), text("%(48)")},
     [](const S& s) -> Amount { return s.atkbase * 48 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::grey)},
    // 33 .. 36: team buffs, manual adjusts
    {[](const S& s) { return s.bennetqOn; },
     {label("Bennet(burst)")},
     [](const S& s) -> Amount {
       const double ratio = variables::bennetqlvtoratio(s.bennetqlv).value_or(0.0);
       return s.bennetbasicatk * (ratio + (s.bennetc1On ? 20 : 0)) / 100;
     },
     Form::oneDecimal,
     shade(Swatch::red)},
    {[](const S& s) { return s.kujoeOn; },
     {label("Kujo(skill)")},
     [](const S& s) -> Amount {
       return s.kujobasicatk * variables::kujoelvtoratio(s.kujoelv).value_or(0.0) / 100;
     },
     Form::oneDecimal,
     shade(Swatch::purple)},
    {[](const S& s) { return s.manualatkOn; },
     {label("Manual"), text(":"), label("ATK")},
     [](const S& s) -> Amount { return s.manualatk; },
     Form::oneDecimal,
     shade(Swatch::red, 300)},
    {[](const S& s) { return s.manualatkpercentOn; },
     {label("Manual"), text(":"), label("ATK"), text("%("),
      number([](const S& s) -> Amount { return s.manualatkpercent; }, Form::plain), text(")")},
     [](const S& s) -> Amount { return s.atkbase * s.manualatkpercent / 100.0; },
     Form::oneDecimal,
     shade(Swatch::red, 300)},
    // 37 .. 53: weapons and characters
    {[](const S& s) { return s.thunderingpulsepassive1On; },
     {label("Rule by Thunder1"), text("%("),
      number([](const S& s) -> Amount { return 5 * s.weaponref + 15; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return (5 * s.weaponref + 15) * s.atkbase / 100.0; },
     Form::oneDecimal,
     shade(Swatch::purple)},
    {[](const S& s) { return s.blackclifflongswordpassiveOn && s.blackclifflongswordstack > 0; },
     {label("Press the Advantage"), text("%("),
      number(
          [](const S& s) -> Amount { return (3 * s.weaponref + 9) * s.blackclifflongswordstack; },
          Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount {
       return (3 * s.weaponref + 9) * s.atkbase * s.blackclifflongswordstack / 100.0;
     },
     Form::oneDecimal,
     kBlack},
    {[](const S& s) { return s.jadecutterpassiveOn; },
     {label("Protector's Virtue")},
     [](const S& s) -> Amount { return s.hptotal * (0.9 + 0.3 * s.weaponref) / 100; },
     Form::oneDecimal,
     shade(Swatch::green)},
    {[](const S& s) { return s.engulfinglightningpassive1On; },
     {label("Timeless Dream%("), number(timelessDream, Form::oneDecimal), text(")")},
     [](const S& s) -> Amount { return s.atkbase / 100.0 * timelessDream(s).value; },
     Form::oneDecimal,
     shade(Swatch::purple, 300)},
    {[](const S& s) { return s.weapon == "homa"; },
     {label("Reckless Cinnabar1")},
     [](const S& s) -> Amount { return s.hptotal * (0.6 + 0.2 * s.weaponref) / 100; },
     Form::oneDecimal,
     shade(Swatch::red)},
    {[](const S& s) { return s.weapon == "homa" && s.lowHPOn; },
     {label("Reckless Cinnabar2")},
     [](const S& s) -> Amount { return s.hptotal * (0.8 + 0.2 * s.weaponref) / 100; },
     Form::oneDecimal,
     shade(Swatch::amber)},
    {[](const S& s) { return s.character == "hutao" && s.hutaoparamitaOn; },
     {label("Paramita Papilio")},
     paramita,
     Form::oneDecimal,
     shade(Swatch::red)},
    {[](const S& s) { return s.weapon == "brokenpines"; },
     {label("Rebel's Banner-Hymn1"), text("%("),
      number([](const S& s) -> Amount { return 4 * s.weaponref + 12; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return s.atkbase * (4 * s.weaponref + 12) / 100.0; },
     Form::oneDecimal,
     accentOf(Swatch::lightBlue)},
    {[](const S& s) { return s.brokenpinespassiveOn; },
     {label("Rebel's Banner-Hymn2"), text("%("),
      number([](const S& s) -> Amount { return 5 * s.weaponref + 15; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return (5 * s.weaponref + 15) * s.atkbase / 100.0; },
     Form::oneDecimal,
     accentOf(Swatch::teal)},
    {[](const S& s) { return s.pale4pOn && s.pale4pstack > 0; },
     {label("pale4")},
     [](const S& s) -> Amount { return s.atkbase * s.pale4pstack * 9 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::blueGrey, 300)},
    {[](const S& s) { return s.weapon == "wolf"; },
     {label("Wolfish Tracker1"), text("%("),
      number([](const S& s) -> Amount { return 5 * s.weaponref + 15; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return (5 * s.weaponref + 15) * s.atkbase / 100.0; },
     Form::oneDecimal,
     shade(Swatch::red, 300)},
    {[](const S& s) { return s.weapon == "wolf" && s.wolfpassiveOn; },
     {label("Wolfish Tracker2"), text("%("),
      number([](const S& s) -> Amount { return 10 * s.weaponref + 30; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return s.atkbase * (10 * s.weaponref + 30) / 100.0; },
     Form::oneDecimal,
     shade(Swatch::red, 400)},
    {[](const S& s) { return s.weapon == "whiteblind"; },
     {label("Whiteblind"), text("%("),
      number([](const S& s) -> Amount { return (4.5 + 1.5 * s.weaponref) * s.whiteblindstack; },
             Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount {
       return s.atkbase * ((4.5 + 1.5 * s.weaponref) * s.whiteblindstack) / 100;
     },
     Form::oneDecimal,
     shade(Swatch::blue, 300)},
    {[](const S& s) {
       return s.weapon == "unforged" || (s.weapon == "memoryofdust" && s.unforgedstack != 0);
     },
     {label("Golden Majesty"), text("%("),
      number(
          [](const S& s) -> Amount {
            return (s.weaponref + 3) * s.unforgedstack * unforgedShieldFactor(s);
          },
          Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount {
       return (s.weaponref + 3) * s.atkbase * s.unforgedstack * unforgedShieldFactor(s) / 100.0;
     },
     Form::oneDecimal,
     shade(Swatch::yellow)},
    {[](const S& s) { return s.weapon == "vortex" && s.vortexstack != 0; },
     {label("Golden Majesty"), text("%("),
      number([](const S& s)
                 -> Amount { return (s.weaponref + 3) * s.vortexstack * vortexShieldFactor(s); },
             Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount {
       return (s.weaponref + 3) * s.atkbase * s.vortexstack * vortexShieldFactor(s) / 100.0;
     },
     Form::oneDecimal,
     shade(Swatch::yellow)},
    {[](const S& s) { return s.weapon == "polarstar" && s.polarstarstack != 0; },
     {label("Polar Star"), text("%("), number(polarStar, Form::oneDecimal), text(")")},
     [](const S& s) -> Amount { return s.atkbase * polarStar(s).value / 100; },
     Form::oneDecimal,
     shade(Swatch::blue, 300)},
    {[](const S& s) { return s.character == "itto" && s.ittoroyaldescentOn; },
     {label("Royal Descent:Behold, Itto the Evil"), text("("),
      number([](const S& s) -> Amount { return s.deftotal * s.ittoDEF2ATK / 100; },
             Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return s.deftotal * s.ittoDEF2ATK / 100; },
     Form::oneDecimal,
     shade(Swatch::yellow)},
    // 54 .. 65
    {[](const S& s) { return s.weapon == "widsith" && s.widsithchoice == 1; },
     {label("The Widsith")},
     [](const S& s) -> Amount { return (15 * s.weaponref + 45) * s.atkbase / 100.0; },
     Form::oneDecimal,
     shade(Swatch::grey)},
    {[](const S& s) { return s.character == "xiangling" && s.xianglingchiliOn; },
     {label("Beware,It's Super Hot"), text("%(10)")},
     [](const S& s) -> Amount { return s.atkbase * 0.1; },
     Form::oneDecimal,
     shade(Swatch::red)},
    // Elegy and Freedom-Sworn: one segment for the three entries, at the larger refinement.
    {[](const S& s) { return s.elegyfortheendbuffOn && !s.freedomswornbuffOn; },
     {label("Elegy for the End"), text("%("),
      number([](const S& s) -> Amount { return 5 * s.elegyfortheendref + 15; }, Form::plain),
      text(")")},
     [](const S& s) -> Amount { return s.atkbase * (0.05 * s.elegyfortheendref + 0.15); },
     Form::oneDecimal,
     shade(Swatch::blue, 600),
     [](const S& s) { return s.elegyfortheendbuffOn || s.freedomswornbuffOn; },
     [](const S& s) -> Amount { return s.atkbase * (0.05 * millennialRefinement(s) + 0.15); }},
    {[](const S& s) { return s.freedomswornbuffOn && !s.elegyfortheendbuffOn; },
     {label("Freedom-Sworn"), text("%("),
      number([](const S& s) -> Amount { return 5 * s.freedomswornref + 15; }, Form::plain),
      text(")")},
     [](const S& s) -> Amount { return s.atkbase * (0.05 * s.freedomswornref + 0.15); },
     Form::oneDecimal,
     shade(Swatch::blue, 600),
     never},
    {[](const S& s) { return s.elegyfortheendbuffOn && s.freedomswornbuffOn; },
     {label("Millennial Movement"), text("%("),
      number([](const S& s) -> Amount { return 5 * millennialRefinement(s) + 15; }, Form::plain),
      text(")")},
     [](const S& s) -> Amount { return s.atkbase * (0.05 * millennialRefinement(s) + 0.15); },
     Form::oneDecimal,
     shade(Swatch::blue, 600),
     never},
    {[](const S& s) { return s.glideddream4pOn; },
     {label("glided4"), text("%("),
      number([](const S& s) -> Amount { return 14 * s.glideddream4pstack; }, Form::plain),
      text(")")},
     [](const S& s) -> Amount { return s.atkbase * s.glideddream4pstack * 14 / 100.0; },
     Form::oneDecimal,
     shade(Swatch::blueGrey)},
    {[](const S& s) { return s.weapon == "scarletsand"; },
     {label("Staff of the Scarlet Sands")},
     [](const S& s) -> Amount {
       const int r = s.weaponref;
       return ((13 * r + 39) * s.EMtotal + (7 * r + 21) * s.EMtotal * s.scarletsandstack) / 100.0;
     },
     Form::oneDecimal,
     shade(Swatch::yellow, 400)},
    {[](const S& s) { return s.weapon == "wanderingevenstar"; },
     {label("Wandering Evenstar")},
     [](const S& s) -> Amount { return (6 * s.weaponref + 18) * s.EMtotal / 100.0; },
     Form::oneDecimal,
     shade(Swatch::teal)},
    {[](const S& s) { return s.character == "keqing" && s.keqingc4On; },
     {label("Keqing(Constellation4)"), text("%(25)")},
     [](const S& s) -> Amount { return s.atkbase * 0.25; },
     Form::oneDecimal,
     shade(Swatch::purple, 300)},
    {[](const S& s) { return s.character == "wanderer" && s.wandererpyroOn; },
     {label("Jade-Claimed Flower(Pyro)"), text("%(30)")},
     [](const S& s) -> Amount { return s.atkbase * 0.3; },
     Form::oneDecimal,
     shade(Swatch::red, 300)},
    {[](const S& s) { return s.weapon == "reedsea" && s.reedseapassive1On; },
     {label("Beacon of the Reed Sea"), text("1%("),
      number([](const S& s) -> Amount { return 5 * s.weaponref + 15; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return (5 * s.weaponref + 15) * s.atkbase / 100.0; },
     Form::oneDecimal,
     shade(Swatch::brown, 300)},
    {[](const S& s) { return s.weapon == "reedsea" && s.reedseapassive2On; },
     {label("Beacon of the Reed Sea"), text("2%("),
      number([](const S& s) -> Amount { return 5 * s.weaponref + 15; }, Form::oneDecimal),
      text(")")},
     [](const S& s) -> Amount { return (5 * s.weaponref + 15) * s.atkbase / 100.0; },
     Form::oneDecimal,
     shade(Swatch::brown, 400)},
};

}  // namespace basic_panel_atk_rows

const std::vector<StatRowDef>& atkRows() {
  return basic_panel_atk_rows::kAtkRows;
}

}  // namespace lumvarro::layout::basicpanel
