/*
 * Writes a mission row's texts, bar and lock; the derived row has to set _isLock before it calls
 * ShowRow, which reads it for the colours and the lock picture.
 */
#include "windows/map/LayoutItemMissionRow.h"

#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"

REGISTER_COMPONENT(LayoutItemMissionRow);

namespace {

constexpr Rgba LockedText = Rgba::FromHex(0x7F7F7F);

}  // namespace

void LayoutItemMissionRow::Describe(Schema<LayoutItemMissionRow>& schema) {
  schema.Inherit<BaseLayoutItem>();
  FIELDS(Name, Bar, BarText, LockImg);
}

void LayoutItemMissionRow::ShowRow(const std::string& name, int level, float ratio) {
  const Rgba color = _isLock ? LockedText : Rgba::White;
  Name->Text = Format("{0} [{1}]", name, STRING::GetFormat("TXT_LV", level));
  Name->Color = color;
  _curRatio = ratio;
  Bar->SetFillAmount(ratio);
  // Rounded down, so that 100 appears only once the ratio reaches 1: 0.999 shows 99.
  BarText->Text = STRING::GetFormat("TXT_WORLD_MISSION_PER", Math::FloorToInt(ratio * 100));
  BarText->Color = color;
  Util::SetActive(LockImg, _isLock);
}
