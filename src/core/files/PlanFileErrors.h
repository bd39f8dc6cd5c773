#pragma once

#include <stdexcept>
#include <string>

namespace plandera {

// The failures the plan-file reader and writer raise. Each carries the message
// text the command that started the save or load shows to the user.
class EPlanFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writing a plan file failed (header, an element the user gave up on, or closing).
class ESaveRecord0Error : public EPlanFileError {
 public:
  using EPlanFileError::EPlanFileError;
};

// Reading a plan file failed (its header, or closing it).
class EReadRecord0Error : public EPlanFileError {
 public:
  using EPlanFileError::EPlanFileError;
};

// The plan file is read-only and could not be made writable.
class EReadOnlyError : public EPlanFileError {
 public:
  using EPlanFileError::EPlanFileError;
};

}  // namespace plandera
