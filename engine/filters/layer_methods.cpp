/*
 * Maps a layer method number to its caption key through a fixed table. The returned strings are
 * static, so callers must not free them.
 */
#include "engine/filters/layer_methods.h"

namespace {

// The position is the method number, so the order must match the branches of MP_BlendModePixelOf:
// entry 25, for instance, is the division b / (a + 0.001). A new method needs its entry at the
// same index and a higher MP_LAYER_METHOD_COUNT.
const char* const kCaptions[MP_LAYER_METHOD_COUNT + 1] = {
    "Blendmode Normal",
    "Blendmode Aufhellen",
    "Blendmode Abdunkeln",
    "Blendmode Multiplizieren",
    "Blendmode Durchschnitt",
    "Blendmode Länge",
    "Blendmode Doppelte Stärke",
    "Blendmode Differenz",
    "Blendmode Negation",
    "Blendmode Negativ Multiplizieren",
    "Blendmode Ausschluss",
    "Blendmode Quadratische Division",
    "Blendmode Weiches Licht",
    "Blendmode Hartes Licht",
    "Blendmode Farbig abwedeln",
    "Blendmode Farbig nachbelichten",
    "Blendmode Linear abwedeln",
    "Blendmode Linear nachbelichten",
    "Blendmode Lineares Licht",
    "Blendmode Strahlendes Licht",
    "Blendmode Lichtpunkt",
    "Blendmode Harte Mischung",
    "Blendmode Reflektieren",
    "Blendmode Leuchten",
    "Blendmode Phoenix",
    "Blendmode Division",
    "Blendmode Kubisch",
    "Blendmode Euklidisch",
    "Blendmode Farbe expandieren",
    "Blendmode Farbe komprimieren",
    "Blendmode Überblenden",
    "Blendmode Invers Addieren",
    "Blendmode Schatten dominieren",
    "Blendmode Mitteltöne dominieren",
    "Blendmode Lichter dominieren",
    "Blendmode Graustufen dominieren",
    "Blendmode Farben dominieren",
    "Blendmode Rotkanal",
    "Blendmode Grünkanal",
    "Blendmode Blaukanal",
    "Blendmode kein Rotkanal",
    "Blendmode kein Grünkanal",
    "Blendmode kein Blaukanal",
    "Blendmode tiefe Schatten",
    "Blendmode helle Lichter",
    "Blendmode Addieren",
    "Blendmode begrenzt Addieren",
    "Blendmode Differenz Addieren",
};

}  // namespace

const char* MP_LayerMethodCaption(int method)
{
    // The unsigned cast covers both ends with one comparison: -1 becomes 4294967295, which is
    // above 47, and gives null.
    return (unsigned)method <= (unsigned)MP_LAYER_METHOD_COUNT ? kCaptions[method] : nullptr;
}
