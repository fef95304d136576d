// The RAW adjustment window itself with real widgets offscreen, a fresh home
// folder and a recording chain: construction, the profile bar, closing and
// applying, project storage, the pickers, the grid and the horizon overlay.

#include "tests/support/hostile_files.h"
#include "tests/support/modal_box_answerer.h"

#include "engine/engine_init.h"
#include "gui/options/dialog_options.h"
#include "gui/raw/raw_exposure_strip.h"
#include "gui/raw/raw_group_data.h"
#include "gui/raw/raw_lower_controls.h"
#include "gui/raw/raw_module_controls.h"
#include "gui/raw/raw_module_controls_panel.h"
#include "gui/raw/raw_module_page.h"
#include "gui/raw/raw_module_image.h"
#include "gui/raw/raw_module_pickers.h"
#include "gui/raw/raw_profile_controls.h"
#include "gui/raw/raw_side_areas.h"
#include "gui/raw/raw_windows.h"
#include "gui/widgets/collapsible.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/spin_boxes.h"
#include "model/exposure_series.h"
#include "model/raw_module_descriptors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

namespace {

// Counts finished calls of the chain below. It is atomic because the chain may run on the
// calculation thread while the test body reads the number. SetUp sets it back to 0, so a count
// belongs to one test.
std::atomic<int> g_iRawWindowChainCalls{0};

// Gives the source back unchanged, so the tests can count calls without depending on image maths.
// The buffers hold width * height * 3 values of 16 bits; widening to int64_t before the
// multiplication keeps large sizes from overflowing int. The counter goes up after the copy, so a
// counted call has filled its result.
void rawWindowRecordingChain(CExposureSeries&, const SRawModuleData&, int width, int height, const uint16_t* source,
                             uint16_t* result)
{
    std::copy(source, source + int64_t(width) * height * 3, result);
    ++g_iRawWindowChainCalls;
}

// The value controls the pickers ask their page for.
class CRawWindowTestPage : public CRawModulePickerHost
{
public:
    // The box starts at its default of 128, the value the colour test expects back after
    // OnResetColor. The page only remembers the pointer under the control id so that the test can
    // reach the box later; it does not delete it.
    GUI::CSpinBoxExt* CreatePickerSpinBox(int iControlId, int) override
    {
        auto* box = new GUI::CSpinBoxExt(nullptr, 0, 255);
        box->SetDefaultValue(128);
        box->SetValue(128, true);
        m_SpinBoxes[iControlId] = box;
        return box;
    }
    // The range of -1200 to 1200 leaves room for the 300 that the rotate test sets, so that value
    // arrives unclamped.
    GUI::CSlider* CreatePickerSlider(int iControlId, int) override
    {
        auto* slider = new GUI::CSlider(nullptr, "Drehung", "-", "+", "", -1200, 1200, 0);
        slider->SetValue(0, true);
        m_Sliders[iControlId] = slider;
        return slider;
    }
    // Uses find instead of operator[], which would insert a null entry for an unknown id and could
    // not be called in a const method. An unknown id gives nullptr.
    GUI::CSpinBoxExt* FindPickerSpinBox(int iControlId) const override
    {
        const auto it = m_SpinBoxes.find(iControlId);
        return it == m_SpinBoxes.end() ? nullptr : it->second;
    }
    GUI::CSlider* FindPickerSlider(int iControlId) const override
    {
        const auto it = m_Sliders.find(iControlId);
        return it == m_Sliders.end() ? nullptr : it->second;
    }

    // Both maps hold plain pointers and own nothing. An entry is valid only as long as the widget
    // behind it, and creating a control twice under one id replaces the earlier entry.
    std::map<int, GUI::CSpinBoxExt*> m_SpinBoxes;
    std::map<int, GUI::CSlider*> m_Sliders;
};

}  // namespace

