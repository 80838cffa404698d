#include "geodesy/angles.h"
