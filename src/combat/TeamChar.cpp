#include "combat/TeamChar.h"
