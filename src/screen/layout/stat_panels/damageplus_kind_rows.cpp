// The attack-kind groups of the Damageplus Panel, read from the engine's lines; values print plain
// unless a row says otherwise, and bars take the unrounded value.
#include "screen/layout/stat_panels/damageplus_rows.h"
#include "ui/common/stat_row_terms.h"

namespace lumvarro::layout::damageplus {
namespace damageplus_kind_rows {

using namespace terms;
using S = BuildState;
using material::Swatch;

namespace k = buildcalc::contributions::kind;

// A line of the engine's sum as one entry: a whole-number figure prints without a point.
template <const auto& RealContribution>
StatRowDef wholeEntry(const char* name, Colour colour, Form form = Form::plain) {
  // The template takes the engine line by reference, and condition and amount both come from it.
  // The element rows have a wholeEntry of their own without the Form parameter; the separate
  // namespaces keep the two templates apart.
  return entry(counts<RealContribution>, name, colour, wholeContribution<RealContribution>, form);
}
template <const auto& RealContribution>
StatRowDef realEntry(const char* name, Colour colour, Form form = Form::plain) {
  // Passes the amount on without turning it into a whole number. A row whose figure can have a
  // fraction belongs here; the Form then decides only how the legend prints it, so with noDecimals
  // the bar can still differ slightly from the printed number.
  return entry(counts<RealContribution>, name, colour, contribution<RealContribution>, form);
}

// Both Amos colours are shared by the normal and the charged table, so the same source looks alike
// in each. They must stay above the tables, which copy them while this file's objects are
// initialised from top to bottom.
const Colour kAmosFlat = shade(Swatch::purple, 300);
const Colour kAmosFlight = shade(Swatch::blue, 300);

// Five of these sources, shime4, desert4, shenheHold, xiaoBane and freedomSworn, apply to normal,
// charged and plunging attacks alike, and each of the three tables has its own row for them. A new
// label, colour or Form for one of them has to be entered three times. The rows test only the
// engine's count, so a line that counts with an amount of 0 is not filtered out here.
const std::vector<StatRowDef> kNormalRows{
    wholeEntry<k::amos>("Strong Willed1", kAmosFlat),
    wholeEntry<k::amosFlight>("Strong Willed2", kAmosFlight),
    wholeEntry<k::thunderingPulse>("Rule by Thunder2", shade(Swatch::amber)),
    wholeEntry<k::rust>("Rapid Firing", shade(Swatch::teal, 300)),
    wholeEntry<k::shime4>("Reminiscence4", shade(Swatch::red)),
    wholeEntry<k::desert4>("Desert4", shade(Swatch::lightBlue, 300)),
    wholeEntry<k::ayakaAmatsumi>("amatsumi", shade(Swatch::blue)),
    wholeEntry<k::gladiatorFinale>("Gladiator", shade(Swatch::red)),
    wholeEntry<k::blackSword>("Justice", kBlack),
    wholeEntry<k::shenheHold>("Shenhe(skill:hold)", shade(Swatch::blue)),
    wholeEntry<k::yunjinC2>("Yun Jin(Constellation2)", shade(Swatch::orange)),
    realEntry<k::xiaoBane>("Bane of All Evil", shade(Swatch::green, 700)),
    wholeEntry<k::bolide4>("Bolide4", shade(Swatch::orange, 300)),
    wholeEntry<k::heartOfDepth4>("HOD4", shade(Swatch::red, 400)),
    wholeEntry<k::hamayumi>("Hamayumi", shade(Swatch::purple, 200)),
    wholeEntry<k::whiteTassel>("White Tassel", shade(Swatch::grey)),
    wholeEntry<k::haran>("Haran Geppaku Futsu", shade(Swatch::indigo, 300)),
    realEntry<k::ayatoSuiyuu>("Kamisato Art:Suiyuu", shade(Swatch::blue, 300)),
    wholeEntry<k::freedomSworn>("Freedom-Sworn", shade(Swatch::blue, 600)),
    wholeEntry<k::slingshot>("Slingshot", shade(Swatch::grey)),
    realEntry<k::tulaytullah>("Tulaytullah’s Remembrance", shade(Swatch::cyan), Form::oneDecimal),
};

// "Rapid Firing" and "Hamayumi" repeat labels of the normal table but read separate engine lines,
// rustCharged and hamayumiCharged, so their amounts can differ between the two groups. "Rapid
// Firing" is also a legend entry without a bar here, while the normal table gives it one. Swapping
// in the normal lines would compile and show the wrong figures.
const std::vector<StatRowDef> kChargedRows{
    wholeEntry<k::amos>("Strong Willed1", kAmosFlat),
    wholeEntry<k::amosFlight>("Strong Willed2", kAmosFlight),
    wholeEntry<k::troupe4>("Troupe's Dawnlight 4 set", shade(Swatch::green, 400)),
    wholeEntry<k::shime4>("Reminiscence4", shade(Swatch::red)),
    wholeEntry<k::desert4>("Desert4", shade(Swatch::lightBlue, 300)),
    entryWithoutBar(counts<k::rustCharged>, "Rapid Firing", shade(Swatch::teal, 300),
                    wholeContribution<k::rustCharged>),
    wholeEntry<k::ayakaAmatsumi>("amatsumi", shade(Swatch::blue)),
    wholeEntry<k::blackSword>("Justice", kBlack),
    wholeEntry<k::ayakaC6>("ayakaconstellation6", shade(Swatch::grey)),
    wholeEntry<k::shenheHold>("Shenhe(skill:hold)", shade(Swatch::blue)),
    realEntry<k::xiaoBane>("Bane of All Evil", shade(Swatch::green, 700)),
    wholeEntry<k::bolide4>("Bolide4", shade(Swatch::orange, 300)),
    wholeEntry<k::heartOfDepth4>("HOD4", shade(Swatch::red, 400)),
    wholeEntry<k::hamayumiCharged>("Hamayumi", shade(Swatch::purple, 200)),
    wholeEntry<k::freedomSworn>("Freedom-Sworn", shade(Swatch::blue, 600)),
    realEntry<k::tighnariScholarlyBlade>("Scholarly Blade", shade(Swatch::green, 300),
                                         Form::oneDecimal),
    wholeEntry<k::slingshot>("Slingshot", shade(Swatch::grey)),
};

// Holds just the five sources that the normal and charged tables also list, from the same engine
// lines, so a figure shown here agrees with the one in those groups.
const std::vector<StatRowDef> kPlungeRows{
    wholeEntry<k::shime4>("Reminiscence4", shade(Swatch::red)),
    wholeEntry<k::desert4>("Desert4", shade(Swatch::lightBlue, 300)),
    wholeEntry<k::shenheHold>("Shenhe(skill:hold)", shade(Swatch::blue)),
    realEntry<k::xiaoBane>("Bane of All Evil", shade(Swatch::green, 700)),
    wholeEntry<k::freedomSworn>("Freedom-Sworn", shade(Swatch::blue, 600)),
};

// Xiao's and Yae's entries show whenever the engine counts something for them, a negative amount
// from a pasted record included.
const std::vector<StatRowDef> kSkillRows{
    wholeEntry<k::shenhePress>("Shenhe(skill:press)", shade(Swatch::blue)),
    wholeEntry<k::polarStar>("Polar Star", shade(Swatch::blue, 300)),
    entry(countsAnd<k::xiaoDissolution, nonZero<&S::xiaodissolutionbonus>>, "Dissolution Eon",
          shade(Swatch::green), wholeContribution<k::xiaoDissolution>),
    entry(countsAnd<k::yaeEnlightenedBlessing, nonZero<&S::EMtotal>>, "Enlightened Blessing",
          shade(Swatch::purple, 300), contribution<k::yaeEnlightenedBlessing>, Form::oneDecimal),
    wholeEntry<k::kagura>("Kagura's Verity", shade(Swatch::purple, 200)),
    wholeEntry<k::stringless>("The Stringless", shade(Swatch::blue)),
};

// polarStar, shenhePress and stringless are the same lines as in the skill table, and
// tighnariScholarlyBlade is the same as in the charged one, so their amounts match across the
// groups. "The Catch" here is its damage bonus; the Crit Panel lists the critical rate of the same
// weapon from another engine line. The rows with noDecimals print without a fraction, while
// Scholarly Blade keeps one decimal.
const std::vector<StatRowDef> kBurstRows{
    wholeEntry<k::royal2>("Noblesse Oblige 2 Set", shade(Swatch::blue)),
    realEntry<k::tsuba4>("Emblem of Severed Fate", shade(Swatch::deepPurple), Form::noDecimals),
    wholeEntry<k::theCatch>("The Catch", shade(Swatch::lightBlue), Form::noDecimals),
    wholeEntry<k::polarStar>("Polar Star", shade(Swatch::blue, 300)),
    realEntry<k::raidenTranscendence>("Transcendence", shade(Swatch::purple), Form::noDecimals),
    realEntry<k::raidenTeamBurst>("Raiden(skill)", shade(Swatch::purple), Form::noDecimals),
    wholeEntry<k::seaLord>("Oceanic Victory", shade(Swatch::blueGrey), Form::noDecimals),
    wholeEntry<k::shenhePress>("Shenhe(skill:press)", shade(Swatch::blue)),
    wholeEntry<k::stringless>("The Stringless", shade(Swatch::blue)),
    realEntry<k::tighnariScholarlyBlade>("Scholarly Blade", shade(Swatch::green, 300),
                                         Form::oneDecimal),
};

// These sources belong to the bonus that is not tied to one attack kind. "Manual" is the one row
// that does not come from an engine line: its switch decides whether it shows and the state member
// gives the amount. "Wavesplitter" needs a non-zero stack besides the engine's count, so 0 stacks
// leave no empty entry. "Kagura's Verity" and "Freedom-Sworn" also appear in other groups, but
// there they read other lines (kagura, freedomSworn), so one weapon can be itemised in two groups
// with different amounts.
const std::vector<StatRowDef> kAllRows{
    realEntry<k::monaBurst>("Mona(burst)", shade(Swatch::purple, 300), Form::oneDecimal),
    entry(counts<k::thundersoother4>, "Thundersoother 4 Set", opaqueRgb(100, 128, 255),
          wholeContribution<k::thundersoother4>),
    wholeEntry<k::jadeSpear>("Eagle Spear of Justice", accentOf(Swatch::green), Form::noDecimals),
    wholeEntry<k::dragonsBane>("Bane of Flame and Water", shade(Swatch::red, 700),
                               Form::noDecimals),
    entry(on<&S::manualDMGpercentOn>, "Manual", shade(Swatch::red, 300),
          member<&S::manualDMGpercent>, Form::oneDecimal),
    wholeEntry<k::skywardPride>("Sky-ripping Dragon Spine1", accentOf(Swatch::teal),
                                Form::noDecimals),
    wholeEntry<k::lostPrayer>("Lost Prayer to the Sacred Winds", shade(Swatch::blue),
                              Form::noDecimals),
    wholeEntry<k::skywardAtlas>("Skyward Atlas", accentOf(Swatch::teal), Form::noDecimals),
    entry(countsAnd<k::serpent, nonZero<&S::serpentstack>>, "Wavesplitter", shade(Swatch::grey),
          wholeContribution<k::serpent>, Form::noDecimals),
    wholeEntry<k::geoResonance>("2 Geo", shade(Swatch::yellow, 300)),
    wholeEntry<k::xiaoConqueror>("Conqueror of Evil", shade(Swatch::green)),
    wholeEntry<k::kaguraFull>("Kagura's Verity", shade(Swatch::purple, 200)),
    wholeEntry<k::widsith>("The Widsith", shade(Swatch::grey)),
    wholeEntry<k::aqua>("Aqua Simulacra", shade(Swatch::indigo, 200)),
    realEntry<k::yelanAdapt>("Adapt With Ease", shade(Swatch::blue, 300)),
    realEntry<k::freedomSwornOwn>("Freedom-Sworn", shade(Swatch::blue)),
    realEntry<k::ironSting>("Iron Sting", shade(Swatch::grey, 400)),
    wholeEntry<k::atfd>("atfd", shade(Swatch::green, 300)),
    wholeEntry<k::magicGuide>("Magic Guide", shade(Swatch::blueGrey, 300)),
    wholeEntry<k::lionsRoar>("Lion's Roar", shade(Swatch::red, 700), Form::noDecimals),
};

}  // namespace damageplus_kind_rows

// This and the accessors below are the only way the panel reaches these tables. They return
// references because the panel stores the table's address in its groups, so the table has to
// outlive them.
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
// Goes into the last group of the panel, "Damage Bonus", whose total is allDMGbonus; a source
// added to the table changes the rows but not that total, which is read from the state.
const std::vector<StatRowDef>& allRows() {
  return damageplus_kind_rows::kAllRows;
}

}  // namespace lumvarro::layout::damageplus
