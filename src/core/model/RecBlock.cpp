#include "core/model/RecBlock.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PLANDERA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLANDERA_ASAN 1
#endif
#endif
#if defined(PLANDERA_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace plandera {
namespace {

// A deleted element's place stays allocated until its whole block goes; under the address
// sanitizer it is marked unusable meanwhile, so a use after the delete is still caught.
void MarkPlaceUnusable([[maybe_unused]] const void* place) {
#if defined(PLANDERA_ASAN)
  ASAN_POISON_MEMORY_REGION(place, kRecordSize);
#endif
}

void MarkRoomUsable([[maybe_unused]] const void* room, [[maybe_unused]] size_t bytes) {
#if defined(PLANDERA_ASAN)
  ASAN_UNPOISON_MEMORY_REGION(room, bytes);
#endif
}

uintptr_t Address(const void* p) {
  return reinterpret_cast<uintptr_t>(p);
}

// The room of one block and the number of its holders: its filler while the RecBlock
// exists, and each element handed out and not yet deleted.
struct Room {
  TRecObj* places;
  size_t capacity;
  size_t holders;
};

// Every block's room by address, so that deleting an element finds the room it lives in.
// One lock guards the table and every count of holders.
class Rooms {
 public:
  // Never destroyed: elements may still be deleted while static objects go away.
  static Rooms& Instance() {
    static Rooms* rooms = new Rooms;
    return *rooms;
  }

  void Add(TRecObj* places, size_t capacity) {
    auto room = std::make_unique<Room>(Room{places, capacity, 1});
    std::lock_guard lock(mutex_);
    auto at = std::upper_bound(rooms_.begin(), rooms_.end(), Address(places),
                               [](uintptr_t a, const Room* r) { return a < Address(r->places); });
    rooms_.insert(at, room.get());
    room.release();
    count_.store(rooms_.size(), std::memory_order_release);
  }

  void Hold(const void* places, size_t count) {
    std::lock_guard lock(mutex_);
    if (Room* room = Find(places)) {
      room->holders += count;
    }
  }

  // Drops the hold of whatever lives at p: the filler (at the first place) or an element.
  // False when p lies in no block's room.
  bool Release(const void* p, bool element) {
    if (count_.load(std::memory_order_acquire) == 0) {
      return false;
    }
    std::unique_lock lock(mutex_);
    Room* room = Find(p);
    if (room == nullptr) {
      return false;
    }
    if (element) {
      MarkPlaceUnusable(p);
    }
    if (--room->holders > 0) {
      return true;
    }
    rooms_.erase(std::find(rooms_.begin(), rooms_.end(), room));
    count_.store(rooms_.size(), std::memory_order_release);
    lock.unlock();
    MarkRoomUsable(room->places, room->capacity * kRecordSize);
    ::operator delete(static_cast<void*>(room->places));
    delete room;
    return true;
  }

  bool Contains(const void* p) {
    if (count_.load(std::memory_order_acquire) == 0) {
      return false;
    }
    std::lock_guard lock(mutex_);
    return Find(p) != nullptr;
  }

  size_t Count() const { return count_.load(std::memory_order_acquire); }

 private:
  // The room whose places cover p; nullptr when none does. Called under the lock.
  Room* Find(const void* p) const {
    uintptr_t at = Address(p);
    auto after = std::upper_bound(rooms_.begin(), rooms_.end(), at,
                                  [](uintptr_t a, const Room* r) { return a < Address(r->places); });
    if (after == rooms_.begin()) {
      return nullptr;
    }
    Room* room = *(after - 1);
    return at - Address(room->places) < room->capacity * kRecordSize ? room : nullptr;
  }

  std::mutex mutex_;
  std::vector<Room*> rooms_;  // by the address of their places
  std::atomic<size_t> count_{0};
};

TRecObj* AllocatePlaces(size_t count) {
  if (count > std::numeric_limits<size_t>::max() / kRecordSize) {
    throw std::bad_alloc();
  }
  // The allocation creates the array of elements; their bytes are the file's to fill.
  return static_cast<TRecObj*>(::operator new(count* kRecordSize));
}

}  // namespace

// Elements made one at a time come from the free store; deleting one that lives in a
// block gives its place back to the block instead.
void* TRecObj::operator new(std::size_t size) {
  return ::operator new(size);
}

void TRecObj::operator delete(void* element) noexcept {
  if (element != nullptr && !Rooms::Instance().Release(element, true)) {
    ::operator delete(element);
  }
}

RecBlock::RecBlock(size_t count)
    : places_(AllocatePlaces(std::max<size_t>(count, 1))), capacity_(std::max<size_t>(count, 1)) {
  try {
    Rooms::Instance().Add(places_, capacity_);
  } catch (...) {
    ::operator delete(static_cast<void*>(places_));
    throw;
  }
}

RecBlock::~RecBlock() {
  Rooms::Instance().Release(places_, false);
}

void RecBlock::HandOut(size_t count, std::vector<std::unique_ptr<TRecObj>>& out) {
  count = std::min(count, capacity_ - next_);
  if (count == 0) {
    return;
  }
  if (out.capacity() - out.size() < count) {
    out.reserve(std::max(out.size() + count, 2 * out.capacity()));
  }
  // From here nothing throws: the holds taken are exactly the elements handed out.
  Rooms::Instance().Hold(places_, count);
  for (size_t i = 0; i < count; ++i) {
    out.emplace_back(places_ + next_ + i);
  }
  next_ += count;
}

bool IsInRecBlock(const TRecObj* element) {
  return element != nullptr && Rooms::Instance().Contains(element);
}

size_t RecBlocksInUse() {
  return Rooms::Instance().Count();
}

}  // namespace plandera
