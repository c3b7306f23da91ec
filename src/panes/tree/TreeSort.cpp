// Ordering a node's children by caption: binary, text or natural order.
#include "panes/tree/CTarnTree.h"
#include "util/arrays/NaturalCompare.h"
#include "util/text/TextCore.h"
#include <algorithm>
#include <cwctype>

namespace nv {

int CTarnTree::CompareCaptions(int32_t a, int32_t b) const {
  const std::wstring& x = Nodes[a].Caption;
  const std::wstring& y = Nodes[b].Caption;
  switch (SortMode) {
    case 2:
      return CompareNatural(x, y);
    case 1: {
      const int r = CompareText(x, y);
      return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    default: {
      const int r = x.compare(y);
      return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
  }
}

void CTarnTree::SortChildren(std::vector<int32_t>& children) {
  if (children.size() < 3) return;  // element 0 is unused; one child needs no order
  std::stable_sort(children.begin() + 1, children.end(),
                   [this](int32_t a, int32_t b) { return CompareCaptions(a, b) < 0; });
}

void CTarnTree::SortDriveChildren(std::vector<int32_t>& children) {
  // Drives come together in letter order; everything else keeps its place
  // before or after the drives. A group key does this without touching captions.
  struct Keyed {
    int group;
    int order;
    wchar_t letter;
    int32_t id;
  };
  std::vector<Keyed> keyed;
  int group = 1;
  for (size_t i = 1; i < children.size(); ++i) {
    const auto& n = Nodes[children[i]];
    const bool drive = n.Path.size() == 2 && n.Path[1] == L':';
    if (drive) group = 2;
    else if (group == 2) group = 3;
    keyed.push_back({group, static_cast<int>(i), drive ? static_cast<wchar_t>(std::towupper(n.Path[0])) : L'\0',
                     children[i]});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.group == 2) return a.letter < b.letter;
    return a.order < b.order;
  });
  for (size_t i = 0; i < keyed.size(); ++i) children[i + 1] = keyed[i].id;
}

}  // namespace nv
