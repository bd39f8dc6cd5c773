#pragma once

#include <utility>

namespace plandera {

// Holds a setting at another value for the length of one command and gives the
// user's value back however the command ends (an early return or an exception
// included). Only the value in memory changes: the settings file is never
// written, so the user's choice survives even a crash in between.
template <class T>
class ScopedSetting {
 public:
  ScopedSetting(T& setting, T forced) : setting_(setting), kept_(std::exchange(setting, std::move(forced))) {}
  ~ScopedSetting() { setting_ = std::move(kept_); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  T& setting_;
  T kept_;
};

}  // namespace plandera
