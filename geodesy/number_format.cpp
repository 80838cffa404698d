#include "geodesy/number_format.h"