// Gives each test its own home folder, recording chain and active value set. HOME, the chain and
// the active values are process-wide, so tests of this fixture must not run in parallel within one
// process. A test that needs a document calls MakeSeries first, then MakeModule; the helpers using
// m_module or m_series do not check for null.
class RawWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        m_home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_home->isValid());
        m_oldHome = qgetenv("HOME");
        // HOME has to point to the empty folder before a test creates a window or writes profiles.
        // Several tests compare complete profile lists or expect a file to be absent, and profiles
        // from the real home would break them.
        setenv("HOME", m_home->path().toLocal8Bit().constData(), 1);
        SetAlwaysShowSecurityQueries(true);
        g_iRawWindowChainCalls = 0;
        SetRawModuleChain(rawWindowRecordingChain);
        // Every value counts, as with the group controls of a large image:
        // profiles and projects store only active values.
        for (int i = 0; i < SRawModuleData::kFloatValueCount; ++i)
            AddActiveFloatValue(i);
        for (int i = 0; i < SRawModuleData::kBoolValueCount; ++i)
            AddActiveBoolValue(i);
    }

    // The order matters. Pending message box answers go first so that none reaches the next test,
    // then the calculation gets up to 20 seconds to finish, then the window is destroyed before
    // the series it works on. The chain is taken away only after that, and HOME is restored at the
    // end.
    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        // The macro keeps processing events while it waits, so a thread whose end is handled
        // through the event loop can finish here.
        if (m_module && CRawModuleLabel::GetCalcThread())
            QTRY_VERIFY_WITH_TIMEOUT(!CRawModuleLabel::GetCalcThread(), 20000);
        m_module.reset();
        m_series.reset();
        SetRawModuleChain({});
        ForgetDialogOptions();
        setenv("HOME", m_oldHome.constData(), 1);
    }

    // One master exposure of 64 x 48 taken with the "Maker" "Model X".
    void MakeSeries()
    {
        // The explicit reset destroys an old series before the new one is constructed. The
        // assignment alone would build the new one first, and two series would exist for a moment.
        m_series.reset();
        m_series = std::make_unique<CExposureSeries>();
        auto* e = new CExposure;
        e->m_iWidth = 64;
        e->m_iHeight = 48;
        e->m_iPreviewWidth = 64;
        e->m_iPreviewHeight = 48;
        // The four sizes must be set before this call, since it allocates the buffers that are
        // filled next. Each fill covers 64 * 48 * 3 = 9216 values with 0x8000, the middle of the
        // 16-bit range.
        ASSERT_TRUE(e->AllocateMemory());
        std::fill(e->m_pRGB, e->m_pRGB + 64 * 48 * 3, uint16_t(0x8000));
        std::fill(e->m_pPreviewRGB, e->m_pPreviewRGB + 64 * 48 * 3, uint16_t(0x8000));
        e->m_strFileName = "camera.dng";
        e->m_strMake = "Maker";
        e->m_strModel = "Model X";
        e->m_bMaster = true;
        // The master pointer and the list entry are the same exposure. A test that changes the
        // make or model through m_pMaster therefore changes the listed exposure too.
        m_series->m_pMaster = e;
        m_series->m_iWidth = 64;
        m_series->m_iHeight = 48;
        m_series->m_vecExposures.append(e);
    }

    // The returned pointer is a plain view of m_module. It dangles as soon as the test or TearDown
    // resets that member.
    CRawModule* MakeModule()
    {
        m_module = std::make_unique<CRawModule>(nullptr);
        return m_module.get();
    }

    CRawModuleProfileControls* Bar() const { return m_module->GetProfileControls(); }
    GUI::CPushButton* Button(const char* name) const { return Bar()->GetButton(name); }

    // The camera name is asked for with true when it becomes a file name and with false when it is
    // compared with the displayed text. The two can differ, as the test with the unknown camera
    // shows.
    QString CameraProfilePath() const
    {
        return CRawModuleProfile::GetCameraProfileFolder() + "/" + m_series->GetCameraName(true) + ".prf";
    }

    // Both conditions are needed: the window can be busy without a calculation thread, for example
    // during a colour pick. The wait runs the event loop, so queued results are delivered
    // meanwhile. It gives false after 20 seconds, which callers have to check.
    static bool WaitIdle(CRawModule* module)
    {
        return QTest::qWaitFor([module] { return !module->IsBusy() && !CRawModuleLabel::GetCalcThread(); }, 20000);
    }

    // Runs Execute(); once the window is shown and idle, act runs and must
    // close it. Returns Execute's result.
    bool ExecuteAnd(const std::function<void(CRawModule*)>& act)
    {
        // Execute() does not return before the window closes, so the action has to come from a
        // timer that fires inside its event loop. The timer looks every 10 ms and skips the tick
        // while the window is hidden, busy or calculating. The lambda may hold references to
        // locals because the timer is deleted before this function returns.
        CRawModule* module = m_module.get();
        bool acted = false;
        auto* timer = new QTimer(module);
        QObject::connect(timer, &QTimer::timeout, module, [&acted, module, timer, &act] {
            if (acted || !module->isVisible() || module->IsBusy() || CRawModuleLabel::GetCalcThread())
                return;
            // Set and stopped before act runs, because act may wait with WaitIdle and so process
            // events. A further tick during that wait must not start the action a second time.
            acted = true;
            timer->stop();
            act(module);
        });
        timer->start(10);
        const bool result = module->Execute();
        // The timer is a child of the module, which lives on after this call. If Execute()
        // returned without reaching the action, a running timer would later use the dead
        // references to acted and act.
        delete timer;
        EXPECT_TRUE(acted);
        return result;
    }

    // The tests pass type 1 for user profiles and 0 for camera profiles; the profile derives its
    // folder from that. The folder is created first because the fresh home does not have it yet.
    static void WriteProfile(const QString& displayName, const QString& fileName, int type,
                             const SRawModuleData& base)
    {
        const CRawModuleProfile profile = CRawModuleProfile::Create(base, displayName, fileName, type);
        QDir().mkpath(profile.GetFolder());
        profile.Save();
    }

    // Qt marks a combo box separator with the accessible description "separator". Such a row
    // becomes "--", so a test can check its position together with the names.
    static QStringList ItemTexts(QComboBox* box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << (box->itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator" ? "--"
                                                                                                 : box->itemText(i));
        return texts;
    }

    // Members are destroyed in reverse order, so even without the resets in TearDown the window
    // would go before the series, and the temporary folder would be removed last.
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome;
    std::unique_ptr<CExposureSeries> m_series;
    std::unique_ptr<CRawModule> m_module;
};

// 90 % of 1920 x 1080 is 1728 x 972. No series is made here, so Execute() has to return false at
// once without showing the window; ExecuteAnd would wait in vain for a visible window.
TEST_F(RawWindowTest, TheWindowIsNinetyPercentOfTheScreenAndNeedsADocument)
{
    CRawModule* module = MakeModule();
    EXPECT_EQ(CRawModule::Instance(), module);
    EXPECT_EQ(module->size(), QSize(1728, 972));
    EXPECT_EQ(module->windowTitle(), "Raw Adjust Window");
    // The defaults are the descriptors' defaults in 0..1: never the empty record.
    SRawModuleData empty;
    empty.Reset();
    EXPECT_FALSE(module->GetDefaultData().IsEqual(empty));
    EXPECT_TRUE(module->GetCurrentData().IsEqual(module->GetDefaultData()));

    EXPECT_FALSE(module->Execute());
    EXPECT_FALSE(module->isVisible());
    // Destroying the window also has to clear the global instance, otherwise Instance() would hand
    // out a dangling pointer.
    m_module.reset();
    EXPECT_EQ(CRawModule::Instance(), nullptr);
}

