#include "Baselines.h"

// TForm1's kinds and numbers of controls, configured once each: what selsort's window has to cost.
int main(int argc, char* argv[]) {
    return runBaseline(argc, argv, &makeSameControlsWindow);
}
