/*
 * Drives the layer list of a colour module through its methods, slots and layer files, and checks
 * the settings, button states and update flags that follow. The fixture starts the engine, builds
 * a module without a parent and borrows the list from it; panels added through its helper are
 * wired to one shared record of emitted flags, which is read back panel by panel. Some slots are
 * called by name, so renaming one fails a test instead of the build. An answer to a modal box is
 * armed before the call that opens the box.
 */
#include "engine/engine_init.h"
#include "gui/colour/colour_controls.h"
#include "gui/colour/colour_layer.h"
#include "gui/colour/colour_module.h"
#include "gui/options/dialog_options.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/push_buttons.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QShortcut>

#include <memory>
#include <utility>
#include <vector>

using namespace ColorModule;

namespace {

class ColourLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        // Several tests rely on a question box coming up; without one, the armed answer would stay
        // unused and the title check inside it would not run.
        SetAlwaysShowSecurityQueries(true);
        module = std::make_unique<CColorModule>(nullptr);
        list = module->GetColorControls();
    }
    void TearDown() override
    {
        // An answer still armed after a failed test must not reach a box of the next one.
        testsupport::CancelModalBoxAnswers();
        GUI::SetSaveFileDialog({});
        // The module goes before the engine it was built on, and while the flag record still
        // exists, because the panels' connections write into that record.
        module.reset();
        MP_Release();
    }
    // Adds n panels and records every flag each of them emits.
    void addLayers(int n)
    {
        // A fatal assertion in here leaves only this helper; the calling test goes on. Flags sent
        // while a panel is being added are not recorded, as the connection is made afterwards.
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(list->AddLayer());
            CColorLayer* layer = list->GetLayers().last();
            QObject::connect(layer, &CColorLayer::SigUpdate, [this, layer](uint f) { emitted.push_back({layer, f}); });
        }
    }
    std::vector<uint> flagsOf(const CColorLayer* layer) const
    {
        // Keeps the order of emission, so comparing the whole vector checks the number, order and
        // values of the flags at once.
        std::vector<uint> out;
        for (const auto& e : emitted) {
            if (e.first == layer)
                out.push_back(e.second);
        }
        return out;
    }
    QString path(const QString& name) const { return testsupport::tempDir() + "/" + name; }

    std::unique_ptr<CColorModule> module;
    CColorControls* list = nullptr;
    std::vector<std::pair<const CColorLayer*, uint>> emitted;
};

}  // namespace

TEST_F(ColourLayers, OpeningOnePanelClosesTheOther)
{
    addLayers(2);
    CColorLayer* first = list->GetLayers()[0];
    CColorLayer* second = list->GetLayers()[1];
    first->Open();
    EXPECT_TRUE(first->IsOpen());
    emitted.clear();
    second->OnOpen(true);
    EXPECT_FALSE(first->IsOpen());
    // The closing panel sends 0x23 and the opening one 0x33; the two differ in bit 0x10 alone.
    EXPECT_EQ(flagsOf(first), std::vector<uint>{0x23});
    EXPECT_EQ(flagsOf(second), std::vector<uint>{0x33});
    emitted.clear();
    // Both calls ask for the state the panels already have, so no update may go out.
    second->OnOpen(true);
    first->OnOpen(false);
    EXPECT_TRUE(emitted.empty());

    EXPECT_EQ(first->NumberLabel()->text(), "1.");
    // The label counts from 1 and the group name from 0, so the second panel is "Layer1".
    EXPECT_EQ(second->GetGroupName(), "Layer1");
    EXPECT_FALSE(first->MoveUpButton()->isEnabled());
    EXPECT_TRUE(first->MoveDownButton()->isEnabled());
    EXPECT_FALSE(second->MoveDownButton()->isEnabled());
}

