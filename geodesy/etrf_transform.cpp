#include "geodesy/etrf_transform.h"
