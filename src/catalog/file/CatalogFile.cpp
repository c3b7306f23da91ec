#include "catalog/file/CatalogFile.h"
#include "app/startup/PathUtil.h"
#include "platform/Unique.h"
#include "settings/AtomicFile.h"
#include <cstring>

namespace nv {

namespace {

constexpr size_t kMagicSize = 16;
// The smallest node record: fixed fields, an unallocated child array and
// four empty 8-bit texts.
constexpr size_t kMinRecordSize = 82;

class Reader {
public:
  explicit Reader(const std::string& bytes) : b_(bytes) {}
  size_t pos() const { return pos_; }
  size_t left() const { return b_.size() - pos_; }
  bool failed() const { return failed_; }
  const std::wstring& why() const { return why_; }

  bool Need(size_t n, const wchar_t* what) {
    if (failed_) return false;
    if (left() >= n) return true;
    Fail(std::wstring(L"the file ends inside ") + what + L" at byte " + std::to_wstring(pos_));
    return false;
  }
  void Fail(std::wstring why) {
    if (!failed_) why_ = std::move(why);
    failed_ = true;
  }
  template <typename T>
  T Num(const wchar_t* what) {
    T v{};
    if (!Need(sizeof v, what)) return v;
    std::memcpy(&v, b_.data() + pos_, sizeof v);
    pos_ += sizeof v;
    return v;
  }
  bool Bool(const wchar_t* what) { return Num<int16_t>(what) != 0; }
  std::string Bytes(size_t n, const wchar_t* what) {
    if (!Need(n, what)) return {};
    std::string s = b_.substr(pos_, n);
    pos_ += n;
    return s;
  }

private:
  const std::string& b_;
  size_t pos_ = 0;
  bool failed_ = false;
  std::wstring why_;
};

std::wstring FromAnsi(const std::string& s) {
  if (s.empty()) return {};
  const int n = ::MultiByteToWideChar(CP_ACP, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string ToAnsi(const std::wstring& w) {
  if (w.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_ACP, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  if (s.size() > 0xFFFF) s.resize(0xFFFF);
  return s;
}

std::wstring Text8(Reader& r) {
  const auto count = r.Num<uint16_t>(L"a text");
  return FromAnsi(r.Bytes(count, L"a text"));
}

void ReadChildren(Reader& r, CatalogNode& n) {
  const auto dims = r.Num<int16_t>(L"a child list");
  if (r.failed() || dims == 0) return;
  if (dims < 0) return r.Fail(L"a child list has a negative dimension count");
  uint64_t total = 1;
  for (int16_t d = 0; d < dims && !r.failed(); ++d) {
    const auto count = r.Num<int32_t>(L"a child list");
    r.Num<int32_t>(L"a child list");  // lower bound: the elements are kept from index 0
    if (count < 0) return r.Fail(L"a child list has a negative size");
    total *= static_cast<uint64_t>(count);
    if (total > r.left() / 4) return r.Fail(L"a child list is longer than the file");
  }
  n.Children.resize(static_cast<size_t>(total));
  for (auto& c : n.Children) c = r.Num<int32_t>(L"a child list");
}

void ReadRecord(Reader& r, CatalogNode& n) {
  n.NodeID = r.Num<int32_t>(L"a node");
  n.ParentID = r.Num<int32_t>(L"a node");
  ReadChildren(r, n);
  n.ChildCount = r.Num<int32_t>(L"a node");
  n.Level = r.Num<int32_t>(L"a node");
  n.Expanded = r.Bool(L"a node");
  n.ReservedFlag1 = r.Bool(L"a node");
  n.ChildrenUnsorted = r.Bool(L"a node");
  n.OwnColors = r.Bool(L"a node");
  n.ReservedFlag2 = r.Bool(L"a node");
  n.NodeType = r.Num<int32_t>(L"a node");
  n.ItemKind = r.Num<uint8_t>(L"a node");
  n.ItemFlags = r.Num<uint8_t>(L"a node");
  n.Operator = r.Num<int16_t>(L"a node");
  n.IconIndex = r.Num<int32_t>(L"a node");
  n.TextColor = r.Num<int32_t>(L"a node");
  n.BackColor = r.Num<int32_t>(L"a node");
  n.ItemTextColor = r.Num<int32_t>(L"a node");
  n.ItemBackColor = r.Num<int32_t>(L"a node");
  n.IncludeID = r.Num<int32_t>(L"a node");
  n.ReservedLong1 = r.Num<int32_t>(L"a node");
  n.ReservedLong2 = r.Num<int32_t>(L"a node");
  n.ReservedLong3 = r.Num<int32_t>(L"a node");
  n.Bold = r.Bool(L"a node");
  n.Checked = r.Bool(L"a node");
  n.ReservedFlag3 = r.Bool(L"a node");
  n.IconKey = Text8(r);
  n.Caption = Text8(r);
  n.Location = Text8(r);
  n.Data = Text8(r);
}

std::wstring Text16(Reader& r) {
  const auto count = r.Num<int16_t>(L"the text table");
  if (count < 0) {
    r.Fail(L"the text table holds a negative length at byte " + std::to_wstring(r.pos() - 2));
    return {};
  }
  const std::string raw = r.Bytes(static_cast<size_t>(count) * 2, L"the text table");
  std::wstring w(raw.size() / 2, L'\0');
  if (!raw.empty()) std::memcpy(w.data(), raw.data(), raw.size());
  return w;
}

// The shape every reader of the node array relies on: child slots inside the
// array and child lists as long as their counts say.
std::wstring CheckShape(const CatalogNodes& nodes) {
  const auto n = static_cast<int32_t>(nodes.size());
  if (n < 1 || !nodes[0].InUse()) return L"the catalog has no root node";
  std::vector<bool> listed(static_cast<size_t>(n), false);
  for (int32_t i = 0; i < n; ++i) {
    const CatalogNode& node = nodes[static_cast<size_t>(i)];
    if (!node.InUse()) continue;
    const std::wstring at = L"node " + std::to_wstring(i);
    if (node.ChildCount < 0) return at + L" has a negative child count";
    if (node.ChildCount > 0 && node.Children.size() < static_cast<size_t>(node.ChildCount) + 1)
      return at + L" lists fewer children than its count";
    for (int32_t k = 1; k <= node.ChildCount; ++k) {
      const int32_t c = node.Children[static_cast<size_t>(k)];
      if (c <= 0 || c >= n) return at + L" names a child outside the catalog";
      // A node in two child lists would make the tree loop or show twice.
      if (listed[static_cast<size_t>(c)]) return L"node " + std::to_wstring(c) + L" is listed as a child twice";
      listed[static_cast<size_t>(c)] = true;
    }
  }
  return {};
}

template <typename T>
void Put(std::string& out, T v) {
  char buf[sizeof v];
  std::memcpy(buf, &v, sizeof v);
  out.append(buf, sizeof v);
}
void PutBool(std::string& out, bool v) { Put<int16_t>(out, v ? -1 : 0); }
void PutText8(std::string& out, const std::wstring& w) {
  const std::string s = ToAnsi(w);
  Put<uint16_t>(out, static_cast<uint16_t>(s.size()));
  out += s;
}
void PutText16(std::string& out, const std::wstring& w) {
  const size_t n = std::min(w.size(), kCatalogMaxText);
  Put<int16_t>(out, static_cast<int16_t>(n));
  out.append(reinterpret_cast<const char*>(w.data()), n * 2);
}

}  // namespace

CatalogReadResult ParseCatalogBytes(const std::string& bytes, CatalogNodes& nodes, CatalogFileHeader& header) {
  CatalogReadResult result;
  Reader r(bytes);
  CatalogFileHeader h;
  h.version = r.Num<int32_t>(L"the header");
  if (!r.failed() && h.version < 1) {
    result.status = CatalogReadStatus::NotCatalog;
    return result;
  }
  if (!r.failed() && h.version >= 5) {
    const std::string magic = r.Bytes(kMagicSize, L"the header");
    if (!r.failed() && ::CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, magic.data(), kMagicSize, kCatalogMagic,
                                        kMagicSize) != CSTR_EQUAL) {
      result.status = CatalogReadStatus::NotCatalog;
      return result;
    }
  }
  h.scrollTop = r.Num<int32_t>(L"the header");
  h.currentID = r.Num<int32_t>(L"the header");
  h.nodeCount = r.Num<int32_t>(L"the header");
  CatalogNodes read;
  if (!r.failed()) {
    if (h.nodeCount < 1) r.Fail(L"the catalog holds no root node");
    else if (static_cast<uint64_t>(h.nodeCount) * kMinRecordSize > r.left())
      r.Fail(L"the file is too short for its " + std::to_wstring(h.nodeCount) + L" nodes");
  }
  if (!r.failed()) {
    read.resize(static_cast<size_t>(h.nodeCount));
    for (auto& n : read) {
      if (r.failed()) break;
      ReadRecord(r, n);
    }
  }
  if (!r.failed() && h.version >= 5 && r.left() > 0) {
    for (auto& n : read) {
      n.Caption = Text16(r);
      n.Location = Text16(r);
      n.Data = Text16(r);
      if (r.failed()) break;
    }
  }
  std::wstring why = r.failed() ? r.why() : CheckShape(read);
  if (!why.empty()) {
    result.status = CatalogReadStatus::Damaged;
    result.detail = std::move(why);
    return result;
  }
  nodes = std::move(read);
  header = h;
  return result;
}

std::string SerializeCatalog(const CatalogNodes& nodes, const CatalogFileHeader& header) {
  std::string out;
  Put<int32_t>(out, kCatalogVersion);
  out.append(kCatalogMagic, kMagicSize);
  Put<int32_t>(out, header.scrollTop);
  Put<int32_t>(out, header.currentID);
  Put<int32_t>(out, static_cast<int32_t>(nodes.size()));
  for (const CatalogNode& n : nodes) {
    Put<int32_t>(out, n.NodeID);
    Put<int32_t>(out, n.ParentID);
    if (n.Children.empty()) {
      Put<int16_t>(out, 0);
    } else {
      Put<int16_t>(out, 1);
      Put<int32_t>(out, static_cast<int32_t>(n.Children.size()));
      Put<int32_t>(out, 0);
      for (int32_t c : n.Children) Put<int32_t>(out, c);
    }
    Put<int32_t>(out, n.ChildCount);
    Put<int32_t>(out, n.Level);
    PutBool(out, n.Expanded);
    PutBool(out, n.ReservedFlag1);
    PutBool(out, n.ChildrenUnsorted);
    PutBool(out, n.OwnColors);
    PutBool(out, n.ReservedFlag2);
    Put<int32_t>(out, n.NodeType);
    Put<uint8_t>(out, n.ItemKind);
    Put<uint8_t>(out, n.ItemFlags);
    Put<int16_t>(out, n.Operator);
    Put<int32_t>(out, n.IconIndex);
    for (int32_t v : {n.TextColor, n.BackColor, n.ItemTextColor, n.ItemBackColor, n.IncludeID, n.ReservedLong1,
                      n.ReservedLong2, n.ReservedLong3})
      Put<int32_t>(out, v);
    PutBool(out, n.Bold);
    PutBool(out, n.Checked);
    PutBool(out, n.ReservedFlag3);
    for (const std::wstring* t : {&n.IconKey, &n.Caption, &n.Location, &n.Data}) PutText8(out, *t);
  }
  for (const CatalogNode& n : nodes)
    for (const std::wstring* t : {&n.Caption, &n.Location, &n.Data}) PutText16(out, *t);
  return out;
}

CatalogReadResult ReadCatalogFile(const std::wstring& path, CatalogNodes& nodes, CatalogFileHeader& header) {
  CatalogReadResult result;
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    result.status = CatalogReadStatus::Missing;
    return result;
  }
  std::string bytes;
  if (const DWORD e = ReadWholeFile(path, bytes)) {
    result.status = CatalogReadStatus::ReadFailed;
    result.error = e;
    return result;
  }
  return ParseCatalogBytes(bytes, nodes, header);
}

DWORD WriteCatalogFile(const std::wstring& path, const CatalogNodes& nodes, const CatalogFileHeader& header) {
  const size_t slash = path.find_last_of(L'\\');
  if (slash != std::wstring::npos && slash > 0) {
    const std::wstring folder = path.substr(0, slash);
    const DWORD a = ::GetFileAttributesW(folder.c_str());
    if ((a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY)) && !CreateFolderLevels(folder))
      return ::GetLastError() ? ::GetLastError() : ERROR_PATH_NOT_FOUND;
  }
  const std::string image = SerializeCatalog(nodes, header);
  return WriteFileAtomic(path, image.data(), image.size());
}

bool IsCatalogFile(const std::wstring& path, bool& exists) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  exists = true;
  // Only the header is read.
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  char header[4 + kMagicSize];
  DWORD read = 0;
  if (!::ReadFile(file.get(), header, sizeof header, &read, nullptr) || read != sizeof header) return false;
  int32_t version = 0;
  std::memcpy(&version, header, 4);
  return version >= 5 && ::CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, header + 4, kMagicSize, kCatalogMagic,
                                          kMagicSize) == CSTR_EQUAL;
}

}  // namespace nv
