/*
 * Holds the switches and counts that choose which conditional effects a build takes in, as plain
 * fields inherited by BuildState. An effect often has a flag for whether it applies and a separate
 * integer for its stacks, so a count alone does not show that the effect is active. The struct
 * enforces no ranges and no links between fields; code that writes a value has to keep it within
 * the effect's limits.
 */
#pragma once
// Options outside the build record: reaction toggles and the options of characters, sets and
// weapons. They hold these defaults at every start and are left alone when a record is applied.

#include <string>

struct BuildOptions {
  // Reactions and a shared toggle
  bool aggravateOn = false;
  bool spreadOn = false;
  // Shared, so switching it on for one effect switches it on for every other effect that reads it.
  bool lowHPOn = false;

  // Ganyu
  bool ganyuundividedheartOn = false;
  bool ganyuharmonyOn = false;
  bool ganyuc1On = false;

  // Yoimiya
  int yoimiyatricksstack = 0;
  bool yoimiyabonfiresOn = false;

  // Kamisato Ayaka
  bool ayakaamatsumiOn = false;
  bool ayakakantenOn = false;
  bool ayakainfusionOn = false;
  bool ayakac4On = false;
  bool ayakac6On = false;

  // Raiden Shogun
  bool raidenc2On = false;
  int raidenresolvestack = 0;

  // Hu Tao
  bool hutaoc2On = false;
  bool hutaoc6On = false;
  bool hutaoparamitaOn = false;

  // Eula
  bool eulac1On = false;
  bool eulac4On = false;
  bool eulagrimheart1On = false;
  bool eulagrimheart2On = false;
  // Starts at 1 although both grimheart flags start off, so read the count together with the
  // flags.
  int eulagrimheartstack = 1;
  int eulaglacialstack = 0;

  // Arataki Itto
  bool ittoroyaldescentOn = false;
  bool ittobloodlineOn = false;
  bool ittoc6On = false;

  // Xiao
  bool xiaobaneOn = false;
  int xiaoconquerorbonus = 25;
  int xiaodissolutionbonus = 0;

  // Zhongli
  int zhongliresonantwavesstack = 1;

  // Yae Miko
  bool yaec2On = false;
  bool yaec4On = false;
  bool yaec6On = false;
  int yaesakuralv = 1;

  // Kamisato Ayato
  bool ayatoc1On = false;
  bool ayatoc2On = false;
  bool ayatoc6On = false;
  bool ayatosuiyuuOn = false;
  int ayatonamisenstack = 4;

  // Xiangling
  bool xianglingchiliOn = true;
  // Unlike the flags of Ganyu or Hu Tao, Xiangling's start on, so a fresh state already has them
  // selected.
  bool xianglingc1On = true;
  bool xianglingc2On = true;
  bool xianglingc6On = true;

  // Xingqiu
  bool xingqiubladesOn = true;
  bool xingqiuc2On = true;
  bool xingqiuc4On = true;

  // Yelan
  int yelanpartytypes = 1;
  bool yelanadaptOn = false;
  int yelanadaptseconds = 0;
  // A stored copy of a derived value: writing yelanadaptseconds alone would leave the bonus of the
  // old seconds here. The starting pair is 0 seconds and 1.0.
  double yelanadaptDMGbonus = 1.0;  // yelanAdaptBonusAt(yelanadaptseconds), set with the seconds
  bool yelanc2On = false;
  bool yelanc4On = false;
  int yelanc4stack = 1;
  bool yelanc6On = false;

  // Sangonomiya Kokomi
  bool kokominereidsascensionOn = false;
  bool kokomic1On = false;
  bool kokomic2On = false;
  bool kokomic6On = false;

  // Tighnari
  bool tighnarikeensightOn = false;
  bool tighnaric1On = false;
  bool tighnaric2On = false;
  // Two independent flags, so the struct itself does not rule out both being on.
  bool tighnaric4On1 = false;
  bool tighnaric4On2 = false;
  bool tighnaric6On = false;

  // Nilou
  bool nilouc1On = false;
  bool nilouc2On = false;
  bool nilouc4On = false;
  bool nilouc6On = false;
  bool niloucourtOn = true;
  bool niloudreamydanceOn = true;

  // Cyno
  bool cynoc2On = false;
  // Kept apart from cynoc2On, so the flag can go off and on again without losing the chosen count.
  int cynoc2stack = 1;
  bool cynowolfsswiftnessOn = true;
  bool cynofeatherfallOn = true;
  bool cynoauthorityOn = true;

  // Nahida
  bool nahidaillusoryheartOn = true;
  int nahidapyrocount = 0;
  bool nahidacompassionOn = true;
  bool nahidaownEMOn = true;
  // Whole points, like the Elemental Mastery fields in CoreStats; assigning a fraction drops the
  // part after the decimal point.
  int nahidapartyhighestEM = 0;
  int nahidaskandhacount = 1;
  bool nahidac4On = false;
  bool nahidac6On = false;

