#include "geodesy/field_conversion.h"
