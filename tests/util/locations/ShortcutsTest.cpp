#include "util/locations/Shortcuts.h"
#include "util/paths/LocationTables.h"

#include "platform/ComPtr.h"
#include "platform/Scoped.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

void MakeShortcut(const std::wstring& lnk, const std::wstring& target, const std::wstring& arguments = {},
                  const std::wstring& workingFolder = {}) {
  ComPtr<IShellLinkW> link;
  ASSERT_TRUE(SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.putVoid())));
  link->SetPath(target.c_str());
  if (!arguments.empty()) link->SetArguments(arguments.c_str());
  if (!workingFolder.empty()) link->SetWorkingDirectory(workingFolder.c_str());
  ComPtr<IPersistFile> file;
  ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.putVoid())));
  ASSERT_TRUE(SUCCEEDED(file->Save(lnk.c_str(), TRUE)));
}

class ShortcutsTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = nvtest::ScratchDir() + L"\\links";
    ::CreateDirectoryW(dir_.c_str(), nullptr);
    ::CreateDirectoryW((dir_ + L"\\Folder").c_str(), nullptr);
    ::CloseHandle(::CreateFileW((dir_ + L"\\doc.pdf").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }
  ComApartment com_;
  std::wstring dir_;
};

TEST_F(ShortcutsTest, ReadsTargetsWhole) {
  const std::wstring longArgs = L"/x " + std::wstring(1500, L'a') + L" end";
  MakeShortcut(dir_ + L"\\folder.lnk", dir_ + L"\\Folder", longArgs, dir_);
  std::wstring path = dir_ + L"\\folder.lnk";
  bool isFolder = false;
  ShortcutInfo info = ResolveLinkTarget(path, false, false, isFolder);
  EXPECT_EQ(info.TargetPath, dir_ + L"\\Folder");
  EXPECT_TRUE(isFolder);
  EXPECT_EQ(info.WorkingFolder, dir_);
  EXPECT_EQ(info.Arguments, longArgs);  // never cut at a fixed buffer

  MakeShortcut(dir_ + L"\\doc.lnk", dir_ + L"\\doc.pdf");
  std::wstring args, folder;
  EXPECT_EQ(GetLinkTarget(dir_ + L"\\doc.lnk", args, folder, isFolder), dir_ + L"\\doc.pdf");
  EXPECT_FALSE(isFolder);

  std::wstring broken = dir_ + L"\\broken.lnk";
  ::CloseHandle(::CreateFileW(broken.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  isFolder = true;
  info = ResolveLinkTarget(broken, true, false, isFolder);
  EXPECT_TRUE(info.TargetPath.empty());
  EXPECT_TRUE(isFolder);  // untouched when the file does not load
  bool was = false;
  EXPECT_EQ(ResolveLinkPath(broken, was, isFolder, args, folder), broken);
  EXPECT_FALSE(was);
}

TEST_F(ShortcutsTest, ExtensionListsAndNetworkTargets) {
  MakeShortcut(dir_ + L"\\doc.lnk", dir_ + L"\\doc.pdf");
  struct Case {
    const wchar_t* path;
    const wchar_t* list;
    bool result;
  };
  const Case cases[] = {
      {L"C:\\a\\song.MP3", L"mp3.flac.ogg", true}, {L"C:\\a\\song.p3", L"mp3.flac.ogg", false},
      {L"C:\\a\\x.ocx", L".exe.dll.ocx.", true},   {L"C:\\a\\x.ocx", L"", false},
      {L"C:\\a\\noext", L"exe.dll", false},          {L"C:\\a\\x.TXT", L"txt", true},
      {L"C:\\a\\xatxt", L"txt", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsExtInList(c.path, c.list), c.result) << c.path << " " << c.list;
  EXPECT_TRUE(IsExtInList(dir_ + L"\\doc.lnk", L"pdf", true));
  EXPECT_FALSE(IsExtInList(dir_ + L"\\doc.lnk", L"pdf", false));
  EXPECT_TRUE(IsExtInList(dir_ + L"\\doc.lnk", L"lnk", false));

  MakeShortcut(dir_ + L"\\net.lnk", dir_ + L"\\doc.pdf", L"", L"\\\\server\\share");
  std::wstring target = L"keep";
  EXPECT_TRUE(IsNetworkShortcut(dir_ + L"\\net.lnk", false, target));
  EXPECT_EQ(target, dir_ + L"\\doc.pdf");
  target = L"keep";
  EXPECT_FALSE(IsNetworkShortcut(dir_ + L"\\doc.pdf", false, target));
  EXPECT_FALSE(IsNetworkShortcut(dir_ + L"\\net.lnk", true, target));
  EXPECT_EQ(target, L"keep");
}

// A 32-bit process sees programs of the other Program Files folder.
TEST_F(ShortcutsTest, ProgramFilesMovesAreFollowed) {
  const std::wstring app = L"NvShortcutTest" + std::to_wstring(::GetCurrentProcessId());
  const std::wstring real = L"C:\\Program Files\\" + app;
  ASSERT_TRUE(::CreateDirectoryW(real.c_str(), nullptr));
  ::CloseHandle(::CreateFileW((real + L"\\app.exe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  MakeShortcut(dir_ + L"\\moved.lnk", L"C:\\Program Files (x86)\\" + app + L"\\app.exe");
  MakeShortcut(dir_ + L"\\gone.lnk", L"C:\\Program Files (x86)\\" + app + L"\\other.exe");
  std::wstring path = dir_ + L"\\moved.lnk";
  bool isFolder = false;
  const ShortcutInfo moved = ResolveLinkTarget(path, false, false, isFolder);
  path = dir_ + L"\\gone.lnk";
  const ShortcutInfo gone = ResolveLinkTarget(path, false, false, isFolder);
  ::DeleteFileW((real + L"\\app.exe").c_str());
  ::RemoveDirectoryW(real.c_str());
  EXPECT_EQ(moved.TargetPath, real + L"\\app.exe");
  EXPECT_EQ(gone.TargetPath, L"C:\\Program Files (x86)\\" + app + L"\\other.exe");
}

TEST_F(ShortcutsTest, RecentLinksOfTheLinksFolder) {
  ResetSpecialFolders();
  SpecialFolders()[kSfLinks].fsPath = dir_;
  SpecialFolders()[kSfUserFolder].fsPath = L"C:\\Users\\ann";
  // A shortcut whose target has no file-system path: an empty link.
  ComPtr<IShellLinkW> link;
  ASSERT_TRUE(SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.putVoid())));
  ComPtr<IPersistFile> file;
  link->QueryInterface(IID_IPersistFile, file.putVoid());
  ASSERT_TRUE(SUCCEEDED(file->Save((dir_ + L"\\Recent.lnk").c_str(), TRUE)));
  std::wstring path = dir_ + L"\\Recent.lnk";
  bool isFolder = false;
  ShortcutInfo info = ResolveLinkTarget(path, false, true, isFolder);
  EXPECT_EQ(info.TargetPath, L"C:\\Users\\ann\\Recent");
  EXPECT_TRUE(isFolder);
  ResetSpecialFolders();
}

}  // namespace
}  // namespace nv
