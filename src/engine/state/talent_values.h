/*
 * Holds the looked-up percent multipliers as one flat set of plain doubles, with no methods and no
 * check that ties a field to a character. Every field starts at 0.0, so a value that no lookup has
 * written counts as zero percent instead of being undefined. Since a change of character rewrites
 * only the new character's values, the fields of an earlier one can keep their old numbers. Code
 * that reads a character's own fields therefore has to know which character is current.
 */
#pragma once
// The current character's talent multipliers at its talent levels, in percent of the scaling
// stat unless the name says otherwise. Only the current character's values are rewritten.

struct TalentValues {
  // Looked up on every run, whatever the character.
  double ittoDEF2ATK = 0.0;
  // A value above zero in this group does not show which character is current, because the group
  // is filled on every run. Whoever applies it needs a separate condition.
  double xiaoBurstDMGBonus = 0.0;
  double ayatoNamisenDMGBonus = 0.0;
  double ayatoSuiyuuNormalATKDMGBonus = 0.0;
  double raidentranscendencebuff = 0.0;
  // Percentage points taken off an enemy resistance, not a share of a stat, so it does not belong
  // among the hit multipliers.
  double eulaIcetideRESDecrease = 0.0;

  // Shared by every character whose table holds the attack.
  double hit1DMG = 0.0;
  // Attack strings differ in length between characters, so a number in a later hit field is no
  // proof that the current character has that hit; it may come from an earlier selection.
  double hit2DMG = 0.0;
  double hit3DMG = 0.0;
  double hit4DMG = 0.0;
  double hit5DMG = 0.0;
  double hit6DMG = 0.0;
  double chargedAttackDMG = 0.0;
  double chargedAttackSpinningDMG = 0.0;
  double chargedAttackFinalDMG = 0.0;
  double plungeDMG = 0.0;
  double lowPlungeDMG = 0.0;
  double highPlungeDMG = 0.0;
  double aimShootDMG = 0.0;

  // yoimiya
  double yoimiyaChargedAimShootDMG = 0.0;
  double yoimiyaKindlingArrowDMG = 0.0;
  double yoimiyaTeikaFireDanceBonus = 0.0;
  double yoimiyaRyukinSaxifrageDMG = 0.0;
  double yoimiyaAurousBlazeDMG = 0.0;

  // ganyu
  double ganyuChargedAimShootDMG = 0.0;
  double ganyuFrostflakeArrowDMG = 0.0;
  double ganyuFrostflakeArrowBloomDMG = 0.0;
  double ganyuTrailOfTheQilinDMG = 0.0;
  // An HP share, not damage, so it takes no part in CRIT or resistance steps.
  double ganyuTrailOfTheQilinHP = 0.0;
  double ganyuCelestialShowerDMG = 0.0;

  // ayaka
  double ayakaHyoukaDMG = 0.0;
  double ayakaSoumetsuCuttingDMG = 0.0;
  double ayakaSoumetsuBloomDMG = 0.0;

  // raiden
  double raidentranscendence = 0.0;
  double raidentranscendenceco = 0.0;
  double raidenMusoushinsetsuMusounohitotachiDMG = 0.0;
  // The burst stance has its own normal, charged and plunging hits. They sit beside the shared
  // fields so that both sets of values are available for the same character at once.
  double raidenMusoushinsetsu1hitDMG = 0.0;
  double raidenMusoushinsetsu2hitDMG = 0.0;
  double raidenMusoushinsetsu3hitDMG = 0.0;
  double raidenMusoushinsetsu4hitDMG = 0.0;
  double raidenMusoushinsetsu5hitDMG = 0.0;
  double raidenMusoushinsetsuChargedAttackDMG = 0.0;
  double raidenMusoushinsetsuPlungeDMG = 0.0;
  double raidenMusoushinsetsuLPlungeDMG = 0.0;
  double raidenMusoushinsetsuHPlungeDMG = 0.0;
  double raidenResolveBonusInit = 0.0;
  // An amount of energy, not a percent of a stat.
  double raidenMusouIsshinEnergyRestoration = 0.0;

  // hutao
  double hutaoBloodBlossomDMG = 0.0;
  double hutaoSpiritSootherDMG = 0.0;
  double hutaoSpiritSootherLowHPDMG = 0.0;

