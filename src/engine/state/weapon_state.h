#pragma once
// The current weapon's curves by weapon level, replaced whole by each weapon
// selection.

struct WeaponState {};
