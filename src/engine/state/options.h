#pragma once
// Options outside the build record: reaction toggles and the options of
// characters, sets and weapons.

struct BuildOptions {};
