#pragma once

#include <functional>
#include <optional>
#include <string>

namespace plandera::test {

// Runs `body` in a child process without root's permission override, so that folders a test
// made unwritable (chmod) refuse writes even when the tests run as root: as root the child
// becomes the user "nobody" (65534) first. Answers what `body` returned, or std::nullopt when
// the child could not be made or ended abnormally. Files the child must reach need
// permissions for "nobody" too.
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& body);

}  // namespace plandera::test
