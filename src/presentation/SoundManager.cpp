/*
 * Hands a sound request to NotBuilt, without clip or volume.
 */
#include "presentation/SoundManager.h"

void SoundManager::PlaySound(const std::string&, float) { NotBuilt(); }
