#include "geodesy/grs80.h"
