#pragma once
// Values the stat computation keeps between two runs.

#include <string>

struct EngineInternals {
  std::string lastcharacter;    // character whose default weapon was last applied
  bool keepweapononce = false;  // set by the record reader: keep the record's weapon once
  bool buffsactive = false;     // any team buff or manual extra switched on
};