  // eula
  double eulaIcetideVortexPressDMG = 0.0;
  double eulaIcetideVortexHoldDMG = 0.0;
  double eulaIcewhirlBrandDMG = 0.0;
  double eulaGlacialIlluminationDMG = 0.0;
  double eulaLightfallSwordBaseDMG = 0.0;
  // Multiplied by the number of stacks and then added to the base value above to give the
  // multiplier of a single hit.
  double eulaLightfallSwordPerStackDMG = 0.0;

  // itto
  double ittoAratakiKesagiriComboSlashDMG = 0.0;
  double ittoAratakiKesagiriFinalSlashDMG = 0.0;
  double ittoSaichimonjiSlashDMG = 0.0;
  double ittoAkaushiBurstDMG = 0.0;

  // xiao
  double xiaoLemniscaticWindCyclingDMG = 0.0;

  // zhongli
  double zhongliStoneStelePressDMG = 0.0;
  double zhongliStoneSteleHoldDMG = 0.0;
  double zhongliResonanceDMG = 0.0;
  // The base part is a flat amount and the additional part is a percent of max HP, so the two can
  // be added only after HP has been applied to the second.
  double zhongliShieldBaseAbsorption = 0.0;
  double zhongliAdditionalShieldAbsorption = 0.0;
  double zhongliPlanetBefallDMG = 0.0;
  // Dominance of Earth: percent of max HP added to his normal, charged and plunging hits, to
  // Stone Stele and resonance hits, and to Planet Befall
  double zhongliAttackHPratio = 0.0;
  double zhongliSkillHPratio = 0.0;
  double zhongliBurstHPratio = 0.0;

  // yae
  double yaeSesshouSakuraDMG = 0.0;
  double yaeTenkoKenshinDMG = 0.0;
  double yaeTenkoThunderboltDMG = 0.0;

  // ayato
  double ayatoShunsuiken1hitDMG = 0.0;
  double ayatoShunsuiken2hitDMG = 0.0;
  double ayatoShunsuiken3hitDMG = 0.0;
  double ayatoWaterIllusionDMG = 0.0;
  double ayatoBloomwaterBladeDMG = 0.0;

  // xiangling
  double xianglingGuobaAttackDMG = 0.0;
  double xianglingPyronado1hitSwingDMG = 0.0;
  double xianglingPyronado2hitSwingDMG = 0.0;
  double xianglingPyronado3hitSwingDMG = 0.0;
  double xianglingPyronadoDMG = 0.0;

  // xingqiu
  double xingqiuFatalRainscreen1hitDMG = 0.0;
  double xingqiuFatalRainscreen2hitDMG = 0.0;
  double xingqiuRaincutterDMG = 0.0;

  // yelan
  double yelanChargedAimShootDMG = 0.0;
  // This and the remaining yelan values scale with max HP, while her charged aimed shot above
  // scales with ATK.
  double yelanBreakthroughBarbDMG = 0.0;
  double yelanLingeringLifelineDMG = 0.0;
  double yelanDepthClarionDiceDMG = 0.0;
  double yelanExquisiteThrowDMG = 0.0;

  // tartaglia
  double tartagliaChargedAimShootDMG = 0.0;
  double tartagliaRiptideFlashDMG = 0.0;
  double tartagliaRiptideBurstDMG = 0.0;
  double tartagliaRagingTideStanceChangeDMG = 0.0;
  // The melee stance has a six-hit string of its own, separate from the bow string in the shared
  // hit fields.
  double tartagliaRagingTide1hitDMG = 0.0;
  double tartagliaRagingTide2hitDMG = 0.0;
  double tartagliaRagingTide3hitDMG = 0.0;
  double tartagliaRagingTide4hitDMG = 0.0;
  double tartagliaRagingTide5hitDMG = 0.0;
  double tartagliaRagingTide6hitDMG = 0.0;
  double tartagliaRagingTideChargedAttackDMG = 0.0;
  double tartagliaRiptideSlashDMG = 0.0;
  double tartagliaObliterationMeleeDMG = 0.0;
  double tartagliaObliterationRangedDMG = 0.0;
  double tartagliaRiptideBlastDMG = 0.0;

