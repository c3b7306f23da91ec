#pragma once
// Image-hash columns: after the text sort, pictures whose hashes differ in
// few bits are pulled next to each other, one chain of nearest neighbours.
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// Bits that differ in the first 8 and (when both are longer) the next 8
// hexadecimal digits, plus the difference of the lengths; -1 when either
// text is empty.
int ImageHashDistance(const std::wstring& a, const std::wstring& b);

// Reorders order[first..last] (display positions) by the hashes of the
// items (hashes indexed by item). backward: the chain runs from last down.
void ChainBySimilarity(std::int32_t* order, int first, int last, bool backward,
                       const std::vector<std::wstring>& hashes);

}  // namespace nv