TEST_F(ColourLayers, PicksAndTheActiveSwitch)
{
    addLayers(2);
    CColorLayer* a = list->GetLayers()[0];
    CColorLayer* b = list->GetLayers()[1];
    a->GetSettings().m_bActive = true;
    b->GetSettings().m_bActive = true;
    b->OnPickDstColor(true);
    EXPECT_TRUE(module->IsDestinationPickMode());
    EXPECT_TRUE(module->GetPickAbortShortcut()->isEnabled());
    EXPECT_FALSE(list->isEnabled()) << "the picking lock";

    // A source pick ends the other panel's pick first.
    a->OnPickSrcColor(true);
    EXPECT_FALSE(b->IsPickingDestination());
    EXPECT_FALSE(module->IsDestinationPickMode());
    EXPECT_TRUE(a->IsPickingSource());
    EXPECT_TRUE(module->GetPickAbortShortcut()->isEnabled());

    emitted.clear();
    // Switching off the layer that is picking also ends its pick, which turns the abort shortcut
    // off and unlocks the list. Two updates with the same flags are expected, not one merged
    // update.
    ASSERT_TRUE(QMetaObject::invokeMethod(a, "OnLayerActive", Q_ARG(bool, false)));
    EXPECT_EQ(flagsOf(a), (std::vector<uint>{0x63, 0x63}));
    EXPECT_FALSE(a->IsPickingSource());
    EXPECT_FALSE(module->GetPickAbortShortcut()->isEnabled());
    EXPECT_TRUE(list->isEnabled());

    // A colour arriving while nobody picks still stops and updates.
    std::vector<uint> listFlags;
    QObject::connect(list, &CColorControls::SigUpdate, [&](uint f) { listFlags.push_back(f); });
    b->OnPickSrcColor(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSetSrcColor", Q_ARG(QColor, QColor::fromHsvF(0.5f, 0.5f, 1.0f)),
                                          Q_ARG(QPointF, QPointF(0.5, 0.25))));
    EXPECT_FALSE(b->IsPickingSource());
    // The lower hue limit lies 0.05 below the picked hue: 0.5 - 0.05 = 0.45. The tolerance leaves
    // room for QColor, which stores its components as integers.
    EXPECT_NEAR(b->GetSettings().m_fSrcHueMin, 0.45f, 1e-4f);
    EXPECT_EQ(listFlags.back(), 0x73u);
    // The source pick has ended by now and no destination pick was begun, so this is the colour
    // that nobody asked for.
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSetDstColor", Q_ARG(QColor, QColor(255, 0, 0)),
                                          Q_ARG(QPointF, QPointF(0.5, 0.25))));
    EXPECT_EQ(listFlags.back(), 0x73u);
}

TEST_F(ColourLayers, ResetFollowsTheColourValues)
{
    addLayers(1);
    CColorLayer* layer = list->GetLayers()[0];
    layer->Open();
    layer->GetSettings().m_bActive = true;
    module->OnUpdate(0);
    // Being active is not a colour value, so an active layer with initial colours has nothing to
    // reset.
    EXPECT_FALSE(layer->ResetButton()->isEnabled());
    layer->OnInvert(true);
    EXPECT_TRUE(layer->ResetButton()->isEnabled());

    testsupport::AnswerNextModalBox("Ja", [](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), "Farbeinstellungen zurücksetzen");
    });
    layer->OnReset();
    EXPECT_FALSE(layer->GetSettings().m_bInverted);
    EXPECT_FALSE(layer->ResetButton()->isEnabled());

    // A contrast between the slider's steps snaps to them on the refresh.
    layer->GetSettings().m_fDstSatContrast = 0.3333f;
    module->OnUpdate(0);
    // On a grid of 0.005 the value makes 66.66 steps, and the nearest whole number, 67, gives
    // 0.335.
    EXPECT_FLOAT_EQ(layer->GetSettings().m_fDstSatContrast, 0.335f);
}

TEST_F(ColourLayers, TheEleventhLayerIsRefused)
{
    // The eleventh call passes its assertion too, because invokeMethod reports that the slot was
    // found and called, not what it achieved. The count afterwards shows the refusal.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSCNewLayer"));
    EXPECT_EQ(list->GetLayers().size(), 10);
    EXPECT_TRUE(list->GetLayers().last()->IsOpen());
    EXPECT_FALSE(list->NewLayerButton()->isEnabled());
    EXPECT_TRUE(list->SaveButton()->isEnabled());
    EXPECT_FALSE(list->AddLayer());

    // The first layer has no place above it and the tenth none below, so both moves are refused.
    EXPECT_FALSE(list->MoveLayerUp(0));
    EXPECT_FALSE(list->MoveLayerDown(9));
    CColorLayer* last = list->GetLayers()[9];
    EXPECT_TRUE(list->MoveLayerUp(9));
    EXPECT_EQ(list->GetLayers()[8], last);
    // A move has to renumber the layer as well as place it, here from 9 to 8.
    EXPECT_EQ(last->GetIndex(), 8);
}