  // kokomi
  double kokomiKurageDMG = 0.0;
  double kokomiKurageRegeneration = 0.0;
  // The flat part of the healing, added after the percent of max HP in the field above; the
  // burst's regeneration pair below works the same way.
  double kokomiKurageRegenerationPlus = 0.0;
  double kokomiNereidsAscensionDMG = 0.0;
  // The three bonuses in this group are shares of max HP added to a hit's damage, not percent
  // damage bonuses that multiply it.
  double kokomiNereidsAscensionNormalAttackDMGBonus = 0.0;
  double kokomiNereidsAscensionChargedAttackDMGBonus = 0.0;
  double kokomiNereidsAscensionKurageDMGBonus = 0.0;
  double kokomiNereidsAscensionRegeneration = 0.0;
  double kokomiNereidsAscensionRegenerationPlus = 0.0;

  // tighnari
  double tighnariChargedAimShootDMG = 0.0;
  double tighnariWreathArrowDMG = 0.0;
  double tighnariClusterbloomArrowDMG = 0.0;
  double tighnariVijnanaPhalaMineDMG = 0.0;
  double tighnariTanglevineShaftDMG = 0.0;
  double tighnariSecondaryTanglevineShaftDMG = 0.0;

  // nilou
  double nilouDanceOfHaftkarsvarDMG = 0.0;
  double nilouSwordDance1HitDMG = 0.0;
  double nilouSwordDance2HitDMG = 0.0;
  double nilouWhirlingSteps1HitDMG = 0.0;
  double nilouWhirlingSteps2HitDMG = 0.0;
  double nilouLuminousIllusionDMG = 0.0;
  double nilouWaterWheelDMG = 0.0;
  double nilouDanceOfAbzendegiDMG = 0.0;
  double nilouLingeringAeonDMG = 0.0;

  // cyno
  double cynoChasmicSoulfarerDMG = 0.0;
  double cynoMortuaryRiteDMG = 0.0;

  // nahida
  double nahidaAllSchemesToKnowPressDMG = 0.0;
  double nahidaAllSchemesToKnowHoldDMG = 0.0;
  double nahidaTriKarmaPurificationATKDMG = 0.0;
  // The second half of one hit: the ATK share and the Elemental Mastery share are each applied to
  // their own stat and then summed. The alhaitham ATK and EM pairs follow the same pattern.
  double nahidaTriKarmaPurificationEMDMG = 0.0;
  double nahidaIllusoryHeart1PyroDMGBonus = 0.0;
  // Replaces the value above when the party has two pyro members; the two are not added together.
  double nahidaIllusoryHeart2PyroDMGBonus = 0.0;

  // keqing
  double keqingLightningStilettoDMG = 0.0;
  double keqingStellarRestorationSlashingDMG = 0.0;
  double keqingThunderclapSlashDMG = 0.0;
  double keqingStarwardSwordFirstAttackDMG = 0.0;
  double keqingStarwardSwordConsecutiveSlashDMG = 0.0;
  double keqingStarwardSwordLastAttackDMG = 0.0;

  // fischl
  double fischlChargedAimShootDMG = 0.0;
  double fischlOzsATKDMG = 0.0;
  double fischlOzsSummoningDMG = 0.0;
  double fischlFallingThunderDMG = 0.0;

  // wanderer
  double wandererSongOfTheWindDMG = 0.0;
  double wandererFushoudanDMG = 0.0;
  double wandererToufukaiDMG = 0.0;
  double wandererFiveCeremonialPlaysDMG = 0.0;

  // alhaitham
  double alhaithamAnElaborationOnFormRushATKDMG = 0.0;
  double alhaithamAnElaborationOnFormRushEMDMG = 0.0;
  double alhaithamMirrorProjectionATKDMG = 0.0;
  double alhaithamMirrorProjectionEMDMG = 0.0;
  double alhaithamFettersOfPhenomenaInstanceATKDMG = 0.0;
  double alhaithamFettersOfPhenomenaInstanceEMDMG = 0.0;

  // dehya
  double dehyaIndomitableFlameDMG = 0.0;
  double dehyaRangingFlameDMG = 0.0;
  double dehyaFieldATKDMG = 0.0;
  // A percent of max HP added to the ATK part of the same hit, so the two fields must be read as a
  // pair.
  double dehyaFieldHPBonus = 0.0;
  double dehyaFlameManesFistATKDMG = 0.0;
  double dehyaFlameManesFistHPBonus = 0.0;
  double dehyaIncinerationDriveATKDMG = 0.0;
  double dehyaIncinerationDriveHPBonus = 0.0;
};
