#pragma once

// Moved to tests/support, with the other fakes; kept for tests that still name it here.
#include "../support/Fakes.h"
