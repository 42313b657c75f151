// Audio selector panel: a plain near-black plate and nine push-buttons drawn like the lamp
// push-buttons, unlit grey and lit white; RADIO SYST also red.
#include "../../lamps/lamp_art.h"
#include "geometry.h"

#include <algorithm>
#include <cstring>

using namespace Vt482_Ind_AudioPanel;
using lamp_art::Face;

ART_GAUGE(Vt482_Ind_AudioPanel) {
    g.picture(PlateBitmap, PlateWidth, PlateHeight, art::Depth::Bits24, [](art::Canvas& c) { c.fill({14, 14, 15}); });
    constexpr Face face_of_state[] = {Face::Unlit, Face::White, Face::Red};
    for (int row = 0; row < RowCount; ++row) {
        const Button& b = Buttons[row];
        for (std::uint32_t k = 0; k < faces(static_cast<Row>(row)); ++k) {
            const Face face = face_of_state[k];
            const char* caption = b.caption;
            g.picture(b.bitmap + k, ButtonWidth, ButtonHeight, art::Depth::Bits24, [face, caption](art::Canvas& c) {
                if (face != Face::Red) return lamp_art::draw_face(c, {face, caption});
                // The red face carries a dark caption, as the white one does.
                lamp_art::draw_face(c, {face, ""});
                const double size = std::min((ButtonHeight - 6) * 0.42, (ButtonWidth - 12) / (std::strlen(caption) * 0.72));
                c.text({ButtonWidth / 2.0, ButtonHeight / 2.0}, caption, size, {40, 20, 20});
            });
        }
    }
}
