#pragma once
// The declared attacks of "tighnari" to "dehya", with those of "ganyu" to "kokomi" that they
// follow.

#include "engine/damage/attacks/attacks_fischl_to_dehya.h"
#include "engine/damage/attacks/attacks_ganyu_to_kokomi.h"
#include "engine/damage/attacks/attacks_tighnari_to_keqing.h"
