// BATTERY V lamp: white above 23 volts; at or below it the lamp returns the voltage itself.
#include "gauges/lamps/status_lamp.h"

using Lamp = annunciator::StatusLampModule<annunciator::status_lamps::BatteryVoltage>;

GAUGE_MODULE(Lamp::chain, frame::no_mouse_areas, Lamp::plan);
