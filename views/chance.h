#pragma once

// The comparison with chance: what a random sequence would show in each chart view, and how
// likely chance alone is to stray as far from that as the sequence does (p).
//
// A random sequence here has the length of the stretch a view counts and, in every cell
// independently, a one with the share of ones of that stretch. Expectations are exact for
// that model wherever an expression exists. The comparisons take the share as given: the number
// of runs and the text temperature are compared with the same number of ones arranged at
// random, each lag of the autocorrelation with the shares of the cells it compares. Only the
// text temperature is simulated, with a generator of its own (the random source's series is
// never touched). The width view counts, for the same number of the rarer symbol arranged at
// random, how often two of them meet one line apart.
//
// Each view's model lives beside the view; this header gathers them for the window.
#include "views/autochance.h"
#include "views/patternchance.h"
#include "views/runschance.h"
#include "views/stats.h"
#include "views/temperaturechance.h"
#include "views/widthchance.h"
