#include "app/hdr_application.h"

#include "app/critical_message_box.h"
#include "app/program_identity.h"
#include "engine/helper/helper_files.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"

#include <QColorDialog>
#include <QDialog>
#include <QErrorMessage>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaMethod>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <typeinfo>

namespace {

HDRApplication::RecoverySaver g_recoverySaver = nullptr;

// How many event handlers run inside one another right now, per thread
// (events of other threads pass through notify too).
thread_local int g_iNotifyDepth = 0;

// While the crash box is up, a further exception (a paint handler throwing
// again) must not stack up boxes without end.
bool g_bReportingException = false;

bool IsEscapePress(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

// What still gets through while input is blocked: windows stay paintable,
// movable, resizable and closable. Expose is how Qt 6 repaints an uncovered
// window.
bool PassesInputBlock(QEvent::Type type)
{
    switch (type) {
    case QEvent::Leave:
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::HoverLeave:
    case QEvent::Expose:
        return true;
    default:
        return false;
    }
}

// A box that asks the user something: a message box or one of the standard
// question dialogs (file, text, colour, font, print). The program's own
// modal windows (tool windows, options, the variant browser) are none: a
// later start's load closes them.
bool IsBox(const QObject* object)
{
    return qobject_cast<const QMessageBox*>(object) || qobject_cast<const QFileDialog*>(object) ||
        qobject_cast<const QInputDialog*>(object) || qobject_cast<const QColorDialog*>(object) ||
        qobject_cast<const QFontDialog*>(object) || qobject_cast<const QErrorMessage*>(object) ||
        object->inherits("QAbstractPrintDialog") || object->inherits("QPageSetupDialog");
}

// A box that waits for the user's answer in a loop of its own.
bool IsAnsweredBox(const QWidget* widget)
{
    return IsBox(widget) && widget->isModal() && widget->isVisible();
}

bool IsBoxAwaitingAnswer()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), IsAnsweredBox);
}

// The program waits in one of its own modal windows (a tool window, the
// options, the variant browser) for the user.
bool IsToolWindowWaiting()
{
    const QWidget* modal = QApplication::activeModalWidget();
    return qobject_cast<const QDialog*>(modal) && !IsBox(modal) && modal->isVisible();
}

// How often a start held behind the work a box's answer began looks whether
// that work is done.
constexpr int kHeldRetryMs = 100;

QString RunTimeClassName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : type.name());
}

}  // namespace

HDRApplication::HDRApplication(int& argc, char** argv, const QString& programId)
    : QApplication(argc, argv), m_Channel(programId)
{
    installEventFilter(this);
    InstallCriticalMessageBox();
    m_bIsRunning = m_Channel.isRunning();
    m_heldRetry = new QTimer(this);
    m_heldRetry->setSingleShot(true);
    m_heldRetry->setInterval(kHeldRetryMs);
    connect(m_heldRetry, &QTimer::timeout, this, &HDRApplication::deliverHeldMessages);
    connect(&m_Channel, &SingleInstanceChannel::messageAvailable, this, &HDRApplication::forwardMessage);
    // No Windows version table here: the line names the system itself.
    m_strProductName = QSysInfo::prettyProductName();
}

HDRApplication::~HDRApplication() = default;

QString HDRApplication::systemName() const
{
    return tr("Betriebssystem") + QStringLiteral(": ") + m_strProductName;
}

bool HDRApplication::isRunning() const
{
    return m_bIsRunning;
}

SingleInstanceChannel::EHandOver HDRApplication::sendMessage(const QString& message)
{
    return m_bIsRunning ? m_Channel.sendMessage(message) : SingleInstanceChannel::eNOT_HANDED_OVER;
}

void HDRApplication::forwardMessage(const QString& message)
{
    m_heldMessages.append({message, HDRProgressThread::Current(), IsBoxAwaitingAnswer() ? g_iNotifyDepth : 0});
    const qsizetype held = m_heldMessages.size();
    const HDRProgressThread* awaited = m_awaitedCalculation;
    deliverHeldMessages();
    // Named already when it began to wait for a calculation.
    if (m_heldMessages.size() == held && m_awaitedCalculation == awaited)
        emit messageWaiting(message);
}

void HDRApplication::connectNotify(const QMetaMethod& signal)
{
    QApplication::connectNotify(signal);
    // Delivered from the event loop, once the connecting code has finished.
    if (signal == QMetaMethod::fromSignal(&HDRApplication::messageAvailable) && !m_heldMessages.isEmpty())
        QMetaObject::invokeMethod(this, &HDRApplication::deliverHeldMessages, Qt::QueuedConnection);
}

