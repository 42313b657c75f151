// DEICE SYST push-button: lit white while the de-ice system is on; a click toggles it.
#include "gauges/lamps/push_button_lamp.h"

using Lamp = annunciator::TogglePushButton<annunciator::push_buttons::DeIce>;

GAUGE_MODULE(Lamp::chain, Lamp::mouse_areas, Lamp::plan);
