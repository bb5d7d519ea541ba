#pragma once

#include "engine/Core.h"

// An owned item is saved as one small row for each of its aspects, all under the item's key.

// The row that every owned item has.
struct UserItem {
  static void Describe(Schema<UserItem>& schema);

  UserItem() = default;
  // Dated now, on the server clock.
  UserItem(std::string id, int64_t key);

  int64_t Key = 0;
  std::string ID;
  std::string Date;  // milliseconds since 1970 UTC, in decimal
  bool IsStorage = false;
};

// A row that holds one value.
template <class T>
struct UserItemValue {
  static void Describe(Schema<UserItemValue>& schema) { FIELDS(Key, Value); }

  explicit UserItemValue(int64_t key = 0, T value = {}) : Key(key), Value(std::move(value)) {}
  void Set(T value) { Value = std::move(value); }

  int64_t Key;
  T Value;
};

// The character that has the item equipped.
struct UserItemOwnerChar : UserItemValue<std::string> {
  using UserItemValue::UserItemValue;
  bool Valid() const { return !Value.empty(); }
};

// The key of the weapon on which the item is mounted.
struct UserItemOwnerItem : UserItemValue<int64_t> {
  explicit UserItemOwnerItem(int64_t key = 0) : UserItemValue(key, -1) {}
  bool Valid() const { return Value >= 0; }
};

struct UserItemDurability : UserItemValue<float> {
  using UserItemValue::UserItemValue;
};

struct UserItemCount : UserItemValue<int> {
  using UserItemValue::UserItemValue;
  bool Valid() const { return Value >= 0; }
};

struct UserItemQuality : UserItemValue<int> {
  using UserItemValue::UserItemValue;
  bool Valid() const { return Value >= 0; }
};

struct UserItemWeapon {
  static void Describe(Schema<UserItemWeapon>& schema);

  explicit UserItemWeapon(int64_t key = 0, int ammo = 0) : Key(key), Ammo(ammo) {}

  int64_t Key;
  int Slot = 0;
  int Level = 0;
  int Exp = 0;
  int Ammo;
  std::string BulletID;  // empty for the default bullet
};
