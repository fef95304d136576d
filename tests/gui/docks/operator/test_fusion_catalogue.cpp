// The fusion catalogue and the dock built from it: the shipped operator and
// its parameter block, which operators and parameters are listed and in what
// order, and a document that does not parse.

#include "tests/gui/docks/operator/fusion_dock_fixture.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/widgets/combo_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>

#include <vector>

namespace {

using FusionCatalogueTest = FusionDockTest;

// Collects the sliders in the order the page shows them, whereas ParameterSlider() looks them up
// by their position in the document. Layout items without a widget yield null, which the cast
// passes on, so spacers and other widgets drop out.
std::vector<HDRSlider*> pageSliders(HDROperatorDockWidget* dock, int page)
{
    std::vector<HDRSlider*> sliders;
    QLayout* layout = dock->m_pParameterPages->widget(page)->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (auto* slider = qobject_cast<HDRSlider*>(layout->itemAt(i)->widget()))
            sliders.push_back(slider);
    return sliders;
}

}  // namespace

TEST_F(FusionCatalogueTest, TheShippedCatalogueGivesOneOperatorThatFeedsRowTwoOnly)
{
    HDROperatorDockWidget* dock = Build();
    ASSERT_EQ(dock->m_pOperatorList->count(), 1);
    EXPECT_EQ(dock->OperatorCount(), 1u);
    EXPECT_EQ(dock->m_pOperatorList->item(0)->text(), "Durchschnitt");
    EXPECT_EQ(dock->GetCurrentOperatorKernel(), "MP_calcPixelHDRaverage");
    EXPECT_EQ(dock->m_pParameterPages->count(), 1);
    // The shipped operator shows a slider at position 2 only, so every other position has to
    // return null rather than a hidden slider.
    for (int p = 0; p < kFusionParameterRows; ++p)
        EXPECT_EQ(dock->ParameterSlider(0, p) != nullptr, p == 2) << p;
    HDRSlider* denoise = dock->ParameterSlider(0, 2);
    EXPECT_EQ(denoise->getTitle(), "Entrauschung");

    denoise->setValueSilent(37);
    // The block starts at 1.0 everywhere, so a value that GetOperatorParameters() fails to write
    // stays non-zero and is counted below. A block of zeros would hide that.
    static float block[kFusionParameterRows][kFusionParameterValues];
    for (auto& row : block)
        std::fill(std::begin(row), std::end(row), 1.0f);
    dock->GetOperatorParameters(block);
    const float* flat = &block[0][0];
    // Index 512 is the first value of row 2 with 256 values to a row (2 * 256). The slider's 37 on
    // a range of 0 to 100 arrives there as 0.37, and every other value has to be 0.
    int nonZero = 0;
    for (int i = 0; i < kFusionParameterRows * kFusionParameterValues; ++i)
        if (i != 512 && flat[i] != 0.0f)
            ++nonZero;
    EXPECT_FLOAT_EQ(flat[512], 0.37f);
    EXPECT_EQ(nonZero, 0);

    // The shipped strip: one preset, none current, nothing else shown.
    EXPECT_EQ(dock->m_pPresetComboBox->count(), 1);
    // The preset is listed but not applied, which the index -1 tells apart from a chosen first
    // entry.
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), -1);
    EXPECT_EQ(dock->height(), 90);
    // The dock is never shown in this test, so isVisible() would be false for each child.
    // isVisibleTo() asks whether the child would appear if the dock were opened.
    EXPECT_FALSE(dock->m_pOperatorList->isVisibleTo(dock));
    EXPECT_FALSE(dock->m_pDeGhostGroupBox->isVisibleTo(dock));
    EXPECT_TRUE(dock->m_pPresetGroupBox->isVisibleTo(dock));
    EXPECT_EQ(HDROperatorDockWidget::Instance(), dock);
}