TEST_F(RawWindowTest, TheFirstOpeningMakesTheCameraProfileAndSelectsIt)
{
    MakeSeries();
    CRawModule* module = MakeModule();
    ASSERT_FALSE(QFile::exists(CameraProfilePath()));
    QString selected;
    EXPECT_FALSE(ExecuteAnd([&selected, this](CRawModule* m) {
        selected = Bar()->GetProfileBox()->currentText();
        m->reject();
    }));
    EXPECT_TRUE(QFile::exists(CameraProfilePath()));
    EXPECT_EQ(selected, m_series->GetCameraName(false));
    // Only a lower bound, because the number of chain calls an opening needs is not what this test
    // is about.
    EXPECT_GE(g_iRawWindowChainCalls.load(), 1);

    // Deleted by hand, it is made again at the next opening.
    ASSERT_TRUE(QFile::remove(CameraProfilePath()));
    // The same window object is opened again, so the list is rebuilt from disk. The size of 1
    // checked below shows that the remade profile does not appear beside a leftover entry.
    ExecuteAnd([](CRawModule* m) { m->reject(); });
    EXPECT_TRUE(QFile::exists(CameraProfilePath()));
    EXPECT_EQ(Bar()->GetProfiles().size(), 1);
    (void)module;
}

// The file name stays "Unknown" whatever the language, while the list shows the German
// "Unbekannt". Loading the profiles is enough to create the file; the window need not be opened.
TEST_F(RawWindowTest, ACameraWithoutDescriptionIsShownInTheUsersLanguageAndKeepsItsFileName)
{
    MakeSeries();
    m_series->m_pMaster->m_strMake.clear();
    m_series->m_pMaster->m_strModel.clear();
    MakeModule();
    Bar()->LoadProfiles();
    EXPECT_TRUE(QFile::exists(CRawModuleProfile::GetCameraProfileFolder() + "/Unknown.prf"));
    EXPECT_EQ(ItemTexts(Bar()->GetProfileBox()), QStringList({"Unbekannt"}));
    EXPECT_EQ(Bar()->GetAutoProfileIndex(), 0);
    // Read back from its file at the next opening, it is shown the same way.
    Bar()->LoadProfiles();
    EXPECT_EQ(ItemTexts(Bar()->GetProfileBox()), QStringList({"Unbekannt"}));
}

TEST_F(RawWindowTest, TheProfileListSortsNamesAndFindsTheFreeUserName)
{
    MakeSeries();
    CRawModule* module = MakeModule();
    const SRawModuleData& defaults = module->GetDefaultData();
    // The numbers 0 and 2 are taken and 1 is left free, so the search for a new name must fill the
    // gap and give UserProfile1.prf instead of continuing after the highest number.
    WriteProfile("zeta", "UserProfile0.prf", 1, defaults);
    WriteProfile("Alpha", "UserProfile2.prf", 1, defaults);
    WriteProfile("beta cam", "beta cam.prf", 0, defaults);
    // A file renamed by hand fails the hash check and is not listed.
    WriteProfile("renamed", "UserProfile5.prf", 1, defaults);
    // The hash belongs to the file name, as GetHash in the rename test shows. After the rename the
    // file still carries the hash made for UserProfile5.prf, which does not match
    // UserProfile7.prf.
    ASSERT_TRUE(QFile::rename(CRawModuleProfile::GetUserProfileFolder() + "/UserProfile5.prf",
                              CRawModuleProfile::GetUserProfileFolder() + "/UserProfile7.prf"));

    testing::internal::CaptureStdout();
    Bar()->LoadProfiles();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Profile isn't valid: UserProfile7.prf"), std::string::npos) << log;
    EXPECT_EQ(Bar()->GetNewUserProfileName(), "UserProfile1.prf");
    const QString camera = m_series->GetCameraName(false);
    EXPECT_EQ(ItemTexts(Bar()->GetProfileBox()), QStringList({"Alpha", "zeta", "--", "beta cam", camera}));
    // Loading fills the list but selects nothing. The camera's own profile is at index 4 because
    // the separator takes a row, while the label counts the 4 real profiles only: Alpha, zeta,
    // beta cam and the camera.
    EXPECT_EQ(Bar()->GetProfileBox()->currentIndex(), -1);
    EXPECT_EQ(Bar()->GetAutoProfileIndex(), 4);
    EXPECT_EQ(Bar()->GetLabel()->text(), "Profile (4):");

    // Without user profiles there is no separator.
    for (const QString& name : {"UserProfile0.prf", "UserProfile2.prf", "UserProfile7.prf"})
        QFile::remove(CRawModuleProfile::GetUserProfileFolder() + "/" + name);
    Bar()->LoadProfiles();
    EXPECT_EQ(ItemTexts(Bar()->GetProfileBox()), QStringList({"beta cam", camera}));
    EXPECT_EQ(Bar()->GetNewUserProfileName(), "UserProfile0.prf");
}

