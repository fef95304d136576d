// The effect control pages built by the catalogue reader: controls by kind
// and screen step, hidden forms, the blend-mode row, stack-row layer states
// and clearing the stack.

#include "engine/engine_init.h"
#include "gui/docks/postprocessing/effect_catalogue.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/mainwindow/icon_theme.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/position_picker.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

// Three operators that the tests address by position: 0 carries the various control kinds, several
// in both a visible and a hidden form; 1 has nothing but a hidden combo and a hidden geometry; 2
// adds one hidden slider to that. The list sizes and indices expected below follow this order, so
// inserting an element in the middle shifts them.
const QByteArray kEveryControl =
    "<operators>"
    "<operator visible=\"1\" name=\"Alles\" kernel=\"MP_calcPixelTestPage\" type=\"exposure\">"
    "<combo visible=\"1\" tooltip=\"tooltip LayerEffekt Combo\"/><combo visible=\"0\"/>"
    "<geometry visible=\"0\"/><geometry visible=\"1\"/>"
    "<slider visible=\"1\" hastexture=\"1\" name=\"Typ\" min=\"1000\" max=\"1002\"/>"
    "<slider visible=\"1\" name=\"Radius\" low=\"klein\" high=\"groß\" unit=\"px\" min=\"1\" max=\"500\" "
    "default=\"0.5\" grating=\"1\" style=\" \" isradius=\"1\"/>"
    "<slider visible=\"0\" name=\"versteckt\" min=\"0\" max=\"100\" default=\"0.35\"/>"
    "<line visible=\"1\" name=\"Linie\" x1=\"0.1\" y1=\"0.5\" x2=\"0.9\" y2=\"0.5\"/>"
    "<position visible=\"1\" name=\"Zentrum\" type=\"3\" x=\"0.25\" y=\"0.75\"/>"
    "<spline visible=\"1\" name=\"Kurve\" category=\"1\" default=\"11\" color=\"2\"/>"
    "<color visible=\"0\" name=\"Farbe\" r=\"0.5\" g=\"0.5\" b=\"0.5\"/>"
    "</operator>"
    "<operator visible=\"1\" kernel=\"MP_calcPixelTestEmpty\" type=\"mask\">"
    "<combo visible=\"0\"/><geometry visible=\"0\"/></operator>"
    "<operator visible=\"1\" kernel=\"MP_calcPixelTestHiddenSlider\" type=\"mask\">"
    "<combo visible=\"0\"/><geometry visible=\"0\"/><slider visible=\"0\"/></operator>"
    "</operators>";

struct SEffectScreenCase {
    int iScreenWidth;
    int iComboWidth;
    int iSpinWidth;
    int iHeight;
    const char* pTextureIcon;
};

// Appends the operators of kEveryControl behind whatever the dock already holds and reads them
// back through an offset. Tests call build() themselves, because the screen width must be set
// before the dock exists.
class EffectPagesTest : public testing::TestWithParam<SEffectScreenCase>
{
protected:
    // The engine receives the screen width first, since the expected control sizes depend on it.
    // Stdout is captured and dropped to keep the construction log out of the test output.
    void build(int screenWidth)
    {
        MP_Init("", 2, screenWidth, 1080);
        InstallIconTheme();
        testing::internal::CaptureStdout();
        dock = new HDRPostProcessingDockWidget("Expertenmodus", nullptr, Qt::WindowFlags());
        // Must be read before the append: the number of descriptions already present is the index
        // of the first added one. With 120 present, desc(2) reads entry 122.
        first = static_cast<int>(dock->m_aEffectDescs.size());
        dock->AddEffectsToStackedWidget(ReadCatalogueDocument(kEveryControl));
        testing::internal::GetCapturedStdout();
    }
    // Also fine when a test ends before build() has run, as deleting a null pointer does nothing.
    void TearDown() override { delete dock; }

    const SPPEffectDesc& desc(int added) const { return dock->m_aEffectDescs[static_cast<size_t>(first + added)]; }
    // Uses the same offset as desc(), so it relies on pages and descriptions growing in step, one
    // page per operator.
    QWidget* page(int added) const { return dock->m_pEffectPages->widget(first + added); }

