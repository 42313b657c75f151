// IGNITION lamp: lit white while the ignition is on. It has no gate, so it and its test work on a
// dead bus, and it reads no module variables.
#include "gauges/lamps/status_lamp.h"

using Lamp = annunciator::StatusLampModule<annunciator::status_lamps::Ignition, frame::ModuleVariables<>>;

GAUGE_MODULE(Lamp::chain, frame::no_mouse_areas, Lamp::plan);