TEST_F(RawWindowTest, TheContextMenuRenamesKeepingFileAndHash)
{
    MakeSeries();
    CRawModule* module = MakeModule();
    WriteProfile("Mine", "UserProfile0.prf", 1, module->GetDefaultData());
    Bar()->LoadProfiles();
    GUI::CComboBox* box = Bar()->GetProfileBox();
    box->setCurrentIndex(0);  // "Mine"

    // On the current entry "Auswählen" and "Löschen" are disabled.
    QStringList enabled;
    // The menu blocks inside the emit further down, so its entries are read by a timer polling the
    // top-level windows. Each action is noted with "+" or "-" for enabled or disabled, and closing
    // the menu lets the emit return.
    QTimer poll;
    const auto menuConnection = QObject::connect(&poll, &QTimer::timeout, [&enabled, &poll] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(widget);
            if (!menu || !menu->isVisible())
                continue;
            poll.stop();
            for (QAction* action : menu->actions())
                enabled << action->text() + (action->isEnabled() ? "+" : "-");
            menu->close();
        }
    });
    poll.start(10);
    emit box->SigContextMenu(0, QPoint(100, 100));
    EXPECT_EQ(enabled, QStringList({"Auswählen-", "Umbennen+", "Löschen-"}));
    // The same timer serves the rename dialog next. Without the disconnect the menu handler would
    // run along with the new one on each tick.
    QObject::disconnect(menuConnection);

    const QString path = CRawModuleProfile::GetUserProfileFolder() + "/UserProfile0.prf";
    const QString hash = CRawModuleProfileControls::GetHash("UserProfile0.prf");
    QString title;
    // RenameProfile blocks in its input dialog in the same way, so the name is typed and accepted
    // from the timer.
    QObject::connect(&poll, &QTimer::timeout, [&poll, &title] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* input = qobject_cast<QInputDialog*>(widget);
            if (!input || !input->isVisible())
                continue;
            poll.stop();
            title = input->windowTitle();
            input->setTextValue("Renamed");
            input->accept();
        }
    });
    poll.start(10);
    Bar()->RenameProfile(0);
    EXPECT_EQ(title, "Profil umbennen");
    // Read from disk instead of from the list, to prove that the new name was stored. The hash
    // stays the same because it depends on the file name, which a rename of the displayed name
    // leaves alone.
    QSettings ini(path, QSettings::IniFormat);
    SRawModuleData stored;
    stored.Load(ini, module->GetDefaultData());
    EXPECT_EQ(stored.strName, "Renamed");
    EXPECT_EQ(stored.strHash, hash);
    EXPECT_EQ(box->currentText(), "Renamed");
    EXPECT_EQ(QDir(CRawModuleProfile::GetUserProfileFolder()).entryList(QDir::Files), QStringList({"UserProfile0.prf"}));
}

TEST_F(RawWindowTest, TheButtonsFollowSelectionChangesAndSaving)
{
    MakeSeries();
    CRawModule* module = MakeModule();
    Bar()->LoadProfiles();
    const char* conditional[] = {"RawProfileNewExt", "RAWunbearbeitet", "RAWreset", "RAWsave", "AutoProfile"};
    // No profile is selected yet, so there is nothing to reset, save or compare with, and only the
    // button for a new profile may be enabled.
    module->Update(0);
    for (const char* name : conditional)
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    EXPECT_TRUE(Button("RawProfileNew")->isEnabled());

    Bar()->OnSetAutoProfile();
    ASSERT_EQ(Bar()->GetProfileBox()->currentIndex(), Bar()->GetAutoProfileIndex());
    EXPECT_FALSE(Button("AutoProfile")->isEnabled());
    EXPECT_FALSE(Button("RAWsave")->isEnabled());

    // A real slider of the group controls: "EV" moved by the user.
    module->show();
    // Takes the first slider with control id 24. The !ev condition keeps a later slider with the
    // same id from replacing it.
    CRawModuleSlider* ev = nullptr;
    for (CRawModuleSlider* slider : module->GetControlsPanel()->Sliders())
        if (slider->GetControlId() == 24 && !ev)
            ev = slider;
    ASSERT_NE(ev, nullptr);
    // The slider counts in its own units while the record holds values from 0 to 1, so position 3
    // is expected as 0.65 in the record. The buttons are checked only after WaitIdle, when the
    // update has run through.
    ev->SetValue(3, false);
    ASSERT_TRUE(WaitIdle(module));
    // Only EV changed: the other controls showed the record before the move.
    SRawModuleData expected;
    expected.CopyValues(module->GetDefaultData());
    *expected.GetFloat(SRawModuleData::eEXPOSE_EV) = 0.65f;
    EXPECT_TRUE(module->GetCurrentData().IsEqual(expected));
    EXPECT_FALSE(Button("AutoProfile")->isEnabled());
    EXPECT_TRUE(Button("RAWreset")->isEnabled());
    EXPECT_TRUE(Button("RAWsave")->isEnabled());
    EXPECT_TRUE(Button("RAWunbearbeitet")->isEnabled());

    QString asked;
    // The answer has to be prepared before the click, because the click does not return until the
    // message box is closed. The callback also records the question so that its wording can be
    // checked afterwards.
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Ja",
                                         [&asked](QWidget* w) { asked = static_cast<QMessageBox*>(w)->text(); });
    Button("RAWsave")->click();
    EXPECT_EQ(asked, "Sollen die Einstellungen gespeichert werden?");
    EXPECT_FALSE(Button("RAWreset")->isEnabled());
    EXPECT_FALSE(Button("RAWsave")->isEnabled());
    QSettings ini(CameraProfilePath(), QSettings::IniFormat);
    SRawModuleData stored;
    stored.Load(ini, module->GetDefaultData());
    EXPECT_TRUE(stored.IsEqual(module->GetCurrentData()));
    module->hide();
}

