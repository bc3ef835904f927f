/*
 * Hands control to RunGame, which ends the process through std::exit.
 */
#include "shell/screens.h"

int main() { wimbolt::RunGame(); }
