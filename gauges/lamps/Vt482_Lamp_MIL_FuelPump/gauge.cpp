// FUEL PUMP lamp: lit white while the fuel pump is on.
#include "gauges/lamps/status_lamp.h"

using Lamp = annunciator::StatusLampModule<annunciator::status_lamps::FuelPump>;

GAUGE_MODULE(Lamp::chain, frame::no_mouse_areas, Lamp::plan);
