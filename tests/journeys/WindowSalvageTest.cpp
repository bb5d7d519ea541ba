#include "journeys/WindowJourney.h"
#include "ui/MESSAGE.h"
#include "ui/notices/UIWindowNotice.h"
#include "windows/inventory/UIWindowDisassemble.h"

namespace {

constexpr const char *kHandgun = "17001", *kScrap = "50001";

class WindowSalvage : public WindowJourney {
 protected:
  static int Handguns() {
    return static_cast<int>(
        std::ranges::count_if(USER::Inventory()->Datas, [](const auto& i) { return i->ID == kHandgun; }));
  }
};

// Taking a handgun apart by touches, with the back key and a double tap at each step: one handgun goes, its yield
// comes once, and the advert's share once on top.
TEST_F(WindowSalvage, DoubleTapsAndTheBackKeyTakeOneGunApartOnce) {
  EnterWorld();
  USER::AddItem(kHandgun, 0);
  USER::AddItem(kHandgun, 0);
  const int handguns = Handguns(), scrap = Owned(kScrap);
  TapControl("UIWindowWorldHud/Backpack");
  ASSERT_TRUE(Opens<UIWindowInventory>());

  // The back key on the question keeps the gun.
  TapBackpackCell(kHandgun);
  TapControl("Take apart");
  ASSERT_TRUE(StepUntil(MESSAGE::IsShow, 2));
  TapKey("Escape");
  ASSERT_TRUE(StepUntil([] { return !MESSAGE::IsShow(); }, 2));
  EXPECT_EQ(Handguns(), handguns);
  EXPECT_EQ(Owned(kScrap), scrap);
  ASSERT_TRUE(UIWindowManager::IsShow<UIWindowItemInfo>()) << "the card waits under the question";
  TapKey("Escape");
  ASSERT_TRUE(Closes<UIWindowItemInfo>());

  // Twice on every button on the way.
  TapBackpackCell(kHandgun);
  const Vec2 takeApart = GuiProbe::Locate("Take apart");
  Tap(takeApart);
  Tap(takeApart);
  ASSERT_TRUE(StepUntil(MESSAGE::IsShow, 2));
  const Vec2 ok = GuiProbe::Locate("UIWindowMessage/OK");
  Tap(ok);
  Tap(ok);
  ASSERT_TRUE(Opens<UIWindowDisassemble>());
  Step(3);
  EXPECT_EQ(Handguns(), handguns - 1);
  const int salvaged = Owned(kScrap);
  EXPECT_GT(salvaged, scrap);
  // The word that it is done stands above the window, over none of what was salvaged.
  ASSERT_TRUE(UIWindow::TopWindow);
  const Rect2 frame = UIWindow::TopWindow->GetNode().FindChild("Body")->Get<GuiRect>()->ScreenBounds();
  const auto lines = UIWindowNotice::ShownLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0].Overlaps(frame));
  Screenshot("Salvage_Yield");

  const Vec2 watch = GuiProbe::Locate("UIWindowDisassemble/Watch");
  Tap(watch);
  Tap(watch);
  ASSERT_TRUE(Closes<UIWindowDisassemble>(5));
  Step(5);
  EXPECT_FALSE(UIWindowManager::IsShow<UIWindowItemInfo>()) << "the second touch opened a card in the backpack";
  const int bonus = Owned(kScrap);
  EXPECT_EQ(bonus - salvaged, (salvaged - scrap) * 4 / 10) << "40 % of the yield, once";
  // The back key afterwards takes nothing more, nor gives.
  TapKey("Escape");
  Step(5);
  EXPECT_EQ(Owned(kScrap), bonus);
  EXPECT_EQ(Handguns(), handguns - 1);

  Restart();
  Launch();
  EXPECT_EQ(Handguns(), handguns - 1);
  EXPECT_EQ(Owned(kScrap), bonus);
}

}  // namespace
