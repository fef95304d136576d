#pragma once

// The real main window offscreen, built over a temporary program folder and
// user folder that the test fills with preset files of the exposure and
// colour operators first; the presets dock is the window's own.

#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/addons/addon_table.h"
#include "gui/options/dialog_options.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

#include <FreeImage.h>

#include <QApplication>
#include <QSettings>

class PresetsDockTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ClearAddonTable();
        // The fixture's plain system preset is replaced by the test's own.
        QFile::remove(SystemFolder() + "quorvelpp_v2_plain.ini");
    }

    void TearDown() override
    {
        MainWindowTest::TearDown();
        ClearAddonTable();
        ForgetDialogOptions();
    }

    QString SystemFolder() const { return ProgramFolder() + "settings/"; }
    QString AddonFolder() const { return UserFolder() + "Addons/settings/"; }

    // A preset with one exposure operator; kernel names a missing effect when
    // broken is set, so that the preset fails to load.
    static void WritePreset(const QString& path, const QString& category, const QString& name,
                            uint32_t timeStamp = 1, bool broken = false)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        const QByteArray text = "[General]\nCategory=" + category.toUtf8() + "\nDisplayName=" + name.toUtf8()
                                + "\nTimeStamp=" + QByteArray::number(timeStamp)
                                + "\n\n[Operator_000000]\nKernel="
                                + (broken ? "MP_calcPixelNothingAtAll" : "MP_calcPixelExposureValue")
                                + "\nParameter_0\\eType=0\nParameter_0\\pfValues\\1\\uiValue=650\n"
                                  "Parameter_0\\pfValues\\size=1\nParameter_1\\eType=0\n"
                                  "Parameter_1\\pfValues\\1\\uiValue=500\nParameter_1\\pfValues\\size=1\n"
                                  "Parameter_2\\eType=5\nParameter_2\\pfValues\\2\\uiValue=100000\n"
                                  "Parameter_2\\pfValues\\size=2\nParameter_3\\eType=6\n"
                                  "Parameter_3\\pfValues\\size=0\nbActive=true\neType=3\n";
        file.write(text);
    }

    static QString DisplayNameIn(const QString& path)
    {
        return QSettings(path, QSettings::IniFormat).value("DisplayName").toString();
    }

    HDRPresetsDockWidget* Dock() const { return Window()->m_pPresetsDockWidget; }
    QList<HDRPresetGroupBox*> Tiles() const { return Dock()->m_PresetGroupBoxes; }

    QStringList TileFiles() const
    {
        QStringList names;
        for (HDRPresetGroupBox* box : Tiles())
            names << QFileInfo(box->m_pPostProcessing->GetFilePath()).fileName();
        return names;
    }

    QList<int> HighlightedTiles() const
    {
        QList<int> indices;
        for (int i = 0; i < Tiles().size(); ++i) {
            if (Tiles()[i]->m_pLabel->m_bHighlighted)
                indices << i;
        }
        return indices;
    }

    // A small document (a gradient PNG) as the window's current series.
    void LoadDocument(int width = 96, int height = 64)
    {
        const QString path = testsupport::tempDir() + "/presets-document.png";
        FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
        for (int y = 0; y < height; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < width; ++x) {
                line[x * 3 + FI_RGBA_RED] = BYTE(x * 255 / width);
                line[x * 3 + FI_RGBA_GREEN] = BYTE(y * 255 / height);
                line[x * 3 + FI_RGBA_BLUE] = 90;
            }
        }
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(bitmap);
        auto* series = new CExposureSeries();
        VecSExp entries{SExp{path, nullptr, -1.0f}};
        series->LoadImages(entries);
        ASSERT_EQ(series->GetExposureCount(), 1);
        Window()->m_pExposureSeries = series;
        Window()->ShowLoadedSeries(false, false);
    }

    // The window built, shown with a document and the presets dock visible.
    void ConstructShowingADocument()
    {
        Construct();
        Window()->resize(1200, 900);
        Window()->show();
        LoadDocument();
        Dock()->show();
        QApplication::processEvents();
    }
};
