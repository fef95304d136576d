#include "model/raw_module_data.h"

void SRawModuleData::SetNeutral()
{
    for (float& value : fValues)
        value = 0.5f;
    fValues[0] = 0.348148f;
    for (int i = 4; i <= 11; ++i)
        fValues[i] = 0.0f;
    fValues[25] = 0.0f;
    fValues[32] = fValues[33] = fValues[34] = 0.0f;
    fValues[35] = 1.0f;
    fValues[36] = fValues[40] = 0.25f;
    fValues[48] = fValues[53] = fValues[54] = 0.0f;
    for (int i = 55; i <= 57; ++i)
        fValues[i] = 0.0f;
    for (int i = 67; i <= 74; ++i)
        fValues[i] = 0.0f;
    for (int i = 89; i <= 97; ++i)
        fValues[i] = 0.0f;
    iAutoFit = 0;
    iPanoramaMode = 0;
}
