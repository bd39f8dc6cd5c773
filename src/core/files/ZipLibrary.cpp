/*
 * Loads libzip at run time with dlopen, using the name fixed when the program was built. Each
 * needed function is looked up with dlsym into a ZipLibrary table. The outcome is cached in
 * function-local statics, so the lookup runs only once. If a single symbol is missing the whole
 * load fails, and LoadZipLibrary then answers null on every call.
 */
#include "core/files/ZipLibrary.h"

#include <dlfcn.h>

#ifndef PLANDERA_LIBZIP_SONAME
#error "the build gives the name of the libzip it was built against"
#endif
// sizeof counts the literal's terminating NUL, so a name of length zero has size 1.
static_assert(sizeof(PLANDERA_LIBZIP_SONAME) > 1, "an empty name would find the program itself");

namespace plandera {
namespace {

// Casts the dlsym result to the exact pointer type of the table field and answers whether the
// symbol was found.
template <typename Function>
bool Find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

// By its versioned name only, as the program's own dependencies are found: the one libzip the
// program was built against, from the system's library folders.
bool Load(ZipLibrary& z) {
  // RTLD_NOW resolves all of libzip's symbols at once, so a broken install fails here rather than
  // in the middle of a read; RTLD_LOCAL keeps its symbols out of the global namespace.
  void* handle = dlopen(PLANDERA_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
  return handle != nullptr && Find(handle, "zip_discard", z.discard) &&
         Find(handle, "zip_error_fini", z.error_fini) && Find(handle, "zip_error_init", z.error_init) &&
         Find(handle, "zip_fclose", z.fclose) &&
         Find(handle, "zip_file_get_external_attributes", z.file_get_external_attributes) &&
         Find(handle, "zip_file_strerror", z.file_strerror) &&
         Find(handle, "zip_fopen_index", z.fopen_index) && Find(handle, "zip_fread", z.fread) &&
         Find(handle, "zip_get_name", z.get_name) && Find(handle, "zip_get_num_entries", z.get_num_entries) &&
         Find(handle, "zip_open", z.open) && Find(handle, "zip_open_from_source", z.open_from_source) &&
         Find(handle, "zip_source_buffer_create", z.source_buffer_create) &&
         Find(handle, "zip_source_free", z.source_free) && Find(handle, "zip_stat_index", z.stat_index) &&
         Find(handle, "zip_stat_init", z.stat_init) && Find(handle, "zip_strerror", z.strerror);
}

}  // namespace

const ZipLibrary* LoadZipLibrary() {
  static ZipLibrary library{};
  // The static is initialised on the first call only, and thread-safely; a failed load is never
  // retried.
  static const bool loaded = Load(library);
  return loaded ? &library : nullptr;
}

const char* ZipLibraryName() {
  return PLANDERA_LIBZIP_SONAME;
}

}  // namespace plandera
