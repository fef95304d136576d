/*
 * Drives the real CVideoDockWidget without a main window and checks what it shows, stores and
 * logs. The engine and the icon theme are set up once for the suite, and a fresh dock is built
 * before a test body starts. A test reads the dock's widgets by object name and changes its two
 * descriptions by taking a copy, editing it and handing it back. Tests that depend on the language
 * or the screen width change that first and then build the dock again. The last test takes the
 * main window fixture instead, because it checks a connection between the dock and that window.
 */
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/docks/video/video_dock.h"
#include "gui/mainwindow/icon_theme.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/video/video_test_support.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

namespace {

using SDstDesc = CMovieHandling::SDstDesc;

class VideoDockTest : public testing::Test
{
protected:
    // Engine settings and the icon theme are process-wide, so one call before the suite's first
    // test is enough. The theme has to be there before the test that looks icons up by name.
    static void SetUpTestSuite()
    {
        MP_Init("", 2, 1920, 1080);
        InstallIconTheme();
    }

    void SetUp() override { Construct(); }
    // ButtonSizesFollowTheScreenClass ends with the width at 3840. Without this the next SetUp
    // would build its dock with the large sizes.
    void TearDown() override { MP_InitSettings(2, 1920, 1080); }

    // Returns the log lines written while the constructor ran. SetUp drops them, and the
    // construction test inspects them.
    QStringList Construct()
    {
        // The old dock goes before the capture starts. Assigning over it would build the new dock
        // first and destroy the old one inside the capture, mixing its log lines into the result.
        m_dock.reset();
        return videotest::CaptureLog([&] { m_dock = std::make_unique<CVideoDockWidget>("Video", nullptr, &m_movie, Qt::WindowFlags()); });
    }

