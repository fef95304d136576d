/*
 * Builds two picture-button dialogs and turns a click into an index that can be read once the
 * window has closed. Each constructor fills the info layout inherited from HDRInfoDialog and
 * stores every preset button in an array under its index. The click slot finds that index again by
 * comparing sender() with the array, stores it and closes the window. showEvent clears the choice,
 * so a result has to be read before the same window is shown again.
 */
#include "gui/docks/operator/preset_choosers.h"

#include "engine/settings.h"
#include "gui/widgets/text_helpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    QHBoxLayout* row = nullptr;
    for (int i = 0; i < kPresetCount; ++i) {
        // Index 0 meets this test too, so row is set before the first button is added. 56 presets
        // in 8 columns start a new row at 0, 8 and so on up to 48, which gives seven full rows.
        if (i % kColumns == 0) {
            row = new QHBoxLayout();
            column->addLayout(row);
        }
        auto* button = new QPushButton(this);
        button->setFixedSize(92, 92);
        // Icon names count from 1 with two digits: index 0 loads Gradient01, index 55 loads
        // Gradient56.
        button->setIcon(QIcon::fromTheme(QString::asprintf("Gradient%02d", i + 1)));
        button->setIconSize(QSize(84, 84));
        button->setToolTip(GUI::HeadlineToolTip(tr("Tooltip GradientButtonPreset auswählen")));
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        row->addWidget(button);
        m_apPresetButtons[i] = button;
    }

    auto* closeRow = new QHBoxLayout();
    column->addLayout(closeRow);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(GUI::HeadlineToolTip(tr("Fenster schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
    closeRow->addWidget(m_pCloseButton);
}

void HDRGradientWindow::showEvent(QShowEvent* event)
{
    // Without this, a window closed with no pick would still report the index from its previous
    // showing.
    m_iChosenPreset = -1;
    HDRInfoDialog::showEvent(event);
}

void HDRGradientWindow::gradientButtonClicked()
{
    // sender() is null when the slot is called directly instead of through a signal. Nothing
    // matches then and the choice stays as it was, but the window still closes.
    for (int i = 0; i < kPresetCount; ++i)
        if (sender() && sender() == m_apPresetButtons[i])
            m_iChosenPreset = i;
    close();
}

// Leaves m_iChosenPreset alone, so the close button ends a showing with -1.
void HDRGradientWindow::confirmClicked() { close(); }

void HDRGradientWindow::done(int r) { HDRInfoDialog::done(r); }

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // Read once while building: it selects the font sizes only, and the picture buttons keep one
    // fixed size on every screen.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    setWindowTitle(tr("Select a GrainDefault Preset"));
    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pQuestionLabel = new QLabel(tr("Welchen GrainDefault-Stil bevorzugen Sie?"), this);
    m_pQuestionLabel->setAlignment(Qt::AlignCenter);
    m_pQuestionLabel->setStyleSheet(large ? "QLabel { font: bold 24px; }" : "QLabel { font: bold 18px; }");
    column->addWidget(m_pQuestionLabel);
    column->addSpacing(10);

    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignHCenter);
    column->addLayout(row);
    // QT_TR_NOOP only marks the strings for extraction; the translation happens in the loop
    // through tr(names[i]) and tr(tips[i]).
    const char* const names[2] = {QT_TR_NOOP("GrainDefault 1 Name"), QT_TR_NOOP("GrainDefault 2 Name")};
    const char* const tips[2] = {QT_TR_NOOP("Tooltip GrainDefaultButton inaktiv auswählen"),
                                 QT_TR_NOOP("Tooltip GrainDefaultButton aktiv auswählen")};
    for (int i = 0; i < 2; ++i) {
        auto* preset = new QVBoxLayout();
        auto* name = new QLabel(tr(names[i]), this);
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(large ? "QLabel { font: bold 20px; }" : "QLabel { font: bold 15px; }");
        auto* button = new QPushButton(this);
        button->setFixedSize(504, 384);
        button->setIcon(QIcon::fromTheme(QString::asprintf("graindefault_%02d", i + 1)));
        button->setIconSize(QSize(480, 360));
        button->setToolTip(GUI::HeadlineToolTip(tr(tips[i])));
        connect(button, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
        preset->addWidget(name);
        preset->addWidget(button);
        row->addLayout(preset);
        m_apNameLabels[i] = name;
        m_apPresetButtons[i] = button;
    }
}

void HDRGrainDefaultWindow::showEvent(QShowEvent* event)
{
    m_iChosenPreset = -1;
    HDRInfoDialog::showEvent(event);
}

void HDRGrainDefaultWindow::graindefaultButtonClicked()
{
    // The stored index is the array position given in the constructor, and it is set before
    // close() so that code reacting to the closing already sees it.
    for (int i = 0; i < 2; ++i)
        if (sender() && sender() == m_apPresetButtons[i])
            m_iChosenPreset = i;
    close();
}

void HDRGrainDefaultWindow::confirmClicked() { close(); }

void HDRGrainDefaultWindow::done(int r) { HDRInfoDialog::done(r); }
