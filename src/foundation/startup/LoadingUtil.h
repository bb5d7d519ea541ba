#pragma once

#include "engine/Core.h"

// Changes the scene: "Load", then "Spec" until a graphics level is chosen, then "Intro", then "World".
class LoadingUtil : public Component {
 public:
  // Resets the scene, and loads the next at the end of the frame.
  static void NowLoading(const std::string& sceneName);
  // Ends the pause, and destroys the previews, the windows and the pool.
  static void ResetScene();

  // Loads in the background for at least `minTime` real seconds. The scene comes in only at End.
  void LoadSceneAsync(const std::string& sceneName, float minTime, Callback<float> fillFunc, Callback<> callback);
  void End();

  bool IsDone = false;

 private:
  Routine FollowLoad(float minTime, Callback<float> fillFunc, Callback<> callback);

  std::optional<SceneLoad> Async;
};
