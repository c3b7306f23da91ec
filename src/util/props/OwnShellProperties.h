#pragma once
// Our own answers to the shell's extended properties of files, used where
// the shell cannot answer them (Wine implements none): sizes, times,
// attributes, image dimensions, photo fields and file versions, by their
// canonical names ("System.Image.Dimensions") or the short names the
// shell also accepts ("dimensions", "fileversion").
#include "platform/Variant.h"

#include <string>

namespace nv::props {

// True with the value when the name is one we answer and the file has it.
bool OwnExtendedProperty(const std::wstring& path, const std::wstring& name, Variant& value);

}  // namespace nv::props
