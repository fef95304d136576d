/*
 * Checks the texts a series builds from its exposures: the camera name from make, model and ISO,
 * and the default file name from the exposures' file names. The tests put bare exposures straight
 * into m_vecExposures, so only the fields set here can shape the result, and the master flag has
 * to be set by hand. The importing application reaches the series through a registered host, which
 * turns the order of the names around for one of the tests.
 */
#include "model/exposure_series.h"
#include "model/series_host.h"
#include "tests/support/model_test_support.h"

#include <vector>

using namespace modeltest;

namespace {

// A main window that says which application handed over the file.
class ImportHost : public ISeriesHost
{
public:
    // The host registers itself here and the destructor clears the registration, so a local
    // variable covers the rest of its test and leaves no host behind for the next one.
    explicit ImportHost(const QString& application) : m_application(application) { SetSeriesHost(this); }
    ~ImportHost() override { SetSeriesHost(nullptr); }
    HDRStatistic* GetStatistic() override { return nullptr; }
    int GetWeightPresetIndex() const override { return -1; }
    void NoteSeriesCalculated() override {}
    void RefreshCompareDockUnlessPostProcessing() override {}
    bool IsFilterPluginMode() const override { return false; }
    QString GetImportApplication() const override { return m_application; }

private:
    QString m_application;
};

CExposure* cameraExposure(const QString& make, const QString& model, int iso, bool master = true)
{
    auto* exposure = new CExposure;
    exposure->m_strMake = make;
    exposure->m_strModel = model;
    exposure->m_iISO = iso;
    exposure->m_bMaster = master;
    return exposure;
}

CExposure* namedExposure(const QString& fileName, bool synthetic = false)
{
    auto* exposure = new CExposure;
    exposure->m_strFileName = fileName;
    exposure->m_bSynthetic = synthetic;
    return exposure;
}

class ResultNames : public ModelTest
{
};

TEST_F(ResultNames, CameraNamesFromTheMaster)
{
    struct Case {
        const char* make;
        const char* model;
        int iso;
        bool fileNameSafe;
        const char* name;
    };
    // The make is cut to its first word in title case, and a model that repeats it loses the
    // repetition. The long Kodak name stops at 25 characters, but the ISO part is not cut: the
    // Sony name with it has 28. An ISO of 0 or -1 is left out, and so are model and ISO when the
    // model is empty or just "X". A name safe for files has "_" for each dot and slash, so
    // "../../x" gives six underscores and the x.
    const Case cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 100, false, "Nikon D800 - ISO 100"},
        {"KONICA MINOLTA", "DiMAGE A2", 64, false, "Konica DiMAGE A2 - ISO 64"},
        {"EASTMAN KODAK COMPANY", "KODAK EASYSHARE Z981 DIGITAL CAMERA", 0, false, "Kodak EASYSHARE Z981 DIGI"},
        {"OLYMPUS IMAGING CORP.", "E-M5", 200, false, "Olympus E-M5 - ISO 200"},
        {"Sony Ericsson", "K800i", -1, false, "Sony K800i"},
        {"SONY", "DSC-RX100M3/B", 125, false, "Sony DSC-RX100M3/B - ISO 125"},
        {"SONY", "DSC-RX100M3/B", 125, true, "Sony DSC-RX100M3_B - ISO 125"},
        {"../../x", "", 100, true, "______x"},
        {"  Canon  ", "X", 100, false, "Canon "},
        {"", "", 100, false, "Unknown"},
        {"", "", 100, true, "Unknown"},
    };
    for (const Case& c : cases) {
        CExposureSeries series;
        series.m_vecExposures.append(cameraExposure(c.make, c.model, c.iso));
        EXPECT_EQ(series.GetCameraName(c.fileNameSafe), QString(c.name)) << c.make << " / " << c.model;
    }
}

TEST_F(ResultNames, WithoutAMasterTheCameraIsUnknown)
{
    CExposureSeries series;
    // Make, model and ISO are all filled in; the cleared master flag alone makes the camera
    // unknown.
    series.m_vecExposures.append(cameraExposure("NIKON CORPORATION", "NIKON D800", 100, false));
    EXPECT_EQ(series.GetCameraInfo(true), "");
    EXPECT_EQ(series.GetCameraName(true), "Unknown");
}

TEST_F(ResultNames, DefaultFileNames)
{
    struct Case {
        std::vector<const char*> files;
        bool suffix;
        const char* name;
    };
    // Names are sorted first, then later ones add only what differs: IMG_0001, 2, 3. If nothing
    // differs, as with a.jpg and a.tif, just the separator stays. The limit is 30 characters: the
    // 25 of the "_x" name plus the 8 of the suffix make 33, so the suffix is dropped. Six Beach
    // names would need 23 + 5 * 2 = 33, so the middle ones shrink to "___" and the result has 29.
    const std::vector<Case> cases = {
        {{"IMG_0001.jpg"}, false, "IMG_0001"},
        {{"IMG_0001.jpg"}, true, "IMG_0001_QUORVEL"},
        {{"IMG_0003.jpg", "IMG_0001.jpg", "IMG_0002.jpg"}, false, "IMG_0001_2_3"},
        {{"a.jpg", "a.tif"}, false, "a_"},
        {{"Holiday_2014_Beach_0001_x.jpg"}, true, "Holiday_2014_Beach_0001_x"},
        {{"Holiday_2014_Beach_0001.jpg", "Holiday_2014_Beach_0002.jpg", "Holiday_2014_Beach_0003.jpg",
          "Holiday_2014_Beach_0004.jpg", "Holiday_2014_Beach_0005.jpg", "Holiday_2014_Beach_0006.jpg"},
         false,
         "Holiday_2014_Beach_0001_2___6"},
        {{"noextension"}, false, "noextension"},
        {{}, true, ""},
    };
    for (const Case& c : cases) {
        CExposureSeries series;
        for (const char* file : c.files)
            series.m_vecExposures.append(namedExposure(file));
        EXPECT_EQ(series.GetDefaultFileName(30, c.suffix), QString(c.name)) << c.name;
    }
}

TEST_F(ResultNames, ImportedFromLightroomTheNamesRunDownwards)
{
    // Without this host the same three files give IMG_0001_2_3, as in the test above.
    ImportHost host("Lightroom");
    CExposureSeries series;
    for (const char* file : {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"})
        series.m_vecExposures.append(namedExposure(file));
    EXPECT_EQ(series.GetDefaultFileName(30, false), "IMG_0003_2_1");
}

TEST_F(ResultNames, SyntheticExposuresAddNoName)
{
    CExposureSeries series;
    series.m_vecExposures.append(namedExposure("IMG_0001.jpg"));
    series.m_vecExposures.append(namedExposure("IMG_0001_synthetic.jpg", true));
    EXPECT_EQ(series.GetDefaultFileName(30, true), "IMG_0001_QUORVEL");

    // With no real name left the result stays empty, and the requested suffix is not added to
    // nothing.
    CExposureSeries onlySynthetic;
    onlySynthetic.m_vecExposures.append(namedExposure("IMG_0001.jpg", true));
    EXPECT_EQ(onlySynthetic.GetDefaultFileName(30, true), "");
}

}  // namespace
