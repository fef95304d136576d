#include "app/hdr_application.h"

#include "app/critical_message_box.h"
#include "app/program_identity.h"
#include "engine/helper/helper_files.h"
#include "engine/settings.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaMethod>
#include <QSysInfo>

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <typeinfo>

namespace {

HDRApplication::RecoverySaver g_recoverySaver = nullptr;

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

// A box or dialog that waits for the user's answer in a loop of its own.
bool IsAnsweredDialog(const QWidget* widget)
{
    return qobject_cast<const QDialog*>(widget) && widget->isModal() && widget->isVisible();
}

bool IsDialogAwaitingAnswer()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), IsAnsweredDialog);
}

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

bool HDRApplication::sendMessage(const QString& message)
{
    return m_bIsRunning && m_Channel.sendMessage(message);
}

void HDRApplication::forwardMessage(const QString& message)
{
    m_heldMessages.append(message);
    deliverHeldMessages();
    if (m_heldMessages.contains(message))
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
    if (m_bDelivering || IsDialogAwaitingAnswer())
        return;
    m_bDelivering = true;
    while (!m_heldMessages.isEmpty() &&
           isSignalConnected(QMetaMethod::fromSignal(&HDRApplication::messageAvailable)))
        emit messageAvailable(m_heldMessages.takeFirst());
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
    if (event->type() == QEvent::Hide && !m_heldMessages.isEmpty() && watched->isWidgetType() &&
        qobject_cast<QDialog*>(watched) && static_cast<QWidget*>(watched)->isModal())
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