void HDRApplication::deliverHeldMessages()
{
    // One message at a time: its load runs nested event loops, and a start
    // that arrives meanwhile waits for it rather than landing in its middle.
    // Nor does one land inside the loop of a box that waits for the user: its
    // load would run beneath that box, and its progress window, modal and on
    // top, would cover the box, which could then never be answered. It is
    // delivered once the box has closed.
    if (m_bDelivering || IsBoxAwaitingAnswer())
        return;
    m_bDelivering = true;
    while (!m_heldMessages.isEmpty() &&
           isSignalConnected(QMetaMethod::fromSignal(&HDRApplication::messageAvailable))) {
        // A calculation that began after the message arrived (one the
        // answer to a box started) would refuse its load: it waits for that
        // calculation's end. One that ran when it came refuses it, as it
        // refuses any start during a calculation.
        HDRProgressThread* running = HDRProgressThread::Current();
        if (running && running != m_heldMessages.first().calculation) {
            if (m_awaitedCalculation != running) {
                m_awaitedCalculation = running;
                connect(running, &QObject::destroyed, this, &HDRApplication::deliverHeldMessages,
                        Qt::QueuedConnection);
                for (const SHeldMessage& held : std::as_const(m_heldMessages))
                    emit messageWaiting(held.message);
            }
            break;
        }
        // Held by a box: the work its answer began (a load, a run with
        // calculations one after another) runs in the handlers beneath; the
        // start comes once they have returned, or into the tool window the
        // program then waits in.
        const int boxDepth = m_heldMessages.first().boxDepth;
        if (boxDepth > 0 && g_iNotifyDepth >= boxDepth && !IsToolWindowWaiting()) {
            m_heldRetry->start();
            break;
        }
        emit messageAvailable(m_heldMessages.takeFirst().message);
    }
    m_bDelivering = false;
}

void HDRApplication::SetRecoverySaver(RecoverySaver saver)
{
    g_recoverySaver = saver;
}

bool HDRApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen)
        return true;
    return QApplication::event(event);
}

bool HDRApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && !m_heldMessages.isEmpty() && watched->isWidgetType() && IsBox(watched) &&
        static_cast<QWidget*>(watched)->isModal())
        QMetaObject::invokeMethod(this, &HDRApplication::deliverHeldMessages, Qt::QueuedConnection);
    return FilterEngineInput(event) || QApplication::eventFilter(watched, event);
}

bool HDRApplication::FilterEngineInput(QEvent* event)
{
    bool consumed = false;
    const bool escape = IsEscapePress(event);
    if (MP_UI_GetDeGhostRunning() != 0 || MP_UI_GetRealtimePreview() == 1 || MP_UI_GetPreviewCreation() > 0) {
        if (escape) {
            MP_UI_SetEscapePressed(1);
            consumed = true;
        } else if (event->type() != QEvent::KeyPress) {
            consumed = !PassesInputBlock(event->type());
        }
    }
    if (escape && MP_UI_GetCalcRunning() != 0 && MP_UI_GetBatchMode() == 0 && MP_UI_GetRealtimePreview() == 0) {
        std::cout << "ESC pressed during calculation -> CancelRequest" << std::endl;
        MP_UI_SetCancelRequest(1);
        consumed = true;
    }
    return consumed;
}

bool HDRApplication::notify(QObject* receiver, QEvent* event)
{
    struct SDepth {
        SDepth() { ++g_iNotifyDepth; }
        ~SDepth() { --g_iNotifyDepth; }
    } depth;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc& exception) {
        ReportEventException(receiver, event, &exception, true);
    } catch (const std::exception& exception) {
        ReportEventException(receiver, event, &exception, false);
    } catch (...) {
        ReportEventException(receiver, event, nullptr, false);
    }
    return false;
}

void HDRApplication::ReportEventException(QObject* receiver, QEvent* event, const std::exception* exception,
                                          bool outOfMemory)
{
    if (g_bReportingException)
        return;
    g_bReportingException = true;

    QMessageBox box;
    const bool saved =
        g_recoverySaver && g_recoverySaver(Helper::UserFolder() + QStringLiteral("Recover") + QStringLiteral(".quorvelProject"));

    QString text = tr("Client Version") + QStringLiteral(": V%1.%2.%3 (64-Bit)")
                                              .arg(kProgramVersionMajor)
                                              .arg(kProgramVersionMinor)
                                              .arg(kProgramVersionBuild, 5, 10, QLatin1Char('0'));
    text += QStringLiteral("\r\n") + systemName() + QStringLiteral("\r\n\r\n");
    text += (outOfMemory ? tr("Ein schwerwiegender Speicherfehler ist aufgetreten")
                         : tr("Ein schwerwiegender Fehler ist aufgetreten"))
        + QStringLiteral("\r\n\r\n");
    if (saved)
        text += tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
                   "Programmstart automatisch geladen.")
            + QStringLiteral("\r\n\r\n");
    if (outOfMemory)
        text += QString::asprintf("Error %s sending event %s to object %s (%s)", exception->what(),
                                  RunTimeClassName(typeid(*event)).toLatin1().constData(),
                                  receiver->objectName().toLocal8Bit().constData(),
                                  RunTimeClassName(typeid(*receiver)).toLatin1().constData());

    box.setText(text);
    box.exec();
    QCoreApplication::exit(0);
    g_bReportingException = false;
}
