#pragma once
// The upper layer of the layer check's test tree.

#include "lower/Lower.h"
