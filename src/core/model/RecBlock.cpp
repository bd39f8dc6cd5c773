#include "core/model/RecBlock.h"

#include "core/model/PopulatePages.h"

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

// Memory a block no longer uses stays allocated (a deleted element's place until its whole block
// goes, a spare room until it is reused); under the address sanitizer it is marked unusable
// meanwhile, so a use after the delete is still caught.
void MarkUnusable([[maybe_unused]] const void* p, [[maybe_unused]] size_t bytes) {
#if defined(PLANDERA_ASAN)
  ASAN_POISON_MEMORY_REGION(p, bytes);
#endif
}

void MarkUsable([[maybe_unused]] const void* p, [[maybe_unused]] size_t bytes) {
#if defined(PLANDERA_ASAN)
  ASAN_UNPOISON_MEMORY_REGION(p, bytes);
#endif
}

uintptr_t Address(const void* p) {
  return reinterpret_cast<uintptr_t>(p);
}

// At most this much memory of full-size rooms is kept for the next load when its block goes: a
// plan closed and another opened reuse memory already in the program instead of asking the system
// for fresh pages, each touched for the first time at a cost (as the free store keeps freed memory).
constexpr size_t kMaxSpareBytes = size_t{64} << 20;
constexpr size_t kRoomBytes = kRecBlockElements * kRecordSize;
constexpr size_t kMaxSpareRooms = kMaxSpareBytes / kRoomBytes;

// The room of one block and the number of its holders: its filler while the RecBlock
// exists, and each element handed out and not yet deleted.
struct Room {
  TRecObj* places;
  size_t capacity;
  size_t holders;
};

// Every block's room by address, so that deleting an element finds the room it lives in, and the
// spare full-size rooms. One lock guards the table, every count of holders and the spares.
class Rooms {
 public:
  // Never destroyed: elements may still be deleted while static objects go away.
  static Rooms& Instance() {
    static Rooms* rooms = new Rooms;
    return *rooms;
  }

  TRecObj* Allocate(size_t capacity) {
    if (capacity == kRecBlockElements) {
      std::lock_guard lock(mutex_);
      if (!spares_.empty()) {
        TRecObj* places = spares_.back();
        spares_.pop_back();
        MarkUsable(places, kRoomBytes);
        return places;
      }
    }
    if (capacity > std::numeric_limits<size_t>::max() / kRecordSize) {
      throw std::bad_alloc();
    }
    // The allocation creates the array of elements; their bytes are the file's to fill, all of
    // them, so the fresh pages are mapped in at once.
    auto* places = static_cast<TRecObj*>(::operator new(capacity* kRecordSize));
    PopulatePages(places, capacity * kRecordSize);
    return places;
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
    std::lock_guard lock(mutex_);
    Room* room = Find(p);
    if (room == nullptr) {
      return false;
    }
    if (element) {
      MarkUnusable(p, kRecordSize);
    }
    if (--room->holders > 0) {
      return true;
    }
    rooms_.erase(std::find(rooms_.begin(), rooms_.end(), room));
    count_.store(rooms_.size(), std::memory_order_release);
    Free(room->places, room->capacity);
    delete room;
    return true;
  }

  // Frees a room that was never added (its block failed to start).
  void FreeUnused(TRecObj* places, size_t capacity) {
    std::lock_guard lock(mutex_);
    Free(places, capacity);
  }

  void DropSpares() {
    std::vector<TRecObj*> spares;
    {
      std::lock_guard lock(mutex_);
      spares.swap(spares_);
    }
    for (TRecObj* places : spares) {
      MarkUsable(places, kRoomBytes);
      ::operator delete(static_cast<void*>(places));
    }
  }

  bool Contains(const void* p) {
    if (count_.load(std::memory_order_acquire) == 0) {
      return false;
    }
    std::lock_guard lock(mutex_);
    return Find(p) != nullptr;
  }

  size_t Count() const { return count_.load(std::memory_order_acquire); }

  size_t SpareCount() {
    std::lock_guard lock(mutex_);
    return spares_.size();
  }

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

  // Keeps a full-size room as a spare while there is room for it, else frees it. Called under the lock.
  void Free(TRecObj* places, size_t capacity) {
    if (capacity == kRecBlockElements && spares_.size() < kMaxSpareRooms) {
      spares_.push_back(places);  // capacity reserved beforehand, so this never throws
      MarkUnusable(places, kRoomBytes);
      return;
    }
    MarkUsable(places, capacity * kRecordSize);
    ::operator delete(static_cast<void*>(places));
  }

  Rooms() { spares_.reserve(kMaxSpareRooms); }

  std::mutex mutex_;
  std::vector<Room*> rooms_;  // by the address of their places
  std::vector<TRecObj*> spares_;
  std::atomic<size_t> count_{0};
};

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
    : places_(Rooms::Instance().Allocate(std::max<size_t>(count, 1))), capacity_(std::max<size_t>(count, 1)) {
  try {
    Rooms::Instance().Add(places_, capacity_);
  } catch (...) {
    Rooms::Instance().FreeUnused(places_, capacity_);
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

size_t SpareRecBlockRooms() {
  return Rooms::Instance().SpareCount();
}

void FreeSpareRecBlockRooms() {
  Rooms::Instance().DropSpares();
}

}  // namespace plandera
