// The attack-kind groups of the Damageplus Panel. r is the weapon's refinement; values print plain
// unless a row says otherwise, and bars take the unrounded value.
#include <algorithm>

#include "engine/buildcalc/gear_conditions.h"
#include "engine/tables/characters.h"
#include "engine/variables/team_buffs.h"
#include "screen/layout/stat_panels/damageplus_rows.h"
#include "ui/common/stat_row_terms.h"

namespace lumvarro::layout::damageplus {
namespace damageplus_kind_rows {

using namespace terms;
using S = BuildState;
using material::Swatch;

Amount amosFlight(const S& s) {
  return (2 * s.weaponref + 6) * s.amosstack;
}

Amount thunderingPulse(const S& s) {
  const int r = s.weaponref;
  switch (s.thunderingpulsestack) {
    case 1:
      return 3 * r + 9;
    case 2:
      return 6 * r + 18;
    default:
      return 10 * r + 30;
  }
}

// The team mate's Freedom-Sworn, at its own refinement.
Amount freedomSwornTeam(const S& s) {
  return 4 * s.freedomswornref + 12;
}

// The "gladiator" 4-piece helps every weapon type but bows and catalysts.
bool gladiatorFinale(const S& s) {
  if (!s.gladiator4pOn) return false;
  const CharacterRow* row = findCharacter(s.character);
  return row != nullptr && row->wtype != "bow" && row->wtype != "catalyst";
}

// Tighnari's talent: 0.06 per point of Elemental Mastery, at most 60.
Amount scholarlyBlade(const S& s) {
  return std::min(s.EMtotal * 0.06, 60.0);
}

const Colour kAmosFlat = shade(Swatch::purple, 300);
const Colour kAmosFlight = shade(Swatch::blue, 300);

const std::vector<StatRowDef> kNormalRows{
    entry(on<&S::amospassive1On>, "Strong Willed1", kAmosFlat, refined<3, 9>),
    entry(on<&S::amospassive2On>, "Strong Willed2", kAmosFlight, amosFlight),
    entry(on<&S::thunderingpulsepassive2On>, "Rule by Thunder2", shade(Swatch::amber),
          thunderingPulse),
    entry(on<&S::rustpassiveOn>, "Rapid Firing", shade(Swatch::teal, 300), refined<10, 30>),
    entry(on<&S::reminiscenceofshime4pOn>, "Reminiscence4", shade(Swatch::red), fixed<50>),
    entry(on<&S::desert4pOn>, "Desert4", shade(Swatch::lightBlue, 300), fixed<40>),
    entry(characterWith<"ayaka", &S::ayakaamatsumiOn>, "amatsumi", shade(Swatch::blue), fixed<30>),
    entry(gladiatorFinale, "Gladiator", shade(Swatch::red), fixed<35>),
    entry(on<&S::theblackswordpassiveOn>, "Justice", kBlack, refined<5, 15>),
    entry(on<&S::shenheeholdOn>, "Shenhe(skill:hold)", shade(Swatch::blue), fixed<15>),
    entry(on<&S::yunjinc2On>, "Yun Jin(Constellation2)", shade(Swatch::orange), fixed<15>),
    entry(characterWith<"xiao", &S::xiaobaneOn>, "Bane of All Evil", shade(Swatch::green, 700),
          member<&S::xiaoBurstDMGBonus>),
    entry(on<&S::bolide4pOn>, "Bolide4", shade(Swatch::orange, 300), fixed<40>),
    entry(on<&S::heartofdepth4pOn>, "HOD4", shade(Swatch::red, 400), fixed<30>),
    entry(weaponIs<"hamayumi">, "Hamayumi", shade(Swatch::purple, 200),
          [](const S& s) { return s.hamayumienergyOn ? refined<8, 24>(s) : refined<4, 12>(s); }),
    entry(weaponIs<"whitetassel">, "White Tassel", shade(Swatch::grey), refined<6, 18>),
    entry(weaponIs<"haran">, "Haran Geppaku Futsu", shade(Swatch::indigo, 300),
          [](const S& s) -> Amount { return (5 * s.weaponref + 15) * s.haranstack; }),
    entry(characterWith<"ayato", &S::ayatosuiyuuOn>, "Kamisato Art:Suiyuu",
          shade(Swatch::blue, 300), member<&S::ayatoSuiyuuNormalATKDMGBonus>),
    entry(on<&S::freedomswornbuffOn>, "Freedom-Sworn", shade(Swatch::blue, 600), freedomSwornTeam),
    entry(weaponIs<"slingshot">, "Slingshot", shade(Swatch::grey), refined<6, 30>),
    entry(
        weaponIs<"tulaytullah">, "Tulaytullah’s Remembrance", shade(Swatch::cyan),
        [](const S& s) -> Amount { return (3.6 + 1.2 * s.weaponref) * s.tulaytullahstack; },
        Form::oneDecimal),
};

const std::vector<StatRowDef> kChargedRows{
    entry(on<&S::amospassive1On>, "Strong Willed1", kAmosFlat, refined<3, 9>),
    entry(on<&S::amospassive2On>, "Strong Willed2", kAmosFlight, amosFlight),
    entry(buildcalc::troupeDawnlightCharged, "Troupe's Dawnlight 4 set", shade(Swatch::green, 400),
          fixed<35>),
    entry(on<&S::reminiscenceofshime4pOn>, "Reminiscence4", shade(Swatch::red), fixed<50>),
    entry(on<&S::desert4pOn>, "Desert4", shade(Swatch::lightBlue, 300), fixed<40>),
    entryWithoutBar(on<&S::rustpassiveOn>, "Rapid Firing", shade(Swatch::teal, 300), fixed<-10>),
    entry(characterWith<"ayaka", &S::ayakaamatsumiOn>, "amatsumi", shade(Swatch::blue), fixed<30>),
    entry(on<&S::theblackswordpassiveOn>, "Justice", kBlack, refined<5, 15>),
    entry(characterWith<"ayaka", &S::ayakac6On>, "ayakaconstellation6", shade(Swatch::grey),
          fixed<298>),
    entry(on<&S::shenheeholdOn>, "Shenhe(skill:hold)", shade(Swatch::blue), fixed<15>),
    entry(characterWith<"xiao", &S::xiaobaneOn>, "Bane of All Evil", shade(Swatch::green, 700),
          member<&S::xiaoBurstDMGBonus>),
    entry(on<&S::bolide4pOn>, "Bolide4", shade(Swatch::orange, 300), fixed<40>),
    entry(on<&S::heartofdepth4pOn>, "HOD4", shade(Swatch::red, 400), fixed<30>),
    entry(weaponIs<"hamayumi">, "Hamayumi", shade(Swatch::purple, 200),
          [](const S& s) { return s.hamayumienergyOn ? refined<6, 18>(s) : refined<3, 9>(s); }),
    entry(on<&S::freedomswornbuffOn>, "Freedom-Sworn", shade(Swatch::blue, 600), freedomSwornTeam),
    entry(characterIs<"tighnari">, "Scholarly Blade", shade(Swatch::green, 300), scholarlyBlade,
          Form::oneDecimal),
    entry(weaponIs<"slingshot">, "Slingshot", shade(Swatch::grey), refined<6, 30>),
};

const std::vector<StatRowDef> kPlungeRows{
    entry(on<&S::reminiscenceofshime4pOn>, "Reminiscence4", shade(Swatch::red), fixed<50>),
    entry(on<&S::desert4pOn>, "Desert4", shade(Swatch::lightBlue, 300), fixed<40>),
    entry(on<&S::shenheeholdOn>, "Shenhe(skill:hold)", shade(Swatch::blue), fixed<15>),
    entry(characterWith<"xiao", &S::xiaobaneOn>, "Bane of All Evil", shade(Swatch::green, 700),
          member<&S::xiaoBurstDMGBonus>),
    entry(on<&S::freedomswornbuffOn>, "Freedom-Sworn", shade(Swatch::blue, 600), freedomSwornTeam),
};

// Xiao's and Yae's entries show whenever the engine counts something for them, a negative amount
// from a pasted record included.
const std::vector<StatRowDef> kSkillRows{
    entry(on<&S::shenheepressOn>, "Shenhe(skill:press)", shade(Swatch::blue), fixed<15>),
    entry(weaponIs<"polarstar">, "Polar Star", shade(Swatch::blue, 300), refined<3, 9>),
    entry([](const S& s) { return characterIs<"xiao">(s) && s.xiaodissolutionbonus != 0; },
          "Dissolution Eon", shade(Swatch::green), member<&S::xiaodissolutionbonus>),
    entry([](const S& s) { return characterIs<"yae">(s) && s.EMtotal != 0; },
          "Enlightened Blessing", shade(Swatch::purple, 300),
          [](const S& s) -> Amount { return s.EMtotal * 0.15; }, Form::oneDecimal),
    entry(weaponIs<"kagura">, "Kagura's Verity", shade(Swatch::purple, 200),
          [](const S& s) -> Amount { return (3 * s.weaponref + 9) * s.kagurastack; }),
    entry(weaponIs<"thestringless">, "The Stringless", shade(Swatch::blue), refined<6, 18>),
};

// Raiden's skill on a team mate: the character's burst energy cost x the ratio at her skill level.
Amount raidenTeamBurst(const S& s) {
  const CharacterRow* row = findCharacter(s.character);
  const auto ratio = variables::raidenelvtoratio(s.raidenelv);
  if (row == nullptr || !ratio) return 0.0;
  return row->energy * *ratio;
}

// Emblem of Severed Fate: a quarter of Energy Recharge, at most 75.
Amount emblemBurst(const S& s) {
  const double bonus = s.ERtotal / 4;
  return bonus < 75 ? bonus : 75.0;
}

const std::vector<StatRowDef> kBurstRows{
    entry(on<&S::royal2pOn>, "Noblesse Oblige 2 Set", shade(Swatch::blue), fixed<20>),
    entry(on<&S::tsuba4pOn>, "Emblem of Severed Fate", shade(Swatch::deepPurple), emblemBurst,
          Form::noDecimals),
    entry(weaponIs<"catch">, "The Catch", shade(Swatch::lightBlue), refined<4, 12>,
          Form::noDecimals),
    entry(weaponIs<"polarstar">, "Polar Star", shade(Swatch::blue, 300), refined<3, 9>),
    entry(
        characterIs<"raiden">, "Transcendence", shade(Swatch::purple),
        [](const S& s) -> Amount { return s.raidentranscendencebuff * 90; }, Form::noDecimals),
    entry([](const S& s) { return !characterIs<"raiden">(s) && s.raideneOn; }, "Raiden(skill)",
          shade(Swatch::purple), raidenTeamBurst, Form::noDecimals),
    entry(weaponIs<"sealord">, "Oceanic Victory", shade(Swatch::blueGrey), refined<3, 9>,
          Form::noDecimals),
    entry(on<&S::shenheepressOn>, "Shenhe(skill:press)", shade(Swatch::blue), fixed<15>),
    entry(weaponIs<"thestringless">, "The Stringless", shade(Swatch::blue), refined<6, 18>),
    entry(characterIs<"tighnari">, "Scholarly Blade", shade(Swatch::green, 300), scholarlyBlade,
          Form::oneDecimal),
};

const std::vector<StatRowDef> kAllRows{
    entry(
        on<&S::monaqOn>, "Mona(burst)", shade(Swatch::purple, 300),
        [](const S& s) -> Amount { return variables::monaqlvtoratio(s.monaqlv).value_or(0); },
        Form::oneDecimal),
    entry(on<&S::thundersoother4pOn>, "Thundersoother 4 Set", opaqueRgb(100, 128, 255), fixed<35>),
    entry(on<&S::primordialjadewingedspearfullOn>, "Eagle Spear of Justice",
          accentOf(Swatch::green), refined<3, 9>, Form::noDecimals),
    entry(on<&S::dragonsbanepassiveOn>, "Bane of Flame and Water", shade(Swatch::red, 700),
          refined<4, 16>, Form::noDecimals),
    entry(on<&S::manualDMGpercentOn>, "Manual", shade(Swatch::red, 300),
          member<&S::manualDMGpercent>, Form::oneDecimal),
    entry(weaponIs<"skywardpride">, "Sky-ripping Dragon Spine1", accentOf(Swatch::teal),
          refined<2, 6>, Form::noDecimals),
    entry(
        weaponIs<"lostprayer">, "Lost Prayer to the Sacred Winds", shade(Swatch::blue),
        [](const S& s) -> Amount { return s.lostprayerstack * (2 * s.weaponref + 6); },
        Form::noDecimals),
    entry(weaponIs<"skywardatlas">, "Skyward Atlas", accentOf(Swatch::teal), refined<3, 9>,
          Form::noDecimals),
    entry([](const S& s) { return weaponIs<"serpent">(s) && nonZero<&S::serpentstack>(s); },
          "Wavesplitter", shade(Swatch::grey),
          [](const S& s) -> Amount { return (s.weaponref + 5) * s.serpentstack; },
          Form::noDecimals),
    entry(on<&S::geo2On>, "2 Geo", shade(Swatch::yellow, 300), fixed<15>),
    entry(characterWith<"xiao", &S::xiaobaneOn>, "Conqueror of Evil", shade(Swatch::green),
          member<&S::xiaoconquerorbonus>),
    entry([](const S& s) { return weaponIs<"kagura">(s) && s.kagurastack == 3; }, "Kagura's Verity",
          shade(Swatch::purple, 200), refined<3, 9>),
    entry([](const S& s) { return weaponIs<"widsith">(s) && s.widsithchoice == 2; }, "The Widsith",
          shade(Swatch::grey), refined<12, 36>),
    entry(weaponIs<"aqua">, "Aqua Simulacra", shade(Swatch::indigo, 200), refined<5, 15>),
    entry(characterWith<"yelan", &S::yelanadaptOn>, "Adapt With Ease", shade(Swatch::blue, 300),
          member<&S::yelanadaptDMGbonus>),
    entry(weaponIs<"freedomsworn">, "Freedom-Sworn", shade(Swatch::blue),
          [](const S& s) -> Amount { return 2.5 * s.weaponref + 7.5; }),
    entry(weaponIs<"ironsting">, "Iron Sting", shade(Swatch::grey, 400),
          [](const S& s) -> Amount { return (4.5 + 1.5 * s.weaponref) * s.ironstingstack; }),
    entry(weaponIs<"atfd">, "atfd", shade(Swatch::green, 300),
          [](const S& s) -> Amount { return (4 * s.weaponref + 6) * (4 - s.atfdstack); }),
    entry(on<&S::magicguidepassiveOn>, "Magic Guide", shade(Swatch::blueGrey, 300), refined<3, 9>),
    entry(weaponIs<"lionroar">, "Lion's Roar", shade(Swatch::red, 700), refined<4, 16>,
          Form::noDecimals),
};

}  // namespace damageplus_kind_rows

const std::vector<StatRowDef>& normalRows() {
  return damageplus_kind_rows::kNormalRows;
}
const std::vector<StatRowDef>& chargedRows() {
  return damageplus_kind_rows::kChargedRows;
}
const std::vector<StatRowDef>& plungeRows() {
  return damageplus_kind_rows::kPlungeRows;
}
const std::vector<StatRowDef>& skillRows() {
  return damageplus_kind_rows::kSkillRows;
}
const std::vector<StatRowDef>& burstRows() {
  return damageplus_kind_rows::kBurstRows;
}
const std::vector<StatRowDef>& allRows() {
  return damageplus_kind_rows::kAllRows;
}

}  // namespace lumvarro::layout::damageplus
