// PITOT HEAT push-button: lit white while pitot heat is on; a click toggles it.
#include "gauges/lamps/push_button_lamp.h"

using Lamp = annunciator::TogglePushButton<annunciator::push_buttons::PitotHeat>;

GAUGE_MODULE(Lamp::chain, Lamp::mouse_areas, Lamp::plan);
