#ifndef RIVER_CROSSING_DIAGRAM_OUT_H
#define RIVER_CROSSING_DIAGRAM_OUT_H

// Where the printer writes its diagrams, and the manipulators it lays them
// out with, named out::cout, out::setw and so on. For the console program
// they are the standard library's own, std::cout and <iomanip>. A build that
// defines RIVER_CROSSING_DIAGRAM_SINK, the web page's module, compiles the
// same printer against diagram_sink.h instead, which has just those
// manipulators and none of the locales the standard streams bring.
#ifdef RIVER_CROSSING_DIAGRAM_SINK
#include "diagram_sink.h"
namespace out = diagram_sink;
#else
#include <iomanip>
#include <iostream>
namespace out = std;
#endif

#endif
