#pragma once
// A viewer that uses a reader: downward, allowed.
#include "formats/reader.h"
