// A probe for the application tests, run as its own process so that it can
// own the application object:
//   app_probe language          chooses the language (system locale from the
//                               environment, translations in the current folder)
//   app_probe crash [saved]     an event handler throws; the crash box's text
//   app_probe out-of-memory     ... throws std::bad_alloc
//   app_probe crash-in FILE     as crash, with the translation FILE installed
//                               after the application was made
// It prints what the test checks on standard output.

#include "app/application_state.h"
#include "app/hdr_application.h"
#include "app/program_identity.h"
#include "engine/engine_init.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include <iostream>
#include <new>
#include <stdexcept>

namespace {

class ThrowingObject : public QObject
{
public:
    explicit ThrowingObject(bool outOfMemory) : m_outOfMemory(outOfMemory) { setObjectName("thrower"); }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (m_outOfMemory)
            throw std::bad_alloc();
        throw std::runtime_error("handler failed");
    }

private:
    bool m_outOfMemory;
};

bool RecordRecoveryPath(const QString& path)
{
    std::cout << "recovery path: " << path.toStdString() << std::endl;
    return true;
}

int ChooseLanguage(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MP_Init("", 2, 1920, 1080);
    CApplicationState* state = CApplicationState::Instance();
    state->LoadLanguage();
    std::cout << "translator empty: " << state->m_Translator.isEmpty() << std::endl;
    state->InstallTranslators();
    std::cout << "standard button: " << QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString()
              << std::endl;
    CApplicationState::Release();
    return 0;
}

int ThrowFromHandler(int argc, char** argv, bool outOfMemory, bool saved, const char* translation = nullptr)
{
    HDRApplication app(argc, argv, ProgramId());
    QTranslator translator;
    if (translation) {
        if (!translator.load(QString::fromLocal8Bit(translation)))
            return 3;
        QCoreApplication::installTranslator(&translator);
    }
    if (saved)
        HDRApplication::SetRecoverySaver(RecordRecoveryPath);
    ThrowingObject thrower(outOfMemory);
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));

    // Reads and answers the crash box once it is up.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        std::cout << "box text: [" << box->text().toStdString() << "]" << std::endl;
        box->accept();
    });
    answer.start(10);

    const int result = QCoreApplication::exec();
    std::cout << "loop result: " << result << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool saved = argc > 2 && std::string(argv[2]) == "saved";
    if (mode == "language")
        return ChooseLanguage(argc, argv);
    if (mode == "crash")
        return ThrowFromHandler(argc, argv, false, saved);
    if (mode == "out-of-memory")
        return ThrowFromHandler(argc, argv, true, saved);
    if (mode == "crash-in" && argc > 2)
        return ThrowFromHandler(argc, argv, false, false, argv[2]);
    std::cerr << "app_probe: unknown mode" << std::endl;
    return 2;
}
