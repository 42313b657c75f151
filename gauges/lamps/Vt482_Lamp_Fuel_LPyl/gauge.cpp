// LPYL fuel-tank lamp: white while the left pylon tank holds fuel, red when it is empty.
// Unlike the other tanks it refreshes one record more, with token 0, before the main bus.
#include "gauges/lamps/fuel_tank_lamp.h"

using Lamp = annunciator::FuelTankLamp<annunciator::fuel_tanks::LeftPylon,
                                       frame::ModuleVariables<0, frame::token::MainBusVoltage>>;

GAUGE_MODULE(Lamp::chain, frame::no_mouse_areas, Lamp::plan);
