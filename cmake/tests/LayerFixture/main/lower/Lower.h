#pragma once
// The lower layer of the layer check's test tree, including upwards.

#include "upper/Upper.h"
