// RTIP fuel-tank lamp: white while the right tip tank holds fuel, red when it is empty.
#include "gauges/lamps/fuel_tank_lamp.h"

using Lamp = annunciator::FuelTankLamp<annunciator::fuel_tanks::RightTip>;

GAUGE_MODULE(Lamp::chain, frame::no_mouse_areas, Lamp::plan);
