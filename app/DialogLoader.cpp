/*
 * Opens the dialog's shared library and keeps its entry table for later calls.
 */
#include "app/DialogLoader.h"

#include <dlfcn.h>

namespace vuzla {

const DialogEntries* LoadDialogModule(const std::string& programFolder, std::string& error) {
  // Stays null after a failure, so the next call tries again.
  static const DialogEntries* loaded = nullptr;
  if (loaded != nullptr) return loaded;
  const std::string path = programFolder + DialogModuleFile;
  // RTLD_NOW resolves the functions at once, so a missing one fails here, not in mid-dialog.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = ::dlerror();
    error = "the options dialog cannot be loaded: " + std::string(why != nullptr ? why : path);
    return nullptr;
  }
  using EntriesFunction = const DialogEntries* (*)();
  const auto entries = reinterpret_cast<EntriesFunction>(::dlsym(module, DialogEntriesSymbol));
  if (entries == nullptr) {
    error = "the options dialog cannot be loaded: " + path + " has no " + DialogEntriesSymbol;
    return nullptr;
  }
  loaded = entries();
  return loaded;
}

}  // namespace vuzla
