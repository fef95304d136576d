// The texture generator run twice into fresh folders: the bokeh shapes come
// out complete, of the raw size, byte for byte the same, and each has shape
// rows the bokeh operators read (a green high byte of 9 or more); the family
// and training pictures come out the same on every run.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray generatedFile(const QString& folder, const QString& name)
{
    QFile file(folder + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool finishedWell(QProcess& process)
{
    return process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool runGenerator(const QString& folder)
{
    QProcess process;
    process.start(QStringLiteral(QUORVEL_TEXTURE_GENERATOR), {folder});
    return finishedWell(process);
}

}  // namespace

TEST(TextureGenerator, PicturesAreCompleteAndRepeatable)
{
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    // Both runs at once: they share nothing but the program.
    QProcess firstRun, secondRun;
    firstRun.start(QStringLiteral(QUORVEL_TEXTURE_GENERATOR), {first.path()});
    secondRun.start(QStringLiteral(QUORVEL_TEXTURE_GENERATOR), {second.path()});
    ASSERT_TRUE(finishedWell(firstRun));
    ASSERT_TRUE(finishedWell(secondRun));
    QStringList names;
    for (int n = 1; n <= 32; ++n)
        names << QString::asprintf("an_Bokeh%02d.dat", n);
    for (int n = 1; n <= 18; ++n)
        names << QString::asprintf("li_bokeh%02d.dat", n);
    QByteArray previous;
    for (const QString& name : names) {
        const QByteArray bytes = generatedFile(first.path(), name);
        ASSERT_EQ(bytes.size(), 24576) << name.toStdString();
        EXPECT_EQ(bytes, generatedFile(second.path(), name)) << name.toStdString();
        EXPECT_NE(bytes, previous) << name.toStdString();
        int shapeTexels = 0;
        for (int i = 0; i < 64 * 64; ++i)
            shapeTexels += (unsigned char)bytes[i * 6 + 3] >= 9;
        EXPECT_GT(shapeTexels, 64) << name.toStdString();
        previous = bytes;
    }
    for (const char* name : {"2d_harmonic01.jpg", "2d_micro01.jpg", "2d_micro62.jpg", "2d_structure.jpg", "cd0_motiv_10.jpg", "li_laser12.jpg",
                             "nat_moon.jpg", "srm_01_portrait.dat", "srm_08_text.dat"}) {
        const QByteArray bytes = generatedFile(first.path(), name);
        EXPECT_FALSE(bytes.isEmpty()) << name;
        EXPECT_EQ(bytes, generatedFile(second.path(), name)) << name;
    }
    EXPECT_EQ(generatedFile(first.path(), "srm_05_architect.dat").size(), 1280 * 256 * 6);
}

TEST(TextureGenerator, UnwritableFolderFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(runGenerator(dir.path() + "/missing"));
}
