#include "Baselines.h"

// One empty window: what showing any window at all costs.
int main(int argc, char* argv[]) {
    return runBaseline(argc, argv, &makeBareWindow);
}
