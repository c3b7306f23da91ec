#pragma once
// Turning a location into a node of the folder tree, and the Network
// node's server list.
#include "platform/Win.h"

#include <string>

namespace nv {

// Node kinds given to the tree.
enum NodeKind : int {
  kNodeFolder = 0, kNodeServer = 3, kNodeShare = 4, kNodeInDevice = 7, kNodeDevice = 8, kNodePaper = 9,
};
constexpr long kNodeStateShared = 256;
constexpr long kNodeStateGhosted = 4;

// What these routines ask of the folder tree.
class FolderTree {
public:
  virtual ~FolderTree() = default;
  // Returns the new node's index, -1 when no node was added.
  virtual int addChildNode(int parent, int kind, int reserved, const std::wstring& name, const std::wstring& caption,
                           int closedIcon, int openIcon, long stateBits, unsigned long attributes,
                           int customImage) = 0;
  virtual void SetNodeFileTimes(int index, const FILETIME& created, const FILETIME& written,
                                const FILETIME& accessed) = 0;
  virtual void SetNodeOverlay(int index, long overlay) = 0;
  virtual void RemoveChildNodes(int index, bool flag) = 0;
  virtual bool NodeNeedsChildren(int index) = 0;
  virtual void SetNodeNeedsChildren(int index, bool value) = 0;
};
FolderTree*& TreeNodes();

int addFolder(int parentIndex, const std::wstring& path, WIN32_FIND_DATAW& entry, bool captionFromEntry = false,
              bool readAttributes = false);
std::wstring SplitUncServer(const std::wstring& path, std::wstring& server);
bool IsInsidePortableDevice(const std::wstring& path);
int GetFolderIconIndex(const std::wstring& path, unsigned long attributes, bool& mayBeCustom);
void FixSystemFolderCaption(std::wstring& name, const std::wstring& path);

// Fills the network object's server list once per run (or on refresh) and
// shows the servers under the Network node.
void EnumNetworkServers(bool refresh = false, bool force = false, const std::wstring& serverLocation = {},
                        bool listOnly = false);
// Forget that the servers were enumerated (tests only).
void ResetServerEnumeration();

}  // namespace nv
