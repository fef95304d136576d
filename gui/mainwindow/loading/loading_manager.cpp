#include "gui/mainwindow/loading/loading_manager.h"

#include "gui/mainwindow/main_window.h"

#include <QAction>
#include <QEvent>
#include <QTimer>

namespace {

// Long enough for a drag or a burst of keys to end before the document is
// taken again; short enough that the title follows the hand.
constexpr int kSaveMarkSettleMs = 250;

bool loadingIsUserInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return event->spontaneous();
    default:
        return false;
    }
}

}  // namespace

CLoadingManager::CLoadingManager(HDRMainWindow& window) : m_window(window) {}

CLoadingManager::~CLoadingManager() = default;

void CLoadingManager::NoteUserInput(const QEvent* event)
{
    // Only the display waits for the hand: the judgement itself is taken
    // from the document whenever a road asks.
    if (m_bSaveMarkRefreshDue || !loadingIsUserInput(event) || !m_window.m_pExposureSeries ||
        !m_window.saveProjectAct || m_window.saveProjectAct->isEnabled())
        return;
    m_bSaveMarkRefreshDue = true;
    QTimer::singleShot(kSaveMarkSettleMs, &m_window, [this] {
        m_bSaveMarkRefreshDue = false;
        RefreshSaveMark();
    });
}

void CLoadingManager::RefreshSaveMark()
{
    // The user's change makes the document unsaved, also after a save: the
    // window shows it, and quitting asks.
    if (m_window.m_pExposureSeries && m_window.saveProjectAct && !m_window.saveProjectAct->isEnabled() &&
        IsDocumentChangedSinceLoad()) {
        m_window.saveProjectAct->setEnabled(true);
        m_window.UpdateWindowTitle();
    }
}
