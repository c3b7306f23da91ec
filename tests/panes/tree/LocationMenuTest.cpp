// The location menu: entries by kind of location, open flags, copies.
#include "app/util/MsgBox.h"
#include "panes/tree/LocationMenu.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> Shown(const std::vector<nv::PopupItem>& items) {
  std::vector<std::wstring> out;
  for (const auto& i : items)
    if (!i.fHidden && !i.sCaption.empty() && i.sCaption != L"-") out.push_back(i.sCaption);
  return out;
}

TEST(LocationMenu, EntriesFollowTheKindOfLocation) {
  nv::ResetSpecialFolders();
  nv::settings::KSInMenu = 0;
  EXPECT_EQ(Shown(nv::BuildLocationMenu(L"C:\\Data\\", true)),
            (std::vector<std::wstring>{L"Open", L"Open in New Tab", L"Open in Other Pane", L"Copy Path",
                                       L"Copy UNC Path", L"Copy Name", L"Copy Item"}));
  EXPECT_EQ(Shown(nv::BuildLocationMenu(L"C:\\Data\\a.txt", true))[1], L"Go");
  EXPECT_EQ(Shown(nv::BuildLocationMenu(L"C:\\Data\\", false))[0], L"Copy Path");
  nv::settings::KSInMenu = 1;
  EXPECT_EQ(nv::BuildLocationMenu(L"C:\\Data\\", true)[1].sCaption, L"Open in New Tab\tShift+Click");
  nv::settings::KSInMenu = 0;
  // The roots can be named but never put on the clipboard as items.
  EXPECT_TRUE(nv::BuildLocationMenu(nv::SpecialNs(nv::kSfThisPC), true)[9].fDisabled);
  EXPECT_FALSE(nv::BuildLocationMenu(L"C:\\Data\\", true)[9].fDisabled);
}

TEST(LocationMenu, ChoicesGiveOpenFlagsOrCopyText) {
  struct Case {
    std::wstring path;
    int id;
    bool open;
    int32_t flags;
    std::wstring copied;
  } cases[] = {
      {L"C:\\Data\\", 1, true, 2, L""},
      {L"C:\\Data\\", 2, true, 6, L""},
      {L"C:\\Data\\", 3, true, 10, L""},
      {L"C:\\Data\\a.txt", 6, true, 3, L""},
      {L"C:\\Data\\", 11, false, -1, L"C:\\Data\\"},
      {L"C:\\Data\\", 14, false, -1, L"Data"},
  };
  for (const auto& c : cases) {
    nv::SetClipboardText(L"-");
    int32_t flags = -1;
    nv::SetLocationMenuChooser([&](std::vector<nv::PopupItem>&) { return c.id; });
    EXPECT_EQ(nv::ShowLocationMenu(c.path, true, flags), c.open) << c.id;
    EXPECT_EQ(flags, c.flags) << c.id;
    if (!c.copied.empty()) {
      EXPECT_EQ(nv::ClipboardGetText(), c.copied) << c.id;
    }
  }
  nv::SetLocationMenuChooser({});
  EXPECT_EQ(nv::UncPathOf(L"\\\\server\\share\\x"), L"\\\\server\\share\\x");
  const std::wstring unc = nv::UncPathOf(L"C:\\Data");
  EXPECT_EQ(unc.substr(unc.size() - 8), L"\\C$\\Data");
}

}  // namespace