TEST_F(RawWindowTest, ClosingAsksOnlyForChangedProfilesAndWaitsForTheCalculation)
{
    MakeSeries();
    CRawModule* module = MakeModule();
    int boxes = 0;
    // Unchanged: nothing asked.
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Nein", [&boxes](QWidget*) { ++boxes; });
    ExecuteAnd([](CRawModule* m) { m->GetLowerControls()->GetCloseButton()->click(); });
    EXPECT_EQ(boxes, 0);
    testsupport::CancelModalBoxAnswers();

    // Changed: asked once; "Schließen" while a calculation runs does nothing.
    QString asked;
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Nein", [&asked](QWidget* w) {
        asked = static_cast<QMessageBox*>(w)->text();
    });
    bool stayedOpen = false;
    ExecuteAnd([&stayedOpen](CRawModule* m) {
        // Writes value 23 straight into the record and starts a calculation with Update(7). While
        // that runs, neither the button nor reject() may close the window. After WaitIdle the same
        // button closes it, and the question about the changed profile is answered with "Nein".
        m->GetCurrentData().SetValue(23, 0.8f);
        m->Update(7);
        ASSERT_TRUE(m->IsBusy());
        m->GetLowerControls()->GetCloseButton()->click();
        m->reject();
        stayedOpen = m->isVisible();
        ASSERT_TRUE(WaitIdle(m));
        m->GetLowerControls()->GetCloseButton()->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(asked, "Soll das Profil gespeichert werden?");
    EXPECT_FALSE(module->isVisible());
}

TEST_F(RawWindowTest, AProjectKeepsTheRawModuleFolderAndReadsItBack)
{
    CRawModule* module = MakeModule();
    QTemporaryDir project;
    const QString folder = project.path() + "/RawModule";
    QDir().mkpath(folder);
    // A file that does not belong to the project folder's content. The exact list expected after
    // saving shows that SaveProject removes it, and the second save shows that repeating it adds
    // nothing.
    QFile foreign(folder + "/foreign.txt");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    module->GetHistogrammAera()->setExpanded(true);
    module->SaveProject(nullptr, project.path());
    module->SaveProject(nullptr, project.path());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), QStringList({"RawModule.ini", "Video Profile.prf"}));
    {
        // The braces close this QSettings before the window uses the file again. In the blocks
        // below that write, the destructor also puts the changes on disk, so LoadProject reads the
        // edited version.
        QSettings ini(folder + "/RawModule.ini", QSettings::IniFormat);
        EXPECT_EQ(ini.value("VersionMajor").toInt(), 1);
        EXPECT_EQ(ini.value("VersionMinor").toInt(), 0);
        EXPECT_EQ(ini.childGroups(), QStringList({"HistogrammAera", "InformationAera", "OptionesAera"}));
        EXPECT_TRUE(ini.value("HistogrammAera/HDRCollapsible::IsOpened()").toBool());
    }

    // The project profile's values come back.
    module->GetProfileControls()->GetProjectProfile().Data.SetValue(23, 0.8f);
    module->SaveProject(nullptr, project.path());
    module->Clear();
    module->LoadProject(nullptr, project.path());
    EXPECT_FLOAT_EQ(module->GetCurrentData().Value(23), 0.8f);
    EXPECT_TRUE(module->GetHistogrammAera()->isExpanded());

    // Another major version: the cleared state.
    {
        QSettings ini(folder + "/RawModule.ini", QSettings::IniFormat);
        ini.setValue("VersionMajor", 2);
    }
    module->LoadProject(nullptr, project.path());
    EXPECT_TRUE(module->GetCurrentData().IsEqual(module->GetDefaultData()));
    EXPECT_FALSE(module->GetHistogrammAera()->isExpanded());

    // No area groups: options open, the others closed.
    {
        QSettings ini(folder + "/RawModule.ini", QSettings::IniFormat);
        ini.clear();
        ini.setValue("VersionMajor", 1);
        ini.setValue("VersionMinor", 0);
    }
    // Folded on purpose, so that an open options area after loading comes from the default for
    // missing groups and not from the state before.
    module->GetOptionsAera()->setExpanded(false);
    module->LoadProject(nullptr, project.path());
    EXPECT_TRUE(module->GetOptionsAera()->isExpanded());
    EXPECT_FALSE(module->GetHistogrammAera()->isExpanded());
    EXPECT_FALSE(module->GetInformationAera()->isExpanded());

    // A renamed profile fails its hash: the defaults stay, never an empty record.
    ASSERT_TRUE(QFile::rename(folder + "/Video Profile.prf", folder + "/Other.prf"));
    // A value unlike the default, so that a load which merely left the current record untouched
    // would be noticed.
    module->GetCurrentData().SetValue(23, 0.3f);
    module->LoadProject(nullptr, project.path());
    EXPECT_TRUE(module->GetCurrentData().IsEqual(module->GetDefaultData()));
    EXPECT_FLOAT_EQ(module->GetCurrentData().Value(23), module->GetDefaultData().Value(23));
}

