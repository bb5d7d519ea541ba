#include "ui/notices/UIWindowNotice.h"

#include "foundation/ObjectPool.h"
#include "ui/notices/UIItemNotice.h"

REGISTER_COMPONENT(UIWindowNotice);

namespace {

Vec2 StartPos(int layer) { return {0, layer == 1 ? 0 : layer == 2 ? -150 : 150}; }

}  // namespace

void UIWindowNotice::Show(const std::string& text, float delay, int layer, float duration,
                          Callback<Ref<UIItemNotice>> callback) {
  Show();
  StartRoutine(_Play(text, delay, layer, duration, std::move(callback)));
}

Routine UIWindowNotice::_Play(std::string text, float delay, int layer, float duration,
                              Callback<Ref<UIItemNotice>> callback) {
  ++PendingLines;
  if (delay > 0) co_await RealSeconds{delay};
  --PendingLines;
  if (const auto old = std::exchange(ItemDic[layer], {})) old->PlayClose(0.5f);

  // The title has no pool.
  const Ref<UIItemNotice> line = ObjectPool::IsValid() ? ObjectPool::Spawn<UIItemNotice>(NodeRef())
                                                       : Util::LoadResource<UIItemNotice>("UI/UIItemNotice", NodeRef());
  line->Set(text, duration, {this, &UIWindowNotice::RemoveItems});
  ItemDic[layer] = line;
  line->PlayAlpha(1, 0.1f);
  line->Move(StartPos(layer), StartPos(layer) + Vec2(0, 30));
  callback(line);
}

void UIWindowNotice::RemoveItems(Ref<UIItemNotice> item) {
  std::erase_if(ItemDic, [&](const auto& entry) { return !entry.second || entry.second == item; });
  if (ItemDic.empty() && PendingLines == 0) Close();
}

void UIWindowNotice::AllClear(int layer) {
  if (const auto line = std::exchange(ItemDic[layer], {})) line->PlayClose(0.3f);
}
