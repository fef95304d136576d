// The program's entry: start-up in one fixed order, the event loop, shutdown.

#include "app/application_state.h"
#include "app/calculation_methods.h"
#include "app/family_registration.h"
#include "app/global_state.h"
#include "app/hdr_application.h"
#include "app/out_of_memory_end.h"
#include "app/previous_temporaries.h"
#include "app/program_identity.h"
#include "app/start_room.h"
#include "app/start_words.h"
#include "app/startup_log.h"
#include "app/toolkit_dialogs.h"
#include "app/windows_registry_helper.h"
#include "engine/compute/opencl_manager.h"
#include "engine/engine_init.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "engine/helper/settings_folder.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/mainwindow/loading/argument_paths.h"
#include "gui/mainwindow/main_window.h"
#include "gui/options/options_window.h"
#include "gui/progress/progress_window.h"
#include "gui/widgets/message_box.h"
#include "model/image_file_access.h"

#include <QColor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <FreeImage.h>

#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

constexpr int kSplashDelayMs = 2500;

// "-InitializeAndExit" with an optional language switch: stores the locale.
void RunInstallMode(int argc, char** argv)
{
    QString locale;
    if (argc > 2) {
        if (std::strcmp(argv[2], "-Lang_DE") == 0)
            locale = QStringLiteral("de_DE");
        else if (std::strcmp(argv[2], "-Lang_EN") == 0)
            locale = QStringLiteral("en_GB");
        else if (std::strcmp(argv[2], "-Lang_FR") == 0)
            locale = QStringLiteral("fr_FR");
    }
    if (locale.isEmpty())
        return;
    if (const Helper::SSettingsFolder settings = Helper::SettingsFolder(); !settings.Kept()) {
        std::cerr << "language.ini cannot be kept: " << settings.failure.Text().toLocal8Bit().constData() << std::endl;
        return;
    }
    QDir().mkpath(Helper::UserFolder());
    if (!Helper::WriteSettingsFile(Helper::UserFolder() + QStringLiteral("language.ini"),
                                   [&](QSettings& settings) { settings.setValue(QStringLiteral("locale"), locale); }))
        std::cerr << "language.ini could not be written" << std::endl;
}

