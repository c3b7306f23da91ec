#pragma once
// Whether a network location may be gone to: the Network folder must be in
// the tree, known servers pass at once, an unknown one must answer (or
// connect) and is then recorded in the server list and the tree.
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

struct NetworkGateServices {
  std::function<int32_t(const std::wstring& server)> addServerNode;     // the tree's AddServerNode
  std::function<bool(const std::wstring& location)> connect;            // connect to the share / log on
  std::function<bool(const std::wstring& location)> shareAnswers;       // a share query answers
};

bool NetworkLocationGate(std::wstring location, bool showMessages, bool& serversChanged, std::wstring& message,
                         const NetworkGateServices& services);

// "\\server\C$" (one character and "$" directly under the server); with
// insideToo also a path inside one.
bool IsDriveSharePath(const std::wstring& path, bool insideToo);

}  // namespace nv
