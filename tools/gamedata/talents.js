#!/usr/bin/env node
// Writes src/engine/tables/talent_tables_data.cpp from the talent data of genshin-db.
// Usage: npm ci && node talents.js
//
// Each table row names the entry key of the engine, the talent of the package (combat1 = normal
// attack, combat2 = elemental skill, combat3 = elemental burst) and the parameter that holds the
// value. "paramA+paramB" sums two hits whose multipliers differ (the engine keeps one number for
// the attack); where both hits share one multiplier (shown as "A%+A%" or "A%x2" in game) the
// single-hit value is kept. The label template of the parameter tells a percentage ({paramN:P},
// {paramN:F1P}, {paramN:F2P}: stored as a fraction) from a plain number ({paramN:I}, {paramN:F1}).

'use strict';

const fs = require('fs');
const path = require('path');
const genshindb = require('genshin-db');
const {roundPercent, roundPlain, selfTest} = require('./decimal');

// Rows shared by the characters whose plunge uses the usual three parameters.
function plunges(talent, plunge, low, high) {
  return [
    ['PlungeDMG', talent, plunge],
    ['LPlungeDMG', talent, low],
    ['HPlungeDMG', talent, high],
  ];
}

// Engine table key -> [package talent, package parameter], per character, in table order.
const CHARACTERS = [
  {key: 'ganyu', name: 'Ganyu', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],
    ['5hitDMG', 'combat1', 'param5'],
    ['6hitDMG', 'combat1', 'param6'],
    ['AimShootDMG', 'combat1', 'param7'],          // Aimed Shot
    ['ChargedAimShootDMG', 'combat1', 'param8'],   // Aimed Shot Charge Level 1
    ...plunges('combat1', 'param11', 'param12', 'param13'),
    ['Frostflake Arrow DMG', 'combat1', 'param9'],
    ['Frostflake Arrow Bloom DMG', 'combat1', 'param10'],
    ['Trail of the Qilin DMG', 'combat2', 'param2'],  // Skill DMG
    ['Trail of the Qilin HP', 'combat2', 'param1'],   // Inherited HP
    ['Celestial Shower DMG', 'combat3', 'param1'],    // Ice Shard DMG
  ]},
  {key: 'yoimiya', name: 'Yoimiya', rows: [
    ['1hitDMG', 'combat1', 'param1'],  // x2
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],  // x2
    ['5hitDMG', 'combat1', 'param5'],
    ['AimShootDMG', 'combat1', 'param6'],
    ['ChargedAimShootDMG', 'combat1', 'param7'],  // Fully-Charged Aimed Shot
    ...plunges('combat1', 'param9', 'param10', 'param11'),
    ['KindlingArrowDMG', 'combat1', 'param8'],
    ['Teika Fire Dance Bonus', 'combat2', 'param4'],  // Blazing Arrow DMG, % of Normal Attack DMG
    ['Ryukin Saxifrage DMG', 'combat3', 'param1'],    // Skill DMG
    ['Aurous Blaze DMG', 'combat3', 'param2'],        // Aurous Blaze Explosion DMG
  ]},
  {key: 'ayaka', name: 'Kamisato Ayaka', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],  // x3
    ['5hitDMG', 'combat1', 'param7'],
    ['ChargedAttackDMG', 'combat1', 'param8'],  // x3
    ...plunges('combat1', 'param10', 'param11', 'param12'),
    ['Kamisato Art: Hyouka DMG', 'combat2', 'param1'],
    ['Kamisato Art: Soumetsu(Cutting) DMG', 'combat3', 'param1'],
    ['Kamisato Art: Soumetsu(Bloom) DMG', 'combat3', 'param2'],
  ]},
  {key: 'raiden', name: 'Raiden Shogun', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],  // param4 + param5, both the same
    ['5hitDMG', 'combat1', 'param6'],
    ['ChargedAttackDMG', 'combat1', 'param7'],
    ...plunges('combat1', 'param9', 'param10', 'param11'),
    ['transcendence', 'combat2', 'param1'],      // Skill DMG
    ['transcendenceco', 'combat2', 'param2'],    // Coordinated ATK DMG
    ['transcendencebuff', 'combat2', 'param4'],  // Elemental Burst DMG Bonus per Energy
    ['Secret Art: Musoushinsetsu Musounohitotachi DMG', 'combat3', 'param1'],
    ['Secret Art: Musoushinsetsu 1hitDMG', 'combat3', 'param5'],
    ['Secret Art: Musoushinsetsu 2hitDMG', 'combat3', 'param6'],
    ['Secret Art: Musoushinsetsu 3hitDMG', 'combat3', 'param7'],
    ['Secret Art: Musoushinsetsu 4hitDMG', 'combat3', 'param8+param9'],
    ['Secret Art: Musoushinsetsu 5hitDMG', 'combat3', 'param10'],
    ['Secret Art: Musoushinsetsu ChargedAttackDMG', 'combat3', 'param11+param12'],
    ['Secret Art: Musoushinsetsu PlungeDMG', 'combat3', 'param14'],
    ['Secret Art: Musoushinsetsu LPlungeDMG', 'combat3', 'param15'],
    ['Secret Art: Musoushinsetsu HPlungeDMG', 'combat3', 'param16'],
    ['Resolve Bonus Init', 'combat3', 'param2'],                // Resolve Bonus, initial
    ['Musou Isshin Energy Restoration', 'combat3', 'param17'],  // plain energy amount
  ]},
  {key: 'eula', name: 'Eula', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],  // x2
    ['4hitDMG', 'combat1', 'param4'],
    ['5hitDMG', 'combat1', 'param5'],  // x2
    ['ChargedAttackSpinningDMG', 'combat1', 'param6'],
    ['ChargedAttackFinalDMG', 'combat1', 'param7'],
    ...plunges('combat1', 'param10', 'param11', 'param12'),
    ['Icetide Vortex Press DMG', 'combat2', 'param1'],
    ['Icetide Vortex Hold DMG', 'combat2', 'param2'],
    ['Icewhirl Brand DMG', 'combat2', 'param3'],
    ['Icetide RES Decrease', 'combat2', 'param4'],  // Physical RES Decrease (same as Cryo)
    ['Glacial Illumination DMG', 'combat3', 'param1'],
    ['Lightfall Sword Base DMG', 'combat3', 'param2'],
    ['Lightfall Sword Per Stack DMG', 'combat3', 'param3'],
  ]},
  {key: 'hutao', name: 'Hu Tao', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],
    ['5hitDMG', 'combat1', 'param5'],  // first of the two hits: shown per hit as "x2"
    ['6hitDMG', 'combat1', 'param7'],
    ['ChargedAttackDMG', 'combat1', 'param8'],
    ...plunges('combat1', 'param10', 'param11', 'param12'),
    ['paramita atk increase', 'combat2', 'param2'],  // ATK Increase, % of Max HP
    ['Blood Blossom DMG', 'combat2', 'param3'],
    ['Spirit Soother DMG', 'combat3', 'param1'],
    ['Spirit Soother Low HP DMG', 'combat3', 'param2'],
  ]},
  {key: 'itto', name: 'Arataki Itto', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],
    ['Arataki Kesagiri Combo Slash DMG', 'combat1', 'param6'],
    ['Arataki Kesagiri Final Slash DMG', 'combat1', 'param7'],
    ['Saichimonji Slash DMG', 'combat1', 'param5'],
    ...plunges('combat1', 'param9', 'param10', 'param11'),
    ['Masatsu Zetsugi:Akaushi Burst DMG', 'combat2', 'param1'],
    ['Royal Descent:Behold, Itto the Evil DEF2ATK', 'combat3', 'param2'],  // ATK Bonus, % of DEF
  ]},
  {key: 'xiao', name: 'Xiao', rows: [
    ['1hitDMG', 'combat1', 'param1'],  // param1 + param2, both the same
    ['2hitDMG', 'combat1', 'param3'],
    ['3hitDMG', 'combat1', 'param4'],
    ['4hitDMG', 'combat1', 'param5'],  // param5 + param6, both the same
    ['5hitDMG', 'combat1', 'param7'],
    ['6hitDMG', 'combat1', 'param8'],
    ['ChargedAttackDMG', 'combat1', 'param9'],
    ...plunges('combat1', 'param11', 'param12', 'param13'),
    ['Lemniscatic Wind Cycling DMG', 'combat2', 'param1'],
    ['Bane of All Evil DMG Bonus', 'combat3', 'param1'],  // Normal/Charged/Plunging Attack DMG Bonus
  ]},
  {key: 'zhongli', name: 'Zhongli', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],
    ['5hitDMG', 'combat1', 'param5'],  // x4
    ['6hitDMG', 'combat1', 'param6'],
    ['ChargedAttackDMG', 'combat1', 'param7'],
    ...plunges('combat1', 'param9', 'param10', 'param11'),
    ['Stone Stele Press DMG', 'combat2', 'param1'],  // Stone Stele DMG (the press creates it)
    ['Stone Stele Hold DMG', 'combat2', 'param4'],   // Hold DMG
    ['Resonance DMG', 'combat2', 'param2'],
    ['Shield Base Absorption', 'combat2', 'param5'],
    ['Additional Shield Absorption', 'combat2', 'param6'],  // % of Max HP
    ['Planet Befall DMG', 'combat3', 'param1'],
  ]},
  {key: 'yae', name: 'Yae Miko', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['ChargedAttackDMG', 'combat1', 'param4'],
    ...plunges('combat1', 'param6', 'param7', 'param8'),
    ['Sesshou Sakura LV1 DMG', 'combat2', 'param1'],
    ['Sesshou Sakura LV2 DMG', 'combat2', 'param2'],
    ['Sesshou Sakura LV3 DMG', 'combat2', 'param3'],
    ['Sesshou Sakura LV4 DMG', 'combat2', 'param4'],
    ['Tenko Kenshin DMG', 'combat3', 'param1'],  // Skill DMG
    ['Tenko Thunderbolt DMG', 'combat3', 'param2'],
  ]},
  {key: 'ayato', name: 'Kamisato Ayato', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],  // x2
    ['5hitDMG', 'combat1', 'param5'],
    ['ChargedAttackDMG', 'combat1', 'param6'],
    ...plunges('combat1', 'param8', 'param9', 'param10'),
    ['Shunsuiken 1hit DMG', 'combat2', 'param1'],
    ['Shunsuiken 2hit DMG', 'combat2', 'param2'],
    ['Shunsuiken 3hit DMG', 'combat2', 'param3'],
    ['Namisen DMG Bonus', 'combat2', 'param5'],  // % of Max HP per stack
    ['Water Illusion DMG', 'combat2', 'param6'],
    ['Bloomwater Blade DMG', 'combat3', 'param1'],
    ['Suiyuu NormalATK DMG Bonus', 'combat3', 'param2'],
  ]},
  {key: 'xingqiu', name: 'Xingqiu', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],  // param3 + param4, both the same
    ['4hitDMG', 'combat1', 'param5'],
    ['5hitDMG', 'combat1', 'param6'],  // param6 + param7, both the same
    ['ChargedAttackDMG', 'combat1', 'param8+param9'],
    ...plunges('combat1', 'param11', 'param12', 'param13'),
    ['Guhua Sword:Fatal Rainscreen 1hit DMG', 'combat2', 'param1'],
    ['Guhua Sword:Fatal Rainscreen 2hit DMG', 'combat2', 'param2'],
    ['Guhua Sword:Raincutter DMG', 'combat3', 'param1'],  // Sword Rain DMG
  ]},
  {key: 'xiangling', name: 'Xiangling', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],  // x2
    ['4hitDMG', 'combat1', 'param4'],  // x4
    ['5hitDMG', 'combat1', 'param5'],
    ['ChargedAttackDMG', 'combat1', 'param6'],
    ...plunges('combat1', 'param8', 'param9', 'param10'),
    ['Guoba Attack DMG', 'combat2', 'param1'],  // Flame DMG
    ['Pyronado DMG', 'combat3', 'param4'],
    ['Pyronado 1hit Swing DMG', 'combat3', 'param1'],
    ['Pyronado 2hit Swing DMG', 'combat3', 'param2'],
    ['Pyronado 3hit Swing DMG', 'combat3', 'param3'],
  ]},
  {key: 'yelan', name: 'Yelan', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],  // x2
    ['AimShootDMG', 'combat1', 'param5'],
    ['ChargedAimShootDMG', 'combat1', 'param6'],
    ...plunges('combat1', 'param8', 'param9', 'param10'),
    ['Breakthrough Barb DMG', 'combat1', 'param7'],  // % of Max HP
    ['Lingering Lifeline DMG', 'combat2', 'param1'],  // % of Max HP
    ['Depth-Clarion Dice DMG', 'combat3', 'param1'],  // Skill DMG, % of Max HP
    ['Exquisite Throw DMG', 'combat3', 'param2'],     // % of Max HP, x3
  ]},
  {key: 'tartaglia', name: 'Tartaglia', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],
    ['5hitDMG', 'combat1', 'param5'],
    ['6hitDMG', 'combat1', 'param6'],
    ['AimShootDMG', 'combat1', 'param7'],
    ['ChargedAimShootDMG', 'combat1', 'param8'],
    ...plunges('combat1', 'param11', 'param12', 'param13'),
    ['Riptide Flash DMG', 'combat1', 'param9'],  // x3
    ['Riptide Burst DMG', 'combat1', 'param10'],
    ['Raging Tide Stance Change DMG', 'combat2', 'param1'],
    ['Raging Tide 1hitDMG', 'combat2', 'param2'],
    ['Raging Tide 2hitDMG', 'combat2', 'param3'],
    ['Raging Tide 3hitDMG', 'combat2', 'param4'],
    ['Raging Tide 4hitDMG', 'combat2', 'param5'],
    ['Raging Tide 5hitDMG', 'combat2', 'param6'],
    ['Raging Tide 6hitDMG', 'combat2', 'param7+param8'],
    ['Raging Tide ChargedAttackDMG', 'combat2', 'param9+param10'],
    ['Riptide Slash DMG', 'combat2', 'param11'],
    ['Havoc:Obliteration Melee DMG', 'combat3', 'param1'],
    ['Havoc:Obliteration Ranged DMG', 'combat3', 'param3'],
    ['Riptide Blast DMG', 'combat3', 'param2'],
  ]},
  {key: 'kokomi', name: 'Sangonomiya Kokomi', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['ChargedAttackDMG', 'combat1', 'param4'],
    ...plunges('combat1', 'param6', 'param7', 'param8'),
    ['Kurage DMG', 'combat2', 'param3'],                // Ripple DMG
    ['Kurage Regeneration', 'combat2', 'param1'],       // % of Max HP
    ['Kurage Regeneration Plus', 'combat2', 'param2'],  // flat HP
    ['Nereids Ascension DMG', 'combat3', 'param1'],     // Skill DMG, % of Max HP
    ['Nereids Ascension Normal Attack DMG Bonus', 'combat3', 'param4'],
    ['Nereids Ascension Charged Attack DMG Bonus', 'combat3', 'param5'],
    ['Nereids Ascension Kurage DMG Bonus', 'combat3', 'param9'],
    ['Nereids Ascension Regeneration', 'combat3', 'param2'],       // HP Regeneration Per Hit, %
    ['Nereids Ascension Regeneration Plus', 'combat3', 'param3'],  // flat HP
  ]},
  {key: 'tighnari', name: 'Tighnari', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],  // x2
    ['4hitDMG', 'combat1', 'param4'],
    ['AimShootDMG', 'combat1', 'param5'],
    ['ChargedAimShootDMG', 'combat1', 'param6'],  // Level 1 Aimed Shot
    ['Wreath Arrow DMG', 'combat1', 'param7'],
    ['Clusterbloom Arrow DMG', 'combat1', 'param8'],
    ...plunges('combat1', 'param9', 'param10', 'param11'),
    ['Vijnana-Phala Mine DMG', 'combat2', 'param1'],
    ['Tanglevine Shaft DMG', 'combat3', 'param1'],
    ['Secondary Tanglevine Shaft DMG', 'combat3', 'param2'],
  ]},
  {key: 'nilou', name: 'Nilou', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['ChargedAttackDMG', 'combat1', 'param4+param5'],
    ...plunges('combat1', 'param7', 'param8', 'param9'),
    ['Dance of Haftkarsvar DMG', 'combat2', 'param1'],  // Skill DMG, % of Max HP
    ['Sword Dance 1Hit DMG', 'combat2', 'param6'],
    ['Whirling Steps 1Hit DMG', 'combat2', 'param2'],
    ['Sword Dance 2Hit DMG', 'combat2', 'param7'],
    ['Whirling Steps 2Hit DMG', 'combat2', 'param3'],
    ['Luminous Illusion DMG', 'combat2', 'param4'],
    ['Water Wheel DMG', 'combat2', 'param5'],
    ['Dance of Abzendegi DMG', 'combat3', 'param1'],  // Skill DMG, % of Max HP
    ['Lingering Aeon DMG', 'combat3', 'param2'],
  ]},
  {key: 'cyno', name: 'Cyno', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],  // param3 + param4, both the same
    ['4hitDMG', 'combat1', 'param5'],
    ['ChargedAttackDMG', 'combat1', 'param6'],
    ...plunges('combat1', 'param8', 'param9', 'param10'),
    ['Chasmic Soulfarer DMG', 'combat2', 'param1'],  // Skill DMG
    ['Mortuary Rite DMG', 'combat2', 'param2'],
    ['Wolfs Swiftness 1hitDMG', 'combat3', 'param1'],
    ['Wolfs Swiftness 2hitDMG', 'combat3', 'param2'],
    ['Wolfs Swiftness 3hitDMG', 'combat3', 'param3'],
    ['Wolfs Swiftness 4hitDMG', 'combat3', 'param4'],  // param4 + param5, both the same
    ['Wolfs Swiftness 5hitDMG', 'combat3', 'param6'],
    ['Wolfs Swiftness ChargedAttackDMG', 'combat3', 'param7'],
  ]},
  {key: 'nahida', name: 'Nahida', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],
    ['ChargedAttackDMG', 'combat1', 'param5'],
    ...plunges('combat1', 'param7', 'param8', 'param9'),
    ['All Schemes to Know Press DMG', 'combat2', 'param1'],
    ['All Schemes to Know Hold DMG', 'combat2', 'param2'],
    ['Tri-Karma Purification ATK DMG', 'combat2', 'param3'],
    ['Tri-Karma Purification EM DMG', 'combat2', 'param4'],
    ['Illusory Heart 1 Pyro DMG Bonus', 'combat3', 'param1'],
    ['Illusory Heart 2 Pyro DMG Bonus', 'combat3', 'param2'],
  ]},
  {key: 'keqing', name: 'Keqing', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4+param5'],
    ['5hitDMG', 'combat1', 'param6'],
    ['ChargedAttackDMG', 'combat1', 'param7+param8'],
    ...plunges('combat1', 'param10', 'param11', 'param12'),
    ['Lightning Stiletto DMG', 'combat2', 'param1'],
    ['Stellar Restoration Slashing DMG', 'combat2', 'param2'],
    ['Thunderclap Slash DMG', 'combat2', 'param3'],  // x2
    ['Starward Sword First Attack DMG', 'combat3', 'param1'],  // Skill DMG
    ['Starward Sword Consecutive Slash DMG', 'combat3', 'param2'],  // x8
    ['Starward Sword Last Attack DMG', 'combat3', 'param3'],
  ]},
  {key: 'fischl', name: 'Fischl', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],
    ['5hitDMG', 'combat1', 'param5'],
    ['AimShootDMG', 'combat1', 'param6'],
    ['ChargedAimShootDMG', 'combat1', 'param7'],
    ...plunges('combat1', 'param8', 'param9', 'param10'),
    ['Oz’s ATK DMG', 'combat2', 'param1'],
    ['Oz’s Summoning DMG', 'combat2', 'param2'],
    ['Falling Thunder DMG', 'combat3', 'param1'],
  ]},
  {key: 'wanderer', name: 'Wanderer', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],  // param3 + param4, both the same
    ['ChargedAttackDMG', 'combat1', 'param5'],
    ...plunges('combat1', 'param7', 'param8', 'param9'),
    ['Hanega: Song of the Wind DMG', 'combat2', 'param1'],  // Skill DMG
    ['Kuugo: Fushoudan DMG', 'combat2', 'param2'],  // % of Normal Attack DMG
    ['Kuugo: Toufukai DMG', 'combat2', 'param3'],   // % of Charged Attack DMG
    ['Kyougen: Five Ceremonial Plays DMG', 'combat3', 'param1'],  // x5
  ]},
  {key: 'alhaitham', name: 'Alhaitham', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],  // param3 + param4, both the same
    ['4hitDMG', 'combat1', 'param5'],
    ['5hitDMG', 'combat1', 'param6'],
    ['ChargedAttackDMG', 'combat1', 'param7'],  // param7 + param8, both the same
    ...plunges('combat1', 'param10', 'param11', 'param12'),
    ['Universality:An Elaboration on Form Rush ATK DMG', 'combat2', 'param1'],
    ['Universality:An Elaboration on Form Rush EM DMG', 'combat2', 'param2'],
    ['Mirror Projection ATK DMG', 'combat2', 'param4'],  // 1-Mirror Projection, per mirror
    ['Mirror Projection EM DMG', 'combat2', 'param5'],
    ['Particular Field:Fetters of Phenomena Instance ATK DMG', 'combat3', 'param1'],
    ['Particular Field:Fetters of Phenomena Instance EM DMG', 'combat3', 'param2'],
  ]},
  {key: 'dehya', name: 'Dehya', rows: [
    ['1hitDMG', 'combat1', 'param1'],
    ['2hitDMG', 'combat1', 'param2'],
    ['3hitDMG', 'combat1', 'param3'],
    ['4hitDMG', 'combat1', 'param4'],
    ['ChargedAttackCyclicDMG', 'combat1', 'param5'],
    ['ChargedAttackFinalDMG', 'combat1', 'param6'],
    ...plunges('combat1', 'param9', 'param10', 'param11'),
    ['Molten Inferno:Indomitable Flame DMG', 'combat2', 'param1'],
    ['Molten Inferno:Ranging Flame DMG', 'combat2', 'param2'],
    ['Molten Inferno:Field ATK DMG', 'combat2', 'param3'],
    ['Molten Inferno:Field HP Bonus', 'combat2', 'param4'],
    ["The Lioness' Bite: Flame-Mane's Fist ATK DMG", 'combat3', 'param1'],
    ["The Lioness' Bite: Flame-Mane's Fist HP Bonus", 'combat3', 'param2'],
    ["The Lioness' Bite: Incineration Drive ATK DMG", 'combat3', 'param3'],
    ["The Lioness' Bite: Incineration Drive HP Bonus", 'combat3', 'param4'],
  ]},
];

