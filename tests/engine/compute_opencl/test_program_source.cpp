/*
 * Checks the kernel source text that the manager assembles: 56 switch lines come first, then the
 * kernel resource byte for byte. The test splits the text, looks at chosen places in the switch
 * block and compares the tail with the resource.
 */
#include "engine/compute/opencl_manager.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(ProgramSource, SwitchLinesStandInFrontInReverseOrder)
{
    const QByteArray text = OpenCLManager::programSource();
    const QList<QByteArray> lines = text.split('\n');
    // Fatal, since the fixed indexes up to 55 below would run past the end of a shorter list.
    ASSERT_GT(lines.size(), 60);

    EXPECT_EQ(lines[0], QByteArray("#define CL_DISABLE_PixelMandelbrot \r"));
    EXPECT_EQ(lines[55], QByteArray("#define FEATURE_FILTERLIST_LAYEREFFECT \r"));
    EXPECT_EQ(lines[52], QByteArray("#define FEATURE_FILTERLIST_GEOMETRY \r"));
    EXPECT_EQ(lines[51], QByteArray("#define CL_DISABLE_PixelTMfattal \r"));
    int defines = 0;
    for (int i = 0; i < 56; ++i)
        defines += lines[i].startsWith("#define ") && lines[i].endsWith(" \r");
    EXPECT_EQ(defines, 56);

    // The resource follows directly and unchanged.
    QFile resource(":/kernels/MP_calc.cl");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray original = resource.readAll();
    EXPECT_TRUE(text.endsWith(original));
    EXPECT_EQ(text.size() - original.size(), lines.mid(0, 56).join('\n').size() + 1);

    // The families compiled only on request stay off.
    EXPECT_FALSE(text.contains("#define CL_COMPILE_ALG_"));
    EXPECT_FALSE(text.contains("#define CL_DISABLE_PixelColorSpaceConversion"));
}
