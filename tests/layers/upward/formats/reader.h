#pragma once
// A reader that reaches up to a window: against the layers.
#include "ui/viewer.h"
