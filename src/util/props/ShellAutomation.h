#pragma once
// The program's one shell automation object ("Shell.Application") and the
// late-bound access to its folders and items. Shell code goes through
// ShellNamespaceNow(), which tests can point at a stand-in.
#include "platform/ComPtr.h"
#include "platform/Variant.h"
#include "platform/Win.h"

#include <memory>
#include <string>
#include <vector>

namespace nv {

// The shared object, empty when it could not be created.
ComPtr<IDispatch>& ShellApplication();

// create: makes a new object (releasing the one held) and returns the
// creation's result; the global keeps its value on failure. !create:
// releases it.
HRESULT SetShellApplication(bool create);

// Calls a member by name: a method or property get (DISPATCH_METHOD |
// DISPATCH_PROPERTYGET). args are in the member's own order.
HRESULT InvokeByName(IDispatch* object, const wchar_t* name, std::vector<Variant> args, Variant* result);

// One shell folder item (a FolderItem).
class ShellItemObject {
public:
  virtual ~ShellItemObject() = default;
  virtual HRESULT ExtendedProperty(const std::wstring& name, Variant& value) = 0;
  virtual HRESULT InvokeVerb(const std::wstring& verb) = 0;
};

// One shell folder (a Folder).
class ShellFolderObject {
public:
  virtual ~ShellFolderObject() = default;
  // GetDetailsOf the folder's Items collection: the title of a column.
  virtual HRESULT ColumnTitle(int column, std::wstring& title) = 0;
  // GetDetailsOf an item: its text in a column (-1: its info tip).
  virtual HRESULT Details(ShellItemObject& item, int column, std::wstring& text) = 0;
  // The item of that name, or null.
  virtual std::unique_ptr<ShellItemObject> ParseName(const std::wstring& name) = 0;
};

// Where shell folders come from.
class ShellNamespaceSource {
public:
  virtual ~ShellNamespaceSource() = default;
  // False when there is no shell object to ask.
  virtual bool Available() = 0;
  // NameSpace of a path, or of a special folder number; null when none.
  virtual std::unique_ptr<ShellFolderObject> NameSpace(const std::wstring& path) = 0;
  virtual std::unique_ptr<ShellFolderObject> NameSpaceSpecial(int csidl) = 0;
};

// The source shell code uses: the stand-in set for a test, else the one
// backed by ShellApplication().
ShellNamespaceSource& ShellNamespaceNow();
void SetShellNamespaceForTesting(ShellNamespaceSource* source);

// Special folder number of the folder that lists the computer's drives.
inline constexpr int kShellDrivesFolder = 17;

}  // namespace nv
