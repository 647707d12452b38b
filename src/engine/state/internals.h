#pragma once
// Values the stat computation keeps between two runs.

struct EngineInternals {};
