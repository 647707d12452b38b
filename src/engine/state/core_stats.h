#pragma once
// Computed HP, Energy Recharge, DEF, Elemental Mastery and ATK, with each
// itemised contribution.

struct CoreStats {};
