#pragma once
// Switches the configuration file does not hold; the post-load corrections
// set them to fixed values on every start. The features that read them give
// them their meaning.
#include <cstdint>

namespace nv {

struct InternalSwitches {
  bool splitStartCommandLine = false;   // passed by the start code to the command-line splitter
  std::int16_t historyBackForward = 0;
  std::int16_t tagDbUpdate = 0;
  std::int16_t iconOverlays[2] = {0, 0};
  std::int16_t dragAndDrop = 0;
  std::int16_t visualFilterTabs[2] = {0, 0};
  std::int16_t fileOpConfirmation = 0;
  std::int16_t specialFolderBrowse = 0;
  std::int16_t thumbnails = 0;
  std::int16_t findResultsCache = 0;
  std::int32_t backgroundFileOps = 0;   // the file operations that may run in the background
};
inline InternalSwitches Switches;

// The values every start begins with.
void ResetInternalSwitches();

}  // namespace nv