    template <class T = QPushButton>
    T* Child(const char* name) const
    {
        // A missing name is recorded as a failure, but null still goes back to the caller:
        // ASSERT_NE would need a function that returns void.
        T* child = m_dock->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QStringList LabelTexts() const
    {
        QStringList texts;
        // The search covers nested widgets too, and equal texts stay in the list, so callers can
        // count how often one appears.
        for (QLabel* label : m_dock->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    // Every field that a reset or a project load touches, in one comparable value.
    static QString Describe(const SDstDesc& dst)
    {
        const SDstDesc::SPersistentSettings& w = dst.m_PersistentSettings;
        // With the values of ChangeEverything and no vertical flip this gives
        // "/videos/out|640x360|10|0|50|1 4 2 0 0". Qt reads a place marker with up to two digits,
        // so %10 is the tenth value and not %1 followed by a zero.
        return QString("%1|%2x%3|%4%5|%6|%7|%8 %9 %10 %11 %12")
            .arg(dst.m_strPath)
            .arg(dst.m_iResolution.width())
            .arg(dst.m_iResolution.height())
            .arg(int(dst.m_bFlipX))
            .arg(int(dst.m_bFlipY))
            .arg(int(dst.m_bSrcFPS))
            .arg(dst.m_fFPS)
            .arg(int(w.eCodec))
            .arg(int(w.eQuality))
            .arg(int(w.eArtefact))
            .arg(int(w.bCopyAudio))
            .arg(int(w.bCopyMetadata));
    }

    // Gives the fields in Describe, apart from m_bFlipY, values that differ from their defaults,
    // so a field that a reset or a load leaves out shows up in the comparison.
    void ChangeEverything()
    {
        CMovieHandling::SSrcDesc src = m_dock->GetSrcDesc();
        src.m_strPath = "/videos/in.mp4";
        src.m_fPosRangeMinRel = 0.25f;
        src.m_fPosRangeMaxRel = 0.75f;
        m_dock->SetSrcDesc(src);
        SDstDesc dst = m_dock->GetDstDesc();
        dst.m_strPath = "/videos/out";
        dst.m_iResolution = QSize(640, 360);
        dst.m_bFlipX = true;
        dst.m_bSrcFPS = false;
        dst.m_fFPS = 50.0f;
        SDstDesc::SPersistentSettings& write = dst.m_PersistentSettings;
        write.eCodec = SDstDesc::eCODEC1;
        write.eQuality = SDstDesc::eBEST;
        write.eArtefact = SDstDesc::eSTRONG;
        write.bCopyAudio = false;
        write.bCopyMetadata = false;
        m_dock->SetDstDesc(dst);
    }

    // Edits the dock's descriptions through its setters, as the main window does.
    template <class Edit>
    void EditSrc(Edit edit)
    {
        // The edit works on a copy, so the dock receives the finished description in one call and
        // not field by field.
        CMovieHandling::SSrcDesc src = m_dock->GetSrcDesc();
        edit(src);
        m_dock->SetSrcDesc(src);
    }
    template <class Edit>
    void EditDst(Edit edit)
    {
        CMovieHandling::SDstDesc dst = m_dock->GetDstDesc();
        edit(dst);
        m_dock->SetDstDesc(dst);
    }

    // Must stay declared before m_dock. Members are destroyed in reverse order, and the dock holds
    // a pointer to this object.
    CMovieHandling m_movie{nullptr};
    std::unique_ptr<CVideoDockWidget> m_dock;
};

TEST_F(VideoDockTest, ConstructionFillsTheBoxesWithoutReachingASlot)
{
    // Adding the first entry to an empty combo box moves its index from -1 to 0 and emits a change
    // signal. A slot connected before the boxes are filled would therefore run during construction
    // and leave its name in the log.
    const QStringList log = Construct();
    EXPECT_TRUE(log.filter("CVideoDockWidget::On").isEmpty()) << log.join('\n').toStdString();

    auto* codec = Child<QComboBox>("Codec");
    ASSERT_EQ(codec->count(), 2);
    const SDstDesc::ECodec codecs[] = {SDstDesc::eCODEC0, SDstDesc::eCODEC1};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(codec->itemText(i), QString("Video Codec %1").arg(i));
        const QVariant data = codec->itemData(i);
        // The type name is checked beside the value, so an entry that stores a plain number
        // instead of the enum does not pass.
        EXPECT_STREQ(data.metaType().name(), "CMovieHandling::SDstDesc::ECodec");
        EXPECT_EQ(data.value<SDstDesc::ECodec>(), codecs[i]);
    }
    auto* artefact = Child<QComboBox>("Artefact");
    ASSERT_EQ(artefact->count(), 5);
    // Here the index equals the enum value, so the order of the entries is checked as well.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(artefact->itemData(i).value<SDstDesc::EArtefact>(), i);
    // This box runs the other way: index 0 is eBEST, which Describe prints as 4, and index 4 is
    // eLOWEST.
    auto* quality = Child<QComboBox>("Quality");
    EXPECT_EQ(quality->itemData(0).value<SDstDesc::EQuality>(), SDstDesc::eBEST);

    EXPECT_EQ(m_dock->FindComboItem(SDstDesc::eCODEC1), 1);
    // eCODEC2 exists in the enum but has no entry in the box, hence -1. The project test relies on
    // this for its refused codec.
    EXPECT_EQ(m_dock->FindComboItem(SDstDesc::eCODEC2), -1);
    EXPECT_EQ(LabelTexts().count("Placeholder"), 2);
}

// The text tables hold source texts; a box takes their translation when it fills.
TEST_F(VideoDockTest, BoxesShowTheTranslationOfTheTableTexts)
{
    class DockTranslator : public QTranslator
    {
    public:
        // A QTranslator that has loaded no file counts as empty, and installTranslator reports
        // failure for an empty one. This one answers from code, so it has to say otherwise.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (qstrcmp(context, "CVideoDockWidget") == 0 && qstrcmp(source, "Video Codec 1") == 0)
                return "Zweiter Codec";
            if (qstrcmp(context, "CVideoDockWidget") == 0 && qstrcmp(source, "Video Quality Best") == 0)
                return "Beste";
            // A null string means "no translation here", and Qt then falls back to the source
            // text. That is why entry 0 still reads "Video Codec 0" below.
            return {};
        }
    } translator;
    QCoreApplication::installTranslator(&translator);
    // SetUp built its dock before the translator existed, so a new one is needed. The translator
    // is gone again before the checks, which shows that the boxes keep the text they took while
    // filling.
    Construct();
    QCoreApplication::removeTranslator(&translator);

    auto* codec = Child<QComboBox>("Codec");
    EXPECT_EQ(codec->itemText(0), "Video Codec 0");
    EXPECT_EQ(codec->itemText(1), "Zweiter Codec");
    EXPECT_EQ(codec->itemData(1).value<SDstDesc::ECodec>(), SDstDesc::eCODEC1);
    EXPECT_EQ(Child<QComboBox>("Quality")->itemText(0), "Beste");
    // The table itself still holds the source text.
    EXPECT_STREQ(SDstDesc::CodecDisplayKeys()[3].szKey, "Video Codec 1");
}

TEST_F(VideoDockTest, ResetKeepsTheWriteParametersOnlyWhenAsked)
{
    ChangeEverything();
    // The argument tells whether the write parameters are cleared too: false keeps them, true puts
    // them back to their defaults.
    m_dock->Reset(false);
    EXPECT_EQ(m_dock->GetSrcDesc().m_strPath, QString());
    EXPECT_EQ(m_dock->GetSrcDesc().m_fPosRangeMinRel, 0.0f);
    EXPECT_EQ(m_dock->GetSrcDesc().m_fPosRangeMaxRel, 1.0f);
    // Path, size, flips and rate are back at their defaults, while the last group still holds the
    // 1 4 2 0 0 set by ChangeEverything.
    EXPECT_EQ(Describe(m_dock->GetDstDesc()), "|-2x-2|00|1|-2|1 4 2 0 0");

    // The first reset cleared most fields, so they are changed again to give the second one
    // something to clear.
    ChangeEverything();
    m_dock->Reset(true);
    EXPECT_EQ(Describe(m_dock->GetDstDesc()), "|-2x-2|00|1|-2|0 2 0 1 1");
}

TEST_F(VideoDockTest, ProjectRoundTripAndARefusedCodec)
{
    const QString path = testsupport::tempDir() + "/project.ini";
    ChangeEverything();
    const QString stored = Describe(m_dock->GetDstDesc());
    {
        // The settings object lives in its own block so that its destructor writes the file before
        // the next block opens it.
        QSettings settings(path, QSettings::IniFormat);
        m_dock->SaveProject(&settings, QString());
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        const QStringList groups = {"CVideoDockWidget/SrcDesc", "CVideoDockWidget/DstDesc/PersistentSettings",
                                    "CVideoDockWidget/Timeline"};
        for (const QString& group : groups) {
            // childKeys lists the keys directly inside the current group. The matching endGroup is
            // needed, or the next group would be looked up inside this one.
            settings.beginGroup(group);
            EXPECT_FALSE(settings.childKeys().isEmpty()) << group.toStdString();
            settings.endGroup();
        }
        EXPECT_TRUE(settings.contains("CVideoDockWidget/Timeline/m_fXPosRel"));
        EXPECT_TRUE(settings.contains("CVideoDockWidget/Timeline/m_bRangeEnabled"));
    }

    // Clears both descriptions, so the values found after loading can only have come from the
    // file.
    m_dock->Reset(true);
    {
        QSettings settings(path, QSettings::IniFormat);
        m_dock->LoadProject(&settings, QString());
    }
    EXPECT_EQ(Describe(m_dock->GetDstDesc()), stored);
    EXPECT_EQ(m_dock->GetSrcDesc().m_strPath, "/videos/in.mp4");
    EXPECT_EQ(m_dock->GetSrcDesc().m_fPosRangeMinRel, 0.25f);

    // A codec the box does not offer resets the destination; source and timeline stay.
    {
        QSettings settings(path, QSettings::IniFormat);
        // The codec is stored under its enum name. This name belongs to the enum, but
        // FindComboItem returns -1 for it.
        settings.setValue("CVideoDockWidget/DstDesc/PersistentSettings/eCodec", "eCODEC2");
        settings.setValue("CVideoDockWidget/Timeline/m_fXPosRel", 0.5);
        settings.setValue("CVideoDockWidget/Timeline/m_bRangeEnabled", false);
    }
    m_dock->Reset(true);
    {
        QSettings settings(path, QSettings::IniFormat);
        m_dock->LoadProject(&settings, QString());
        // The loaded timeline state is observed by saving it again into a second file and reading
        // the two keys there.
        QSettings check(testsupport::tempDir() + "/again.ini", QSettings::IniFormat);
        m_dock->SaveProject(&check, QString());
        EXPECT_EQ(check.value("CVideoDockWidget/Timeline/m_fXPosRel").toFloat(), 0.5f);
        EXPECT_FALSE(check.value("CVideoDockWidget/Timeline/m_bRangeEnabled").toBool());
    }
    // The same text as after Reset(true): one refused codec drops the whole destination, not just
    // the codec field.
    EXPECT_EQ(Describe(m_dock->GetDstDesc()), "|-2x-2|00|1|-2|0 2 0 1 1");
    EXPECT_EQ(m_dock->GetSrcDesc().m_strPath, "/videos/in.mp4");
    EXPECT_EQ(m_dock->GetSrcDesc().m_fPosRangeMaxRel, 0.75f);
}

TEST_F(VideoDockTest, ButtonSizesFollowTheScreenClass)
{
    // Between the two widths Save grows by a quarter: 304 to 380, and 34 to 42.5, which is rounded
    // to 43.
    const struct
    {
        int screenWidth;
        const char* button;
        QSize size;
    } cases[] = {{1920, "PosStart", {42, 34}},     {1920, "PosEnd", {42, 34}},     {1920, "PosCenter", {42, 34}},
                 {1920, "PosLeft", {32, 34}},      {1920, "PosStepRight", {32, 34}}, {1920, "RangeMinLeft", {34, 34}},
                 {1920, "RangeMaxLeft", {32, 34}}, {1920, "Save", {304, 34}},     {3840, "Save", {380, 43}}};
    for (const auto& c : cases) {
        // The width has to be set before the dock is built. The dock from SetUp already has its
        // sizes for 1920.
        MP_InitSettings(2, c.screenWidth, 1080);
        Construct();
        EXPECT_EQ(Child(c.button)->size(), c.size) << c.button << " at " << c.screenWidth;
    }
}

TEST_F(VideoDockTest, ShowWithoutAVideoKeepsThePlaceholdersAndEnablesFromPositionAndRange)
{
    m_dock->show();
    EXPECT_EQ(LabelTexts().count("Placeholder"), 2);
    // The marker stands at 0 and the range covers the whole video, so whatever would move further
    // outwards is off. The reset button is off because the write parameters still equal their
    // defaults.
    const char* disabled[] = {"PosStart", "PosLeft", "PosStepLeft", "RangeMinStart", "RangeMinLeft",
                              "RangeMinStepLeft", "RangeMaxStepRight", "RangeMaxRight", "RangeMaxEnd", "ResetDstSettings"};
    const char* enabled[] = {"PosCenter", "PosStepRight", "PosRight", "PosEnd", "RangeMinStepRight",
                             "RangeMinRight", "RangeMaxLeft", "RangeMaxStepLeft"};
    for (const char* name : disabled)
        EXPECT_FALSE(Child(name)->isEnabled()) << name;
    for (const char* name : enabled)
        EXPECT_TRUE(Child(name)->isEnabled()) << name;
    EXPECT_TRUE(Child("CopyAudio")->isChecked());
    EXPECT_EQ(Child<QComboBox>("Codec")->currentIndex(), 0);
}

TEST_F(VideoDockTest, ShowWithAVideoFillsTheLabelsAndTitle)
{
    const QString clip = videotest::MakeClip(testsupport::tempDir() + "/clip.mp4", {}, "25", "2");
    // The clip is two seconds long and the range is untouched, so the end label shows the same
    // time as the length.
    m_dock->SetSrcPath(clip);
    m_dock->show();
    EXPECT_TRUE(LabelTexts().contains(QString::fromUtf8("Auflösung: 320 x 180 px"))) << LabelTexts().join(", ").toStdString();
    EXPECT_TRUE(LabelTexts().contains(QString::fromUtf8("Länge: 00:00:02.000"))) << LabelTexts().join(", ").toStdString();
    EXPECT_TRUE(LabelTexts().contains("Ende: 00:00:02.000"));
    // The title given to the constructor stays in front, and only the file name of the path is
    // appended.
    EXPECT_EQ(m_dock->windowTitle(), "Video - clip.mp4");
}

TEST_F(VideoDockTest, SettingsChangesEmptyTheDestinationPathButTheFrameRateDoesNot)
{
    m_dock->show();
    EditDst([&](CMovieHandling::SDstDesc& dst) { dst.m_strPath = "/videos/out"; });
    // Setting a value from code emits the same change signal as typing it, so the dock's slot runs
    // here.
    Child<QDoubleSpinBox>("FPS")->setValue(24.0);
    EXPECT_EQ(m_dock->GetDstDesc().m_strPath, "/videos/out");
    EXPECT_FALSE(m_dock->GetDstDesc().m_bSrcFPS);
    EXPECT_EQ(m_dock->GetDstDesc().m_fFPS, 24.0f);

    // Changing the codec does four things at once: it stores the codec, empties the destination
    // path, switches the quality box off and makes a reset possible.
    Child<QComboBox>("Codec")->setCurrentIndex(1);
    EXPECT_EQ(m_dock->GetDstDesc().m_PersistentSettings.eCodec, SDstDesc::eCODEC1);
    EXPECT_EQ(m_dock->GetDstDesc().m_strPath, QString());
    EXPECT_FALSE(Child<QComboBox>("Quality")->isEnabled());
    EXPECT_TRUE(Child("ResetDstSettings")->isEnabled());

    // A disabled box refuses user input but still takes an index from code, so the slot runs and
    // stores the quality.
    Child<QComboBox>("Quality")->setCurrentIndex(4);
    EXPECT_EQ(m_dock->GetDstDesc().m_PersistentSettings.eQuality, SDstDesc::eLOWEST);
}

TEST_F(VideoDockTest, EveryIconNameIsInTheTheme)
{
    QStringList names = {"VideoUI_Play", "VideoUI_PlayResult", "VideoUI_Mirror", "VideoUI_Flip", "VideoUI_Reset",
                         "VideoUI_Audio", "VideoUI_Meta", "VideoExpandTimeline", "VideoUI_Save"};
    for (const char* step : {"VideoUI_LeftHandleToStart", "VideoUI_LeftHandleToLeft1sec",
                             "VideoUI_LeftHandleToLeft1fps", "VideoUI_RightHandleToRight1fps",
                             "VideoUI_RightHandleToRight1sec", "VideoUI_RightHandleToEnd", "VideoUI_toStart",
                             "VideoUI_toLeft1sec", "VideoUI_toLeft1fps", "VideoUI_toCenter", "VideoUI_toRight1fps",
                             "VideoUI_toRight1sec", "VideoUI_toEnd"})
        names << step << QString(step) + "_disabled";
    // 9 single names plus 13 step names, which count twice because of their "_disabled" variant: 9
    // + 26 = 35. The count guards against a name lost while editing the lists.
    ASSERT_EQ(names.size(), 35);
    // A name the theme lacks gives a null icon and no error, so a misspelt one would otherwise
    // show up just as a button without a picture.
    for (const QString& name : names)
        EXPECT_FALSE(QIcon::fromTheme(name).isNull()) << name.toStdString();
}

using VideoDockInMainWindowTest = MainWindowTest;

TEST_F(VideoDockInMainWindowTest, TheSaveButtonReachesSaveVideo)
{
    // This is the Construct of the main window fixture. It builds the window, and the dock is then
    // found inside it by its object name.
    Construct();
    auto* dock = Window()->findChild<CVideoDockWidget*>("video_window");
    ASSERT_NE(dock, nullptr);
    QSignalSpy spy(dock, &CVideoDockWidget::SigSave);
    // The click runs the connected slots before it returns, so the signal count and the log are
    // complete on the next line.
    const QStringList log = videotest::CaptureLog([&] { dock->findChild<QPushButton*>("Save")->click(); });
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(log.contains("CVideoDockWidget::OnSave()"));
    // Disconnecting succeeds only where the connection was made.
    EXPECT_TRUE(QObject::disconnect(dock, &CVideoDockWidget::SigSave, Window(), qOverload<>(&HDRMainWindow::saveVideo)));
}

}  // namespace