    HDRPostProcessingDockWidget* dock = nullptr;
    int first = 0;
};

TEST_P(EffectPagesTest, ControlsByKindAndScreenStep)
{
    const SEffectScreenCase& screen = GetParam();
    build(screen.iScreenWidth);
    const SPPEffectDesc& controls = desc(0);
    EXPECT_EQ(qobject_cast<QGroupBox*>(page(0))->title(), "Alles");

    ASSERT_EQ(controls.m_aComboBoxes.size(), 2);
    QComboBox* shown = controls.m_aComboBoxes[0];
    EXPECT_EQ(shown->count(), 59);
    EXPECT_EQ(shown->currentText(), "Blendmode Normal");
    EXPECT_EQ(shown->currentData().toInt(), 0);
    EXPECT_EQ(shown->minimumWidth(), screen.iComboWidth);
    EXPECT_EQ(shown->maximumWidth(), screen.iComboWidth);
    EXPECT_EQ(shown->minimumHeight(), screen.iHeight);
    EXPECT_FALSE(shown->isHidden());
    QDoubleSpinBox* opacity = controls.m_aOpacitySpinBoxes[0];
    EXPECT_EQ(opacity->minimumWidth(), screen.iSpinWidth);
    EXPECT_EQ(opacity->value(), 100.0);
    EXPECT_EQ(opacity->suffix(), "%");
    EXPECT_EQ(opacity->decimals(), 0);
    EXPECT_FALSE(opacity->keyboardTracking());

    // A hidden combo still takes its place in both lists, so indices keep matching the catalogue,
    // but it is left without entries.
    QComboBox* hidden = controls.m_aComboBoxes[1];
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(hidden->count(), 0);
    EXPECT_TRUE(controls.m_aOpacitySpinBoxes[1]->isHidden());
    // The page holds two combos, yet one browser button is expected in total, so the hidden combo
    // must not bring its own.
    int browserButtons = 0;
    for (QPushButton* button : page(0)->findChildren<QPushButton*>())
        browserButtons += button->icon().name() == "HDRBrowser" ? 1 : 0;
    EXPECT_EQ(browserButtons, 1);

    // The first geometry is the hidden form: its picker is disabled and its button slots hold
    // null, which keeps the button lists aligned with the picker list. The second is the visible
    // form, whose picker is enabled although the widget itself starts hidden.
    ASSERT_EQ(controls.m_aGeometryPickers.size(), 2);
    EXPECT_FALSE(controls.m_aGeometryPickers[0]->isEnabled());
    EXPECT_TRUE(controls.m_aGeometryPickers[0]->isHidden());
    EXPECT_EQ(controls.m_aGeometryEditButtons[0], nullptr);
    EXPECT_EQ(controls.m_aGeometryCopyButtons[0], nullptr);
    EXPECT_EQ(controls.m_aGeometryPasteButtons[0], nullptr);
    EXPECT_EQ(controls.m_aGeometryClearButtons[0], nullptr);
    EXPECT_TRUE(controls.m_aGeometryPickers[1]->isEnabled());
    EXPECT_TRUE(controls.m_aGeometryPickers[1]->isHidden());
    for (QPushButton* button : {controls.m_aGeometryEditButtons[1], controls.m_aGeometryCopyButtons[1],
                                controls.m_aGeometryPasteButtons[1], controls.m_aGeometryClearButtons[1]}) {
        // Stops the test before a missing button would be dereferenced on the next line.
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isHidden());
    }
    EXPECT_FALSE(controls.m_aGeometryPasteButtons[1]->isEnabled());
    EXPECT_TRUE(controls.m_aGeometryEditButtons[1]->isEnabled());

    // A slider with a texture is replaced on the page by its texture button: slider 0 exists but
    // is hidden even though the catalogue marks it visible. The button list has one entry for
    // three sliders, so it is not indexed by slider number.
    ASSERT_EQ(controls.m_aSliders.size(), 3);
    ASSERT_EQ(controls.m_aTextureButtons.size(), 1);
    EXPECT_TRUE(controls.m_aSliders[0]->isHidden());
    EXPECT_FALSE(controls.m_aTextureButtons[0]->isHidden());
    EXPECT_EQ(controls.m_aTextureButtons[0]->icon().name(), screen.pTextureIcon);

    // The step is 50, 100 or 150 pixels for the three widths tested, which makes the expected
    // slider width 280, 330 or 380.
    const int step = screen.iScreenWidth >= 3840 ? 150 : (screen.iScreenWidth >= 2560 ? 100 : 50);
    HDRSlider* radius = controls.m_aSliders[1];
    EXPECT_EQ(radius->minimumWidth(), step + 230);
    // Has to be read before resetToDefault(), because the starting value and the reset value
    // differ by one: the first scales the maximum of 500, the second the span of 499, where 249.5
    // is cut to 249.
    EXPECT_EQ(radius->value(), 251);  // 1 + int(500 * 0.5)
    radius->resetToDefault();
    EXPECT_EQ(radius->value(), 250);  // 1 + int(499 * 0.5)
    EXPECT_TRUE(radius->m_bIsRadius);
    EXPECT_TRUE(radius->isEnabled());
    // The hidden form still takes its catalogue default: 0.35 of the range 0 to 100 gives 35.
    HDRSlider* hiddenSlider = controls.m_aSliders[2];
    EXPECT_TRUE(hiddenSlider->isHidden());
    EXPECT_FALSE(hiddenSlider->isEnabled());
    EXPECT_EQ(hiddenSlider->value(), 35);
}

