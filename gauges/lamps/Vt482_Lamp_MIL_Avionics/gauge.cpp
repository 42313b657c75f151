// AVIONICS push-button: lit white while the avionics master is on; a click toggles it.
#include "gauges/lamps/push_button_lamp.h"

using Lamp = annunciator::TogglePushButton<annunciator::push_buttons::Avionics>;

GAUGE_MODULE(Lamp::chain, Lamp::mouse_areas, Lamp::plan);