// The page named in "link_quorvel.ini" opens on the first two starts.
void OpenFirstStartPage()
{
    const QString linkFile = QDir::currentPath() + QStringLiteral("/settings/link_quorvel.ini");
    if (!QFileInfo::exists(linkFile))
        return;
    const QString page = QSettings(linkFile, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (page.isEmpty())
        return;

    const QString oemFile = Helper::UserFolder() + QStringLiteral("oem.ini");
    const bool known = QFileInfo::exists(oemFile);
    const quint32 loaded =
        known ? QSettings(Helper::SettingsFileToRead(oemFile), QSettings::IniFormat)
                        .value(QStringLiteral("loaded"), 0u)
                        .toUInt() +
                    1u
              : 1u;
    Helper::WriteSettingsFile(oemFile, [loaded](QSettings& oem) { oem.setValue(QStringLiteral("loaded"), loaded); });
    if (loaded <= 2u)
        QDesktopServices::openUrl(QUrl(page));
}

// What a start must do without, said once in the window's language, with
// what is wrong (the folder's failure, when there is one).
void ShowStartWarning(QWidget* window, const QString& text, const QString& failure)
{
    HDRMessageBox box(window, QMessageBox::Warning, QCoreApplication::translate("HDRApplication", "Warnung"),
                      failure.isEmpty() ? text : text + QStringLiteral("\n\n") + failure, QString(),
                      QCoreApplication::translate("HDRApplication", "Ok"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    box.exec();
}

// A start without its single-instance channel runs on its own: later starts
// cannot find it and open a window of their own. It says so with what is
// wrong with the folder or the channel.
void ShowChannelMissing(QWidget* window, const HDRApplication& app)
{
    ShowStartWarning(window,
                     app.isFirstUnreachable()
                         ? QCoreApplication::translate("HDRApplication",
                                                       "Quorvel läuft bereits, ist aber nicht zu erreichen. Dieser "
                                                       "und weitere Programmstarts öffnen deshalb jeweils ein "
                                                       "eigenes Fenster.")
                         : QCoreApplication::translate("HDRApplication",
                                                       "Quorvel findet keinen eigenen, vor anderen Benutzern "
                                                       "geschützten Ordner für die Verbindung zwischen seinen "
                                                       "Programmstarts. Weitere Programmstarts öffnen deshalb "
                                                       "jeweils ein eigenes Fenster."),
                     app.channelFailure());
}

// What a start cannot keep or use of its folders in the home, said once: the
// user folder keeps no settings (they last for this run only) or cannot be
// written (a full disk), and the family folder is not used (no program of
// the family is listed or started, and none learns of this one). Each with
// what is wrong, a reason two of them share named once.
void ShowHomeFoldersNotKept(QWidget* window, const Helper::SSettingsFolder& settings,
                            const QString& unwrittenSettings, const Helper::SHomeFolder& family)
{
    QStringList parts;
    const QString settingsFailure = settings.failure.Text();
    if (!settings.Kept())
        parts << QCoreApplication::translate("HDRApplication",
                                             "Quorvel findet keinen eigenen, vor anderen Benutzern geschützten "
                                             "Ordner für seine Einstellungen. Es behält deshalb keine "
                                             "Einstellungen: Was Sie jetzt einstellen, gilt nur bis zum Ende "
                                             "dieses Programmlaufs.") +
                     QStringLiteral("\n\n") + settingsFailure;
    else if (!unwrittenSettings.isEmpty())
        parts << QCoreApplication::translate("HDRApplication",
                                             "Quorvel kann in den Ordner für seine Einstellungen nicht schreiben "
                                             "(ist der Datenträger voll?). Was Sie jetzt einstellen, wird deshalb "
                                             "womöglich nicht behalten.") +
                     QStringLiteral("\n\n") + unwrittenSettings;
    if (!family.Usable()) {
        QString part = QCoreApplication::translate("HDRApplication",
                                                   "Den Ordner der Kaltrin-Produktfamilie nutzt Quorvel nicht: Es "
                                                   "liest und startet daraus keine Programme der Familie und trägt "
                                                   "sich dort nicht ein.");
        if (family.failure.Text() != settingsFailure)
            part += QStringLiteral("\n\n") + family.failure.Text();
        parts << part;
    }
    if (!parts.isEmpty())
        ShowStartWarning(window, parts.join(QStringLiteral("\n\n")), QString());
}

// A later start whose names do not fit into one message hands over none of
// them: it names them all, as not one of them arrives.
void ReportTooLongToHandOver(const QStringList& names)
{
    std::cerr << "The names are too long for one message to the running program (at most "
              << SingleInstanceChannel::kMessageCapacity << " bytes); none was handed over:" << std::endl;
    for (const QString& name : names)
        std::cerr << name.toLocal8Bit().constData() << std::endl;
}

// The start's arguments, joined for the main window or the running instance
// (JoinedArguments), and those that cannot be handed on as written, which
// are named on standard error; with one of those, nothing is handed on.
struct SStartArguments {
    QString joined;
    QList<QPair<QByteArray, EStartArgumentRefusal>> refused;
};

SStartArguments GivenStartArguments(int argc, char** argv)
{
    const QString startFolder = StartFolder();
    SStartArguments given;
    QStringList names;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const EStartArgumentRefusal refusal = StartArgumentRefusal(bytes, startFolder);
        if (refusal != EStartArgumentRefusal::eNONE)
            given.refused.append({bytes, refusal});
        names << QFile::decodeName(bytes);
    }
    if (given.refused.isEmpty()) {
        given.joined = JoinedArguments(names, startFolder);
        return given;
    }
    const QString text = StartRefusalText(given.refused);
    LogLine(QStringLiteral("Start refused: ") + QString(text).replace(u'\n', u' '));
    std::cerr << text.toUtf8().constData() << std::flush;
    return given;
}

// The crash handler's way to the main window.
bool SaveRecoveryProjectOfMainWindow(const QString& path)
{
    return g_pMainWindow && g_pMainWindow->SaveProjectForRecovery(path);
}

}  // namespace

int main(int argc, char** argv)
{
    const double startTime = MP_GetTimeStamp();
    // Before the toolkit starts: short of descriptors it ends the program
    // without a word, short of address space with an abort.
    rlim_t descriptors = 0;
    if (!EnsureStartRoom(RLIMIT_NOFILE, kDescriptorsNeeded, &descriptors)) {
        std::cerr << StartWords(QT_TRANSLATE_NOOP("Start", "Quorvel braucht mindestens %1 offene Dateien und darf nur "
                                                           "%2 öffnen (ulimit -n): es startet nicht."))
                         .arg(qulonglong(kDescriptorsNeeded))
                         .arg(qulonglong(descriptors))
                         .toLocal8Bit()
                         .constData()
                  << std::endl;
        return 1;
    }
    // More where the system allows: a save runs its tools side by side.
    RaiseStartRoom(RLIMIT_NOFILE, kDescriptorsWanted);
    rlim_t addressSpace = 0;
    const rlim_t addressSpaceNeeded = AddressSpaceNeeded();
    if (!EnsureStartRoom(RLIMIT_AS, addressSpaceNeeded, &addressSpace)) {
        std::cerr << StartWords(QT_TRANSLATE_NOOP("Start", "Quorvel braucht mindestens %1 MiB Adressraum und darf nur "
                                                           "%2 MiB belegen (ulimit -v): es startet nicht."))
                         .arg(qulonglong(addressSpaceNeeded >> 20))
                         .arg(qulonglong(addressSpace >> 20))
                         .toLocal8Bit()
                         .constData()
                  << std::endl;
        return 1;
    }
    HoldAllocatorArenas();
    InstallOutOfMemoryEnd();
    const QString programId = ProgramId();
    HDRApplication app(argc, argv, programId);
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrevi"));
    WriteFamilyRegistration();
    if (const Helper::SHomeFolder family = FamilyFolder(); !family.Usable())
        std::cerr << "KaltrinData is not used: " << family.failure.Text().toLocal8Bit().constData() << std::endl;

    if (argc >= 2 && std::strcmp(argv[1], "-InitializeAndExit") == 0) {
        RunInstallMode(argc, argv);
        return 0;
    }

    OpenStartupLog();
    LogLine(QStringLiteral("Programm-ID: ") + programId);
    LogLine(QStringLiteral("Programm-Version: ") + ProgramVersionText());

    // Each name is opened exactly as its bytes were given, by this start or
    // by the running program it is handed to; one that cannot be (see
    // StartArgumentRefusal) is refused with its name, and nothing of the
    // start is opened: a later start ends there, a first one opens its
    // window and says so in it. The application has taken its own options
    // out of argv already.
    const SStartArguments given = GivenStartArguments(argc, argv);
    const QString& arguments = given.joined;
    if (!app.isChannelUsable())
        LogLine(QStringLiteral("Single instance channel unusable: ") + app.channelFailure());
    if (app.isRunning() && !given.refused.isEmpty()) {
        CloseStartupLog();
        return 1;
    }
    if (app.isRunning()) {
        LogLine(QStringLiteral("Application already running: terminating"));
        LogLine(QStringLiteral("SendMessage: ") + arguments);
        // What the start says matches what the first does with the message:
        // one that is in the first's connection arrives, however late.
        const SingleInstanceChannel::EHandOver handOver = app.sendMessage(arguments);
        if (handOver == SingleInstanceChannel::eHANDED_OVER_BUSY) {
            LogLine(QStringLiteral("SendMessage: handed over, the running instance is busy"));
            std::cerr << "Handed over; the running program is busy and takes it when it is free." << std::endl;
        } else if (handOver == SingleInstanceChannel::eNOT_HANDED_OVER) {
            LogLine(QStringLiteral("SendMessage failed: the running instance could not be reached"));
            std::cerr << "The running instance could not be reached; nothing was handed over." << std::endl;
        } else if (handOver == SingleInstanceChannel::eTOO_LONG) {
            LogLine(QStringLiteral("SendMessage failed: too long for one message"));
            ReportTooLongToHandOver(QCoreApplication::arguments().mid(1));
        }
        CloseStartupLog();
        return handOver == SingleInstanceChannel::eTAKEN || handOver == SingleInstanceChannel::eHANDED_OVER_BUSY ? 0 : 1;
    }

    // The probe runs beside the steps up to the check of calculation methods.
    COpenCLProbe openCLProbe;
    openCLProbe.Start(QCoreApplication::applicationDirPath() + QStringLiteral("/OpenCLCheck"));

    QDir().mkpath(Helper::UserFolder());
    RemovePreviousTemporaries();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    OpenFirstStartPage();

    CApplicationState* state = CApplicationState::Instance();
    state->LoadLanguage();
    state->InstallTranslators();
    GiveToolkitDialogsRoom(&app);
    GUI::NameUntitledMessageBoxes();
    LogLine(QString());

    QPixmap splashPixmap(QDir::currentPath() + QStringLiteral("/images/quorvelstartup.png"));
    QSplashScreen splash(splashPixmap);
    splash.show();
    splash.showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("\r\n"),
                       Qt::AlignHCenter | Qt::AlignBottom, QColor(240, 240, 240, 255));
    QCoreApplication::processEvents();

    const QString systemName = QSysInfo::prettyProductName() + QStringLiteral(" (x64 Client)");
    LogLine(systemName);
    // Qt 6 knows no Windows version code.
    LogLine(QStringLiteral("QSysInfo::WindowsVersion: 0"));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QByteArray texturesPath = (QCoreApplication::applicationDirPath() + QStringLiteral("/textures/")).toLocal8Bit();
    MP_Init(texturesPath.constData(), QThread::idealThreadCount(), screen.width(), screen.height());
    LogLine(QStringLiteral("Setting IdealThreadCount: %1 (ReadValue: %2)")
                .arg(MP_UI_GetIdealThreadCount())
                .arg(QThread::idealThreadCount()));
    LogLine(QStringLiteral("Setting Screen Resolution: %1 x %2").arg(MP_UI_GetScreenWidth()).arg(MP_UI_GetScreenHeight()));
    LogSeparator();
    LogLine(QStringLiteral("Checking availability of calculation methods"));

    const int openCLError = SetUpCalculationMethods(openCLProbe);
    FreeImage_SetOutputMessage(FreeImageMessageHandler);
    if (openCLError == 0)
        PrepareKernelSpeeds();

    LogLine(QStringLiteral("Argc: %1 Argv: ").arg(argc) + arguments);
    // A store that cannot be written (a full home) is told in the window.
    const QString unwrittenSettings =
        WindowsRegistryHelper().RegisterFileType(
            QStringLiteral("Quorvel Kaltrin.Project"),
            QCoreApplication::translate("WindowsRegistryHelper", "Quorvel Kaltrin Projektdatei"),
            QStringLiteral(".quorvelProject"), 1)
            ? QString()
            : QDir::toNativeSeparators(WindowsRegistryHelper::StorePath());
    HDROptionsWindow::SetConstructionReportsWriteFailure(unwrittenSettings.isEmpty());

    // A later start that has to wait is named in the open progress window,
    // so that its file does not seem lost.
    QObject::connect(&app, &HDRApplication::messageWaiting, &app, [](const QString& message) {
        if (HDRProgressWindow* progress = HDRProgressWindow::Of(HDRProgressThread::Current()))
            progress->NoteWaitingStart(message);
    });

    HDRMainWindow window(openCLError, arguments, systemName);
    HDRApplication::SetRecoverySaver(SaveRecoveryProjectOfMainWindow);
    QTimer::singleShot(kSplashDelayMs, &splash, &QSplashScreen::close);
    // The start's file loads into the shown window, where its questions and
    // notices can be seen; later starts wait for it, held by the application.
    QTimer::singleShot(kSplashDelayMs, &window, [&app, &window, &given, &unwrittenSettings] {
        window.show();
        QTimer::singleShot(0, &window, [&app, &window, &given, &unwrittenSettings] {
            if (!given.refused.isEmpty())
                ShowStartWarning(&window, StartRefusalWindowText(given.refused), QString());
            if (!app.isChannelUsable())
                ShowChannelMissing(&window, app);
            ShowHomeFoldersNotKept(&window, Helper::SettingsFolder(), unwrittenSettings, FamilyFolder());
            window.LoadStartArgument();
            // A quit during the start's load leaves the waiting starts unloaded.
            if (!window.isVisible())
                return;
            QObject::connect(&app, SIGNAL(messageAvailable(QString)), &window, SLOT(receiveMessage(QString)));
        });
    });

    LogSeparator();
    LogLine(QStringLiteral("Starting..."));
    CloseStartupLog();
    std::cout << "Startup-Time: " << static_cast<int>(MP_GetElapsedMs(startTime)) << " ms" << std::endl;

    const int result = QCoreApplication::exec();

    MP_Release();
    CApplicationState::Release();
    OpenCLManager::destroyInstance();
    CGlobalState::Release();
    HDRApplication::SetRecoverySaver(nullptr);
    return result;
}
