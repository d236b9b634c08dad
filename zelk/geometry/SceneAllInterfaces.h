#pragma once

// Every interface of the scene, for code that uses many of them on a scene it holds only declared.

#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneArticulator.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneLocks.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/geometry/SceneSegmentation.h"
