/*
 * Stores the character list as a fixed array and answers two lookups by scanning it: from a key to
 * its row, and from a theme index back to a key. Row order is display order and differs from the
 * theme index, so the index has to be searched for and cannot be used as a subscript. Both results
 * refer to static data and stay valid while the program runs.
 */
#include "engine/tables/characters.h"

#include <algorithm>

// The theme indices must stay distinct and cover 0 to 25, or the reverse lookup would miss a
// character or hide one behind another. They are not positions: eula stands before hutao but has 5
// against 4, and diy comes last with 17. The size is part of the type, so it has to change
// together with the rows; with too few rows the array would end in a blank one.
const std::array<CharacterRow, 26> characterTable = {{
    // key, iconimage, splashimage, element, wtype, color, en, energy, tcolor, spoiler
    {"ganyu", "images/ganyu.png", "images/2021010519290354247.png", "cryo", "bow", 0, "Ganyu", 60,
     "blue", false},
    {"yoimiya", "images/yoimiya.png", "images/yoimiyalarge.png", "pyro", "bow", 1, "Yoimiya", 60,
     "red", false},
    {"ayaka", "images/ayaka.png", "images/ayakalarge.png", "cryo", "sword", 2, "Kamisato Ayaka", 80,
     "blue", false},
    {"raiden", "images/raiden.png", "images/Character_Raiden_Shogun_Portrait.png", "electro",
     "polearm", 3, "Raiden Shogun", 90, "purple", false},
    {"eula", "images/eula.png", "images/2021051011361876265.png", "cryo", "claymore", 5, "Eula", 80,
     "blue", false},
    {"hutao", "images/hutao.png", "images/2021022415001674243.png", "pyro", "polearm", 4, "Hu Tao",
     60, "red", false},
    {"itto", "images/itto.png", "images/Arataki-Itto-Splash-Art.png", "geo", "claymore", 6,
     "Arataki Itto", 70, "brown", false},
    {"xiao", "images/xiao.png", "images/2021012215472837805.png", "anemo", "polearm", 7, "Xiao", 70,
     "green", false},
    {"zhongli", "images/zhongli.png", "images/2020112310525611957.png", "geo", "polearm", 8,
     "Zhongli", 40, "brown", false},
    {"yae", "images/yaemiko.png", "images/yaemiko_splash.png", "electro", "catalyst", 9, "Yae Miko",
     90, "purple", false},
    {"ayato", "images/ayato.png", "images/ayato_gacha_splash.png", "hydro", "sword", 10,
     "Kamisato Ayato", 80, "indigo", false},
    {"xingqiu", "images/xingqiu.png", "images/xingqiu_splash.png", "hydro", "sword", 11, "Xingqiu",
     80, "indigo", false},
    {"xiangling", "images/xiangling.png", "images/xiangling_splash.png", "pyro", "polearm", 12,
     "Xiangling", 80, "red", false},
    {"yelan", "images/yelan.png", "images/yelan_splash.png", "hydro", "bow", 13, "Yelan", 70,
     "indigo", false},
    {"tartaglia", "images/tartaglia.png", "images/tartaglia_gacha_splash.png", "hydro", "bow", 14,
     "Tartaglia", 60, "indigo", false},
    {"kokomi", "images/kokomi.png", "images/kokomi_gacha_splash.png", "hydro", "catalyst", 15,
     "Sangonomiya Kokomi", 70, "indigo", false},
    {"tighnari", "images/tighnari.png", "images/tighnari_gacha_splash.png", "dendro", "bow", 16,
     "Tighnari", 40, "light green", false},
    {"nilou", "images/nilou.png", "images/nilou_splash.png", "hydro", "sword", 18, "Nilou", 70,
     "indigo", false},
    {"cyno", "images/cyno.png", "images/cyno_splash.png", "electro", "polearm", 19, "Cyno", 80,
     "purple", false},
    {"nahida", "images/nahida.png", "images/nahida_gacha_splash.png", "dendro", "catalyst", 20,
     "Nahida", 50, "light green", false},
    {"keqing", "images/keqing_042_icon.png", "images/keqing.png", "electro", "sword", 21, "Keqing",
     40, "purple", false},
    {"fischl", "images/fischl_031_icon.png", "images/fischl.png", "electro", "bow", 22, "Fischl",
     60, "purple", false},
    {"wanderer", "images/wanderer_075_icon.png", "images/wanderer_075_gacha_splash.png", "anemo",
     "catalyst", 23, "The Wanderer", 60, "green", false},
    {"alhaitham", "images/alhaitham.png", "images/alhatham_078_gacha_splash.png", "dendro", "sword",
     24, "Alhaitham", 70, "light green", false},
    {"dehya", "images/dehya.png", "images/dehya_079_gacha_splash.png", "pyro", "claymore", 25,
     "Dehya", 70, "red", false},
    {"diy", "images/diy.png", "images/diysplash.png", "diy", "diy", 17, "Custom Character", 0,
     "grey", false},
}};

// The match is exact and uses the key, not the display name: "hutao" finds a row, "Hu Tao" gives
// nullptr.
const CharacterRow* findCharacter(std::string_view key) {
  const auto it = std::find_if(characterTable.begin(), characterTable.end(),
                               [key](const CharacterRow& row) { return row.key == key; });
  // The end iterator must be ruled out before it is dereferenced. The pointer leads into the table
  // itself, so the caller must not free it.
  return it == characterTable.end() ? nullptr : &*it;
}

// Returns the first row whose color equals the index. For 4 that is "hutao", although the row at
// position 4 is eula.
std::optional<std::string_view> themeIdToCharacter(int themeId) {
  for (const auto& row : characterTable)
    if (row.color == themeId) return row.key;
  // Reached for values such as -1 or 26, which no row carries.
  return std::nullopt;
}
