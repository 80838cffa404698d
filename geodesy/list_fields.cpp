#include "geodesy/list_fields.h"
