#!/usr/bin/env node
// Writes src/engine/tables/weapon_curves.cpp, the base-ATK curves and secondary series that the
// weapon rows name, and weapon_values.tsv in this folder, every weapon's own values at every
// weapon level (a test compares each weapon row with it), from the weapon data of genshin-db.
// Usage: npm ci && node weapons.js
//
// Each curve and series is read from one weapon of the game that uses it (the table below); the
// test on weapon_values.tsv holds every other weapon of the same curve to those numbers, so a
// weapon whose game values differ needs a curve of its own.
//
// Levels 1, 5, 10, ..., 90, each read before its own ascension: 20, 40, 50, 60, 70 and 80 hold the
// value at the top of the phase below; 25, 45, 55, ... lie inside the next phase. Base ATK and
// Elemental Mastery are whole numbers, percentages have one decimal, both rounded halves up on the
// number as the package writes it.

'use strict';

const fs = require('fs');
const path = require('path');
const genshindb = require('genshin-db');
const {roundPercent, roundPlain, selfTest} = require('./decimal');

const LEVELS = [1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90];

// Weapon key of the engine -> the package's weapon name, in the weapon table's order.
const WEAPONS = [
  ['amos', "Amos' Bow"],
  ['skywardharp', 'Skyward Harp'],
  ['prototypecrescent', 'Prototype Crescent'],
  ['ironsting', 'Iron Sting'],
  ['thestringless', 'The Stringless'],
  ['wanderingevenstar', 'Wandering Evenstar'],
  ['theviridescenthunt', 'The Viridescent Hunt'],
  ['thunderingpulse', 'Thundering Pulse'],
  ['freedomsworn', 'Freedom-Sworn'],
  ['atfd', 'A Thousand Floating Dreams'],
  ['kagura', "Kagura's Verity"],
  ['rust', 'Rust'],
  ['lionroar', "Lion's Roar"],
  ['mistsplitterreforged', 'Mistsplitter Reforged'],
  ['tulaytullah', "Tulaytullah's Remembrance"],
  ['jadecutter', 'Primordial Jade Cutter'],
  ['foliar', 'Light of Foliar Incision'],
  ['hunter', "Hunter's Path"],
  ['khaj', 'Key of Khaj-Nisut'],
  ['scarletsand', 'Staff of the Scarlet Sands'],
  ['skywardblade', 'Skyward Blade'],
  ['amenomakageuchi', 'Amenoma Kageuchi'],
  ['blackclifflongsword', 'Blackcliff Longsword'],
  ['theblacksword', 'The Black Sword'],
  ['amber', 'Prototype Amber'],
  ['moonglow', 'Everlasting Moonglow'],
  ['ttds', 'Thrilling Tales of Dragon Slayers'],
  ['engulfinglightning', 'Engulfing Lightning'],
  ['elegyfortheend', 'Elegy for the End'],
  ['catch', '"The Catch"'],
  ['skywardspine', 'Skyward Spine'],
  ['favoniuslance', 'Favonius Lance'],
  ['sacrificialbow', 'Sacrificial Bow'],
  ['homa', 'Staff of Homa'],
  ['primordialjadewingedspear', 'Primordial Jade Winged-Spear'],
  ['deathmatch', 'Deathmatch'],
  ['dragonsbane', "Dragon's Bane"],
  ['magicguide', 'Magic Guide'],
  ['dragonspine', 'Dragonspine Spear'],
  ['crescentpike', 'Crescent Pike'],
  ['brokenpines', 'Song of Broken Pines'],
  ['redhorn', 'Redhorn Stonethresher'],
  ['aqua', 'Aqua Simulacra'],
  ['wolf', "Wolf's Gravestone"],
  ['sealord', 'Luxurious Sea-Lord'],
  ['sacrificialfragments', 'Sacrificial Fragments'],
  ['hamayumi', 'Hamayumi'],
  ['serpent', 'Serpent Spine'],
  ['whiteblind', 'Whiteblind'],
  ['widsith', 'The Widsith'],
  ['polarstar', 'Polar Star'],
  ['reedsea', 'Beacon of the Reed Sea'],
  ['slingshot', 'Slingshot'],
  ['haran', 'Haran Geppaku Futsu'],
  ['lostprayer', 'Lost Prayer to the Sacred Winds'],
  ['blacktassel', 'Black Tassel'],
  ['harbinger', 'Harbinger of Dawn'],
  ['whitetassel', 'White Tassel'],
  ['snowtomb', 'Snow-Tombed Starsilver'],
  ['vortex', 'Vortex Vanquisher'],
  ['unforged', 'The Unforged'],
  ['memoryofdust', 'Memory of Dust'],
  ['skywardpride', 'Skyward Pride'],
  ['skywardatlas', 'Skyward Atlas'],
  ['sacrificial', 'Sacrificial Sword'],
  ['favoniuswarbow', 'Favonius Warbow'],
];

