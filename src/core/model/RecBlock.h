#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/RecObj.h"

namespace plandera {

// The elements of a full-size block (660 KB): plan loading reads this many at a time.
inline constexpr size_t kRecBlockElements = 2048;

// Room for many elements side by side, allocated in one piece, so that a plan
// file's records can be read straight into their places (one allocation and no
// copying per element). A RecBlock is its filler's hold on the room; every
// element handed out of it holds the room as well, wherever the element goes
// afterwards (a plan, a redo list, the copy buffer, another plan), and deleting
// the element the ordinary way (its unique_ptr) gives its place back. The room
// is freed when the last of them lets go, so an element never outlives it.
class RecBlock {
 public:
  // Room for count elements (at least one); the bytes are not initialised.
  explicit RecBlock(size_t count);
  ~RecBlock();
  RecBlock(const RecBlock&) = delete;
  RecBlock& operator=(const RecBlock&) = delete;

  size_t Capacity() const { return capacity_; }
  // The places' bytes, Capacity() × 323 of them, to be filled with records.
  uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(places_); }
  // Places handed out so far; they are the first ones.
  size_t HandedOut() const { return next_; }

  // Hands out the next count places (filled by now) as owned elements, appended to out in
  // order; a count beyond the places left is cut to them. When out cannot grow, it throws
  // before anything is handed out.
  void HandOut(size_t count, std::vector<std::unique_ptr<TRecObj>>& out);

 private:
  TRecObj* places_;
  size_t capacity_;
  size_t next_ = 0;
};

// Whether an element lives in a block's room (else it came from the free store).
bool IsInRecBlock(const TRecObj* element);

// The number of blocks whose room is still held, by their fillers or their elements.
size_t RecBlocksInUse();

// Rooms of full-size blocks nothing holds any more are kept (up to 64 MB) for the next blocks:
// a plan closed and another loaded reuse memory the program already has. Their number, and
// freeing them (when memory is short, or to measure loading into memory never touched before).
size_t SpareRecBlockRooms();
void FreeSpareRecBlockRooms();

}  // namespace plandera