INSTANTIATE_TEST_SUITE_P(ScreenSteps, EffectPagesTest,
                         testing::Values(SEffectScreenCase{1920, 173, 65, 24, "TextureSelect_050"},
                                         SEffectScreenCase{2560, 211, 76, 24, "TextureSelect_100"},
                                         SEffectScreenCase{3840, 248, 87, 32, "TextureSelect_150"}));

// A suite of its own for tests that need a single screen width. They run without a parameter, so
// GetParam() must not be called in them.
class EffectPagesDefaultScreenTest : public EffectPagesTest
{
};

TEST_F(EffectPagesDefaultScreenTest, PickersTakeTheirCatalogueDefaults)
{
    build(1920);
    const SPPEffectDesc& controls = desc(0);
    // Shared by the pickers below and overwritten by each read, so the checks on one picker have
    // to come before the next call. The getters receive no length, so the buffer must be large
    // enough for whatever they write.
    float values[256];
    ASSERT_EQ(controls.m_aLinePickers.size(), 1);
    // Values come as x1, y1, x2, y2, so index 2 is the 0.9 of the second point and index 3 its
    // height.
    controls.m_aLinePickers[0]->getValues(values);
    EXPECT_FLOAT_EQ(values[0], 0.1f);
    EXPECT_FLOAT_EQ(values[2], 0.9f);
    EXPECT_FLOAT_EQ(values[3], 0.5f);

    HDRPositionPicker* position = controls.m_aPositionPickers[0];
    EXPECT_EQ(position->markerStyle(), 3);
    position->getValues(values);
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[1], 0.75f);
    EXPECT_EQ(position->minimumWidth(), 280);

    // The catalogue's category, default and color attributes arrive as curve family, preset and
    // colour, in that order.
    HDRPositionPicker* curve = controls.m_aSplinePickers[0];
    EXPECT_EQ(curve->curveFamily(), 1);
    EXPECT_EQ(curve->curvePreset(), 11);
    EXPECT_EQ(curve->curveColor(), 2);
    curve->getDefaultValues(values);
    EXPECT_FLOAT_EQ(values[1], 0.5f);  // "eSplEffect centered" starts at (0, 0.5)
    EXPECT_FLOAT_EQ(values[3], 0.9f);

    HDRPositionPicker* colour = controls.m_aColorPickers[0];
    EXPECT_TRUE(colour->isHidden());
    EXPECT_FALSE(colour->isEnabled());
    colour->getDefaultValues(values);
    // The catalogue's 0.5 ends on a whole 8-bit step: 0.5 * 255 = 127.5 is cut to 127, so about
    // 0.498 comes back.
    EXPECT_FLOAT_EQ(values[2], 127.0f / 255.0f);
}

