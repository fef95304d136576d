/*
 * Offers five presets as picture buttons and turns a click into an index. The constructor keeps
 * the labels and buttons in one array, the buttons from position 5 on. Showing the window clears
 * the choice, a click looks up its sender in that array, stores the position and closes, and the
 * result stays readable in m_iChosenPreset until the next show.
 */
#include "gui/windows/tm_style_window.h"

#include "engine/settings.h"
#include "gui/widgets/text_helpers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The macro only marks the texts for translation; the constructor looks them up under the same
// context, so both have to name it alike.
const char* const kTMStyleNames[5] = {
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 1 Name"), QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 2 Name"),
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 3 Name"), QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 4 Name"),
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 5 Name")};

}  // namespace

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    setWindowTitle(tr("Select a TMStyle Preset"));
    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pTitleLabel = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel->setStyleSheet(large ? "QLabel { font: bold 24px; }" : "QLabel { font: bold 16px; }");
    column->addWidget(m_pTitleLabel);
    column->addSpacing(10);

    QHBoxLayout* rows[2] = {new QHBoxLayout(), new QHBoxLayout()};
    for (QHBoxLayout* row : rows) {
        row->setAlignment(Qt::AlignHCenter);
        column->addLayout(row);
    }
    for (int i = 0; i < 5; ++i) {
        auto* preset = new QVBoxLayout();
        auto* name = new QLabel(QCoreApplication::translate("HDRTMStyleWindow", kTMStyleNames[i]), this);
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(large ? "QLabel { font: bold 20px; }" : "QLabel { font: bold 14px; }");
        auto* button = new QPushButton(this);
        button->setFixedSize(370, 250);
        button->setToolTip(GUI::HeadlineToolTip(tr("Tooltip TMStyleButtonPreset auswählen")));
        // Counts from one with two digits: preset 0 uses the icon TMStyle01, preset 4 uses
        // TMStyle05.
        button->setIcon(QIcon::fromTheme(QString::asprintf("TMStyle%02d", i + 1)));
        button->setIconSize(QSize(360, 240));
        connect(button, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
        preset->addWidget(name);
        preset->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        // Presets 0 to 2 fill the upper row, 3 and 4 the lower.
        rows[i < 3 ? 0 : 1]->addLayout(preset);
        m_pWidgets[i] = name;
        m_pWidgets[5 + i] = button;
    }
}

HDRTMStyleWindow::~HDRTMStyleWindow() = default;

void HDRTMStyleWindow::showEvent(QShowEvent* event)
{
    m_iChosenPreset = -1;
    HDRInfoDialog::showEvent(event);
}

void HDRTMStyleWindow::tmstyleButtonClicked()
{
    // sender() is null in a direct call, which matches no button: the window then closes with the
    // choice unchanged.
    for (int i = 0; i < 5; ++i)
        if (sender() == m_pWidgets[5 + i])
            m_iChosenPreset = i;
    close();
}

// Closes without touching the choice, so it stays -1 if no preset was clicked.
void HDRTMStyleWindow::confirmClicked()
{
    close();
}

void HDRTMStyleWindow::done(int r)
{
    HDRInfoDialog::done(r);
}
