// The current series as the sequence player's source: its images at the
// size of the preview mode, the painted map as the ghost map, and nothing
// for an index outside the series or without a series.

#include "model/document_state.h"
#include "model/exposure_series.h"
#include "model/sequence_source.h"
#include "tests/support/model_test_support.h"

#include <gtest/gtest.h>

using namespace modeltest;

class SequenceSource : public ModelTest
{
};

TEST_F(SequenceSource, FollowsTheCurrentSeries)
{
    CSeriesSequenceSource source;
    EXPECT_EQ(source.GetImageCount(), 0);
    EXPECT_EQ(source.GetImageData(0), nullptr);

    CExposureSeries series;
    Bitmap bitmap = makeRgb8(64, 48, 90, 90, 90);
    SExp entry{"/tmp/IMG_0007.png", FreeImage_Clone(bitmap.get()), -1.0f};
    ASSERT_TRUE(series.AddImage(entry));
    ASSERT_EQ(g_pExposureSeries, &series);

    EXPECT_EQ(source.GetImageCount(), 1);
    for (const bool preview : {false, true}) {
        CDocumentState::Instance().m_bPreviewMode = preview;
        EXPECT_EQ(source.GetImageWidth(), preview ? series.m_iPreviewWidth : series.m_iWidth);
        EXPECT_EQ(source.GetImageHeight(), preview ? series.m_iPreviewHeight : series.m_iHeight);
        EXPECT_EQ(source.GetImageData(0), series.GetExposureData(0));
        EXPECT_EQ(source.GetWeightMapData(0), series.GetExposureWeightMap(0));
        EXPECT_EQ(source.GetGhostMapData(0), series.GetExposurePaintedWeightMap(0));
    }
    EXPECT_EQ(source.GetFileName(0), series.GetExposureFileName(0));
    // The series' own getters clamp; the source does not hand out a
    // neighbour's data for an index it does not hold.
    EXPECT_EQ(source.GetImageData(1), nullptr);
    EXPECT_EQ(source.GetGhostMapData(-1), nullptr);
    EXPECT_TRUE(source.GetFileName(1).isEmpty());
}
