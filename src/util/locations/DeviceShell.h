#pragma once
// The shell namespace of portable devices, reduced to what the location
// code asks: does a parsing name resolve (and is it a folder), and what are
// a folder's children. Wine has no portable devices; FolderBackedDevice
// stands in for one so that the device logic runs against real items.
#include <memory>
#include <string>
#include <vector>

namespace nv {

struct ShellChild {
  std::wstring displayName;
  std::wstring parsingName;
  bool isFolder = false;
};

class DeviceNamespace {
public:
  virtual ~DeviceNamespace() = default;
  // False when the name does not resolve; a failed query never means "exists".
  virtual bool Resolve(const std::wstring& parsingName, bool& isFolder) = 0;
  virtual bool Children(const std::wstring& parsingName, std::vector<ShellChild>& children) = 0;
};

// The namespace in use; the shell's unless a stand-in is installed.
DeviceNamespace& DeviceShell();
void SetDeviceShell(std::unique_ptr<DeviceNamespace> shell);  // null: the shell's again

// A device whose storage is a local folder. Parsing names are deviceId,
// then "\SID-{name}" for the storage level (the folder's subfolders), then
// "\ID-name" below; display names are the plain names. Components given by
// display name are accepted too, as the shell accepts storage names.
class FolderBackedDevice : public DeviceNamespace {
public:
  FolderBackedDevice(std::wstring deviceId, std::wstring folder);
  bool Resolve(const std::wstring& parsingName, bool& isFolder) override;
  bool Children(const std::wstring& parsingName, std::vector<ShellChild>& children) override;
  // The folder path behind a parsing name; empty when it is not on this device.
  std::wstring ToFolderPath(const std::wstring& parsingName) const;
  int queries = 0;

private:
  std::wstring deviceId_, folder_;
};

}  // namespace nv
