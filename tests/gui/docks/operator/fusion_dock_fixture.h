#pragma once

// A fusion dock built from a catalogue the test writes (or the shipped one),
// with a host that records what the dock asks of the window and a real RAW
// import dialog as the deghost twin.

#include "engine/engine_init.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/raw/raw_development_window.h"
#include "gui/widgets/hdr_slider.h"
#include "tests/support/dock_host_stand_in.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The catalogue's document type, as the shipped file declares it.
inline const char* const kFusionTestDtd =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE operators [\n"
    "<!ELEMENT operators (operator+)>\n"
    "<!ELEMENT operator (parameter+)>\n"
    "<!ATTLIST operator visible (0|1) \"1\" version CDATA #REQUIRED name CDATA #REQUIRED kernel CDATA "
    "#REQUIRED whiteopacity CDATA #REQUIRED>\n"
    "<!ELEMENT parameter EMPTY>\n"
    "<!ATTLIST parameter visible (0|1) \"1\" order CDATA #REQUIRED type (slider) \"slider\" style CDATA "
    "#REQUIRED tooltip CDATA #REQUIRED name CDATA #REQUIRED low CDATA #REQUIRED high CDATA #REQUIRED unit CDATA "
    "#REQUIRED min CDATA #REQUIRED max CDATA #REQUIRED default CDATA #REQUIRED grating CDATA #REQUIRED>\n"
    "]>\n";

// One parameter element; `extra` carries the attributes a case varies.
inline QString fusionTestParameter(const QString& name, const QString& extra, const QString& fallback = "0.5")
{
    return QString("<parameter %1 style=\" \" tooltip=\"tooltip %2\" name=\"%2\" low=\"a\" high=\"b\" unit=\"%\" "
                   "min=\"0\" max=\"100\" default=\"%3\" grating=\"1\"/>\n")
        .arg(extra, name, fallback);
}

// Two operators: row 0 with one slider at position 2 (as the shipped one),
// row 1 with sliders at positions 0..4.
inline QString twoOperatorCatalogue()
{
    QString xml = kFusionTestDtd;
    xml += "<operators>\n<operator visible=\"1\" version=\"0\" name=\"Durchschnitt\" kernel=\"MP_calcPixelHDRaverage\" "
           "whiteopacity=\"0\">\n";
    for (int p = 0; p < 5; ++p)
        xml += fusionTestParameter(QString("A%1").arg(p),
                                   QString("visible=\"%1\" order=\"%2\" type=\"slider\"").arg(p == 2 ? 1 : 0).arg(p),
                                   "0.0");
    xml += "</operator>\n<operator visible=\"1\" version=\"0\" name=\"Entropie\" kernel=\"MP_calcPixelHDRentropy\" "
           "whiteopacity=\"40\">\n";
    for (int p = 0; p < 5; ++p)
        xml += fusionTestParameter(QString("B%1").arg(p), QString("visible=\"1\" order=\"%1\" type=\"slider\"").arg(p),
                                   "0.3");
    xml += "</operator>\n</operators>\n";
    return xml;
}

// What the dock asks of its window.
class CFusionHostStandIn : public CDockHostStandIn
{
public:
    CExposureSeries* GetExposureSeries() const override { return m_pSeries; }
    HDRImagePreview* GetImagePreview() const override { return m_pPreview; }
    void UpdateDeGhosting(bool recalc) override { m_UpdateCalls.push_back(recalc); }
    void ClearDeGhosting(bool recalc) override { m_ClearCalls.push_back(recalc); }
    void SaveDepthMap() override { ++m_iDepthMapSaves; }
    void SendToPluginHost() override { ++m_iPluginSends; }
    void exit() override { ++m_iExits; }
    uint16_t* GetHDRImage(int* width, int* height) const override
    {
        if (m_ImageSource)
            return m_ImageSource(width, height);
        return CDockHostStandIn::GetHDRImage(width, height);
    }

    CExposureSeries* m_pSeries = nullptr;
    HDRImagePreview* m_pPreview = nullptr;
    std::vector<bool> m_UpdateCalls;
    std::vector<bool> m_ClearCalls;
    int m_iDepthMapSaves = 0;
    int m_iPluginSends = 0;
    int m_iExits = 0;
    std::function<uint16_t*(int*, int*)> m_ImageSource;
};

class FusionDockTest : public testing::Test
{
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }

    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        m_dock.reset();
        m_raw.reset();
        HDROperatorDockWidget::SetCataloguePath(":/operators/HDROperators.xml");
    }

    // Writes the catalogue to a file of the test and reads the dock from it.
    HDROperatorDockWidget* BuildFrom(const QString& xml, int screenWidth = 1920)
    {
        const QString path = testsupport::tempDir() + "/HDROperators_test.xml";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml.toUtf8());
        file.close();
        HDROperatorDockWidget::SetCataloguePath(path);
        return Build(screenWidth);
    }

    HDROperatorDockWidget* Build(int screenWidth = 1920)
    {
        m_dock.reset();
        MP_Init("", 2, screenWidth, 1080);
        if (!m_raw)
            m_raw = std::make_unique<HDRRAWDevelopmentWindow>(nullptr);
        m_dock = std::make_unique<HDROperatorDockWidget>("HDR Algorithmen", nullptr, Qt::WindowFlags());
        m_dock->SetDockHost(&m_host);
        return m_dock.get();
    }

    // A user's change of a slider: the value, then the report.
    static void MoveSlider(HDRSlider* slider, int value) { slider->spinboxUpdated(value); }

    CFusionHostStandIn m_host;
    std::unique_ptr<HDRRAWDevelopmentWindow> m_raw;
    std::unique_ptr<HDROperatorDockWidget> m_dock;
};
