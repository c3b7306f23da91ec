#pragma once
// The [Layout] settings: the main window's arrangement, loaded and saved
// with the main INI file. The main window lays itself out from this record
// (its layout state starts as a copy and is copied back before a save).
#include "mainwindow/layout/LayoutTypes.h"

namespace nv {

inline layout::LayoutSettings LayoutKeys;

}  // namespace nv
