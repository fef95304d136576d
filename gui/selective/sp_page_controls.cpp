/*
 * Builds a row with a red cancel button that rejects the window and an accept button that calls
 * its OnClose; the panel keeps no pointers to either.
 */
#include "gui/selective/sp_page_controls.h"

#include "gui/selective/selective_painter.h"
#include "gui/widgets/button_styles.h"

#include <QHBoxLayout>
#include <QPushButton>

CSePa_PageControls::CSePa_PageControls(CSelectivePainter* pWindow)
    : GUI::CGlobalSectionFrame(pWindow)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    // The stretch comes first, so both buttons are pushed to the row's end.
    row->addStretch(1);
    auto* cancel = new QPushButton(tr("Abbrechen"), this);
    SetRedButtonStyle(cancel);
    auto* accept = new QPushButton(tr("Übernehmen"), this);
    row->addWidget(cancel);
    row->addWidget(accept);
    connect(cancel, &QPushButton::clicked, pWindow, &CSelectivePainter::reject);
    connect(accept, &QPushButton::clicked, pWindow, &CSelectivePainter::OnClose);
}
