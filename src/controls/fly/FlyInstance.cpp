#include "controls/fly/FlyInstance.h"
#include "controls/fly/CFly.h"

namespace nv {
namespace {
CFly* gFly = nullptr;
}

CFly* Fly() { return gFly; }
void InstallFly(CFly* fly) { gFly = fly; }
bool FlyVisible() { return gFly && gFly->Visible(); }

}  // namespace nv
