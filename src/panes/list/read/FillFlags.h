#pragma once
// Program-wide flags of list filling, shared by both panes: the stop
// requests that ESC sets and each operation clears at its start, and
// whether the location being filled is on the network.
namespace nv {

inline bool& StopFolderReading() {
  static bool flag = false;
  return flag;
}
inline bool& SearchStopRequested() {
  static bool flag = false;
  return flag;
}
// A running folder-size calculation is to stop (a new fill of its pane began).
inline bool& FolderSizeStopRequested() {
  static bool flag = false;
  return flag;
}
inline bool& NetworkFill() {
  static bool flag = false;
  return flag;
}

}  // namespace nv