  // Keqing
  bool keqinginfusionOn = true;
  bool keqingaristocraticOn = true;
  bool keqingc1On = false;
  bool keqingc4On = false;
  bool keqingc6On = false;
  int keqingc6stack = 1;

  // Fischl
  bool fischlstellarpredatorOn = true;
  bool fischlsinfulhexOn = true;
  bool fischlc1On = true;
  bool fischlc2On = true;
  bool fischlc4On = true;
  bool fischlc6On = true;

  // The Wanderer
  bool wandererpyroOn = false;
  bool wanderercryoOn = false;
  bool wanderergalesOn = true;
  bool wandererc1On = false;
  bool wandererc2On = false;
  // Starts at 0, while cynoc2stack and alhaithamc2stack start at 1, so switching on wandererc2On
  // by itself still leaves no stacks.
  int wandererc2stack = 0;
  bool wandererc6On = false;

  // Alhaitham
  int alhaithammirrorcount = 0;
  bool alhaithammysteriesOn = true;
  bool alhaithamc2On = false;
  int alhaithamc2stack = 1;
  bool alhaithamc4On = false;
  int alhaithamc4stack = 1;
  bool alhaithamc6On = false;

  // Dehya
  bool dehyac1On = false;
  bool dehyac2On = false;
  bool dehyac6On = false;
  int dehyac6stack = 1;

  // Stacks of set effects
  int witch4pstack = 0;
  // This count and the husk, vermillion and flower ones start at the limits given in
  // artifact_sets.h (2, 4, 4 and 4). They repeat the numbers because that header includes
  // build_state.h, which includes this one, and using its constants here would close an include
  // cycle. Change both places together. Selecting a set rewrites its flags but leaves these counts
  // as they are.
  int pale4pstack = 2;
  int husk4pstack = 4;
  int vermillion4pstack = 4;
  int glideddream4pstack = 1;
  int flower4pstack = 4;

  // Weapon passives; the start-up values fit the default weapon "amos"
  bool amospassive1On = true;
  bool amospassive2On = true;
  int amosstack = 1;
  bool skywardharppassiveOn = false;
  bool prototypecrescentpassiveOn = false;
  bool rustpassiveOn = false;
  bool jadecutterpassiveOn = false;
  bool thunderingpulsepassive1On = false;
  bool thunderingpulsepassive2On = false;
  int thunderingpulsestack = 2;
  bool foliarpassiveOn = false;
  int atfdstack = 1;
  bool magicguidepassiveOn = false;
  bool mistsplitterreforgedpassive1On = false;
  bool mistsplitterreforgedpassive2On = false;
  int mistsplitterreforgedstack = 3;
  int tulaytullahstack = 10;
  int haranstack = 2;
  bool skywardbladepassive1On = false;
  bool skywardbladepassive2On = false;
  bool amenomakageuchipassiveOn = false;
  bool blackclifflongswordpassiveOn = false;
  int blackclifflongswordstack = 1;
  bool theblackswordpassiveOn = false;
  int widsithchoice = 1;
  bool engulfinglightningpassive1On = false;
  bool engulfinglightningpassive2On = false;
  // A flag that starts on does not mean its weapon is equipped: this one, khajpassiveOn and
  // unforgedshieldOn are all true beside the flags of the default weapon.
  bool hunterpassiveOn = true;
  bool khajpassiveOn = true;
  int khajstack = 3;
  int scarletsandstack = 3;
  int ironstingstack = 2;
  bool wolfpassiveOn = false;
  int serpentstack = 5;
  int kagurastack = 3;
  bool skywardspinepassive1On = false;
  bool skywardspinepassive2On = false;
  bool primordialjadewingedspearpassiveOn = false;
  int primordialjadewingedspearstack = 1;
  bool primordialjadewingedspearfullOn = false;
  bool unforgedshieldOn = true;
  int unforgedstack = 5;
  bool vortexshieldOn = true;
  int vortexstack = 5;
  int polarstarstack = 4;
  int lostprayerstack = 4;
  int whiteblindstack = 4;
  bool hamayumienergyOn = true;
  bool deathmatchpassive1On = false;
  bool deathmatchpassive2On = false;
  bool dragonsbanepassiveOn = false;
  bool brokenpinespassiveOn = true;
  bool reedseapassive1On = false;
  bool reedseapassive2On = false;
  bool reedseapassive3On = false;

  // App shell: unreleased-content mode, version and notices from the back end
  bool spoilermode = false;
  std::string appversion = "2.6";
  std::string serverversion = "2.6";
  // Stored separately rather than derived from the versions; the defaults agree, with two equal
  // versions and no update.
  bool updateavailable = false;
  // String members like this one make BuildState not trivially copyable, so copy it by assignment
  // and never as raw bytes.
  std::string emergencytext;
  std::string historytext;
};
