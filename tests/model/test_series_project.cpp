// The series in a project: keys and data files written, read back exactly,
// packed images equal to what a reload gives, and hostile projects refused
// without reading past a buffer.

#include "engine/alignment/project_packing.h"
#include "engine/settings.h"
#include "model/exposure_series.h"
#include "model/project_data_files.h"
#include "tests/support/hostile_files.h"
#include "tests/support/model_test_support.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <functional>
#include <cstring>
#include <sys/resource.h>
#include <vector>

#include <zlib.h>

using namespace modeltest;

namespace {

// A qCompress-style chunk whose zlib stream inflates to the given number of
// MiB of zeros while its header claims `claimed` bytes; built from one
// repeated block, so a GiB costs about a MiB.
QByteArray zlibBomb(quint32 claimed, int mebibytes)
{
    // The zeroed struct matters: null allocator fields make zlib use its own memory functions.
    z_stream stream {};
    deflateInit(&stream, 9);
    QByteArray zeros(1 << 20, '\0');
    const auto deflateOnce = [&](int flush, const QByteArray& in) {
        // There is no loop around deflate, so the output must hold the whole result of one call.
        // The bound plus 64 spare bytes leaves room for the flush marker.
        QByteArray out(int(deflateBound(&stream, uLong(in.size()))) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        stream.avail_in = uInt(in.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, flush);
        // avail_out is what deflate left unused, and the array is cut back by that much.
        out.resize(out.size() - int(stream.avail_out));
        return out;
    };
    QByteArray chunk;
    // The claimed size goes in front as four bytes, highest first, the way qCompress writes it: 1
    // << 30 becomes 40 00 00 00.
    chunk.append(char(claimed >> 24)).append(char(claimed >> 16)).append(char(claimed >> 8)).append(char(claimed));
    // The first block also carries the zlib header, so it may occur only once. The block to repeat
    // is taken from a second call.
    chunk += deflateOnce(Z_FULL_FLUSH, zeros);
    // After a full flush a block refers to nothing before it: repeatable.
    const QByteArray block = deflateOnce(Z_FULL_FLUSH, zeros);
    // Counting starts at 1 because the first MiB is already in the chunk: 1024 adds 1023 copies.
    for (int i = 1; i < mebibytes; ++i)
        chunk += block;
    chunk += deflateOnce(Z_FINISH, QByteArray());
    deflateEnd(&stream);
    return chunk;
}

// Each test saves into a temporary folder of its own and loads from it into a fresh series.
// Compression is a global setting, so it is switched off for the test and put back afterwards; a
// test that wants it turns it on itself.
class SeriesProject : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // QTemporaryDir replaces the X characters with random ones and removes the folder when the
        // fixture is destroyed.
        m_folder = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/project-XXXXXX");
        m_compression = MP_UI_GetProjectCompression();
        MP_UI_SetProjectCompression(0);
    }
    void TearDown() override { MP_UI_SetProjectCompression(m_compression); }

    QString Data() const { return m_folder->path(); }
    QString Ini() const { return m_folder->path() + "/project.ini"; }

    // A photo-like series of one exposure with a painted stroke.
    std::unique_ptr<CExposureSeries> MakeSeries(int width, int height)
    {
        // This series goes through AddImage as an imported picture does, so the previews and the
        // measured luminance are the program's own.
        auto series = std::make_unique<CExposureSeries>();
        Bitmap bitmap = makeBitmap(FIT_BITMAP, width, height, 24, [&](BYTE* p, int x, int y) {
            p[FI_RGBA_RED] = BYTE(x * 255 / width);
            p[FI_RGBA_GREEN] = BYTE(y * 255 / height);
            p[FI_RGBA_BLUE] = BYTE((x * y) & 0xff);
        });
        // release() gives the bitmap up, so the wrapper no longer frees it.
        SExp entry{"/photos/IMG_0001.png", bitmap.release(), -1.0f};
        EXPECT_TRUE(series->AddImage(entry));
        CExposure* exposure = series->GetExposure(0);
        // Every seventh weight is painted, with values from -15000 to 14999, so the sign has to
        // survive the file as well.
        for (int64_t i = 0; i < int64_t(width) * height; i += 7)
            exposure->m_pPaintedWeightMap[i] = int16_t(i % 30000 - 15000);
        // Neither this number nor 0.3 has an exact binary form, so too few digits in the project
        // file would show after loading.
        exposure->m_fGlobalWeight = 0.123456789f;
        exposure->m_fExposureValue = 0.3f;
        exposure->m_bDark = true;
        return series;
    }

