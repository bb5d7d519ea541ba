#pragma once

// What nearly every file needs. It is precompiled.

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Rng.h"
#include "engine/core/Strings.h"
#include "engine/scene/LifeRef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
