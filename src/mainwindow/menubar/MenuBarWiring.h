#pragma once
// What the main window's menu bar reaches in the program: the labels of the
// tags database, captions through the command catalogue and images from the
// image pool.
#include "mainwindow/menubar/MainMenuBar.h"

namespace nv {

// The services with the program's own parts (the label commands are
// registered in the catalogue on the way).
MenuBarServices MainMenuBarServices();

}  // namespace nv
