#pragma once
// Loads the dialog module (setup/DialogModule.h) from the program's folder, once.

#include <string>

#include "setup/DialogModule.h"

namespace vuzla {

// The module's entries, or nullptr when it cannot be loaded; error then says why.
const DialogEntries* LoadDialogModule(const std::string& programFolder, std::string& error);

}  // namespace vuzla