TEST_F(ColourLayers, LayerFilesSaveAndLoad)
{
    addLayers(3);
    list->GetLayers()[1]->GetSettings().ApplyPickedSource(QColor(0, 0, 255), QPointF(0.5, 0.5));
    list->GetLayers()[2]->GetSettings().m_fDstValContrast = 0.25f;
    const QString chosen = path("meine");
    GUI::SetSaveFileDialog([&](QWidget*, const QString& caption, const QString&, const QString& filter,
                               QFileDialog::Options) {
        EXPECT_EQ(caption, "Layer speichern");
        EXPECT_EQ(filter, "*.cml");
        return chosen;
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSaveLayerSettings"));
    const QString file = chosen + ".cml";
    ASSERT_TRUE(QFile::exists(file)) << "a name typed without the extension gets it";
    {
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(settings.value("VersionMajor").toInt(), 1);
        EXPECT_EQ(settings.value("VersionMinor").toInt(), 0);
        EXPECT_EQ(settings.value("Layer").toInt(), 3);
        EXPECT_EQ(settings.childGroups(), (QStringList{"Layer0", "Layer1", "Layer2"}));
        for (const QString& group : settings.childGroups()) {
            settings.beginGroup(group);
            // The number of stored values in a layer group; a setting added to the file format
            // changes it.
            EXPECT_EQ(settings.childKeys().size(), 27) << group.toStdString();
            settings.endGroup();
        }
    }

    list->Clear();
    addLayers(5);
    list->GetLayers()[0]->Open();
    // The title check sits inside the callback and would be skipped silently if no box came up, so
    // the flag proves that the question was asked.
    bool asked = false;
    testsupport::AnswerNextModalBox("Nein", [&](QWidget* box) {
        asked = true;
        EXPECT_EQ(box->windowTitle(), "Layer laden");
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnLoadLayerSettings"));
    EXPECT_TRUE(asked);
    EXPECT_EQ(list->GetLayers().size(), 5);

    // Loading replaces the five layers instead of adding to them, and leaves all panels closed
    // although the first was open before.
    ASSERT_TRUE(list->LoadLayerFile(file));
    ASSERT_EQ(list->GetLayers().size(), 3);
    for (const CColorLayer* layer : list->GetLayers())
        EXPECT_FALSE(layer->IsOpen());
    // Nothing here switched this layer on by hand: applying the picked source did, and the file
    // carried it over. Pure blue has the hue 240 / 360 = 2/3.
    EXPECT_TRUE(list->GetLayers()[1]->GetSettings().m_bActive);
    EXPECT_NEAR(list->GetLayers()[1]->GetSettings().m_fSrcHue, 2.0f / 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(list->GetLayers()[2]->GetSettings().m_fDstValContrast, 0.25f);

    // Another major version changes nothing; so does a missing one.
    {
        // The block matters: QSettings writes its changes back at the latest in its destructor, so
        // the file is up to date before it is loaded.
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("VersionMajor", 2);
        // If the file were read in spite of its version, the list would shrink from three layers
        // to one.
        settings.setValue("Layer", 1);
    }
    EXPECT_FALSE(list->LoadLayerFile(file));
    EXPECT_EQ(list->GetLayers().size(), 3);
    EXPECT_FALSE(list->LoadLayerFile(path("missing.cml")));
    EXPECT_EQ(list->GetLayers().size(), 3);

    // Two layers announced, one group stored: the second has the initial values.
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("VersionMajor", 1);
        settings.setValue("Layer", 2);
        // The group Layer2 stays in the file, but a count of 2 covers only the groups 0 and 1.
        settings.remove("Layer1");
    }
    ASSERT_TRUE(list->LoadLayerFile(file));
    ASSERT_EQ(list->GetLayers().size(), 2);
    EXPECT_TRUE(list->GetLayers()[1]->GetSettings().EqualColorSettings(SLayerSettings()));

    // A count beyond ten loads the first ten and stops there.
    {
        QSettings settings(file, QSettings::IniFormat);
        // The largest 32-bit int. Only Layer0 and Layer2 are still stored at this point, so
        // reaching ten layers does not depend on ten stored groups.
        settings.setValue("Layer", 2147483647);
    }
    ASSERT_TRUE(list->LoadLayerFile(file));
    EXPECT_EQ(list->GetLayers().size(), 10);
}

TEST_F(ColourLayers, ShortcutsCopyAndPaste)
{
    addLayers(2);
    CColorLayer* a = list->GetLayers()[0];
    CColorLayer* b = list->GetLayers()[1];
    a->GetSettings().m_bActive = true;
    b->GetSettings().m_bActive = true;

    // Without an open panel only opening and adding act.
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSCInvertSelection"));
    // No box answer is armed for this call, since without an open panel the question must not come
    // up.
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSCDeleteLayer"));
    EXPECT_FALSE(a->GetSettings().m_bInverted);
    EXPECT_EQ(list->GetLayers().size(), 2);
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSCOpenLayer", Q_ARG(int, 0)));
    EXPECT_TRUE(a->IsOpen());

    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSCInvertSelection"));
    EXPECT_TRUE(a->GetSettings().m_bInverted);
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSCShowMask"));
    EXPECT_TRUE(list->IsModifiedMaskShown());
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSCCopy"));
    EXPECT_TRUE(list->IsClipboardFilled());

    // Paste over the second panel after the question.
    b->Open();
    EXPECT_FALSE(a->IsOpen());
    testsupport::AnswerNextModalBox("Ja", [](QWidget* box) { EXPECT_EQ(box->windowTitle(), "Layer kopieren"); });
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSCPaste"));
    EXPECT_TRUE(b->GetSettings().m_bInverted);
    // Before the paste the two differed, as the shortcut had inverted only the first layer.
    EXPECT_TRUE(b->GetSettings().EqualColorSettings(a->GetSettings()));

    // Deleting the open panel asks first.
    testsupport::AnswerNextModalBox("Ja", [](QWidget* box) { EXPECT_EQ(box->windowTitle(), "Layer löschen"); });
    ASSERT_TRUE(QMetaObject::invokeMethod(list, "OnSCDeleteLayer"));
    ASSERT_EQ(list->GetLayers().size(), 1);
    // The open panel was the second one, so the first keeps its place and its index.
    EXPECT_EQ(list->GetLayers()[0], a);
    EXPECT_EQ(a->GetIndex(), 0);
}
