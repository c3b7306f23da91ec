// Which shell question a node's icon comes from: attributes alone for
// folders (and, when wanted, files), the item itself otherwise, and the
// target of a shortcut that has no icon of its own.
#include "panes/tree/NodeIcons.h"
#include "app/startup/WinVersion.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationTables.h"
#include "platform/ComPtr.h"
#include "platform/Scoped.h"
#include "testing/Harness.h"
#include "util/text/TextCore.h"
#include <gtest/gtest.h>

namespace {

struct Asked {
  std::wstring path;
  UINT flags;
};

TEST(NodeIcons, FoldersFromAttributesFilesAsWanted) {
  std::vector<Asked> asked;
  nv::SetShellFileInfoQuery([&](const std::wstring& path, DWORD, SHFILEINFOW& info, UINT flags) -> DWORD_PTR {
    asked.push_back({path, flags});
    info.iIcon = 7;
    return 1;
  });
  const bool vista = nv::OsIsVistaOrLater, win8 = nv::OsIsWin8OrLater;
  const int16_t cache = nv::settings::CacheSpecificIcons;
  struct Case {
    const wchar_t* path;
    uint32_t attributes;
    bool win8OrLater;
    int16_t cacheSpecific;
    bool optical;
    UINT flags;
  };
  const Case cases[] = {
      {L"C:\\Data", FILE_ATTRIBUTE_DIRECTORY, true, 1, false, nv::kSysIconByAttributes},
      {L"C:\\Data", FILE_ATTRIBUTE_DIRECTORY, false, 1, false, nv::kSysIconByAttributes},  // not special
      {L"C:\\a.txt", FILE_ATTRIBUTE_ARCHIVE, true, 1, false, nv::kSysIconByAttributes},
      {L"C:\\a.txt", FILE_ATTRIBUTE_ARCHIVE, true, 0, false, nv::kSysIcon},
      {L"D:\\a.txt", FILE_ATTRIBUTE_ARCHIVE, true, 1, true, nv::kSysIcon},  // CD/DVD: the item's own
      // A special folder draws its own icon on Vista and 7 only.
      {L"::{D3162B92-9365-467A-956B-92703ACA08AF}", FILE_ATTRIBUTE_DIRECTORY, false, 1, false, nv::kSysIcon},
      {L"::{D3162B92-9365-467A-956B-92703ACA08AF}", FILE_ATTRIBUTE_DIRECTORY, true, 1, false,
       nv::kSysIconByAttributes},
  };
  nv::SpecialFolders()[nv::kSfDocuments].nsForm = L"::{D3162B92-9365-467A-956B-92703ACA08AF}";
  for (const Case& c : cases) {
    asked.clear();
    nv::OsIsVistaOrLater = true;
    nv::OsIsWin8OrLater = c.win8OrLater;
    nv::settings::CacheSpecificIcons = c.cacheSpecific;
    nv::CurrentOnOpticalDrive() = c.optical;
    EXPECT_EQ(nv::GetNodeIconIndex(c.path, c.attributes), 7) << c.path;
    ASSERT_EQ(asked.size(), 1u) << c.path;
    EXPECT_EQ(asked[0].flags, c.flags) << c.path << " cache " << c.cacheSpecific;
  }
  // An index of 0 from the item is asked again from the attributes.
  asked.clear();
  nv::SetShellFileInfoQuery([&](const std::wstring& path, DWORD, SHFILEINFOW& info, UINT flags) -> DWORD_PTR {
    asked.push_back({path, flags});
    info.iIcon = flags == nv::kSysIcon ? 0 : 4;
    return 1;
  });
  EXPECT_EQ(nv::GetTreeIconIndex(L"C:\\b.dat", FILE_ATTRIBUTE_ARCHIVE, false), 4);
  EXPECT_EQ(asked.size(), 2u);
  nv::SetShellFileInfoQuery(nullptr);
  nv::OsIsVistaOrLater = vista;
  nv::OsIsWin8OrLater = win8;
  nv::settings::CacheSpecificIcons = cache;
  nv::CurrentOnOpticalDrive() = false;
  nv::ResetSpecialFolders();
}

// A shortcut's target text, with its arguments only when asked.
TEST(NodeIcons, LinkTargetTextWithAndWithoutArguments) {
  nv::ComApartment com;
  const std::wstring dir = nvtest::ScratchDir() + L"\\icons";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  const std::wstring lnk = dir + L"\\tool.lnk", target = dir + L"\\tool.exe";
  ::CloseHandle(::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  nv::ComPtr<IShellLinkW> link;
  ASSERT_TRUE(SUCCEEDED(
      ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.putVoid())));
  link->SetPath(target.c_str());
  link->SetArguments(L"/q \"x y\"");
  nv::ComPtr<IPersistFile> file;
  ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.putVoid())));
  ASSERT_TRUE(SUCCEEDED(file->Save(lnk.c_str(), TRUE)));
  EXPECT_TRUE(nv::EqualsText(nv::GetLinkTargetText(lnk, false, false), target));
  EXPECT_TRUE(nv::EqualsText(nv::GetLinkTargetText(lnk, false, true), target + L" /q \"x y\""));
  EXPECT_EQ(nv::GetLinkTargetText(dir + L"\\missing.lnk", false, true), L"");
}

}  // namespace