    void Save(CExposureSeries& series, int saveMode = 8, bool parallel = false)
    {
        series.SetProjectOptions(saveMode, parallel);
        // QSettings writes its file when it is destroyed at the end of the function, so the
        // project is on disk once Save returns.
        QSettings settings(Ini(), QSettings::IniFormat);
        series.SaveProject(&settings, Data());
    }

    std::unique_ptr<CExposureSeries> Load(int saveMode = 8)
    {
        // A new series takes the project, so nothing of the saved one can make a check pass. The
        // save mode has to match the one used for saving.
        auto series = std::make_unique<CExposureSeries>();
        series->SetProjectOptions(saveMode, false);
        QSettings settings(Ini(), QSettings::IniFormat);
        series->LoadProject(&settings, Data());
        return series;
    }

    // A series holding an exposure of any size, as a project states it; the
    // loader would refuse sizes this small.
    static std::unique_ptr<CExposureSeries> MakeRawSeries(int width, int height)
    {
        // Goes round the import by appending the exposure directly. The sizes are set before
        // AllocateMemory, which takes no arguments and has only the members to go by.
        auto series = std::make_unique<CExposureSeries>();
        auto* exposure = new CExposure;
        series->m_iWidth = exposure->m_iWidth = width;
        series->m_iHeight = exposure->m_iHeight = height;
        series->m_iPreviewWidth = exposure->m_iPreviewWidth = width;
        series->m_iPreviewHeight = exposure->m_iPreviewHeight = height;
        EXPECT_TRUE(exposure->AllocateMemory());
        // The odd factor makes the values wrap around 16 bits without repeating within 65,536
        // samples, so swapped or shifted data is noticed.
        for (int64_t i = 0; i < int64_t(width) * height * 3; ++i)
            exposure->m_pRGB[i] = uint16_t(i * 977);
        for (int64_t i = 0; i < int64_t(width) * height; ++i)
            exposure->m_pPaintedWeightMap[i] = int16_t(i * 31);
        series->m_vecExposures.append(exposure);
        return series;
    }

    static std::vector<uint16_t> Image(const CExposure& e)
    {
        return std::vector<uint16_t>(e.m_pRGB, e.m_pRGB + size_t(e.m_iWidth) * e.m_iHeight * 3);
    }
    static std::vector<int16_t> Map(const CExposure& e)
    {
        return std::vector<int16_t>(e.m_pPaintedWeightMap, e.m_pPaintedWeightMap + size_t(e.m_iWidth) * e.m_iHeight);
    }

    // A fixture member, so it collects messages for the whole test, those of saving and of loading
    // alike.
    RecordedMessages recorded;
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_compression = 1;
};

}  // namespace

TEST_F(SeriesProject, UncompressedRoundTripKeepsKeysImageAndMapExactly)
{
    auto saved = MakeSeries(640, 480);
    Save(*saved);
    EXPECT_TRUE(recorded.has("Projekt gespeichert", 0));
    // The files hold bare samples without a header: 307,200 pixels give 1,843,200 bytes of image
    // and 614,400 of map.
    EXPECT_EQ(QFileInfo(Data() + "/CMap0000.dat").size(), 640 * 480 * 6);
    EXPECT_EQ(QFileInfo(Data() + "/MWMap0000.dat").size(), 640 * 480 * 2);
    {
        // Little-endian samples as held in memory.
        QFile file(Data() + "/CMap0000.dat");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(2);
        EXPECT_EQ(uint16_t(uint8_t(head[0]) | (uint8_t(head[1]) << 8)), saved->GetExposure(0)->m_pRGB[0]);
    }

    auto loaded = Load();
    ASSERT_EQ(loaded->GetExposureCount(), 1);
    const CExposure& a = *saved->GetExposure(0);
    const CExposure& b = *loaded->GetExposure(0);
    EXPECT_EQ(Image(b), Image(a));
    EXPECT_EQ(Map(b), Map(a));
    EXPECT_EQ(b.m_strFileName, a.m_strFileName);
    EXPECT_EQ(b.m_strFilePath, "/photos/IMG_0001.png");
    EXPECT_EQ(b.m_bActive, a.m_bActive);
    EXPECT_EQ(b.m_bMaster, a.m_bMaster);
    EXPECT_TRUE(b.m_bDark);
    EXPECT_FALSE(b.m_bFlat);
    EXPECT_EQ(b.m_fGlobalWeight, a.m_fGlobalWeight);  // single precision, exact
    EXPECT_EQ(b.m_fExposureValue, 0.3f);
    EXPECT_EQ(b.m_fAvgLuminance, a.m_fAvgLuminance);
    EXPECT_EQ(loaded->m_iWidth, 640);
    EXPECT_EQ(loaded->m_iPreviewWidth, saved->m_iPreviewWidth);
    // The loaded series has a master just when the saved exposure was marked as one.
    EXPECT_EQ(loaded->GetMaster() != nullptr, a.m_bMaster);
    EXPECT_TRUE(recorded.has("Projekt geladen", 0));
    EXPECT_FALSE(loaded->IsProjectDataBroken());
}

