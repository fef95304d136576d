#include "gui/raw/raw_windows.h"

#include "app/shortcut_reader.h"
#include "gui/raw/raw_exposure_strip.h"
#include "gui/raw/raw_module_image.h"
#include "gui/raw/raw_side_areas.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

CRawModule::CRawModule(QWidget* parent) : QDialog(parent)
{
    m_DefaultData.Reset();
    m_CurrentData.Reset();

    m_pExposureSeries = new CRawModuleExposureSeries(this);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
    m_pImage = new CRawModuleImage(this);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);
    m_pOptionsAera = new CRawModuleOptionsAera(this);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    m_pInformationAera = new CRawModuleInformationAera(this);
    m_pHistogrammAera = new CRawModuleHistogrammAera(this);
    connect(m_pHistogrammAera, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogrammAera,
            &CRawModuleHistogrammAera::OnSetMouseColor);

    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    columns->addWidget(m_pExposureSeries);
    auto* middle = new QVBoxLayout;
    middle->addWidget(m_pImage);
    columns->addLayout(middle);
    auto* right = new QVBoxLayout;
    right->addWidget(m_pOptionsAera);
    right->addWidget(m_pInformationAera);
    right->addWidget(m_pHistogrammAera);
    right->addStretch(1);
    columns->addLayout(right);
}

CRawModule::~CRawModule()
{
    // The parts' labels may still hold the busy state; they end it while the
    // window is whole.
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    if (m_bBusy)
        EndBusy();
}

void CRawModule::SetShortcuts(CShortcutReader& reader) { SetShortcuts(&reader); }

void CRawModule::SetShortcuts(CShortcutReader* reader)
{
    if (!reader)
        return;
    reader->SetGroup("RawModule");
    m_pImage->SetShortcuts(reader);
}

bool CRawModule::GetRotationControl(int& value, int& minimum, int& maximum) const
{
    value = minimum = maximum = 0;
    return false;
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags)
{
    m_pOptionsAera->UpdateOptions();
    m_pImage->Update((uiUpdateFlags & 1) != 0, m_pExposureSeries->GetSelectedExposureIndex(), &m_CurrentData);
    m_pExposureSeries->UpdateThumbnails((uiUpdateFlags & 2) != 0, &m_CurrentData);
    m_pInformationAera->UpdateInfoField();
}

bool CRawModule::BeginBusy(QObject* receiver)
{
    if (m_bBusy)
        return false;
    m_pBusyReceiver = receiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    if (receiver)
        connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    m_bBusy = true;
    return true;
}

void CRawModule::EndBusy()
{
    // Only a held busy state is released, so the cursor stack stays balanced.
    if (!m_bBusy)
        return;
    if (m_pBusyReceiver)
        disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
    m_pBusyReceiver = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_bBusy = false;
}

bool CRawModule::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // The window-system window passes its mouse events on to its widgets,
        // where they are filtered; blocking them there would starve the
        // receiver too.
        if (!watched->isWidgetType())
            return false;
        return !(m_pBusyReceiver && watched == m_pBusyReceiver);
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}
