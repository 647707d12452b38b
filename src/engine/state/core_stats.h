#pragma once
// Computed HP, Energy Recharge, DEF, Elemental Mastery and ATK, with each itemised contribution.
// A value written only under a condition keeps what an earlier run (or weapon selection) left.

#include <optional>

struct CoreStats {
  // Energy Recharge, percent
  double ERbase = 100.0;
  double weaponERpercent = 0.0;
  double a3ERpercentmain = 0.0;
  double ERbonus = 0.0;
  double ERtotal = 100.0;

  // HP
  int hpbase = 0;
  double weaponHPpercent = 0.0;
  double weaponHP = 0.0;
  double clevelHPpercent = 0.0;
  double stat1hppercentHP = 0.0;
  double stat2hppercentHP = 0.0;
  double stat3hppercentHP = 0.0;
  double stat4hppercentHP = 0.0;
  double stat5hppercentHP = 0.0;
  int a1mainHP = 0;
  double a3HPpercentmain = 0.0;
  double a4HPpercentmain = 0.0;
  double a5HPpercentmain = 0.0;
  double a3mainHP = 0.0;
  double a4mainHP = 0.0;
  double a5mainHP = 0.0;
  double hpbonus = 0.0;
  double hptotal = 0.0;

  // DEF
  int defbase = 0;
  std::optional<double> weapondefpercent;  // empty while the weapon has no DEF% secondary
  double weaponDEF = 0.0;
  double stat1defpercentDEF = 0.0;
  double stat2defpercentDEF = 0.0;
  double stat3defpercentDEF = 0.0;
  double stat4defpercentDEF = 0.0;
  double stat5defpercentDEF = 0.0;
  double a3defpercentmain = 0.0;
  double a4defpercentmain = 0.0;
  double a5defpercentmain = 0.0;
  double a3mainDEF = 0.0;
  double a4mainDEF = 0.0;
  double a5mainDEF = 0.0;
  double defbonus = 0.0;
  double deftotal = 0.0;

  // Elemental Mastery, whole points
  int weaponEM = 0;
  int a3EMmain = 0;
  int a4EMmain = 0;
  int a5EMmain = 0;
  int a3mainEM = 0;
  int a4mainEM = 0;
  int a5mainEM = 0;
  int EMbase = 0;
  int EMbonus = 0;
  int nahidaEMsource = 0;
  int EMshare = 0;
  int EMbonustotal = 0;  // EMbonus + EMshare: all above the base
  int EMtotal = 0;

  // ATK
  int charatkbase = 0;
  int weaponatkbase = 0;
  int atkbase = 0;
  double stat1atkpercentATK = 0.0;
  double stat2atkpercentATK = 0.0;
  double stat3atkpercentATK = 0.0;
  double stat4atkpercentATK = 0.0;
  double stat5atkpercentATK = 0.0;
  double weaponatkpercent = 0.0;
  double weaponATK = 0.0;
  double clevelatkpercent = 0.0;
  int a2mainATK = 0;
  double a3atkpercentmain = 0.0;
  double a4atkpercentmain = 0.0;
  double a5atkpercentmain = 0.0;
  double a3mainATK = 0.0;
  double a4mainATK = 0.0;
  double a5mainATK = 0.0;
  double atkbonus = 0.0;
  double atktotal = 0.0;
};