TEST_F(FusionCatalogueTest, OnlyVisibleOperatorsUpToVersion200AreListedAndSlidersFollowTheirOrder)
{
    QString xml = kFusionTestDtd;
    xml += "<operators>\n";
    // One reason for leaving an operator out per entry: hidden, version 201 just above the limit,
    // and no visible attribute. The document type declares "1" as the default for visible, yet the
    // missing attribute has to count as not visible.
    for (const char* attributes : {"visible=\"0\" version=\"0\"", "visible=\"1\" version=\"201\"", "version=\"0\""})
        xml += QString("<operator %1 name=\"Hidden\" kernel=\"MP_calcPixelHidden\" whiteopacity=\"0\">\n")
                   .arg(attributes) +
               fusionTestParameter("X", "visible=\"1\" order=\"0\" type=\"slider\"") + "</operator>\n";
    // Twelve parameters: equal orders keep document order; an order equal
    // to the count, a missing type and position 11 give no slider.
    xml += "<operator visible=\"1\" version=\"200\" name=\"Listed\" kernel=\"MP_calcPixelListed\" whiteopacity=\"10\">\n";
    // The orders run 1, 0, 1, 12 and so on while the positions simply count up. That keeps the two
    // apart: the order decides the place on the page, the position decides which parameter a
    // slider feeds.
    xml += fusionTestParameter("P0", "visible=\"1\" order=\"1\" type=\"slider\"");
    xml += fusionTestParameter("P1", "visible=\"1\" order=\"0\" type=\"slider\"");
    xml += fusionTestParameter("P2", "visible=\"1\" order=\"1\" type=\"slider\"");
    xml += fusionTestParameter("P3", "visible=\"1\" order=\"12\" type=\"slider\"");
    xml += fusionTestParameter("P4", "visible=\"1\" order=\"2\"");
    // P5 has a usable order and type but no visible attribute, so like the operator above it must
    // not appear.
    xml += fusionTestParameter("P5", "order=\"2\" type=\"slider\"");
    // Written out in full because fusionTestParameter() fixes the range at 0 to 100 and the
    // grating at 1, while this parameter needs a maximum of 10 and a grating of 0.0.
    xml += QString("<parameter visible=\"1\" order=\"3\" type=\"slider\" style=\" \" tooltip=\"t\" name=\"P6\" "
                   "low=\"a\" high=\"b\" unit=\"%\" min=\"0\" max=\"10\" default=\"0.5\" grating=\"0.0\"/>\n");
    // Hidden fillers for positions 7 to 10. They bring the next parameter to position 11 and the
    // total to twelve, the number that P3's order is measured against.
    for (int p = 7; p < 11; ++p)
        xml += fusionTestParameter(QString("P%1").arg(p), "visible=\"0\" order=\"4\" type=\"slider\"");
    xml += fusionTestParameter("P11", "visible=\"1\" order=\"5\" type=\"slider\"");
    xml += "</operator>\n</operators>\n";

    HDROperatorDockWidget* dock = BuildFrom(xml);
    ASSERT_EQ(dock->m_pOperatorList->count(), 1);
    EXPECT_EQ(dock->m_pParameterPages->count(), 1);
    EXPECT_EQ(dock->GetCurrentOperatorKernel(), "MP_calcPixelListed");
    std::vector<QString> titles;
    for (HDRSlider* slider : pageSliders(dock, 0))
        titles.push_back(slider->getTitle());
    // P1 has order 0, P0 and P2 share order 1 and stay as written, P6 has order 3. The gap at 2,
    // left by P4 and P5, closes up.
    EXPECT_EQ(titles, (std::vector<QString>{"P1", "P0", "P2", "P6"}));
    for (int p : {3, 4, 5})
        EXPECT_EQ(dock->ParameterSlider(0, p), nullptr) << p;
    EXPECT_EQ(dock->ParameterSlider(0, 11), nullptr);

    // "0.0" reads as a quantisation of 0, which steps by 1.
    HDRSlider* fine = dock->ParameterSlider(0, 6);
    ASSERT_NE(fine, nullptr);
    // The range is 0 to 10, so 7 has to come back as 7 and not be rounded to another step.
    MoveSlider(fine, 7);
    EXPECT_EQ(fine->value(), 7);
}

TEST_F(FusionCatalogueTest, ABrokenCatalogueIsReportedAndTheDockStillBuildsWithEmptyReaders)
{
    QString xml = twoOperatorCatalogue();
    // Only the root's closing tag matches this text. Afterwards the root is closed by the wrong
    // name, so the document fails at its very end, when both operators have already been read.
    xml.replace("</operators>", "</operator>");
    // The capture covers the build alone, since the catalogue is read while the dock is built. It
    // has to be ended before the checks, so that their own output is not swallowed.
    testing::internal::CaptureStdout();
    HDROperatorDockWidget* dock = BuildFrom(xml);
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
    // The pattern wants a message that is not empty, shown by the \S after the colon, and both a
    // line and a column number, all on one line of output.
    EXPECT_TRUE(out.contains(QRegularExpression("(^|\n)ERROR in HDROperators.xml: \\S[^\n]* at line \\d+ column \\d+\n")))
        << out.toStdString();

    EXPECT_EQ(dock->m_pOperatorList->count(), 0);
    EXPECT_EQ(dock->m_pParameterPages->count(), 0);
    EXPECT_EQ(dock->m_pPresetComboBox->count(), 0);
    EXPECT_NE(dock->m_pDeGhostGroupBox, nullptr);
    EXPECT_NE(dock->m_pSigmoidSlider, nullptr);
    EXPECT_EQ(dock->GetCurrentOperatorKernel(), "");
    // A static array starts at zero, so one value is set to 5 first. Only then does a 0 afterwards
    // prove that the reader clears the block even when no operator is current.
    static float block[kFusionParameterRows][kFusionParameterValues];
    block[3][0] = 5.0f;
    dock->GetOperatorParameters(block);
    EXPECT_EQ(block[3][0], 0.0f);

    // Slots that read the current row stay safe without one.
    dock->comboBoxIndexChanged(0);
    dock->smoothingSelected(2);
    dock->itemDoubleClicked(nullptr);
    // Row -1 is what Qt's list widgets report when no row is current, so the slot has to accept it
    // as well as the indices and the null item passed above.
    dock->operatorSelected(-1);
    EXPECT_EQ(dock->GetCurrentOperatorKernel(), "");
}

