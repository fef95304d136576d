#include "gui/mainwindow/loading/loading_manager.h"

#include "gui/mainwindow/loading/document_edits.h"
#include "gui/mainwindow/main_window.h"

#include <QAction>

CLoadingManager::CLoadingManager(HDRMainWindow& window)
    : m_window(window), m_edits(std::make_unique<CDocumentEdits>())
{
    // The user's change makes the document unsaved, also after a save: the
    // window shows it, and quitting asks.
    m_edits->SetEditHandler([this] {
        if (m_window.m_pExposureSeries && m_window.saveProjectAct && !m_window.saveProjectAct->isEnabled()) {
            m_window.saveProjectAct->setEnabled(true);
            m_window.UpdateWindowTitle();
        }
    });
}

CLoadingManager::~CLoadingManager() = default;

void CLoadingManager::WatchUserInput(QObject* target, const QEvent* event) { m_edits->WatchInput(target, event); }
