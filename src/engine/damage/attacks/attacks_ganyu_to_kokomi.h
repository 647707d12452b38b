#pragma once
// The declared attacks of "ganyu" to "kokomi".

#include "engine/damage/attacks/attacks_ganyu_to_xiao.h"
#include "engine/damage/attacks/attacks_zhongli_to_kokomi.h"
