#pragma once
// Kept for existing callers: interface texts come from the text services'
// Translate (util/text/TextEnv.h); dialogs use Tr (controls/dialogs/Tr.h).
#include "util/text/TextEnv.h"
