#pragma once

#include "ui/framework/UIWindow.h"

class GuiImage;
class GuiLabel;
class LoadingUtil;

// The screen between two zones: a tip and a progress bar.
class UIWindowLoadingMain : public UIWindowLoading {
 public:
  static void Describe(Schema<UIWindowLoadingMain>& schema);

  static void Play();
  // These do nothing before the first Play.
  static void Stop();
  static void SetProgress(float value);

  // Shows it with a tip drawn at random.
  void Setup();
  void Show() override;
  void SetFill(float value) override;
  void LoadSceneAsync(const std::string& sceneName, Callback<> callback);

  inline static Ref<UIWindowLoadingMain> Inst;

 private:
  Ref<GuiImage> LoadingBar;
  Ref<GuiLabel> LoadingText;
  Ref<::LoadingUtil> LoadingUtil;
};
