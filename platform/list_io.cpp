#include "platform/list_io.h"
