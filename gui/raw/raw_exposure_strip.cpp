#include "gui/raw/raw_exposure_strip.h"

#include "engine/helper/helper_geometry.h"
#include "gui/raw/raw_windows.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure_series.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* owner, CRawModule* module)
    : CRawModuleLabel(owner, module, true), m_pOwner(owner)
{
    const int s = ScreenSizeStep();
    setFixedSize(160 + s, (3 * s + 480) / 4);
}

CRawModuleExposureLabel::~CRawModuleExposureLabel() = default;

Helper::CGrowingBuffer<unsigned short>& CRawModuleExposureLabel::GetCalcBuffer()
{
    return RawModuleThumbnailBuffer();
}

void CRawModuleExposureLabel::Update(bool bRecalc, const SRawModuleData* pData)
{
    RequestStep(bRecalc);
    if (IsPending() && !visibleRegion().isEmpty())
        StartCalculation(m_pOwner->GetExposureIndex(), pData);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect cr = contentsRect();
        painter.fillRect(cr, GetBackgroundColor());
        const QPixmap pm = pixmap();
        if (!pm.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QSize fitted = Helper::FitAspect(cr.size(), pm.size(), 0);
            const int x = std::max(0, int(std::lround((cr.width() - fitted.width()) * 0.5)));
            const int y = std::max(0, int(std::lround((cr.height() - fitted.height()) * 0.5)));
            painter.drawPixmap(QRect(QPoint(cr.left() + x, cr.top() + y), fitted), pm);
        }
        if (m_pOwner->IsSelected())
            DrawSelectionFrame(painter);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleExposureLabel::DrawSelectionFrame(QPainter& painter)
{
    QColor selection;
    if (!GUI::ColorFromStyleToken(QStringLiteral("STYLE_SELECTCOLOR"), selection))
        return;
    const QRect cr = contentsRect();
    const QColor dark(0x2E2E2E);
    painter.setBrush(Qt::NoBrush);
    for (int inset = 0; inset < 4; ++inset) {
        painter.setPen(QPen(inset == 0 || inset == 3 ? dark : selection, 1));
        painter.drawRect(cr.adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

CRawModuleExposure::CRawModuleExposure(CRawModuleExposureSeries* strip, CRawModule* module)
    : QGroupBox(strip), m_pStrip(strip)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    m_pLabel = new CRawModuleExposureLabel(this, module);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    if (module)
        connect(m_pLabel, &CRawModuleLabel::SigUpdate, module, &CRawModule::OnUpdate);
    m_pCaption = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pCaption, 0, Qt::AlignLeft);
    Reset();
}

CRawModuleExposure::~CRawModuleExposure() { m_pLabel->setPixmap(QPixmap()); }

void CRawModuleExposure::Reset()
{
    m_pLabel->setPixmap(QPixmap());
    m_bSelected = m_bMaster = false;
    m_iExposureIndex = -1;
    m_pLabel->ResetLabel();
    m_pCaption->hide();
    setTitle(QStringLiteral("___EMPTY___"));
}

void CRawModuleExposure::SetSelected(bool bSelected)
{
    if (m_bSelected == bSelected)
        return;
    m_bSelected = bSelected;
    m_pLabel->update();
}

void CRawModuleExposure::UpdateTitle()
{
    CExposureSeries* series = g_pExposureSeries;
    CExposure* exposure = series ? series->GetExposure(m_iExposureIndex) : nullptr;
    if (!exposure || m_iExposureIndex < 0)
        return;
    const QString name = exposure->GetFileName();
    setTitle(GUI::ElideToWidth(name, QStringLiteral("..."), font(), width()));
    setToolTip(GUI::HeadlineToolTip(name));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent* event)
{
    m_pCaption->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* event)
{
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

CRawModuleExposureSeries::CRawModuleExposureSeries(CRawModule* module)
    : GUI::CScrollArea(module, true), m_pModule(module)
{
    setFixedWidth(210 + ScreenSizeStep());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* inner = new QWidget(this);
    m_pLayout = new QVBoxLayout(inner);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    m_pMapper = new QSignalMapper(this);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries() { Clear(); }

void CRawModuleExposureSeries::Fill()
{
    Clear();
    if (CExposureSeries* series = g_pExposureSeries) {
        for (int i = 0; i < series->GetExposureCount(); ++i) {
            CExposure* exposure = series->GetExposure(i);
            if (!exposure || exposure->m_bSynthetic || exposure->m_bDark || exposure->m_bFlat)
                continue;
            auto* item = new CRawModuleExposure(this, m_pModule);
            item->SetExposureIndex(i);
            item->SetMaster(exposure->m_bMaster);
            m_pLayout->addWidget(item);
            m_Items.append(item);
        }
    }
    for (int p = 0; p < m_Items.size(); ++p) {
        CRawModuleExposure* item = m_Items[p];
        m_pMapper->setMapping(item, p);
        connect(item, &CRawModuleExposure::SigClicked, m_pMapper, qOverload<>(&QSignalMapper::map));
        if (item->IsMaster()) {
            for (CRawModuleExposure* other : m_Items)
                other->SetSelected(false);
            item->SetSelected(true);
        }
    }
    setVisible(m_Items.size() > 1);
}

void CRawModuleExposureSeries::Clear()
{
    while (!m_Items.isEmpty()) {
        CRawModuleExposure* item = m_Items.first();
        m_pMapper->removeMappings(item);
        m_pLayout->removeWidget(item);
        m_Items.remove(0);
        delete item;
    }
}

int CRawModuleExposureSeries::GetSelectedIndex() const
{
    for (int i = 0; i < m_Items.size(); ++i) {
        if (m_Items[i]->IsSelected())
            return i;
    }
    return -1;
}

int CRawModuleExposureSeries::GetSelectedExposureIndex() const
{
    const int i = GetSelectedIndex();
    return i >= 0 ? m_Items[i]->GetExposureIndex() : -1;
}

void CRawModuleExposureSeries::UpdateThumbnails(bool bRecalc, const SRawModuleData* pData)
{
    if (!isVisible())
        return;
    for (CRawModuleExposure* item : m_Items)
        item->GetLabel()->Update(bRecalc, pData);
}

void CRawModuleExposureSeries::ScrollToSelected()
{
    const int i = GetSelectedIndex();
    if (i >= 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        ensureWidgetVisible(m_Items[i], 50, 50);
    } else {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}

void CRawModuleExposureSeries::showEvent(QShowEvent* event)
{
    ScrollToSelected();
    GUI::CScrollArea::showEvent(event);
}

void CRawModuleExposureSeries::OnExposureClicked(int iIdx)
{
    if (iIdx >= 0 && iIdx < m_Items.size()) {
        for (CRawModuleExposure* item : m_Items)
            item->SetSelected(false);
        m_Items[iIdx]->SetSelected(true);
    }
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    for (CRawModuleExposure* item : m_Items) {
        if (item->GetLabel()->IsPending()) {
            emit SigUpdate(4);
            return;
        }
    }
}
