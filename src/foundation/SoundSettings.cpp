#include "foundation/SoundSettings.h"
