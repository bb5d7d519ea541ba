#pragma once

#include "engine/Core.h"

// Interleaved samples at the mixer's rate.
struct Wave {
  static Wave FromBytes(std::string_view bytes, int channels);

  std::string_view Bytes() const;
  // The index of the first sample at that time.
  size_t IndexAt(double seconds) const;
  double Seconds() const;
  float Peak() const;
  // The root mean square of the loudest stretch of that length.
  float Loudness(double seconds) const;

  void Amplify(float factor);
  // Brings the loudest stretch to that level, or as near as the peaks allow.
  void Normalize(float decibels, double seconds);
  void MixIn(const Wave& other, double at);
  // Drops the inaudible end, and fades out the last moment so that it does not click.
  void TrimTail();
  // Cuts it to a loop of that length, with what rings on after the end sounding over the start.
  void WrapTail(double seconds);
  // Makes a steady sound loop, by blending its last seconds into its first.
  void CrossFadeEnds(double seconds);

  std::vector<float> Samples;
  int Channels = 1;
};

float FromDecibels(float decibels);
