#pragma once

#include <cstddef>
#include <type_traits>

#include "core/model/PlnRec.h"

namespace plandera {

// The object that holds one element record inside a plan, a redo list or the
// copy buffer. It is created zero-filled; copying it copies all 323 bytes.
// It is its record and nothing more, so that a loaded plan's elements can sit
// side by side in a RecBlock and be read straight from the file; deleting an
// element (through its unique_ptr, as everywhere) knows whether it came from
// the free store or from a block.
class TRecObj {
 public:
  TRecObj() : Rec(BlankRecord()) {}
  explicit TRecObj(const TPlnRec& rec) : Rec(rec) {}

  static void* operator new(std::size_t size);
  static void operator delete(void* element) noexcept;

  TPlnRec Rec;
};

static_assert(sizeof(TRecObj) == kRecordSize && alignof(TRecObj) == 1,
              "elements of a block lie one record apart");
static_assert(std::is_trivially_copyable_v<TRecObj> && std::is_trivially_destructible_v<TRecObj>);

}  // namespace plandera
