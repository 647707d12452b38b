#pragma once
// Computed CRIT, shield, healing, DMG bonuses and the enemy's resistance and
// defence.

struct BonusStats {};
