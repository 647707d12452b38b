#pragma once
// The current character's talent multipliers at its talent levels.

struct TalentValues {};
