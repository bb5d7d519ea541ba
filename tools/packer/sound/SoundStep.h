#pragma once

#include <string>

class Pack;

// Turns the recipes and tunes under content/sounds into clips, and writes their index.
void PackSounds(Pack& pack);

// The highest level that the samples of a packed clip reach, in decibels below full scale: 0 for one that clips.
float PeakDecibels(std::string clip);
