#pragma once

// The real main window with a small catalogue added to its post-processing
// dock: two effects with a geometry each and one with a texture slider, all
// in one chain. A stand-in takes the dock's recomputation requests, so a test
// sees every one of them and can act inside it.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "gui/docks/postprocessing/effect_catalogue.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/mainwindow/main_window_instance.h"
#include "postprocessing/post_processing.h"
#include "tests/support/main_window_stand_in.h"

#include <functional>

// The counting stand-in with a hook that runs inside every request.
class CRecomputeStandIn : public CMainWindowStandIn
{
    Q_OBJECT

public:
    std::function<void()> m_onUpdate;

public slots:
    void updateCurrentPostProcessing()
    {
        CMainWindowStandIn::updateCurrentPostProcessing();
        if (m_onUpdate)
            m_onUpdate();
    }
};

class DockToolsTest : public MainWindowTest
{
protected:
    enum { kGeometryOne, kGeometryTwo, kTexture };

    void SetUp() override
    {
        MainWindowTest::SetUp();
        Construct();
        HDRPostProcessingDockWidget* dock = Dock();
        m_iFirst = static_cast<int>(dock->m_aEffectDescs.size());
        testing::internal::CaptureStdout();
        dock->AddEffectsToStackedWidget(ReadCatalogueDocument(
            "<operators>"
            "<operator visible=\"1\" name=\"Form Eins\" kernel=\"MP_calcPixelShapeOne\" type=\"mask\">"
            "<geometry visible=\"1\"/>"
            "</operator>"
            "<operator visible=\"1\" name=\"Form Zwei\" kernel=\"MP_calcPixelShapeTwo\" type=\"mask\">"
            "<geometry visible=\"1\"/>"
            "</operator>"
            "<operator visible=\"1\" name=\"Struktur\" kernel=\"MP_calcPixelTextureSweep\" type=\"artwork\">"
            "<slider visible=\"1\" name=\"Textur\" min=\"0\" max=\"100\" default=\"0.5\" hastexture=\"1\"/>"
            "</operator>"
            "</operators>"));
        testing::internal::GetCapturedStdout();
        for (int effect : {kGeometryOne, kGeometryTwo, kTexture}) {
            SPPOperator op = dock->m_vDefaultOperators[m_iFirst + effect];
            SPPParameter parameter;
            parameter.eType = effect == kTexture ? SPPParameter::Slider : SPPParameter::Geometry;
            parameter.pfValues[0] = effect == kTexture ? 0.25f : 0.0f;
            op.Parameters.append(parameter);
            m_chain.m_Operators.append(op);
        }
        dock->SetCurrentPostProcessing(&m_chain);
        SetMainWindowInstance(&m_standIn);
        QObject::disconnect(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, Window(), nullptr);
        QObject::connect(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, &m_standIn,
                         &CRecomputeStandIn::updateCurrentPostProcessing, Qt::DirectConnection);
    }

    void TearDown() override
    {
        SetMainWindowInstance(nullptr);
        MainWindowTest::TearDown();
    }

    HDRPostProcessingDockWidget* Dock() const { return Window()->m_pPostProcessingDockWidget; }
    const SPPEffectDesc& Desc(int effect) const
    {
        return Dock()->m_aEffectDescs[static_cast<size_t>(m_iFirst + effect)];
    }
    // Makes the chain's row of the effect current (rows follow the effects).
    void Select(int effect) const { Dock()->m_pStackList->setCurrentRow(effect); }
    QListWidgetItem* Row(int effect) const { return Dock()->m_pStackList->item(effect); }

    CPostProcessing m_chain;
    CRecomputeStandIn m_standIn;
    int m_iFirst = 0;
};
