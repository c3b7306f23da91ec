#pragma once
// A small catalog shared by the catalog tests: two categories with items.
#include "catalog/pane/CListCatalog.h"

namespace nvtest {

struct SampleSlots {
  int32_t places = 0, docs = 0, temp = 0, music = 0, tools = 0, notes = 0;
};

// "Places" (expanded): Docs, Temp, Music; "Tools" (collapsed): Notes.
inline SampleSlots MakeSampleCatalog(nv::CListCatalog& c) {
  using namespace nv;
  c.InitCatalogControl();
  SampleSlots s;
  s.places = c.AddNode(0, L"", kCatCategory, L"Places");
  s.docs = c.AddNode(s.places, L"C:\\Docs", kCatItem, L"Docs");
  s.temp = c.AddNode(s.places, L"C:\\Temp", kCatItem, L"Temp");
  s.music = c.AddNode(s.places, L"D:\\Music", kCatItem, L"Music");
  s.tools = c.AddNode(0, L"Programs and helpers", kCatCategory, L"Tools");
  s.notes = c.AddNode(s.tools, L"C:\\Notes.txt", kCatItem, L"Notes");
  c.Node(s.places).Expanded = true;
  return s;
}

}  // namespace nvtest
