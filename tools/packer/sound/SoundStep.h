#pragma once

class Pack;

// Turns the recipes and tunes under content/sounds into clips, and writes their index.
void PackSounds(Pack& pack);
