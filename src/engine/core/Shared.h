#pragma once

#include <concepts>
#include <memory>

[[noreturn]] void ThrowEmptyHandle(const char* kind);

// Shared ownership of a plain record, such as a table row or a saved item. Using an empty one throws.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  explicit Shared(std::shared_ptr<T> record) : Record(std::move(record)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Shared(Shared<U> other) : Record(std::move(other.Record)) {}

  explicit operator bool() const { return Record != nullptr; }
  T* Get() const { return Record.get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Record) ThrowEmptyHandle("Shared");
    return Record.get();
  }
  // Empty unless the record is a U.
  template <class U>
  Shared<U> As() const {
    return Shared<U>(std::dynamic_pointer_cast<U>(Record));
  }

  // Identity, not contents.
  template <class U>
  bool operator==(const Shared<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Shared;

  std::shared_ptr<T> Record;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// Base of a record, always made by MakeShared, that hands out references to itself.
template <class T>
class SharesItself : public std::enable_shared_from_this<T> {
 public:
  Shared<T> Share() { return Shared<T>(this->shared_from_this()); }
  Shared<const T> Share() const { return Shared<const T>(this->shared_from_this()); }
};
