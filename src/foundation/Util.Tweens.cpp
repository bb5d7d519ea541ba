/*
 * Starts tweens on graphics, nodes and widgets, and stops the players that nodes carry. Each start
 * call writes the start value before it builds the tween, so the old value does not show during a
 * delay. Stopping and killing share one search for TweenPlayer components.
 */
#include "foundation/Util.Tweens.h"

#include "engine/anim/TweenPlayer.h"
#include "engine/gui/GuiGraphic.h"

namespace {

std::vector<Ref<TweenPlayer>> PlayersOf(AnyNode node, bool isChild) {
  if (!node) return {};
  auto players = node->GetAllBelow<TweenPlayer>(Among::All);
  // The search covers the whole subtree, so without `isChild` the players on other nodes are
  // dropped here.
  std::erase_if(players, [&](const auto& player) { return !isChild && player->NodeRef() != node; });
  return players;
}

}  // namespace

namespace Util {

Tween PlayTweenAlpha(Ref<GuiGraphic> graphic, float start, float end, float duration, float delay, bool update,
                     Callback<> callback) {
  if (!graphic) return {};
  // Only alpha is written; the graphic keeps its red, green and blue.
  graphic->Color.a = start;
  return Tween::Alpha(graphic, end, duration).Delay(delay).Unscaled(update).Then(callback);
}

Tween PlayTweenScale(AnyNode trans, Vec3 start, Vec3 end, float duration, float delay, Ease ease, Callback<> callback) {
  if (!trans) return {};
  trans->SetLocalScale(start);
  return Tween::Scale(trans, end, duration).Delay(delay).With(ease).Then(callback);
}

Tween PlayTweenPosition(AnyNode trans, Vec3 start, Vec3 end, float duration, bool update, Ease ease,
                        Callback<> callback) {
  if (!trans) return {};
  trans->SetLocalPosition(start);
  return Tween::Move(trans, end, duration).Unscaled(update).With(ease).Then(callback);
}

Tween PlayUITweenPosition(AnyNode trans, Vec2 start, Vec2 end, float duration, bool update, Ease ease,
                          Callback<> callback) {
  if (!trans) return {};
  // Only the node itself is tested above, so it must carry a GuiRect.
  trans->Get<GuiRect>()->SetAnchoredPosition(start);
  return Tween::MoveAnchored(trans, end, duration).Unscaled(update).With(ease).Then(callback);
}

// Disabled players stay on their nodes and can be enabled again.
void StopAllTween(AnyNode com, bool isChild) { SetEnable(PlayersOf(com, isChild), false); }

void KillAllTween(AnyNode com, bool isChild) {
  for (const auto& player : PlayersOf(com, isChild)) player->Kill();
}

}  // namespace Util
