#pragma once
// Reaction multipliers and damages, fixed hits and weapon-proc damage triples.

struct ReactionResults {};
