#include "mainwindow/events/MainKeys.h"

namespace nv {

namespace {
struct KeyRow {
  UINT vk;
  unsigned modifiers;
  MainKey key;
};
constexpr unsigned kS = 1, kC = 2, kA = 4;
constexpr KeyRow kKeys[] = {
    {'T', kC, MainKey::NewTab},
    {'W', kC, MainKey::CloseTab},
    {VK_TAB, kC, MainKey::NextTab},
    {VK_TAB, kC | kS, MainKey::PreviousTab},
    {VK_LEFT, kA, MainKey::Back},
    {VK_RIGHT, kA, MainKey::Forward},
    {VK_BROWSER_BACK, 0, MainKey::Back},
    {VK_BROWSER_FORWARD, 0, MainKey::Forward},
};
}  // namespace

std::optional<MainKey> MainKeyFor(UINT vk, unsigned modifiers) {
  for (const KeyRow& row : kKeys)
    if (row.vk == vk && row.modifiers == modifiers) return row.key;
  return std::nullopt;
}

}  // namespace nv
