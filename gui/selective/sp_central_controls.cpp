/*
 * Switches between the three central pages. An opening slot first loads its page, then arms
 * Escape, shows the page, stops painting and asks for a refresh; the closing slot disarms Escape
 * and returns to the image. The refresh carries no bits, since only the page has changed.
 */
#include "gui/selective/sp_central_controls.h"

#include "gui/selective/selective_painter.h"
#include "gui/selective/sp_color_wheel.h"
#include "gui/selective/sp_image.h"
#include "gui/selective/sp_selector.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <iostream>

CSePa_CentralControls::CSePa_CentralControls(CSelectivePainter* pWindow)
    : GUI::CLocalSectionFrame(pWindow)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    m_pStack = new QStackedWidget(this);
    m_pImage = new CSePa_Image(pWindow, m_pStack);
    m_pSelector = new CSePa_Selector(pWindow, m_pStack);
    m_pColorWheel = new CSePa_ColorWheel(m_pStack);
    // The order of adding sets the page numbers 0, 1 and 2 that the slots below and GetPage's
    // callers rely on.
    m_pStack->addWidget(m_pImage);
    m_pStack->addWidget(m_pSelector);
    m_pStack->addWidget(m_pColorWheel);
    column->addWidget(m_pStack);
    m_pShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Off while the image is shown, so that Escape is not taken from the dialog there.
    m_pShortcut->setEnabled(false);
    connect(m_pShortcut, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
}

int CSePa_CentralControls::GetPage() const
{
    return m_pStack->currentIndex();
}

void CSePa_CentralControls::OnOpenSelector(int iSelectedTextureIdx)
{
    m_pSelector->SetSelectedSlot(iSelectedTextureIdx);
    m_pSelector->UpdateThumbnails();
    m_pShortcut->setEnabled(true);
    m_pStack->setCurrentIndex(1);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector()
{
    std::cout << "CSePa_CentralControls::OnResetSelector()" << std::endl;
    m_pSelector->HideAllThumbnailButtons();
}

void CSePa_CentralControls::OnOpenColorWheel(int iColorId, QColor colCurrent)
{
    m_pColorWheel->SetColor(iColorId, colCurrent);
    m_pShortcut->setEnabled(true);
    m_pStack->setCurrentIndex(2);
    emit SigStopPainting();
    emit SigUpdate(0);
}

// Serves Escape as well as the close signals of both pages; painting stopped on opening is not
// resumed here.
void CSePa_CentralControls::OnCloseCentralControls()
{
    m_pShortcut->setEnabled(false);
    m_pStack->setCurrentIndex(0);
    emit SigUpdate(0);
}