// Rows given exactly by the engine's documentation; they win over the package's numbers.
const OVERRIDES = {
  ganyu: {
    '1hitDMG': [31.73, 34.32, 36.9, 40.59, 43.17, 46.13, 50.18, 54.24, 58.3, 62.73, 67.8, 73.77,
      79.74, 85.7, 92.21],
    'Frostflake Arrow DMG': [128, 137.6, 147.2, 160, 169.6, 179.2, 192, 204.8, 217.6, 230.4, 243.2,
      256, 272, 288, 304],
    'Trail of the Qilin HP': [120, 129, 138, 150, 159, 168, 180, 192, 204, 216, 228, 240, 255, 270,
      285],
  },
  zhongli: {
    'Shield Base Absorption': [1232, 1356, 1489, 1633, 1787, 1951, 2126, 2311, 2506, 2712, 2927,
      3153, 3389, 3636, 3893],
  },
  ayato: {
    'Suiyuu NormalATK DMG Bonus': [11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20, 20, 20, 20, 20],
  },
  raiden: {
    'transcendencebuff': [0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.3, 0.3, 0.3, 0.3, 0.3,
      0.3, 0.3],
    'Musou Isshin Energy Restoration': [1.6, 1.7, 1.8, 1.9, 2, 2.1, 2.2, 2.3, 2.4, 2.5, 2.5, 2.5,
      2.5, 2.5, 2.5],
  },
  hutao: {
    'paramita atk increase': [3.84, 4.07, 4.3, 4.6, 4.83, 5.06, 5.36, 5.66, 5.96, 6.26, 6.56, 6.85,
      7.15, 7.45, 7.75],
  },
  nilou: {
    'Dance of Haftkarsvar DMG': [3.34, 3.59, 3.84, 4.17, 4.42, 4.67, 5.01, 5.34, 5.68, 6.01, 6.34,
      6.68, 7.1, 7.51, 7.93],
  },
  yae: {
    'Sesshou Sakura LV1 DMG': [60.67, 65.22, 69.77, 75.84, 80.39, 84.94, 91.01, 97.08, 103.14,
      109.21, 115.28, 121.34, 128.93, 136.51, 144.1],
  },
};
// The aimed shots of the six bow users: the same row in every table, with these end points.
const BOW_ROWS = {AimShootDMG: ['43.86', '117.3'], ChargedAimShootDMG: ['124', '294.5']};

