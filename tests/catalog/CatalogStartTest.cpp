#include "CatalogSample.h"
#include "app/util/MsgBox.h"
#include "catalog/main/CatalogFiles.h"
#include "settings/AtomicFile.h"
#include "settings/GeneralVars.h"
#include "settings/ListSections.h"
#include "settings/tracking/SettingsChanges.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace {

using namespace nv;

struct QuietBoxes {
  QuietBoxes() { SetMessageBoxHook([](const MessageBoxCall&) -> std::optional<int> { return IDOK; }); }
  ~QuietBoxes() { SetMessageBoxHook(nullptr); }
};

std::wstring Folder(const wchar_t* name) {
  const std::wstring f = nvtest::ScratchDir() + L"\\" + name;
  ::CreateDirectoryW(f.c_str(), nullptr);
  return f;
}

TEST(CatalogStart, ShippedCatalogIsCopiedIntoPlaceAndSavedBackWhenChanged) {
  const std::wstring catalogs = Folder(L"cats1"), program = Folder(L"prog1");
  CListCatalog shipped;
  nvtest::MakeSampleCatalog(shipped);
  ASSERT_TRUE(shipped.SaveCatalogFile(program + L"\\CatalogDefault.dat"));
  general::CatalogPerm.clear();
  SettingsDirtyMask = 0;

  // A catalog included last time comes back (stored relative to the catalogs folder).
  CListCatalog extra;
  extra.InitCatalogControl();
  extra.AddNode(0, L"", kCatCategory, L"Extra");
  ASSERT_TRUE(extra.SaveCatalogFile(catalogs + L"\\extra.dat"));
  Lists().mruCatalogsIncludedNow = {L"", L"extra.dat"};

  CListCatalog c;
  c.InitCatalogControl();
  LoadCatalogAtStart(c, catalogs, program);
  Lists().mruCatalogsIncludedNow = {L""};
  EXPECT_EQ(CatalogFiles().CurrentCatalogPath, catalogs + L"\\catalog.dat");
  EXPECT_EQ(Lists().mruCatalogs.at(1), CatalogFiles().CurrentCatalogPath);
  EXPECT_EQ(c.Node(0).ChildCount, 3);  // Places, Tools and the included Extra
  EXPECT_EQ(c.GetIncludedFiles().size(), 1u);
  EXPECT_TRUE(SaveCatalogIfChanged(c));  // nothing changed: nothing written

  c.AddNode(0, L"", kCatCategory, L"New one");
  NoteCatalogChanged();
  ASSERT_TRUE(SaveCatalogIfChanged(c));
  EXPECT_EQ(SettingsDirtyMask & kCompCatalog, 0u);
  CListCatalog back;
  back.InitCatalogControl();
  ASSERT_TRUE(back.LoadCatalogFile(CatalogFiles().CurrentCatalogPath));
  EXPECT_EQ(back.Node(0).ChildCount, 3);
}

TEST(CatalogStart, DamagedCatalogIsNeverOverwritten) {
  QuietBoxes quiet;
  const std::wstring catalogs = Folder(L"cats2"), program = Folder(L"prog2");
  const std::string junk = "not a catalog at all, just some bytes";
  const std::wstring damaged = catalogs + L"\\catalog.dat";
  ASSERT_EQ(WriteFileAtomic(damaged, junk.data(), junk.size()), 0u);
  general::CatalogPerm.clear();
  SettingsDirtyMask = 0;

  CListCatalog c;
  c.InitCatalogControl();
  LoadCatalogAtStart(c, catalogs, program);
  EXPECT_EQ(c.Node(0).ChildCount, 0);
  EXPECT_EQ(CatalogFiles().CurrentCatalogPath, catalogs + L"\\CatalogNew.dat");
  EXPECT_EQ(general::CatalogPerm, CatalogFiles().CurrentCatalogPath);
  c.AddNode(0, L"", kCatCategory, L"Fresh");
  ASSERT_TRUE(SaveCatalogIfChanged(c));
  std::string still;
  ReadWholeFile(damaged, still);
  EXPECT_EQ(still, junk);
  general::CatalogPerm.clear();
}

}  // namespace
