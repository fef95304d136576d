// Each mask's brush and the paint controls: sizes and mapped values, the
// edit buttons' modes and updates, which controls each mode shows.

#include "tests/gui/selective/selective_fixture.h"

#include "gui/widgets/slider.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>

TEST(PaintParam, SizesAndValuesMapIntoTheirRanges)
{
    CSePa_PaintParam param;
    param.m_iMinSize = 1;
    param.m_iMaxSize = 1414;
    param.m_fSize = 0.5f;
    param.m_Opacity = SSePa_Range{0.2f, 0.6f, 0.4f};
    param.m_fOpacity = 0.5f;
    param.m_bRays = true;
    const SSePa_BrushSettings settings = param.GetBrushSettings();
    // Half way from 1 to 1414 is 707.5, rounded up to 708. The relative size is that pixel size
    // over the maximum, about 0.5007, and not the stored 0.5.
    EXPECT_EQ(settings.iSizePx, 708);
    EXPECT_FLOAT_EQ(settings.fSizeRel, 708.0f / 1414.0f);
    // Half way from 0.2 to 0.6 is 0.4.
    EXPECT_FLOAT_EQ(settings.fOpacity, 0.4f);
    EXPECT_EQ(settings.iShapeKind, 1);
    // Values outside 0 to 1 are clamped, so 1.5 is stored as 1 and -0.2 as 0.
    param.SetBrushSizeRel(1.5f);
    EXPECT_FLOAT_EQ(param.m_fSize, 1.0f);
    param.SetBrushSizeRel(-0.2f);
    EXPECT_FLOAT_EQ(param.m_fSize, 0.0f);
}

TEST_F(SelectivePainterTest, RecordsFollowTheMaskAndFallBack)
{
    CSePa_PaintParam& effect = Controls().GetPaintParam(CSePa_MaskDescription(0, 14));
    CSePa_PaintParam& colorize = Controls().GetPaintParam(CSePa_MaskDescription(5, 507));
    EXPECT_NE(&effect, &colorize);
    EXPECT_EQ(effect.m_iMaxSize, 1414);
    // 508 lies past the last sub-type of type 5. The fallback record has equal limits, so its
    // brush is 2 pixels whatever its size value.
    CSePa_PaintParam& fallback = Controls().GetPaintParam(CSePa_MaskDescription(5, 508));
    EXPECT_EQ(fallback.m_iMinSize, 2);
    EXPECT_EQ(fallback.m_iMaxSize, 2);
    fallback.m_fSize = 0.9f;
    // The 0.9 written above is gone, because the fallback is reset at each lookup. A setting
    // written for an unknown mask cannot leak into the next one.
    EXPECT_FLOAT_EQ(Controls().GetPaintParam(CSePa_MaskDescription()).m_fSize, 0.0f);
}

TEST_F(SelectivePainterTest, EditButtonsSetModesAndUpdates)
{
    QSignalSpy updates(&Controls(), &CSePa_PaintControls::SigUpdate);
    struct Case {
        int id;
        int mode;
        quint32 update;
        bool shortcut;
    };
    // Ids 0, 4 and 5 give the mode one higher, but 6 gives mode 8. Ids without a button, 7 and -1,
    // end the mode and switch the shortcut off, yet still send one update with no bits set.
    const Case cases[] = {{0, 1, 4, true}, {4, 5, 4, true}, {5, 6, 8, true}, {6, 8, 0, true},
                          {7, 0, 0, false}, {-1, 0, 0, false}};
    for (const Case& c : cases) {
        // Without this the size check would count the updates of earlier cases too.
        updates.clear();
        Controls().OnEdit(c.id);
        EXPECT_EQ(Painter().GetMode(), c.mode) << c.id;
        EXPECT_EQ(Controls().GetShortcut()->isEnabled(), c.shortcut) << c.id;
        ASSERT_EQ(updates.size(), 1) << c.id;
        // The spy stores each signal's arguments as variants, so the bits have to be converted
        // back before comparing.
        EXPECT_EQ(updates[0][0].value<quint32>(), c.update) << c.id;
    }
    updates.clear();
    Controls().OnPickMode(3);
    EXPECT_EQ(updates.size(), 0);

    // Stopping unchecks every edit button and ends the mode.
    Select(0, 0);
    Controls().GetEditButton(2)->click();
    EXPECT_EQ(Painter().GetMode(), 3);
    Controls().OnStopPainting();
    EXPECT_EQ(Painter().GetMode(), 0);
    EXPECT_FALSE(Controls().GetEditButton(2)->isChecked());
}

TEST_F(SelectivePainterTest, EachModeShowsItsControls)
{
    // A null slider means that its place in the panel stays empty in that mode.
    struct Case {
        int id;
        GUI::CSlider* first;
        GUI::CSlider* opacity;
        GUI::CSlider* edge;
        int buttonPage;  // 0 none, 1 brush shape, 2 pick type
    };
    const Case cases[] = {
        {0, Controls().GetSizeSlider(), Controls().GetOpacitySlider(), Controls().GetEdgeDetectSlider(), 1},
        {5, Controls().GetToleranceSlider(), nullptr, nullptr, 2},
        {6, nullptr, Controls().GetOpacitySlider(), nullptr, 0},
        {-1, nullptr, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        Controls().OnEdit(c.id);  // the window's update refreshes the panel
        // Page 0 of a capsule is the empty one, so it is reported as null and compares directly
        // with the table.
        const auto shown = [](QStackedWidget* capsule) {
            return capsule->currentIndex() == 0 ? nullptr : capsule->currentWidget();
        };
        EXPECT_EQ(shown(Controls().GetSliderCapsule(0)), c.first) << c.id;
        EXPECT_EQ(shown(Controls().GetSliderCapsule(1)), c.opacity) << c.id;
        EXPECT_EQ(shown(Controls().GetSliderCapsule(2)), c.edge) << c.id;
        // The fourth capsule has no column of its own: it is filled exactly when the edge slider
        // is shown.
        EXPECT_EQ(shown(Controls().GetSliderCapsule(3)) != nullptr, c.edge != nullptr) << c.id;
        // The page is compared by number because both button groups share this one capsule.
        EXPECT_EQ(Controls().GetButtonCapsule(1)->currentIndex(), c.buttonPage) << c.id;
    }
}

// For a person to look at, under Xvfb: SELECTIVE_SCREENSHOT_DIR=folder and
// --gtest_also_run_disabled_tests.
TEST_F(SelectivePainterTest, DISABLED_Screenshot)
{
    const QString folder = qEnvironmentVariable("SELECTIVE_SCREENSHOT_DIR");
    // The test stops here without a folder, since the pictures would otherwise be saved under the
    // root directory.
    ASSERT_FALSE(folder.isEmpty());
    Select(0, 0);
    Controls().GetEditButton(0)->click();
    Controls().resize(420, 420);
    Controls().show();
    // Pending layout and paint events have to run first, or the grab could show the panel before
    // it has settled.
    QApplication::processEvents();
    Controls().grab().save(folder + "/paint_controls_brush.png");
    Controls().GetEditButton(5)->click();
    QApplication::processEvents();
    Controls().grab().save(folder + "/paint_controls_pick.png");
}
