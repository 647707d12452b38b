#pragma once
// The 209 keys of the build record, in record order, with their start-up
// defaults.

struct BuildInputs {};
