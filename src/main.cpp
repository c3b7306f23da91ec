#include "app/Main.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  return nv::Main(instance, commandLine ? commandLine : L"");
}
