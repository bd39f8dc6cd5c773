#pragma once

#include <zip.h>

namespace plandera {

// The functions of libzip that zipped plans are read with, looked up when the first zipped plan
// is read instead of when the program starts: libzip brings libcrypto with it, and loading the
// two cost every command a tenth of an empty plan's export, though few plans are zipped.
struct ZipLibrary {
  decltype(&zip_discard) discard;
  decltype(&zip_error_fini) error_fini;
  decltype(&zip_error_init) error_init;
  decltype(&zip_fclose) fclose;
  decltype(&zip_file_get_external_attributes) file_get_external_attributes;
  decltype(&zip_file_strerror) file_strerror;
  decltype(&zip_fopen_index) fopen_index;
  decltype(&zip_fread) fread;
  decltype(&zip_get_name) get_name;
  decltype(&zip_get_num_entries) get_num_entries;
  decltype(&zip_open) open;
  decltype(&zip_open_from_source) open_from_source;
  decltype(&zip_source_buffer_create) source_buffer_create;
  decltype(&zip_source_free) source_free;
  decltype(&zip_stat_index) stat_index;
  decltype(&zip_stat_init) stat_init;
  decltype(&zip_strerror) strerror;
};

// The library, loaded on first use; null when it cannot be loaded (then ZipLibraryName() is
// what is missing).
const ZipLibrary* LoadZipLibrary();
const char* ZipLibraryName();

}  // namespace plandera