TEST_F(EffectPagesDefaultScreenTest, NoParametersLabelOnlyWithoutAnyValueElement)
{
    build(1920);
    // Looks at direct children of the page only; labels nested inside other widgets are not
    // collected.
    auto labelTexts = [&](int added) {
        QStringList texts;
        for (QLabel* label : page(added)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            texts << label->text();
        return texts;
    };
    EXPECT_TRUE(labelTexts(1).contains("keine Parameter verfügbar"));
    // A hidden slider is enough to suppress the label, although the user sees no control on this
    // page either.
    EXPECT_FALSE(labelTexts(2).contains("keine Parameter verfügbar"));
    EXPECT_FALSE(labelTexts(0).contains("keine Parameter verfügbar"));
}

TEST_F(EffectPagesDefaultScreenTest, StackRowsShowTheirLayerState)
{
    build(1920);
    // The dock works on this local object through a pointer, so it is detached at the end of the
    // test, before the chain goes out of scope and TearDown() deletes the dock.
    CPostProcessing chain;
    SPPOperator withCombo = dock->m_vDefaultOperators[first];
    SPPParameter combo;
    combo.eType = SPPParameter::LayerMethod;
    // Index 0 holds the blend method and index 1 the opacity in percent. Method 37 is expected to
    // show the lighten icon, while method 0 shows the normal one.
    combo.pfValues[0] = 37.0f;
    combo.pfValues[1] = 100.0f;
    withCombo.Parameters.append(combo);
    chain.m_Operators.append(withCombo);
    dock->SetCurrentPostProcessing(&chain);

    // Two rows with the same operator hash stand against a chain of one operator, so the second
    // row finds no partner and must show the unavailable state.
    for (int row = 0; row < 2; ++row) {
        auto* item = new QListWidgetItem(dock->m_vDefaultOperators[first].strName);
        item->setData(Qt::UserRole, dock->m_vDefaultOperators[first].uiHash);
        dock->m_pStackList->addItem(item);
    }
    dock->UpdateStackItemStates();
    QListWidgetItem* active = dock->m_pStackList->item(0);
    EXPECT_EQ(active->icon().name(), "Layer_02_lighten");
    EXPECT_TRUE(active->toolTip().startsWith("<H4><p>Layer Effekt: aktiv<br/><br/>")) << active->toolTip().toStdString();
    EXPECT_TRUE(active->toolTip().endsWith("tooltip MP_calcPixelTestPage</p></H4><p></p>"));
    QListWidgetItem* withoutOperator = dock->m_pStackList->item(1);
    EXPECT_EQ(withoutOperator->icon().name(), "Layer_xx_impossible");
    EXPECT_TRUE(withoutOperator->toolTip().contains("nicht verfügbar"));

    dock->UpdateStackItemState(nullptr, 0);  // ignored
    // The method number comes from the argument here, so the row turns to normal although the test
    // gave the chain's operator method 37.
    dock->UpdateStackItemState(active, 0);
    EXPECT_EQ(active->icon().name(), "Layer_00_normal");
    EXPECT_TRUE(active->toolTip().contains("Layer Effekt: normal"));

    // The rows leave the list here, so the item pointers taken above must not be used any more.
    dock->ClearOperatorStack();
    EXPECT_EQ(dock->m_pStackList->count(), 0);
    EXPECT_TRUE(chain.m_Operators.isEmpty());
    EXPECT_TRUE(chain.m_bChanged);
    EXPECT_TRUE(dock->m_pChosenFilterGroupBox->title().endsWith("(0/0)"));
    dock->SetCurrentPostProcessing(nullptr);
}

// Clearing must not return early when there is nothing to remove: the chain is still marked as
// changed and the title is still rewritten.
TEST_F(EffectPagesDefaultScreenTest, ClearingAnEmptyStackStillRecalculatesTheChain)
{
    build(1920);
    CPostProcessing chain;
    dock->SetCurrentPostProcessing(&chain);
    dock->ClearOperatorStack();
    EXPECT_TRUE(chain.m_bChanged);
    EXPECT_TRUE(dock->m_pChosenFilterGroupBox->title().endsWith("(0/0)"));
    dock->SetCurrentPostProcessing(nullptr);
}

}  // namespace
