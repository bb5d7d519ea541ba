#pragma once

// The saved clock of day and night.
class UserGameTime {
 public:
  bool IsNight() const;
};