TEST_F(SeriesProject, CompressedImageReloadsAsItStandsInMemoryAfterTheSave)
{
    MP_UI_SetProjectCompression(1);
    auto saved = MakeSeries(64, 40);
    std::vector<uint16_t> expected = Image(*saved->GetExposure(0));
    // Packing and unpacking a copy gives the pixels a reload should return, which need not be the
    // original ones.
    MP_PackExposureData(expected.data(), 64, 40, 8);
    MP_UnpackExposureData(expected.data(), 64, 40, 8);

    Save(*saved, 8, true);
    // Saving must leave the packed version in memory too; otherwise the open series and its reload
    // would show different images. The save runs in parallel and the load does not, yet both have
    // to give the same pixels.
    EXPECT_EQ(Image(*saved->GetExposure(0)), expected);
    auto loaded = Load(8);
    ASSERT_EQ(loaded->GetExposureCount(), 1);
    EXPECT_EQ(Image(*loaded->GetExposure(0)), expected);
    EXPECT_EQ(Map(*loaded->GetExposure(0)), Map(*saved->GetExposure(0)));
}

TEST_F(SeriesProject, ParallelChunksAndTheSyntheticExposure)
{
    MP_Init("", 3, 1920, 1080);
    MP_UI_SetProjectCompression(0);  // the engine starts with it on
    auto series = MakeRawSeries(100, 7);
    Save(*series, 8, true);
    // 700 pixels give 4200 image bytes, three chunks of 1400. The 1400 map bytes do not divide by
    // three, so the chunks of 467 end in the middle of a 16-bit weight and the loader has to join
    // bytes, not samples.
    for (const auto& [name, sizes] : {std::pair{QString("CMap0000.dat"), std::vector<qint64>{1400, 1400, 1400}},
                                      {QString("MWMap0000.dat"), {467, 467, 466}}}) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(QFileInfo(Data() + "/" + DataChunkPath(name, k)).size(), sizes[k]) << name.toStdString() << k;
        EXPECT_FALSE(QFile::exists(Data() + "/" + DataChunkPath(name, 3)));
    }
    auto loaded = Load();
    EXPECT_EQ(Image(*loaded->GetExposure(0)), Image(*series->GetExposure(0)));
    EXPECT_EQ(Map(*loaded->GetExposure(0)), Map(*series->GetExposure(0)));

    // The first save left image files behind. They must go, or the check that a synthetic exposure
    // writes no image would find the old one.
    QDir(Data()).removeRecursively();
    QDir().mkpath(Data());
    series->GetExposure(0)->m_bSynthetic = true;
    Save(*series);
    EXPECT_FALSE(QFile::exists(Data() + "/CMap0000.dat"));
    EXPECT_TRUE(QFile::exists(Data() + "/MWMap0000.dat"));
    // MP_Init acts on the whole process, so the three set above must not stay.
    MP_Init("", 2, 1920, 1080);
}

TEST_F(SeriesProject, AWriteCutShortIsAFailedSave)
{
    auto series = MakeRawSeries(200, 100);
    // Files may grow to 1,000 bytes only; the image needs 120,000.
    {
        // The limit ends with the block, before the checks.
        const testsupport::FileSizeLimit limit(1000);
        Save(*series);
    }

    EXPECT_TRUE(series->IsProjectSaveFailed());
    EXPECT_TRUE(recorded.has("Dateifehler: Eine Datei konnte nicht geschrieben werden", 2));
    EXPECT_FALSE(recorded.has("Projekt gespeichert", 0));
}