// The package's secondary stat -> the build state's curve that takes it (weaponto...).
const CURVES = {
  FIGHT_PROP_ATTACK_PERCENT: 'atkpercent',
  FIGHT_PROP_CRITICAL: 'CRpercent',
  FIGHT_PROP_CRITICAL_HURT: 'CDpercent',
  FIGHT_PROP_CHARGE_EFFICIENCY: 'ERpercent',
  FIGHT_PROP_HP_PERCENT: 'HPpercent',
  FIGHT_PROP_DEFENSE_PERCENT: 'defpercent',
  FIGHT_PROP_ELEMENT_MASTERY: 'EM',
  FIGHT_PROP_PHYSICAL_ADD_HURT: 'PhysicalDMGpercent',
};

// Curve or series: C++ name, label, the weapon (key above) whose values it holds.
const ATK_CURVES = [
  ['atk38to354a', '38-354a', 'magicguide'],
  ['atk38to354b', '38-354b', 'slingshot'],
  ['atk39to401', '39-401', 'ttds'],
  ['atk41to454', '41-454', 'amenomakageuchi'],
  ['atk42to510a', '42-510a', 'prototypecrescent'],
  ['atk42to510b', '42-510b', 'rust'],
  ['atk44to542', '44-542', 'atfd'],
  ['atk44to565', '44-565', 'blackclifflongsword'],
  ['atk46to608', '46-608', 'amos'],
  ['atk48to674', '48-674', 'skywardharp'],
  ['atk49to741', '49-741', 'brokenpines'],
];
const REAL_SERIES = [
  ['s20_7', '20.7', 'brokenpines'],
  ['s22_1', '22.1', 'skywardharp'],
  ['s23_4', '23.4', 'whitetassel'],
  ['s27_6', '27.6', 'theviridescenthunt'],
  ['s30_6', '30.6', 'favoniuslance'],
  ['s31_2', '31.2', 'slingshot'],
  ['s33_1', '33.1', 'polarstar'],
  ['s34_5', '34.5', 'crescentpike'],
  ['s35_2', '35.2', 'ttds'],
  ['s36_8a', '36.8a', 'blackclifflongsword'],
  ['s36_8b', '36.8b', 'deathmatch'],
  ['s41_3a', '41.3a', 'prototypecrescent'],
  ['s41_3b', '41.3b', 'rust'],
  ['s44_1', '44.1', 'mistsplitterreforged'],
  ['s45_9', '45.9', 'catch'],
  ['s46_9', '46.9', 'blacktassel'],
  ['s46_9b', '46.9b', 'harbinger'],
  ['s49_6', '49.6', 'amos'],
  ['s51_7', '51.7', 'whiteblind'],
  ['s55_1', '55.1', 'skywardblade'],
  ['s61_3', '61.3', 'sacrificial'],
  ['s66_2', '66.2', 'thunderingpulse'],
  ['s69_0', '69.0', 'dragonspine'],
  ['s88_2', '88.2', 'foliar'],
];
const EM_SERIES = [
  ['em165', 'EM 165', 'ironsting'],
  ['em187', 'EM 187', 'magicguide'],
  ['em198', 'EM 198', 'freedomsworn'],
  ['em221', 'EM 221', 'dragonsbane'],
  ['em265', 'EM 265', 'atfd'],
];

const weapons = new Map();

function weaponOf(key) {
  const weapon = weapons.get(key);
  if (!weapon) throw new Error(`no weapon ${key}`);
  return weapon;
}

// One weapon's values at the 19 levels: base ATK, the curve of its secondary stat and its values.
function gameValues(key, name) {
  const weapon = genshindb.weapons(name, {matchCategories: false});
  if (!weapon || weapon.name !== name) throw new Error(`no package entry for ${key} (${name})`);
  const curve = CURVES[weapon.mainStatType];
  if (!curve) throw new Error(`${key}: unknown secondary ${weapon.mainStatType}`);
  const atk = [];
  const secondary = [];
  for (const level of LEVELS) {
    const values = weapon.stats(level, '-');
    atk.push(roundPlain([String(values.attack)], 0));
    const text = String(values.specialized);
    secondary.push(curve === 'EM' ? roundPlain([text], 0) : roundPercent([text], 1));
  }
  return {key, name, curve, atk, secondary};
}

function oneDecimal(text) {
  return text.includes('.') ? text : `${text}.0`;
}

