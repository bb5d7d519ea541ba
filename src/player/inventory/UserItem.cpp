/*
 * Names the fields that are saved for an item's base and weapon rows, and dates new items.
 */
#include "player/inventory/UserItem.h"

#include "player/online/Server.h"

void UserItem::Describe(Schema<UserItem>& schema) { FIELDS(Key, ID, Date, IsStorage); }

UserItem::UserItem(std::string id, int64_t key) : Key(key), ID(std::move(id)), Date(std::to_string(SERVER::UtcNow())) {}

void UserItemWeapon::Describe(Schema<UserItemWeapon>& schema) { FIELDS(Key, Slot, Level, Exp, Ammo, BulletID); }
