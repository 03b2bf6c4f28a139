#pragma once

// Screen readers walk the listing in line order, not in the order its overlapping lines are drawn.
void installListingAccessibility();