// The C++ lines of one kind of curve, its values in columns under a line of the levels.
function curveLines(type, curves, valuesOf, width) {
  const heads = curves.map(([name, label]) => `const ${type} ${name}{"${label}",`);
  const headWidth = Math.max(...heads.map((head) => head.length)) + 1;
  const lines = ['// Levels:'.padEnd(headWidth + 1) +
                 LEVELS.map((level) => String(level).padStart(width)).join('  ')];
  curves.forEach(([, , key], i) => {
    const values = valuesOf(key).map((value) => value.padStart(width)).join(', ');
    lines.push(`${heads[i].padEnd(headWidth)}{${values}}};  // ${weaponOf(key).name}`);
  });
  return lines;
}

// A list of pointers to the curves, for the functions that return them all.
function pointerArray(type, arrayName, curves) {
  return [
    `const std::array<const ${type}*, ${curves.length}> ${arrayName} = {`,
    `    ${curves.map(([name]) => `&${name}`).join(', ')}};`,
  ];
}

// The curves' ends must be their labels: "38-354a" runs from 38 to 354, "46.9b" ends at 46.9.
function checkLabel(label, values) {
  const [first, last] = [values[0], values[values.length - 1]];
  const ends = label.startsWith('EM ') ? `EM ${last}` : label.includes('-') ?
    `${first}-${last}` : oneDecimal(last);
  if (!label.startsWith(ends)) throw new Error(`curve ${label} runs from ${first} to ${last}`);
}

function main() {
  selfTest();
  for (const [key, name] of WEAPONS) weapons.set(key, gameValues(key, name));
  const atkOf = (key) => weaponOf(key).atk;
  const secondaryOf = (isEm) => (key) => {
    const weapon = weaponOf(key);
    if ((weapon.curve === 'EM') !== isEm) throw new Error(`${key}: ${weapon.curve}`);
    return isEm ? weapon.secondary : weapon.secondary.map(oneDecimal);
  };
  for (const [, label, key] of ATK_CURVES) checkLabel(label, atkOf(key));
  for (const [, label, key] of REAL_SERIES) checkLabel(label, secondaryOf(false)(key));
  for (const [, label, key] of EM_SERIES) checkLabel(label, secondaryOf(true)(key));

  // A weapon whose values no curve holds needs a curve of its own.
  const atkTexts = new Set(ATK_CURVES.map(([, , key]) => atkOf(key).join()));
  const seriesTexts = new Set([...REAL_SERIES, ...EM_SERIES].map(([, , key]) =>
    weaponOf(key).secondary.join()));
  for (const weapon of weapons.values()) {
    if (!atkTexts.has(weapon.atk.join())) throw new Error(`${weapon.key}: base ATK on no curve`);
    if (!seriesTexts.has(weapon.secondary.join()))
      throw new Error(`${weapon.key}: ${weapon.curve} on no series`);
  }

  const source = [
    '// Generated by tools/gamedata/weapons.js from genshin-db 5.2.12. Do not edit by hand.',
    '// The base-ATK curves and secondary series by weapon level, each read from the weapon named',
    '// after it; the weapon rows share them where the game gives weapons the same numbers.',
    '',
    '#include "engine/tables/weapon_curves.h"',
    '',
    'namespace weaponcurves {',
    '',
    '// clang-format off',
    ...curveLines('AtkCurve', ATK_CURVES, atkOf, 3),
    '',
    ...curveLines('RealSeries', REAL_SERIES, secondaryOf(false), 4),
    '',
    ...curveLines('EmSeries', EM_SERIES, secondaryOf(true), 3),
    '',
    'namespace {',
    '',
    ...pointerArray('AtkCurve', 'kAtkCurves', ATK_CURVES),
    ...pointerArray('RealSeries', 'kRealSeries', REAL_SERIES),
    ...pointerArray('EmSeries', 'kEmSeries', EM_SERIES),
    '',
    '}  // namespace',
    '',
    'std::span<const AtkCurve* const> allAtkCurves() {',
    '  return kAtkCurves;',
    '}',
    'std::span<const RealSeries* const> allRealSeries() {',
    '  return kRealSeries;',
    '}',
    'std::span<const EmSeries* const> allEmSeries() {',
    '  return kEmSeries;',
    '}',
    '',
    '}  // namespace weaponcurves',
    '// clang-format on',
    '',
  ];
  const cpp = path.join(__dirname, '..', '..', 'src', 'engine', 'tables', 'weapon_curves.cpp');
  fs.writeFileSync(cpp, source.join('\n'));

  const rows = ['key\tname\tlevel\tatk\tcurve\tvalue'];
  for (const weapon of weapons.values()) {
    LEVELS.forEach((level, i) => rows.push([weapon.key, weapon.name, level, weapon.atk[i],
      weapon.curve, weapon.secondary[i]].join('\t')));
  }
  const tsv = path.join(__dirname, 'weapon_values.tsv');
  fs.writeFileSync(tsv, rows.join('\n') + '\n');
  console.error(`wrote ${cpp} and the values of ${weapons.size} weapons to ${tsv}`);
}

main();
