// OVERSPEED lamp: lit red while the simulator's overspeed warning is on.
#include "gauges/lamps/status_lamp.h"

using Lamp = annunciator::StatusLampModule<annunciator::status_lamps::Overspeed>;

GAUGE_MODULE(Lamp::chain, frame::no_mouse_areas, Lamp::plan);
