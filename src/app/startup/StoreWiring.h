#pragma once
// Hands the settings store what start-up has found: folders, the
// configuration's name and the program's own services.
namespace nv {

// Call after DataPath and the data subfolders are set.
void WireStoreServices();

}  // namespace nv