TEST_F(RawWindowTest, AProjectsRawFilesThatAreNoIniFilesLeaveTheDefaults)
{
    CRawModule* module = MakeModule();
    QTemporaryDir project;
    const QString folder = project.path() + "/RawModule";
    struct Case {
        const char* file;
        // A plain function pointer, so a lambda can only be used here if it captures nothing.
        bool (*make)(const QString&);
    };
    // 3LL << 30 is 3 GiB, or 3221225472 bytes, which does not fit a 32-bit int; hence the LL. The
    // file is sparse and takes almost no disk space. The FIFO in the first case would block a
    // reader that simply opens it, since nobody writes to it.
    const auto sparse = [](const QString& path) { return testsupport::MakeSparseFile(path, 3LL << 30); };
    const Case cases[] = {{"RawModule.ini", testsupport::MakeFifo},
                          {"RawModule.ini", sparse},
                          {"Video Profile.prf", sparse}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QDir(folder).removeRecursively();
        // Each case starts with a valid project holding 0.8, then one of its files is replaced. In
        // the two RawModule.ini cases the profile beside it is still good, yet its 0.8 must not be
        // taken over. The 0.3 set before loading would reveal a record that was left as it was.
        module->GetProfileControls()->GetProjectProfile().Data.SetValue(23, 0.8f);
        module->SaveProject(nullptr, project.path());
        QFile::remove(folder + "/" + c.file);
        ASSERT_TRUE(c.make(folder + "/" + c.file));
        module->GetCurrentData().SetValue(23, 0.3f);
        // Neither blocks nor reads gigabytes: the profile's values stay the defaults.
        module->LoadProject(nullptr, project.path());
        EXPECT_TRUE(module->GetCurrentData().IsEqual(module->GetDefaultData()));
    }
}

TEST_F(RawWindowTest, ClearKeepsTheRecordsNameAndHash)
{
    CRawModule* module = MakeModule();
    module->GetCurrentData().strName = "Name";
    module->GetCurrentData().strHash = "Hash";
    module->GetCurrentData().SetValue(23, 0.9f);
    // Only the Clear() call is captured, so its log line cannot be mistaken for output of the
    // construction.
    testing::internal::CaptureStdout();
    module->Clear();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CRawModule::Clear()"), std::string::npos);
    EXPECT_TRUE(module->GetCurrentData().IsEqual(module->GetDefaultData()));
    EXPECT_EQ(module->GetCurrentData().strName, "Name");
    EXPECT_EQ(module->GetCurrentData().strHash, "Hash");
    EXPECT_TRUE(module->GetOptionsAera()->isExpanded());
}

TEST_F(RawWindowTest, AColourPickSetsTheThreeBoxesInOneUpdate)
{
    // The page must be declared before the picker, so that it is destroyed after the picker that
    // uses it.
    CRawWindowTestPage page;
    CRawModuleColorPicker picker(&page, 1, nullptr);
    QSignalSpy updates(&picker, &CRawModuleColorPicker::SigControlUpdate);
    QSignalSpy picks(&picker, &CRawModuleColorPicker::SigPickColor);
    QSignalSpy boxSignals(page.m_SpinBoxes[1], &GUI::CSpinBoxExt::SigValueChanged);

    picker.UpdateView();
    EXPECT_FALSE(picker.GetResetButton()->isEnabled());
    // The picker with first id 1 uses the boxes 1, 2 and 3 for red, green and blue. It sets them
    // silently, as the spy on box 1 shows, and then reports once; three separate reports would
    // mean three calculations for one pick.
    picker.OnSetColor(QColor(12, 34, 56));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(boxSignals.count(), 0);
    EXPECT_EQ(page.m_SpinBoxes[1]->value(), 12);
    EXPECT_EQ(page.m_SpinBoxes[2]->value(), 34);
    EXPECT_EQ(page.m_SpinBoxes[3]->value(), 56);
    picker.UpdateView();
    EXPECT_EQ(picker.GetColor(), QColor(12, 34, 56));
    EXPECT_TRUE(picker.GetResetButton()->isEnabled());
    // All three boxes go back to 128 with one more update, which makes 2 in total.
    picker.OnResetColor();
    EXPECT_EQ(page.m_SpinBoxes[2]->value(), 128);
    EXPECT_EQ(updates.count(), 2);

    // The user's click goes out; the page's echo and the end of a pick do not.
    picker.GetPickButton()->click();
    EXPECT_EQ(picks.count(), 1);
    picker.OnPickColor(true);
    picker.OnPickColor(false);
    EXPECT_EQ(picks.count(), 1);
    EXPECT_FALSE(picker.GetPickButton()->isChecked());
}

TEST_F(RawWindowTest, ThePickerAndGridStateFollowTheirButtons)
{
    CRawWindowTestPage page;
    CRawModuleRotatePicker rotate(&page, 8, nullptr);
    rotate.ResetValues();
    EXPECT_TRUE(rotate.IsRotateCircle());
    EXPECT_EQ(rotate.GetLineWidth(), 1);  // the test screen is 1,920 x 1,080
    QSignalSpy rotateUpdates(&rotate, &CRawModuleRotatePicker::SigUpdate);
    // A button signals toggling only when its state really changes, so the 2 updates mean that
    // both calls had an effect. The argument 4 is the same update step the grid test later passes
    // to Update().
    rotate.GetCircleButton()->setChecked(true);
    rotate.GetCircleButton()->setChecked(false);
    EXPECT_FALSE(rotate.IsRotateCircle());
    ASSERT_EQ(rotateUpdates.count(), 2);
    EXPECT_EQ(rotateUpdates.last().at(0).toUInt(), 4u);
    rotate.OnSetRotate(300);
    EXPECT_EQ(page.m_Sliders[kRawRotateSliderId]->GetValue(), 300);

    CRawModuleGridControl grid(&page, 8, nullptr);
    grid.ResetValues();
    grid.UpdateView();
    // The slider counts as disabled if either the whole control or its inner slider is; the picker
    // may switch off only the inner one.
    EXPECT_FALSE(grid.GetSizeSlider()->isEnabled() && grid.GetSizeSlider()->Slider()->isEnabled());
    grid.GetGridButton()->click();
    // The test page does not refresh its controls by itself, so UpdateView() is called after each
    // click to carry the button state over to the sliders.
    grid.UpdateView();
    grid.GetSizeSlider()->SetValueRel(0.8f, false);
    EXPECT_FLOAT_EQ(grid.GetGridSize(), 0.8f);
    // Off again: the sliders are disabled but keep their values.
    grid.GetGridButton()->click();
    grid.UpdateView();
    EXPECT_FALSE(grid.IsGridEnabled());
    EXPECT_FALSE(grid.GetSizeSlider()->Slider()->isEnabled());
    EXPECT_FLOAT_EQ(grid.GetSizeSlider()->GetValueRel(), 0.8f);
    grid.GetGridButton()->click();
    grid.UpdateView();
    EXPECT_TRUE(grid.GetSizeSlider()->Slider()->isEnabled());
    EXPECT_FLOAT_EQ(grid.GetGridSize(), 0.8f);
}

