#pragma once
// The one place that includes the Windows headers, in the order they need.
#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>
#include <shlobj.h>
#include <shellapi.h>
#include <uxtheme.h>
