#pragma once

#include "Mixdown.h"
#include "engine/resources/Data.h"

/// Plays a score's sections, in the order of its form, into the mix. Returns its length in seconds.
double PlayScore(const Data& score, const Data& instruments, Mixdown& mix);