TEST_F(RawWindowTest, GridSpacingAndHorizonWidthsFollowTheSizes)
{
    // The results fit 2 % of the shorter side at size 0 and 20 % at size 1. For a shorter side of
    // 1000 that is 20 and 200. For 100 it is 20 at size 1, while the 2 at size 0 is raised to 3.
    EXPECT_EQ(CRawModuleImage::GridSpacing(QSize(1600, 1000), 0.0f), 20);
    EXPECT_EQ(CRawModuleImage::GridSpacing(QSize(1000, 1200), 1.0f), 200);
    EXPECT_EQ(CRawModuleImage::GridSpacing(QSize(100, 100), 0.0f), 3);
    EXPECT_EQ(CRawModuleImage::GridSpacing(QSize(100, 100), 1.0f), 20);

    const struct {
        QSize screen;
        int width;
    } screens[] = {{{1920, 1080}, 1}, {{2560, 1440}, 3}, {{1920, 1200}, 1}, {{3840, 2160}, 3}};
    for (const auto& s : screens) {
        const int width = CRawModuleRotatePicker::LineWidthForScreen(s.screen);
        EXPECT_EQ(width, s.width) << s.screen.width() << "x" << s.screen.height();
        // The drawn line: white rows inside dark rows, one more on each side.
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The painter ends with these braces, before the pixels are read. The line at y = 50.5
            // runs through the centre of pixel row 50, and the column at x = 50 crosses it well
            // away from both ends.
            QPainter painter(&image);
            CRawModuleImage::PaintHorizonLine(painter, QLineF(10, 50.5, 90, 50.5), width, true);
        }
        int white = 0;
        int dark = 0;
        for (int y = 0; y < 100; ++y) {
            const QColor c = image.pixelColor(50, y);
            // The comparison is exact, so a blended edge pixel would count as neither white nor
            // dark. For a width of 3 the column must show 3 white rows and 2 dark ones.
            white += c == QColor(Qt::white);
            dark += c == QColor(0x2E, 0x2E, 0x2E);
        }
        EXPECT_EQ(white, width);
        EXPECT_EQ(dark, 2);
    }

    // Out of range the line is red; no arc for a line below 50 pixels.
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    CRawModuleImage::PaintHorizonLine(painter, QLineF(10, 20.5, 90, 20.5), 1, false);
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::red));
    // The return value tells whether an arc was drawn. The first line is 49 pixels long and just
    // misses the limit, the second has 60.
    EXPECT_FALSE(CRawModuleImage::PaintAngleArc(painter, QLineF(100, 100, 149, 100), 0, 0));
    EXPECT_TRUE(CRawModuleImage::PaintAngleArc(painter, QLineF(100, 100, 160, 100), 0, 0));
}

