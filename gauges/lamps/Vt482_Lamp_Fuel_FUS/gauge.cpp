// FUS fuel-tank lamp: white while the fuselage tank holds fuel, red when it is empty.
#include "gauges/lamps/fuel_tank_lamp.h"

using Lamp = annunciator::FuelTankLamp<annunciator::fuel_tanks::Fuselage>;

GAUGE_MODULE(Lamp::chain, frame::no_mouse_areas, Lamp::plan);
