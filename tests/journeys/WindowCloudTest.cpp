#include "data/texts/TextData.h"
#include "journeys/WindowJourney.h"
#include "player/UserData.h"
#include "player/online/CloudManager.h"
#include "ui/MESSAGE.h"
#include "ui/notices/UIWindowWaiting.h"
#include "windows/menu/UIWindowPause.h"
#include "world/WorldMain.h"

namespace {

constexpr const char* kHandgun = "17001";

class WindowCloud : public WindowJourney {
 protected:
  static Ref<UIWindowPause> Pause() { return UIWindowManager::Find<UIWindowPause>(); }
  // The pause window, once the cloud has said when the last download was.
  void OpenPause() {
    TapControl("UIWindowWorldHud/Pause");
    ASSERT_TRUE(Opens<UIWindowPause>());
    ASSERT_TRUE(StepUntil([] { return Pause()->IsInitLoadTime; }, 5));
  }
  // The node of this player under that root, as the operators would leave it.
  void PutInCloud(std::string_view root, std::string_view path, std::string json) {
    std::optional<bool> written;
    CloudManager::Inst()->SetUserData(root, path, std::move(json), {Unowned, [&](bool ok) { written = ok; }});
    ASSERT_TRUE(StepUntil([&] { return written.has_value(); }, 5) && *written);
  }
  std::string CloudCopy() {
    std::optional<std::string> copy;
    CloudManager::Inst()->GetUserData("userDatas", "", {Unowned, [&](bool, std::string raw) { copy = raw; }});
    EXPECT_TRUE(StepUntil([&] { return copy.has_value(); }, 5));
    return copy.value_or("");
  }
  // The cloud save, up to the box that tells how it went.
  void SaveToCloud(const char* result) {
    TapControl("Cloud/Save");
    Answer("OK");
    ASSERT_TRUE(StepUntil([=] { return GuiProbe::Shows(STRING::Get(result)); }, 5)) << result;
  }
  void Answer(std::string_view button) {
    ASSERT_TRUE(StepUntil(MESSAGE::IsShow, 5)) << "no box came";
    TapControl(Format("UIWindowMessage/{0}", button));
    ASSERT_TRUE(StepUntil([] { return !MESSAGE::IsShow(); }, 2));
  }
};

// The cloud keeps a copy of the game: an item thrown away after the upload is back after the download, and the next
// download waits out the hour.
TEST_F(WindowCloud, AnItemThrownAwayAfterTheUploadIsBackAfterTheDownload) {
  EnterWorld();
  USER::AddItem(kHandgun, 0);
  const int handguns = Owned(kHandgun);

  OpenPause();
  TapControl("Cloud/Save");
  Answer("OK");
  ASSERT_TRUE(StepUntil([] { return GuiProbe::Shows(STRING::Get("TXT_SOCIAL_SAVE_COMPLETE")); }, 5));
  Answer("OK");
  TapControl("UIWindowPause/Close");
  ASSERT_TRUE(Closes<UIWindowPause>());

  TapControl("UIWindowWorldHud/Backpack");
  ASSERT_TRUE(Opens<UIWindowInventory>());
  TapBackpackCell(kHandgun);
  TapControl("Trash");
  Screenshot("Cloud_Trash");
  Answer("Trash");
  ASSERT_TRUE(Closes<UIWindowItemInfo>());
  EXPECT_EQ(Owned(kHandgun), handguns - 1);
  TapControl("UIWindowInventory/Close");
  ASSERT_TRUE(Closes<UIWindowInventory>());

  OpenPause();
  TapControl("Cloud/Load");
  ASSERT_TRUE(StepUntil([] { return GuiProbe::Shows(STRING::Get("TXT_SOCIAL_LOAD_CONFIRM")); }, 5));
  Screenshot("Cloud_Confirm");
  Answer("OK");
  ASSERT_TRUE(StepUntil([] { return Scene::Name() != "World"; }, 10));
  WaitForScene("Intro");
  WaitForText(STRING::Get("TXT_INTRO_TOUCH"));
  TapControl("UIWindowIntroMain/Start");
  WaitForScene("World");
  ASSERT_TRUE(StepUntil([] { return WorldMain::IsValid() && !WorldMain::Inst()->IsLoading; }, 30));
  EXPECT_EQ(Owned(kHandgun), handguns);

  OpenPause();
  EXPECT_FALSE(Pause()->BtnLoad->IsActiveInTree());
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_COOL_TIME_LOAD_DATA", "60:00")) ||
              GuiProbe::Shows(STRING::GetFormat("TXT_COOL_TIME_LOAD_DATA", "59:59")));
  Wait(2);
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_COOL_TIME_LOAD_DATA", "59:58")) ||
              GuiProbe::Shows(STRING::GetFormat("TXT_COOL_TIME_LOAD_DATA", "59:57")));
  Screenshot("Cloud_Waiting");
  ExpectCleanTexts();
}

// A damaged list of purchases to restore stops that one cloud save, granting and uploading nothing, and is gone for
// the next; a list that names no product of the shop still saves and shows what was restored: nothing.
TEST_F(WindowCloud, ADamagedRestoreListStopsOneUploadAndAnEmptyOneStillSaves) {
  EnterWorld();
  PutInCloud("userRestores", "", R"({"Datas":7})");
  OpenPause();
  SaveToCloud("TXT_SOCIAL_SAVE_ERROR");
  Answer("OK");
  EXPECT_FALSE(UIWindowManager::IsShow<UIWindowWaiting>());
  EXPECT_EQ(CloudCopy(), "");

  SaveToCloud("TXT_SOCIAL_SAVE_COMPLETE");
  Answer("OK");
  EXPECT_NE(CloudCopy(), "");

  PutInCloud("userRestores", "Datas", R"(["no.such.product"])");
  SaveToCloud("TXT_SOCIAL_SAVE_COMPLETE");
  TapControl("UIWindowMessage/OK");
  Step(3);
  EXPECT_TRUE(MESSAGE::IsShow()) << "the box of restored products follows";
  EXPECT_FALSE(GuiProbe::Shows(STRING::Get("TXT_SOCIAL_SAVE_COMPLETE")));
  Answer("OK");
  ExpectCleanTexts();
}

}  // namespace
