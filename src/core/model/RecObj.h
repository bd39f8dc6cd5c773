#pragma once

#include "core/model/PlnRec.h"

namespace plandera {

// The object that holds one element record inside a plan, a redo list or the
// copy buffer. It is created zero-filled; copying it copies all 323 bytes.
class TRecObj {
 public:
  TRecObj() : Rec(BlankRecord()) {}
  explicit TRecObj(const TPlnRec& rec) : Rec(rec) {}

  TPlnRec Rec;
};

}  // namespace plandera