// ---- reading the package ----

// The format of a parameter in the talent's label templates: 'P' (any percent), 'I' or 'F'.
function paramFormat(attributes, param) {
  for (const label of attributes.labels) {
    const m = label.match(new RegExp(`\\{${param}:([A-Z0-9]+)\\}`));
    if (!m) continue;
    if (m[1].endsWith('P')) return 'P';
    return m[1] === 'I' ? 'I' : 'F';
  }
  throw new Error(`no label shows ${param}`);
}

function rowValues(talents, characterKey, [key, talent, params]) {
  const attributes = talents[talent].attributes;
  const names = params.split('+');
  const formats = new Set(names.map((p) => paramFormat(attributes, p)));
  if (formats.size !== 1) throw new Error(`${characterKey} ${key}: mixed formats`);
  const format = [...formats][0];
  const values = [];
  for (let level = 0; level < 15; ++level) {
    const texts = names.map((p) => {
      const series = attributes.parameters[p];
      if (!series || series.length < 15) throw new Error(`${characterKey} ${key}: ${p} missing`);
      return String(series[level]);
    });
    if (format === 'P') values.push(roundPercent(texts));
    else if (format === 'I') values.push(roundPlain(texts, 0));
    else values.push(roundPlain(texts, 2));
  }
  return values;
}

