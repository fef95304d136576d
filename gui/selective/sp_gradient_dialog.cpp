/*
 * Shows a button for each gradient and keeps the number of the one clicked. A click stores the
 * number and accepts; cancelling rejects and leaves the number alone, so the caller should check
 * the dialog's result before reading GetGradient.
 */
#include "gui/selective/sp_gradient_dialog.h"

#include "gui/selective/sp_gradients.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <iostream>

CGradientDialog::CGradientDialog(QWidget* parent)
    : GUI::CDialog(parent)
{
    setWindowTitle(tr("Verlauf hinzufügen"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    // One family of eight a row.
    for (int number = 1; number <= kSePaGradientCount; ++number) {
        auto* item = new QPushButton(this);
        item->setObjectName(SePa_GradientName(number));
        item->setIcon(QIcon(QPixmap::fromImage(SePa_GradientPicture(number))));
        item->setIconSize(QSize(kSePaGradientSide / 2, kSePaGradientSide / 2));
        item->setFixedSize(kSePaGradientSide / 2 + 8, kSePaGradientSide / 2 + 8);
        // Numbers start at 1, rows and columns at 0: gradient 10 lands in row 1, column 1.
        grid->addWidget(item, (number - 1) / 8, (number - 1) % 8);
        // The number is captured by value, because the loop variable is gone when a click comes.
        connect(item, &QPushButton::clicked, this, [this, number] { OnItem(number); });
    }
    column->addLayout(grid);
    auto* close = new QPushButton(tr("Abbrechen"), this);
    column->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &CGradientDialog::OnClose);
}

void CGradientDialog::OnClose()
{
    std::cout << "CGradientDialog::OnClose(): " << std::endl;
    reject();
}

void CGradientDialog::OnItem(int iGradient)
{
    std::cout << "CGradientDialog::OnItem(): " << iGradient << std::endl;
    // Stored before accept(), so that code reacting to the end of the dialog already finds it.
    m_iGradient = iGradient;
    accept();
}
