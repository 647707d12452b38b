/*
 * Groups computed figures as plain fields without methods; BuildState inherits them, so code reads
 * them as its own members. The defaults agree with one another before any computation has run:
 * totals equal their bases and the contributions are zero. A field name must stay unique among all
 * the groups BuildState inherits, or reading it through BuildState becomes ambiguous.
 */
#pragma once
// Computed CRIT, shield, healing, DMG bonuses and the enemy's resistance and defence.

struct BonusStats {
  // CRIT Rate
  double CRbase = 5.0;
  double weaponCRpercent = 0.0;
  double a5CRmain = 0.0;
  double a5mainCR = 0.0;
  double CRbonus = 0.0;
  // In percent points, not a share: 5.0 is 5%. It starts as CRbase plus no bonus.
  double CRtotal = 5.0;
  double catchburstCRpercent = 0.0;

  // CRIT DMG
  double CDbase = 50.0;
  double weaponCDpercent = 0.0;
  double a5CDmain = 0.0;
  double a5mainCD = 0.0;
  double CDbonus = 0.0;
  // Starts as CDbase plus no bonus, 50 + 0.
  double CDtotal = 50.0;

  // Shield and healing
  double shieldbonus = 0.0;
  double a5HBmain = 0.0;
  double healbonus = 0.0;
  double incominghealbonus = 0.0;
  double healtotal = 0.0;  // healbonus + incominghealbonus

  // DMG bonus by attack kind
  double normalDMGbonus = 0.0;
  double chargedDMGbonus = 0.0;
  double plungeDMGbonus = 0.0;
  double skillDMGbonus = 0.0;
  double burstDMGbonus = 0.0;
  double allDMGbonus = 0.0;
  double amosDMGbonus = 0.0;

  // DMG bonus by element: ascension, weapon and goblet parts, then the bonus
  double clevelPhysicalDMGpercent = 0.0;
  double clevelPyroDMGpercent = 0.0;
  double clevelHydroDMGpercent = 0.0;
  double clevelCryoDMGpercent = 0.0;
  double clevelElectroDMGpercent = 0.0;
  double clevelAnemoDMGpercent = 0.0;
  double clevelGeoDMGpercent = 0.0;
  double clevelDendroDMGpercent = 0.0;

  double weaponPhysicalDMGpercent = 0.0;
  double weaponPyroDMGpercent = 0.0;
  double weaponHydroDMGpercent = 0.0;
  double weaponCryoDMGpercent = 0.0;
  double weaponElectroDMGpercent = 0.0;
  double weaponAnemoDMGpercent = 0.0;
  double weaponGeoDMGpercent = 0.0;
  double weaponDendroDMGpercent = 0.0;

  double a4PhysicalDMGpercentmain = 0.0;
  double a4PyroDMGpercentmain = 0.0;
  double a4HydroDMGpercentmain = 0.0;
  double a4CryoDMGpercentmain = 0.0;
  double a4ElectroDMGpercentmain = 0.0;
  double a4AnemoDMGpercentmain = 0.0;
  double a4GeoDMGpercentmain = 0.0;
  double a4DendroDMGpercentmain = 0.0;

  double a4mainPhysicalDMG = 0.0;
  double a4mainPyroDMG = 0.0;
  double a4mainHydroDMG = 0.0;
  double a4mainCryoDMG = 0.0;
  double a4mainElectroDMG = 0.0;
  double a4mainAnemoDMG = 0.0;
  double a4mainGeoDMG = 0.0;
  double a4mainDendroDMG = 0.0;

  double physicalDMGbonus = 0.0;
  double pyroDMGbonus = 0.0;
  double hydroDMGbonus = 0.0;
  double cryoDMGbonus = 0.0;
  double electroDMGbonus = 0.0;
  double anemoDMGbonus = 0.0;
  double geoDMGbonus = 0.0;
  double dendroDMGbonus = 0.0;

  // Enemy DEF reduction and resistances (whole percentages) with their damage multipliers
  int defreductiontotal = 0;

  // The element order here, with dendro after hydro and cryo after anemo, differs from the DMG
  // bonus groups above and from Element, so match fields by name and not by position.
  int physicalRES = 10;
  int pyroRES = 10;
  int hydroRES = 10;
  int dendroRES = 10;
  int electroRES = 10;
  int anemoRES = 10;
  int cryoRES = 10;
  int geoRES = 10;

  // 0.9 is 1 - 10 / 100, the multiplier for the starting resistance of 10; change the two defaults
  // together.
  double physicalRESfactor = 0.9;
  double pyroRESfactor = 0.9;
  double hydroRESfactor = 0.9;
  double dendroRESfactor = 0.9;
  double electroRESfactor = 0.9;
  double anemoRESfactor = 0.9;
  double cryoRESfactor = 0.9;
  double geoRESfactor = 0.9;
};
