#pragma once
// The program-wide floating list: the main window creates the one CFly,
// installs it here for the life of its controls and removes it when it
// unloads. Code that behaves differently while the popup is open asks
// FlyVisible().
namespace nv {

class CFly;

CFly* Fly();  // null before the main window set it up and after it unloads
void InstallFly(CFly* fly);
bool FlyVisible();

}  // namespace nv
