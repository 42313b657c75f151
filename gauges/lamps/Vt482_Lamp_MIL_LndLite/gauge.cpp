// LNDG LITE push-button: lit white while the landing lights are on; a click toggles them.
#include "gauges/lamps/push_button_lamp.h"

using Lamp = annunciator::TogglePushButton<annunciator::push_buttons::LandingLights>;

GAUGE_MODULE(Lamp::chain, Lamp::mouse_areas, Lamp::plan);
