/*
 * Makes a fresh, uniquely named folder under the system temporary directory for one test and
 * removes it, with all its contents, when destroyed.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace plandera::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "plandera-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::filesystem::filesystem_error("mkdtemp failed", pattern, std::error_code(errno, std::generic_category()));
  }
  // mkdtemp rewrote the trailing XXXXXX in place, so the pattern now names the folder it made.
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Errors are swallowed so that the destructor never throws.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace plandera::test
