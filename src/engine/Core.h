#pragma once

// What nearly every file needs. It is precompiled.

// The standard library's own std::stable_sort calls a function that it has deprecated.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma clang diagnostic pop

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
