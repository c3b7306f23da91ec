#include "util/props/GdiplusSession.h"

namespace nv::props {
namespace {
ULONG_PTR g_token = 0;
bool g_tried = false;  // a failed or ended start is not retried on demand
}  // namespace

int StartGdiplus() {
  if (g_token) return 0;
  g_tried = true;
  Gdiplus::GdiplusStartupInput input;
  const Gdiplus::Status status = Gdiplus::GdiplusStartup(&g_token, &input, nullptr);
  if (status != Gdiplus::Ok) g_token = 0;
  return static_cast<int>(status);
}

bool EnsureGdiplus() {
  if (g_token) return true;
  if (g_tried) return false;
  return StartGdiplus() == 0 && g_token;
}

void EndGdiplus() {
  g_tried = true;
  if (!g_token) return;
  Gdiplus::GdiplusShutdown(g_token);
  g_token = 0;
}

void UseGdiplusToken(ULONG_PTR token) { g_token = token; }

}  // namespace nv::props
