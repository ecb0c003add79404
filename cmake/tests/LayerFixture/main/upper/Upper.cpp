#include "upper/Upper.h"
