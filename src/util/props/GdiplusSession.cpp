#include "util/props/GdiplusSession.h"

namespace nv::props {
namespace {
ULONG_PTR g_token = 0;
bool g_tried = false;
}  // namespace

bool EnsureGdiplus() {
  if (g_token) return true;
  if (g_tried) return false;
  g_tried = true;
  Gdiplus::GdiplusStartupInput input;
  return Gdiplus::GdiplusStartup(&g_token, &input, nullptr) == Gdiplus::Ok && g_token;
}

void UseGdiplusToken(ULONG_PTR token) { g_token = token; }

}  // namespace nv::props
