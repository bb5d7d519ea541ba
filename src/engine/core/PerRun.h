#pragma once

#include <utility>

class PerRunBase {
 public:
  // Called when the engine shuts down.
  static void ResetAll();

  PerRunBase(const PerRunBase&) = delete;
  PerRunBase& operator=(const PerRunBase&) = delete;

 protected:
  PerRunBase();
  ~PerRunBase() = default;

 private:
  virtual void Reset() = 0;
};

// A static that lasts for one run of the game. Tests start the game many times in one process, and each start
// must find it as a new process would. Only for objects of static storage.
template <class T>
class PerRun final : PerRunBase {
 public:
  PerRun() : Fresh([](const T*) { return T{}; }) {}
  explicit PerRun(T initial)
      : Initial(initial), Value(std::move(initial)), Fresh([](const T* from) { return *from; }) {}

  T& operator*() { return Value; }
  T* operator->() { return &Value; }
  PerRun& operator=(T value) {
    Value = std::move(value);
    return *this;
  }

 private:
  // The old value is destroyed only once the new one is in place.
  void Reset() override { [[maybe_unused]] T old = std::exchange(Value, Fresh(&Initial)); }

  T Initial{};
  T Value{};
  T (*Fresh)(const T*);
};
