#include "platform/windows1250.h"
