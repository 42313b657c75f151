// MAIN BUS V lamp: white above 24 volts; at or below it the lamp returns the bus voltage itself.
// It has no gate: its own value is the bus voltage.
#include "gauges/lamps/status_lamp.h"

using Lamp = annunciator::StatusLampModule<annunciator::status_lamps::MainBusVoltage, frame::ModuleVariables<382>>;

GAUGE_MODULE(Lamp::chain, frame::no_mouse_areas, Lamp::plan);
