#include "geodesy/arithmetic_error.h"
