/*
 * Stores undone elements for Redo. Push adds to the front and Pop takes from the front, so the
 * element undone last comes back first.
 */
#include "core/plans/RedoLists.h"

namespace plandera {

void TRedoList::Push(std::unique_ptr<TRecObj> element) {
  // A null element is not stored, so the list never holds an empty entry.
  if (element) {
    items_.push_front(std::move(element));
  }
}

std::unique_ptr<TRecObj> TRedoList::Pop() {
  if (items_.empty()) {
    return nullptr;
  }
  std::unique_ptr<TRecObj> element = std::move(items_.front());
  items_.pop_front();
  return element;
}

void TRedoLists::Remove(int index) {
  if (ValidIndex(index)) {
    lists_.erase(lists_.begin() + index);
  }
}

}  // namespace plandera
