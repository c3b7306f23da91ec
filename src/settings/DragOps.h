#pragma once
// The default operation of a plain drag, derived from the settings
// "DragOpIntraVolume" and "DragOpCrossVolume" whenever settings are loaded
// or applied: 0 copy, 1 move.
#include <cstdint>

namespace nv {

// [0] a drop on the same volume, [1] a drop on another volume.
inline std::int32_t DragOpCursors[2] = {1, 0};

// Intra-volume: 1 -> 0 (copy), 2 -> 1 (move), other values 1 (move).
// Cross-volume: 1 -> 0 (copy), 2 -> 1 (move), other values 0 (copy).
void DeriveDragOps();

}  // namespace nv