TEST_F(FusionCatalogueTest, TheContextMenuResetRestoresThatOperatorsDefaultsOnly)
{
    HDROperatorDockWidget* dock = BuildFrom(twoOperatorCatalogue());
    // Both operators are moved to 80, so that a reset reaching too far would show on row 1. Row 0
    // goes back to its catalogue default of 0.0.
    dock->ParameterSlider(0, 2)->setValueSilent(80);
    dock->ParameterSlider(1, 0)->setValueSilent(80);
    QSignalSpy updated(dock, &HDROperatorDockWidget::operatorUpdated);
    emit dock->m_pOperatorList->itemContextResetClicked(dock->m_pOperatorList->item(0));
    EXPECT_FLOAT_EQ(dock->ParameterSlider(0, 2)->getRelativeValue(), 0.0f);
    EXPECT_EQ(dock->ParameterSlider(1, 0)->value(), 80);
    // At least one signal is asked for, not an exact number, so the reset may report more than
    // once.
    EXPECT_GE(updated.count(), 1);
}

TEST_F(FusionCatalogueTest, ExportButtonsFollowTheHostNameExactly)
{
    HDROperatorDockWidget* dock = Build();
    struct SCase {
        const char* application;
        const char* type;
        bool lr, ps, pse, cancel;
    };
    // "photoshop" in lower case gets no export button but keeps cancel, so cancel follows the type
    // "FILTER" and not the name. "Photoshop Elements" must not be taken for "Photoshop", so the
    // whole name has to match.
    const SCase cases[] = {
        {"Photoshop", "FILTER", false, true, false, true},
        {"Lightroom", "EXPORT", true, false, false, false},
        {"photoshop", "FILTER", false, false, false, true},
        {"Photoshop Elements", "", false, false, true, false},
        {"none", "", false, false, false, false},
    };
    // The cases run on the same dock, so each call also has to hide what the one before had shown,
    // such as the Photoshop button when Lightroom follows.
    for (const SCase& c : cases) {
        dock->SetImportApplication(c.application, c.type);
        EXPECT_EQ(dock->m_pExportLRButton->isVisibleTo(dock), c.lr) << c.application;
        EXPECT_EQ(dock->m_pExportPSButton->isVisibleTo(dock), c.ps) << c.application;
        EXPECT_EQ(dock->m_pExportPSEButton->isVisibleTo(dock), c.pse) << c.application;
        EXPECT_EQ(dock->m_pExportCancelButton->isVisibleTo(dock), c.cancel) << c.application;
    }
}

// The three hosts' buttons all send back; cancel closes without the save question.
TEST_F(FusionCatalogueTest, ExportButtonsAskTheHostWindow)
{
    HDROperatorDockWidget* dock = Build();
    // The save question is switched on first, so that the 0 read at the end can only come from the
    // cancel button.
    MP_UI_SetSaveQuery(1);
    // click() works on a button that is not on screen as long as it is enabled, so no application
    // has to be set for this test.
    for (QPushButton* button : {dock->m_pExportLRButton, dock->m_pExportPSButton, dock->m_pExportPSEButton})
        button->click();
    EXPECT_EQ(m_host.m_iPluginSends, 3);
    EXPECT_EQ(m_host.m_iExits, 0);
    dock->m_pExportCancelButton->click();
    EXPECT_EQ(m_host.m_iExits, 1);
    EXPECT_EQ(MP_UI_GetSaveQuery(), 0);
}

// The DISABLED_ prefix keeps this out of normal runs; GoogleTest runs it only when disabled tests
// are asked for. FUSION_SCREENSHOT_DIR has to name an existing folder, because saving a pixmap
// does not create one.
TEST_F(FusionCatalogueTest, DISABLED_Screenshot)
{
    const QString folder = qEnvironmentVariable("FUSION_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty());
    HDROperatorDockWidget* dock = BuildFrom(twoOperatorCatalogue());
    dock->SetDefaultPreset();
    dock->show();
    // Lets the pending show and layout events run, so that the grab below gets the finished strip.
    QApplication::processEvents();
    dock->grab().save(folder + "/fusion_strip.png");
}