function cppString(text) {
  return `"${text.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`;
}

function main() {
  selfTest();
  const lines = [];
  let keyCount = 0;
  const bowRows = {};
  for (const character of CHARACTERS) {
    const talents = genshindb.talents(character.name);
    if (!talents) throw new Error(`no talents for ${character.name}`);
    const overrides = OVERRIDES[character.key] || {};
    const seen = new Set();
    lines.push(`const TalentRow k_${character.key}[] = {`);
    for (const row of character.rows) {
      const key = row[0];
      if (seen.has(key)) throw new Error(`${character.key}: duplicate ${key}`);
      seen.add(key);
      let values = rowValues(talents, character.key, row);
      if (overrides[key]) {
        const given = overrides[key].map(String);
        if (given.join() !== values.join()) {
          console.error(`${character.key} "${key}": package ${values.join(', ')} ` +
                        `replaced by ${given.join(', ')}`);
        }
        values = given;
      }
      lines.push(`    {${cppString(key)},`);
      lines.push(`     {${values.join(', ')}}},`);
    }
    for (const key of Object.keys(overrides)) {
      if (!seen.has(key)) throw new Error(`${character.key}: override of unknown ${key}`);
    }
    lines.push('};');
    keyCount += character.rows.length;
    for (const [key, ends] of Object.entries(BOW_ROWS)) {
      const row = character.rows.find((r) => r[0] === key);
      if (!row) continue;
      const values = rowValues(talents, character.key, row);
      bowRows[key] = bowRows[key] || values.join();
      if (bowRows[key] !== values.join() || values[0] !== ends[0] || values[14] !== ends[1]) {
        throw new Error(`${character.key} ${key}: ${values.join(', ')}`);
      }
    }
  }
  if (keyCount !== 377) throw new Error(`expected 377 keys, got ${keyCount}`);

  const tableList = CHARACTERS.map((c) => `    {"${c.key}", k_${c.key}},`);
  const out = [
    '// Generated by tools/gamedata/talents.js from genshin-db 5.2.12; do not edit by hand.',
    '// Talent tables: entry key -> value at talent levels 1 to 15.',
    '',
    '#include "engine/tables/talents.h"',
    '',
    '// clang-format off',
    'namespace tables {',
    'namespace {',
    '',
    ...lines,
    '',
    `const TalentTable kTalentTables[] = {`,
    ...tableList,
    '};',
    '',
    '}  // namespace',
    '',
    'std::span<const TalentTable> talentTables() { return kTalentTables; }',
    '',
    '}  // namespace tables',
    '// clang-format on',
    '',
  ];
  const target = path.join(__dirname, '..', '..', 'src', 'engine', 'tables',
                           'talent_tables_data.cpp');
  fs.writeFileSync(target, out.join('\n'));
  console.error(`wrote ${keyCount} keys of ${CHARACTERS.length} tables to ${target}`);
}

main();
