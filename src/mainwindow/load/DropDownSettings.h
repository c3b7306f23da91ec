#pragma once
// The typing behaviour the main window's drop-down boxes take from the
// settings: the six "DC..." selection switches with a box's own four flags,
// the marked-text colour, the match mode and when Enter confirms.
#include "controls/dropdown/CDropDown.h"

namespace nv {

// The four flags a box adds after the six selection settings.
struct SelectionTail {
  bool matchMode, suggestOneChar, escRestores, keepSelectionOnFocus;
};

// The six settings, each on when 1, followed by `tail`.
CDropDown::Behaviour BehaviourFromSettings(const SelectionTail& tail);

// When Enter confirms: with the list open, from the item menu, with the list closed.
struct ConfirmFlags {
  bool onEnterOpen, fromMenu, onEnter;
};

// Marked-text colour ("clrMarkedTextWindow"), when Enter confirms, the
// selection behaviour and the match mode ("AutoCompleteMatchFromBeginning").
void ApplyTypingOptions(CDropDown& box, const ConfirmFlags& confirm, const SelectionTail& tail);

// 1 matches anywhere, 0 from the beginning.
long SuggestMatchModeFromSettings();

}  // namespace nv
