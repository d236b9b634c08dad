#include "zelk/cephalometry/Cephalometry.h"
