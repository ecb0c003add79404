// A test may include any layer: it is no part of the include graph.
#include "upper/Upper.h"
