#include "run/OrangeWaveItems.h"

// A plain holder: ControllVariables2 fills it in and the scene shows it; it has no hooks of its own.