TEST_F(RawWindowTest, ThePreviewDrawsTheGridOnlyWhileItsGroupIsShown)
{
    MakeSeries();
    CRawModule* module = MakeModule();
    CRawModuleControls* panel = module->GetControlsPanel();
    CRawModuleGridControl* grid = module->GetGridControl();
    ASSERT_NE(grid, nullptr);
    CRawModuleGroup* box = panel->GetGroup(grid->m_iGroup);
    box->setExpanded(true);
    CRawModuleImage* image = module->GetImage();
    image->resize(606, 406);
    image->show();

    // grab() paints the widget at once, so IsGridDrawn() tells about this very painting. The three
    // grabs cover grid off, grid on with the group open, and grid on with the group folded.
    image->grab();
    EXPECT_FALSE(image->IsGridDrawn());
    grid->GetGridButton()->click();
    image->grab();
    EXPECT_TRUE(image->IsGridDrawn());
    box->setExpanded(false);
    image->grab();
    EXPECT_FALSE(image->IsGridDrawn());

    // The arc follows the rotate picker's circle button.
    CRawModuleRotatePicker* rotate = module->GetRotatePicker();
    ASSERT_NE(rotate, nullptr);
    rotate->ResetValues();
    // 100 pixels long, so the arc is not left out for being too short and only the circle state
    // decides.
    image->RotatePick().Line = QLineF(100, 100, 200, 100);
    QImage canvas(300, 300, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    // QImage shares its data until one copy is changed. Painting on the canvas detaches it, so
    // this copy stays black.
    const QImage blank = canvas;
    {
        QPainter painter(&canvas);
        rotate->OnRotateCircle(false);
        image->DrawAngleArc(painter);
    }
    EXPECT_EQ(canvas, blank);
    {
        QPainter painter(&canvas);
        rotate->OnRotateCircle(true);
        image->DrawAngleArc(painter);
    }
    EXPECT_NE(canvas, blank);
}

TEST_F(RawWindowTest, APickedColourSetsTheThreeBoxesWithOneUpdate)
{
    MakeSeries();
    CRawModule* module = MakeModule();
    int pickUpdates = 0;
    int pickCalls = -1;
    int stepCalls = -1;
    // Closing with the changed values asks to save the profile.
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Nein");
    ExecuteAnd([&](CRawModule* m) {
        CRawModuleControls* panel = m->GetControlsPanel();
        // The spy sits behind the panel, so it counts what arrives at the window after the picker
        // has handled the colour, not the preview's own signal.
        QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
        int calls = g_iRawWindowChainCalls;
        emit m->GetImage()->SigSetColor(QColor(12, 34, 56));
        pickUpdates = updates.count();
        // value() gives an empty default for a missing entry, so without an update this check
        // fails cleanly instead of reading past the list.
        EXPECT_EQ(updates.value(0).value(0).toUInt(), 7u);
        const int rgb[3] = {12, 34, 56};
        for (int id = 1; id <= 3; ++id) {
            auto* box = dynamic_cast<CRawModuleSpinBox*>(panel->FindControl(id));
            ASSERT_NE(box, nullptr) << id;
            EXPECT_EQ(box->value(), rgb[id - 1]) << id;
            EXPECT_FLOAT_EQ(*m->GetCurrentData().GetFloat(box->GetDesc().eValue), box->GetValueRel()) << id;
        }
        // The calculation goes on after the signal, so the calls are counted only when the window
        // is idle again. Counting earlier could miss some of them.
        ASSERT_TRUE(WaitIdle(m));
        pickCalls = g_iRawWindowChainCalls - calls;
        // What one update step with 7 costs the chain.
        calls = g_iRawWindowChainCalls;
        m->Update(7);
        ASSERT_TRUE(WaitIdle(m));
        stepCalls = g_iRawWindowChainCalls - calls;
        m->reject();
    });
    EXPECT_EQ(pickUpdates, 1);
    // Without this check the comparison below would also pass if neither the pick nor the plain
    // update reached the chain. Equal counts above zero mean that the pick cost one update and not
    // one for each box.
    EXPECT_GT(pickCalls, 0);
    EXPECT_EQ(pickCalls, stepCalls);
}

TEST_F(RawWindowTest, TheGridRedrawsOnlyWhenItsGroupFoldsAndKeepsItsSliders)
{
    MakeSeries();
    CRawModule* module = MakeModule();
    module->show();
    CRawModuleControls* panel = module->GetControlsPanel();
    panel->Reset();
    CRawModuleGridControl* grid = module->GetGridControl();
    ASSERT_NE(grid, nullptr);
    CRawModuleGroup* gridBox = panel->GetGroup(grid->m_iGroup);
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(grid->m_iGroup), "Verzeichnung");
    // Any group other than the grid's will do: 4 if the grid is in group 3, otherwise 3. Both are
    // opened first, so that folding them later is a real change.
    const int otherGroup = grid->m_iGroup == 3 ? 4 : 3;
    gridBox->setExpanded(true);
    panel->GetGroup(otherGroup)->setExpanded(true);

    grid->GetGridButton()->click();
    CRawModuleImage* image = module->GetImage();
    image->grab();
    ASSERT_TRUE(image->IsGridDrawn());

    // Created after the grid was switched on, so the update from that click is not counted.
    // Folding the other group must send nothing, folding the grid's group exactly one update with
    // step 0.
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
    panel->GetGroup(otherGroup)->setExpanded(false);
    EXPECT_EQ(updates.count(), 0);
    gridBox->setExpanded(false);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    image->grab();
    EXPECT_FALSE(image->IsGridDrawn());

    // Off: the sliders are disabled and keep their values through a refresh.
    gridBox->setExpanded(true);
    grid->GetSizeSlider()->SetValueRel(0.8f, false);
    grid->GetGridButton()->click();
    // Update(4) takes the place of the direct UpdateView() call in the picker test: here the
    // window itself has to pass the button state on to the slider without touching its value.
    module->Update(4);
    EXPECT_FALSE(grid->GetSizeSlider()->Slider()->isEnabled());
    EXPECT_FLOAT_EQ(grid->GetSizeSlider()->GetValueRel(), 0.8f);
    grid->GetGridButton()->click();
    module->Update(4);
    EXPECT_TRUE(grid->GetSizeSlider()->Slider()->isEnabled());
    EXPECT_FLOAT_EQ(grid->GetGridSize(), 0.8f);
    ASSERT_TRUE(WaitIdle(module));
    module->hide();
}

TEST_F(RawWindowTest, EscapeDuringAPickKeepsTheWindowOpen)
{
    MakeSeries();
    CRawModule* module = MakeModule();
    bool stillOpen = false;
    bool busyDuringPick = false;
    ExecuteAnd([&](CRawModule* m) {
        // Starts the pick without a click. The window counts as busy for as long as it lasts,
        // which is why neither Escape nor reject() closes it.
        m->GetImage()->OnPickColor(true);
        busyDuringPick = m->IsBusy();
        QTest::keyClick(m, Qt::Key_Escape);
        m->reject();
        stillOpen = m->isVisible() && m->GetImage()->GetMode() == CRawModuleImage::eMODE_PICK_COLOR;
        // The page's Escape shortcut: the preview's abort, relayed back by the page.
        QSignalSpy aborts(m->GetImage(), &CRawModuleImage::SigPickColor);
        // OnAbort() must send exactly one signal. The pick is then ended explicitly with
        // OnPickColor(false), and only after that does reject() close the window and let
        // ExecuteAnd return.
        m->GetImage()->OnAbort();
        EXPECT_EQ(aborts.count(), 1);
        m->GetImage()->OnPickColor(false);
        m->reject();
    });
    EXPECT_TRUE(busyDuringPick);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(module->IsBusy());
}
