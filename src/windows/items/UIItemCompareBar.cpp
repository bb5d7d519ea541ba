/*
 * Draws a stat as a share of its maximum, alone or against a second value. SetBar hides the
 * comparison left by an earlier SetCompare, so one bar can be reused for both. Title and the bars
 * are used unchecked and must be assigned.
 */
#include "windows/items/UIItemCompareBar.h"

#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"

REGISTER_COMPONENT(UIItemCompareBar);

namespace {

// A maximum of 0 shows an empty bar rather than none at all.
float Share(float value, float max) { return max != 0 ? value / max : 0; }

}  // namespace

void UIItemCompareBar::Describe(Schema<UIItemCompareBar>& schema) { FIELDS(Title, Bar, CompareBar, CompareBarImg); }

void UIItemCompareBar::SetTitle(const std::string& title) { Title->Text = title; }

void UIItemCompareBar::SetBar(float cur, float max) {
  Util::SetActive(CompareBar, false);
  Bar->SetFillAmount(Share(cur, max));
}

void UIItemCompareBar::SetCompare(float cur, float compare, float max) {
  Util::SetActive(CompareBar, cur != compare);
  const bool ahead = cur > compare;
  CompareBarImg->Color = Rgba::FromHex(ahead ? 0x70AD47 : 0xC00000);
  // The coloured bar takes the larger value: with cur 30, compare 50 and max 100 it is red at 0.5,
  // while the main bar stands at 0.3.
  CompareBar->SetFillAmount(Share(ahead ? cur : compare, max));
  Bar->SetFillAmount(Share(ahead ? compare : cur, max));
}
