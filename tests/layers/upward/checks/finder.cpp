// A check that uses an export: siblings never include each other.
#include "catalogue/list.h"
#include "reports/list.h"
