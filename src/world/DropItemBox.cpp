#include "world/DropItemBox.h"

void BaseDropItem::PlayDrop(Vec3, Vec3, float) { NotBuilt(); }

void BaseDropItem::OnDrop() { NotBuilt(); }

void BaseDropItem::Init() { BaseObject::Init(); }

void BaseDropItem::Remove() { BaseObject::Remove(); }

Ref<DropItemBox> DropItemBox::Create(float, float, const std::string&, int, int, bool, float, int, const std::string&,
                                     const std::vector<std::string>&) {
  NotBuilt();
  return {};
}

Ref<DropItemBox> DropItemBox::SetKey(int64_t) {
  NotBuilt();
  return this;
}

void DropItemBox::OnDrop() { NotBuilt(); }
void DropItemBox::SetAlpha(float) { NotBuilt(); }
void DropItemBox::SetSortingLayer(int) { NotBuilt(); }
void DropItemBox::SetSortingOrder(int) { NotBuilt(); }
void DropItemBox::Remove() { NotBuilt(); }
void DropItemBox::WhenTouched(Ref<TriggerShape>) { NotBuilt(); }

void BaseDropItem::Describe(Schema<BaseDropItem>& schema) { schema.Inherit<BaseObject>(); }