TEST_F(SeriesProject, HostileProjectsLoadNothingTheyDoNotHold)
{
    auto series = MakeRawSeries(32, 24);
    Save(*series);
    // The 4608 bytes of the intact image (32 * 24 * 6) are kept, so that a case can write a
    // shortened copy.
    const QByteArray image = [&] {
        QFile file(Data() + "/CMap0000.dat");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();

    // spoil changes a project that has just been saved correctly. loadsExposure tells whether the
    // exposure still appears in the series, and compressed turns compression on for the load only.
    struct SCase {
        const char* name;
        std::function<void()> spoil;
        bool loadsExposure;
        bool compressed = false;
    };
    // The temporary QSettings is destroyed at the end of the statement, which writes the changed
    // key before the load opens the file.
    const auto setKey = [this](const char* key, const QVariant& value) {
        QSettings(Ini(), QSettings::IniFormat).setValue(key, value);
    };
    const auto writeImage = [this](const QByteArray& bytes) {
        QFile file(Data() + "/CMap0000.dat");
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    };
    // The old file goes first, since a link or a FIFO cannot be created under a name that exists.
    const auto replaceImage = [this](const std::function<bool(const QString&)>& make) {
        QFile::remove(Data() + "/CMap0000.dat");
        EXPECT_TRUE(make(Data() + "/CMap0000.dat"));
    };
    // Bad sizes must leave the series empty, while bad image data leaves an exposure that is
    // reported as broken. At six bytes a pixel 30000 x 30000 needs 5.4 GB, and 26000 x 27000 needs
    // 4,212,000,000 bytes, just under 2^32, so the two reach different limits. The last stream
    // claims 4608 bytes, exactly what the image needs, but inflates to 1 MiB: a loader that
    // trusted the header alone would miss it.
    const SCase cases[] = {
        {"negative size", [&] { setKey("ExposureSeries/Width", -5); setKey("ExposureSeries/Height", -5); }, false},
        {"zero width", [&] { setKey("ExposureSeries/Width", 0); }, false},
        {"too large", [&] { setKey("ExposureSeries/Width", 30000); setKey("ExposureSeries/Height", 30000); }, false},
        // Within what the format can state, past what the load path takes.
        {"26000 x 27000", [&] { setKey("ExposureSeries/Width", 26000); setKey("ExposureSeries/Height", 27000); },
         false},
        {"huge count", [&] { setKey("ExposureSeries/Size", 2000000000); }, true},
        {"missing image", [&] { QFile::remove(Data() + "/CMap0000.dat"); }, true},
        {"short image", [&] { writeImage(image.left(100)); }, true},
        {"garbage", [&] { writeImage(QByteArray(500, 'x')); }, true, true},
        {"chunk claiming 2 GB", [&] { writeImage(QByteArray("\x7f\xff\xff\xff", 4) + QByteArray(64, 'z')); }, true,
         true},
        // Chunks that never end or are huge are not read whole.
        {"image linked to /dev/zero", [&] { replaceImage(testsupport::LinkToDevZero); }, true},
        {"image as a FIFO", [&] { replaceImage(testsupport::MakeFifo); }, true},
        {"sparse 20 GB image",
         [&] { replaceImage([](const QString& p) { return testsupport::MakeSparseFile(p, 20LL << 30); }); }, true},
        {"1 GiB stream claiming 1 byte", [&] { writeImage(zlibBomb(1, 1024)); }, true, true},
        {"1 GiB stream claiming its size", [&] { writeImage(zlibBomb(1u << 30, 1024)); }, true, true},
        {"stream longer than it claims", [&] { writeImage(zlibBomb(4608, 1)); }, true, true},
    };
    // The program's own limit for the CPU, as start-up sets it.
    const double limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU);
    // Fixed at 1 GiB so the size cases do not depend on the machine; the former value comes back
    // after the loop.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    for (const SCase& hostile : cases) {
        // The case before may have left a FIFO or a link in its place.
        QFile::remove(Data() + "/CMap0000.dat");
        Save(*series);
        // Every case also carries a scaling factor that is not a number, and the engine's own
        // factor has to stay finite.
        setKey("ExposureSeries/ScalingFactor", "nan");
        // Switched on only after the save, so the project on disk is always written uncompressed
        // before it is spoiled.
        if (hostile.compressed)
            MP_UI_SetProjectCompression(1);
        hostile.spoil();
        // Drops the messages of the save, so the counts below belong to the load alone.
        recorded.messages.clear();
        auto loaded = Load();
        MP_UI_SetProjectCompression(0);
        EXPECT_EQ(loaded->GetExposureCount(), hostile.loadsExposure ? 1 : 0) << hostile.name;
        // Exposures past the first are ignored as the writer never stores them.
        const size_t errors = std::strcmp(hostile.name, "huge count") == 0 ? 0u : 1u;
        EXPECT_EQ(recorded.atLevel(2).size(), errors) << hostile.name;
        if (std::strcmp(hostile.name, "26000 x 27000") == 0)
            EXPECT_TRUE(recorded.has("Bild ist zu groß: 26000 x 27000", 2));
        EXPECT_TRUE(std::isfinite(MP_UI_GetScalingFactor())) << hostile.name;
        // An exposure with unusable data stays in the series, but the project counts as broken and
        // success must not be announced.
        if (hostile.loadsExposure && std::strcmp(hostile.name, "huge count") != 0) {
            EXPECT_TRUE(loaded->IsProjectDataBroken()) << hostile.name;
            EXPECT_FALSE(recorded.has("Projekt geladen", 0)) << hostile.name;
        }
    }
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, limit);
}
