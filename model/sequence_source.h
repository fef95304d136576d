#pragma once

// The images a sequence player walks through: their count and common size,
// and per image its 16-bit RGB data, weight map, signed ghost map and file
// name. Data of an index outside 0..count - 1 is null.

#include <QString>

#include <cstdint>

class ISequenceSource
{
public:
    virtual ~ISequenceSource() = default;

    virtual int GetImageCount() const = 0;
    virtual int GetImageWidth() const = 0;
    virtual int GetImageHeight() const = 0;
    virtual const uint16_t* GetImageData(int index) const = 0;
    virtual const uint16_t* GetWeightMapData(int index) const = 0;
    virtual const int16_t* GetGhostMapData(int index) const = 0;
    virtual QString GetFileName(int index) const = 0;
};

// The current series (g_pExposureSeries) as a sequence: preview or full
// size by the preview mode; no images while there is no series.
class CSeriesSequenceSource : public ISequenceSource
{
public:
    int GetImageCount() const override;
    int GetImageWidth() const override;
    int GetImageHeight() const override;
    const uint16_t* GetImageData(int index) const override;
    const uint16_t* GetWeightMapData(int index) const override;
    const int16_t* GetGhostMapData(int index) const override;
    QString GetFileName(int index) const override;
};
