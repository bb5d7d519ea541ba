#pragma once

#include <unordered_map>

#include "foundation/Util.Scene.h"

// One entry of the pool's fill list.
struct ObjectPoolData {
  static void Describe(Schema<ObjectPoolData>& schema);

  Vec3 Pos() const { return Template->LocalPosition(); }
  Quat Rot() const { return Template->LocalRotation(); }
  Vec3 Scale() const { return Template->LocalScale(); }

  std::string Category;
  Ref<SceneNode> Template;
  int Count = 1;
  std::string Name;  // Empty, so that nothing finds the entry, until its first copy is made.
};

// One copy made by the pool.
struct PooledObjectData {
  std::string Type;
  Ref<SceneNode> Object;
};

// Ready-made, inactive copies of the things that come and go all the time: bullets, monsters, effects, list items.
// They are asked for by template name, which for a typed spawn is the class's name. A template joins the world's
// pool with `pool: N`. Every spawn gives an empty handle when there is no pool or no such entry.
class ObjectPool : public Component {
 public:
  static void Describe(Schema<ObjectPool>& schema);

  static bool IsValid() { return static_cast<bool>(Inst); }
  static bool IsLoading() { return false; }
  static void ClearPool();

  // The copy is activated first, and then given its parent and this local placement.
  static Ref<SceneNode> Spawn(std::string_view name, Vec3 pos, Quat rot, Vec3 scale, Ref<SceneNode> parent);
  static Ref<SceneNode> Spawn(std::string_view name, Ref<SceneNode> parent);
  template <class T>
  static Ref<T> Spawn(std::string_view name, Ref<SceneNode> parent) {
    return ComponentOf<T>(Spawn(name, parent));
  }
  template <class T>
  static Ref<T> Spawn(Ref<SceneNode> parent, bool isWorldPos = false) {
    return Spawn<T>(Vec3(), parent, isWorldPos);
  }
  template <class T>
  static Ref<T> Spawn(Vec3 pos, Ref<SceneNode> parent, bool isWorldPos = false) {
    return Placed<T>(Spawn(TypeName<T>(), parent), pos, isWorldPos);
  }
  // With the template's own local placement.
  static Ref<SceneNode> SpawnOriginal(std::string_view dataName, Ref<SceneNode> parent);
  template <class T>
  static Ref<T> SpawnOriginal(Ref<SceneNode> parent) {
    return ComponentOf<T>(SpawnOriginal(TypeName<T>(), parent));
  }

  // An unpooled copy of an entry's template, which must destroy itself.
  static Ref<SceneNode> SpawnInstantiate(std::string_view name);
  template <class T>
  static Ref<T> SpawnInstantiate(std::string_view name = TypeName<T>()) {
    return ComponentOf<T>(SpawnInstantiate(name));
  }
  template <class T>
  static Ref<T> SpawnInstantiate(Vec3 pos, Quat rot, Vec3 scale, Ref<SceneNode> parent) {
    return ComponentOf<T>(Arrange(SpawnInstantiate(TypeName<T>()), pos, rot, scale, parent));
  }
  template <class T>
  static Ref<T> SpawnInstantiate(Ref<SceneNode> parent) {
    return SpawnInstantiate<T>(Vec3(), parent, false);
  }
  template <class T>
  static Ref<T> SpawnInstantiate(Vec3 pos, Ref<SceneNode> parent, bool isWorldPos) {
    return Placed<T>(Arrange(SpawnInstantiate(TypeName<T>()), {}, {}, Vec3(1), parent), pos, isWorldPos);
  }

  // Gives a copy back, after `delay` scaled seconds. With no pool it is destroyed.
  static void Despawn(AnyNode object, float delay = 0);

  void Load();
  void Reload();
  void Clear();
  // Makes one more idle copy.
  Ref<SceneNode> AddPooledObjectData(Shared<ObjectPoolData> data);
  Shared<ObjectPoolData> GetData(std::string_view dataName) const;
  // Hands out the copy that has been idle longest, growing by one when there is none.
  Ref<SceneNode> Spawn(std::string_view type);
  // False, and no change, for anything that is not handed out.
  bool RestoreObject(Ref<SceneNode> object);
  size_t IdleCount() const;
  size_t SpawnedCount() const;

  void WhenCreated() override { Inst = this; }

  inline static Ref<ObjectPool> Inst;
  // On the low graphics level, new copies emit half the particles.
  inline static PerRun<bool> LowSpec;

  std::vector<Shared<ObjectPoolData>> DataList;

 private:
  template <class T>
  static Ref<T> ComponentOf(Ref<SceneNode> node) {
    return node ? node->Get<T>() : nullptr;
  }
  template <class T>
  static Ref<T> Placed(Ref<SceneNode> node, Vec3 pos, bool isWorldPos) {
    Util::SetPos(node, pos, isWorldPos);
    return ComponentOf<T>(node);
  }
  static Ref<SceneNode> Arrange(Ref<SceneNode> node, Vec3 pos, Quat rot, Vec3 scale, Ref<SceneNode> parent);
  static void UpdateSpec(SceneNode& copy);
  Routine DespawnLater(Ref<SceneNode> object, uint32_t life, float delay);
  Ref<SceneNode> TakeIdle(std::string_view type);

  std::map<std::string, Shared<ObjectPoolData>, std::less<>> DataByName;
  std::map<std::string, std::deque<Ref<SceneNode>>, std::less<>> PooledObjectList;  // Longest idle first.
  // Only ever looked up, so its order plays no part. An address may be stale; the record's handle tells.
  std::unordered_map<const SceneNode*, PooledObjectData> SpawnedObjectList;
};
