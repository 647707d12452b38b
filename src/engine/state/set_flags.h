#pragma once
// The 2-piece and 4-piece flags of the artifact sets.

struct SetFlags {};
