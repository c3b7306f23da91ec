#include "mainwindow/menubar/MenuBarWiring.h"
#include "commands/catalogue/CommandCatalogue.h"
#include "tags/TagLabels.h"
#include "toolbar/imgpool/CImgPool.h"
#include "util/text/Split.h"
#include <algorithm>

namespace nv {

MenuBarServices MainMenuBarServices() {
  RegisterLabelCommands();
  MenuBarServices s;
  s.labels = [] {
    const size_t n = std::min(Labels.size(), static_cast<size_t>(std::max(0, LabelCount)));
    return std::vector<TagLabel>(Labels.begin(), Labels.begin() + static_cast<std::ptrdiff_t>(n));
  };
  s.commandLabel = [](int command, bool withShortcut) { return GetCommandLabel(command, withShortcut); };
  s.setCommandCaption = [](int command, const std::wstring& caption) { SetCommandCaption(command, caption); };
  s.drawPoolImage = [](HDC dc, const std::wstring& key, int x, int y, bool large) {
    CImgPool* pool = ImgPool();
    if (pool && pool->FindKey(key) >= 0) pool->DrawImage(key, dc, x, y, large ? 1 : 0, 1.0, 0, false);
  };
  s.traceLog = [](const std::wstring& line) { TraceLog(line); };
  return s;
}

}  // namespace nv
