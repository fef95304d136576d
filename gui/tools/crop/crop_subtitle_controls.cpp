/*
 * Builds a row of subtitle controls and writes each user change straight into the window's
 * m_sCropData. The slot then emits SigUpdate, which the window connects to its OnUpdate, so the
 * view is refreshed after the record has changed. In the other direction, SetFromData and Reset
 * copy the record into the controls and block signals where a programmatic change would pass for
 * user input.
 */
#include "gui/tools/crop/crop_subtitle_controls.h"

#include "gui/tools/crop/crop_window.h"
#include "gui/widgets/line_edit.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// Contains bit 1 (3 & 1 is 1), the flag CCropWindow::UpdateView tests before it refreshes the
// bottom buttons.
constexpr quint32 kSubtitleUpdateButtons = 3;

}  // namespace

CCropSubtitleControls::CCropSubtitleControls(QWidget* parent, CCropWindow* window)
    : QWidget(parent)
    , m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);

    auto* caption = new QLabel(tr("Texteingabe"), this);
    caption->setFixedWidth(UnscaledSize(90));
    layout->addWidget(caption, 0, Qt::AlignLeft);

    m_pTextEdit = new GUI::CLineEdit(true, QString(), this);
    // Read once, so the window must have its fixed size before this row is built; a window 1152
    // wide gives a field of 576.
    m_pTextEdit->setFixedWidth(window->width() / 2);
    m_pTextEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTextEdit->setMaxLength(1000);
    m_pTextEdit->setToolTip(GUI::HeadlineToolTip(tr("tooltip Crop Window SubTitle")));
    layout->addWidget(m_pTextEdit, 0, Qt::AlignLeft);
    connect(m_pTextEdit, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    layout->addStretch();

    m_pBackgroundButton = new GUI::CPushButton(this, false);
    m_pBackgroundButton->setFixedSize(ScaledSize(26, 1.0f), ScaledSize(26, 1.0f));
    m_pBackgroundButton->setIcon(QIcon::fromTheme("CropTextBackground"));
    m_pBackgroundButton->setCheckable(true);
    m_pBackgroundButton->setChecked(false);
    m_pBackgroundButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip Crop Window Background")));
    layout->addWidget(m_pBackgroundButton, 0, Qt::AlignRight);
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);

    m_pSizeGroup = new QButtonGroup(this);
    m_pSizeGroup->setExclusive(true);
    // The ids are the values stored in iTextSize and index the divisor table in
    // CropSubTitleLayout. QT_TR_NOOP marks the key for translation here, because AddGroupButton
    // hands tr() only a variable.
    layout->addWidget(AddGroupButton(m_pSizeGroup, 0, "CropTextSmall", QT_TR_NOOP("tooltip Crop Window Font Small")),
                      0, Qt::AlignRight);
    layout->addWidget(
        AddGroupButton(m_pSizeGroup, 1, "CropTextMedium", QT_TR_NOOP("tooltip Crop Window Font Normal")), 0,
        Qt::AlignRight);
    layout->addWidget(AddGroupButton(m_pSizeGroup, 2, "CropTextLarge", QT_TR_NOOP("tooltip Crop Window Font Large")),
                      0, Qt::AlignRight);
    // idPressed comes from a press, not from setChecked, so SetFromData and Reset can check
    // buttons without running OnSizeChanged.
    connect(m_pSizeGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);

    m_pPositionGroup = new QButtonGroup(this);
    m_pPositionGroup->setExclusive(true);
    layout->addWidget(
        AddGroupButton(m_pPositionGroup, 0, "CropTextBottom", QT_TR_NOOP("tooltip Crop Window Position Bottom")), 0,
        Qt::AlignRight);
    layout->addWidget(
        AddGroupButton(m_pPositionGroup, 1, "CropTextTop", QT_TR_NOOP("tooltip Crop Window Position Top")), 0,
        Qt::AlignRight);
    connect(m_pPositionGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

QPushButton* CCropSubtitleControls::AddGroupButton(QButtonGroup* group, int id, const char* icon,
                                                   const char* tooltipKey)
{
    auto* button = new QPushButton(this);
    button->setFixedSize(ScaledSize(26, 1.0f), ScaledSize(26, 1.0f));
    button->setIcon(QIcon::fromTheme(icon));
    button->setCheckable(true);
    button->setChecked(false);
    button->setToolTip(GUI::HeadlineToolTip(tr(tooltipKey)));
    group->addButton(button, id);
    return button;
}

void CCropSubtitleControls::OnSubTitleChanged(const QString& strSubTitle)
{
    m_pWindow->m_sCropData.strText = strSubTitle;
    emit SigUpdate(kSubtitleUpdateButtons);
}

void CCropSubtitleControls::OnBackgroundChanged(bool bState)
{
    m_pWindow->m_sCropData.bTextBackground = bState;
    emit SigUpdate(kSubtitleUpdateButtons);
}

void CCropSubtitleControls::OnSizeChanged(int iButtonId)
{
    // An id outside 0..2 leaves the stored size as it was; the update goes out either way.
    if (iButtonId >= 0 && iButtonId <= 2)
        m_pWindow->m_sCropData.iTextSize = iButtonId;
    emit SigUpdate(kSubtitleUpdateButtons);
}

void CCropSubtitleControls::OnPositionChanged(int iButtonId)
{
    // Id 0 means bottom and id 1 means top, so the flag is the comparison with 0 and not the id
    // itself.
    if (iButtonId == 0 || iButtonId == 1)
        m_pWindow->m_sCropData.bTextBottom = iButtonId == 0;
    emit SigUpdate(kSubtitleUpdateButtons);
}

void CCropSubtitleControls::SetFromData(const SCropData& data)
{
    {
        // setText emits textChanged, which would run OnSubTitleChanged and request a redraw in the
        // middle of loading. The blocker ends with its scope.
        const QSignalBlocker block(m_pTextEdit);
        m_pTextEdit->setText(data.strText);
    }
    {
        const QSignalBlocker block(m_pBackgroundButton);
        m_pBackgroundButton->setChecked(data.bTextBackground);
    }
    for (QAbstractButton* button : m_pPositionGroup->buttons()) {
        const QSignalBlocker block(button);
        button->setChecked(m_pPositionGroup->id(button) == (data.bTextBottom ? 0 : 1));
    }
    for (QAbstractButton* button : m_pSizeGroup->buttons()) {
        const QSignalBlocker block(button);
        button->setChecked(m_pSizeGroup->id(button) == data.iTextSize);
    }
}

// Takes the button states from the window's record, so the caller has to store the defaults there
// first, as CCropWindow::Reset does.
void CCropSubtitleControls::Reset()
{
    {
        const QSignalBlocker block(m_pTextEdit);
        m_pTextEdit->clear();
    }
    const SCropData& data = m_pWindow->m_sCropData;
    // Signals stay on here: if the state changes, OnBackgroundChanged stores the same value again
    // and requests an update.
    m_pBackgroundButton->setChecked(data.bTextBackground);
    if (QAbstractButton* position = m_pPositionGroup->button(data.bTextBottom ? 0 : 1))
        position->setChecked(true);
    if (QAbstractButton* size = m_pSizeGroup->button(data.iTextSize))
        size->setChecked(true);
}
