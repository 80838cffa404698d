#include "geodesy/puw1992.h"
