/*
 * Shows the user texture slots as a grid of thumbnails and passes clicks on to the painter host or
 * out as signals. Thumbnails work with grid indexes, while the host and the signals use slots,
 * which are kFirstSlot plus the index. Host calls that change textures are followed by
 * UpdateThumbnails, which asks the host again which slots exist and refreshes the buttons for the
 * whole set. Showing the widget starts a timer that fades empty slots step by step.
 */
#include "gui/selective/sp_selector.h"

#include "engine/settings.h"
#include "gui/mainwindow/painter_host.h"
#include "gui/selective/selective_painter.h"
#include "gui/selective/sp_thumbnail.h"
#include "gui/widgets/hide_capsule.h"
#include "gui/widgets/message_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

// Builds the row with the button that opens the set controls, the three set buttons in their
// capsules and the button that hides them again. The selector is both parent and receiver of the
// set buttons.
CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector* pSelector)
    : QWidget(pSelector)
    , m_pSelector(pSelector)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_pOpenWidget = new QPushButton(tr("Texturdatenbank ..."), this);
    row->addWidget(m_pOpenWidget);
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up below. Their order must
    // match the connections to m_pButtons further down: load, save, reset.
    const char* const texts[3] = {QT_TR_NOOP("Laden"), QT_TR_NOOP("Speichern"), QT_TR_NOOP("Zurücksetzen")};
    for (int i = 0; i < 3; ++i) {
        m_pCapsules[i] = new GUI::CPushButtonHideCapsule(this);
        m_pButtons[i] = new QPushButton(tr(texts[i]), m_pCapsules[i]);
        m_pCapsules[i]->AddWidget(m_pButtons[i]);
        row->addWidget(m_pCapsules[i]);
    }
    m_pHideButton = new QPushButton(tr("Fertig"), this);
    row->addWidget(m_pHideButton);
    row->addStretch(1);
    connect(m_pOpenWidget, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    connect(m_pHideButton, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
    connect(m_pButtons[0], &QPushButton::clicked, pSelector, &CSePa_Selector::OnLoadSet);
    connect(m_pButtons[1], &QPushButton::clicked, pSelector, &CSePa_Selector::OnSaveSet);
    connect(m_pButtons[2], &QPushButton::clicked, pSelector, &CSePa_Selector::OnResetSet);
    // Comes last because it touches all the widgets created above.
    UpdateControls();
}

void CSePa_TextureDatabaseControls::OnShowSetControls()
{
    m_bSetControls = true;
    UpdateControls();
}

void CSePa_TextureDatabaseControls::OnHideSetControls()
{
    m_bSetControls = false;
    UpdateControls();
}

// Brings the row in line with m_bSetControls. It must also run when textures appear or vanish,
// which is why UpdateThumbnails calls it.
void CSePa_TextureDatabaseControls::UpdateControls()
{
    m_pOpenWidget->setEnabled(!m_bSetControls);
    m_pHideButton->setVisible(m_bSetControls);
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the one button added to each capsule; -1 selects none.
        m_pCapsules[i]->SelectWidget(m_bSetControls ? 0 : -1);
        // Loading a set is possible without any texture, but saving and resetting need at least
        // one.
        if (i > 0)
            m_pButtons[i]->setEnabled(m_bSetControls && m_pSelector->HasUserTexture());
    }
}

// Creates columns times rows thumbnails, filled row by row: with 4 columns, index 6 lands in row
// 1, column 2. The textures themselves are not looked up until UpdateThumbnails runs.
CSePa_Selector::CSePa_Selector(CSelectivePainter* pWindow, QWidget* parent, int iColumns, int iRows)
    : QWidget(parent)
    , m_pWindow(pWindow)
    , m_iColumns(iColumns)
    , m_iRows(iRows)
{
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (int i = 0; i < m_iColumns * m_iRows; ++i) {
        auto* thumbnail = new CSePa_TextureThumbnail(this);
        // The grid alone decides the size of the cells. Otherwise the icon size set in resizeEvent
        // would feed back into the layout.
        thumbnail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        thumbnail->setMinimumSize(24, 24);
        grid->addWidget(thumbnail, i / m_iColumns, i % m_iColumns);
        m_pThumbnails.push_back(thumbnail);
        // The index is captured by value, so each thumbnail keeps its own number after the loop
        // has moved on.
        connect(thumbnail, &QPushButton::clicked, this, [this, i] { OnTextureSelect(i); });
        connect(thumbnail, &CSePa_TextureThumbnail::SigLoad, this, [this, i] { OnTextureLoad(i); });
        connect(thumbnail, &CSePa_TextureThumbnail::SigSave, this, [this, i] { OnTextureSave(i); });
        connect(thumbnail, &CSePa_TextureThumbnail::SigDelete, this, [this, i] { OnTextureDelete(i); });
    }
    column->addLayout(grid, 1);
    auto* bottom = new QHBoxLayout;
    m_pSetControls = new CSePa_TextureDatabaseControls(this);
    bottom->addWidget(m_pSetControls, 1);
    auto* close = new QPushButton(tr("Schließen"), this);
    bottom->addWidget(close);
    column->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, &CSePa_Selector::OnClose);
    // Single shot, because OnDimTimeot starts the timer again itself for as long as the fade goes
    // on.
    m_DimTimer.setSingleShot(true);
    m_DimTimer.setInterval(40);
    connect(&m_DimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

// A missing window or host counts as a slot without a texture.
bool CSePa_Selector::Exists(int iSlot) const
{
    IPainterHost* host = m_pWindow ? m_pWindow->GetPainterHost() : nullptr;
    return host && host->UserTextureExists(iSlot);
}

// Sets each thumbnail from what the host reports now and works out anew whether any shown slot
// holds a user texture.
void CSePa_Selector::UpdateThumbnails()
{
    const int colour = MP_UI_GetLineColor(1);
    // The colour is packed as red, green and blue from the high to the low byte: 0xFF8000 gives
    // rgb( 255, 128, 0 ).
    const QString border = QString("QWidget { border-color: rgb( %1, %2, %3 ); }")
                               .arg((colour >> 16) & 0xFF)
                               .arg((colour >> 8) & 0xFF)
                               .arg(colour & 0xFF);
    m_bUserTexture = false;
    for (int i = 0; i < GetThumbnailCount(); ++i) {
        CSePa_TextureThumbnail* thumbnail = m_pThumbnails[size_t(i)];
        const int slot = kFirstSlot + i;
        // Takes back any dimming from an earlier fade.
        thumbnail->SetOpacity(1.0f);
        // The grid may have more cells than there are slots. The spare ones are emptied and
        // disabled so that they cannot be clicked.
        if (slot > kLastSlot) {
            thumbnail->Clear();
            thumbnail->UpdateIcon();
            thumbnail->setEnabled(false);
            continue;
        }
        const bool exists = Exists(slot);
        m_bUserTexture = m_bUserTexture || exists;
        const QString style = exists ? border : QString();
        // Setting a style sheet makes Qt restyle the widget even when the text is the same, so it
        // is done only on a change.
        if (thumbnail->styleSheet() != style)
            thumbnail->setStyleSheet(style);
        SSePa_ThumbnailDescription description;
        description.bSelected = slot == m_iSelectedSlot;
        description.bExists = exists;
        description.iSlot = slot;
        thumbnail->SetDescription(description);
        thumbnail->ForceIcon(exists ? CSePa_Thumbnail::eICON_TEXTURE : CSePa_Thumbnail::eICON_PLACEHOLDER);
        thumbnail->UpdateIcon();
        thumbnail->setEnabled(true);
    }
    // Only after the loop, when m_bUserTexture covers the whole grid.
    m_pSetControls->UpdateControls();
}

void CSePa_Selector::HideAllThumbnailButtons()
{
    for (CSePa_TextureThumbnail* thumbnail : m_pThumbnails)
        for (int b = 0; b < CSePa_TextureThumbnail::kButtons; ++b)
            thumbnail->GetButton(b)->Hide();
}

// The selector closes even when the index is invalid; only the selection signal is left out then.
void CSePa_Selector::OnTextureSelect(int iIdx)
{
    std::cout << "CSePa_Selector::OnTextureSelect() -> " << iIdx << std::endl;
    if (IsValidIndex(iIdx))
        emit SigTextureSelect(kFirstSlot + iIdx);
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int iIdx)
{
    std::cout << "CSePa_Selector::OnTextureLoad() -> " << iIdx << std::endl;
    IPainterHost* host = m_pWindow ? m_pWindow->GetPainterHost() : nullptr;
    if (!IsValidIndex(iIdx) || !host)
        return;
    const QString path = host->GetOpenImageFileName();
    if (path.isEmpty())
        return;
    std::cout << "CSePa_Selector::OnTextureLoad() -> Index: " << kFirstSlot + iIdx << " / " << path.toStdString()
              << std::endl;
    // The host returns 0 on success. After a failure the thumbnails stay as they are.
    if (host->CreateUserTexture(path, kFirstSlot + iIdx) == 0)
        UpdateThumbnails();
}

// Writing a texture out changes no slot, so no refresh follows.
void CSePa_Selector::OnTextureSave(int iIdx)
{
    std::cout << "CSePa_Selector::OnTextureSave() -> " << iIdx << std::endl;
    IPainterHost* host = m_pWindow ? m_pWindow->GetPainterHost() : nullptr;
    if (!IsValidIndex(iIdx) || !host)
        return;
    std::cout << "CSePa_Selector::OnTextureSave() -> Index: " << kFirstSlot + iIdx << std::endl;
    host->SaveTextureImage(QString(), kFirstSlot + iIdx);
}

void CSePa_Selector::OnTextureDelete(int iIdx)
{
    std::cout << "CSePa_Selector::OnTextureDelete() -> " << iIdx << std::endl;
    IPainterHost* host = m_pWindow ? m_pWindow->GetPainterHost() : nullptr;
    if (!IsValidIndex(iIdx) || !host)
        return;
    std::cout << "CSePa_Selector::OnTextureDelete() -> Index: " << kFirstSlot + iIdx << std::endl;
    if (host->DeleteUserTexture(kFirstSlot + iIdx) == 0) {
        // The host reloads before the thumbnails are refreshed, because the refresh asks it which
        // slots exist.
        host->ReloadUserTextures();
        UpdateThumbnails();
    }
}

void CSePa_Selector::OnLoadSet()
{
    std::cout << "CSePa_Selector::OnLoadSet()" << std::endl;
    IPainterHost* host = m_pWindow ? m_pWindow->GetPainterHost() : nullptr;
    if (!host)
        return;
    // The question comes up only when there is something to replace.
    if (m_bUserTexture &&
        !GUI::SecurityQuery(this, tr("Texturdatenbank laden"),
                            tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    const QString path = host->GetOpenTextureSetFileName();
    // An empty path means that no file was chosen. The host is then not asked to load, and the
    // current set stays.
    if (!path.isEmpty() && host->LoadTextureSet(path) == 0) {
        UpdateThumbnails();
        HideAllThumbnailButtons();
    }
}

void CSePa_Selector::OnSaveSet()
{
    std::cout << "CSePa_Selector::OnSaveSet()" << std::endl;
    IPainterHost* host = m_pWindow ? m_pWindow->GetPainterHost() : nullptr;
    if (!host)
        return;
    const QString path = host->GetSaveTextureSetFileName();
    if (!path.isEmpty())
        host->SaveTextureSet(path);
}

void CSePa_Selector::OnResetSet()
{
    std::cout << "CSePa_Selector::OnResetSet()" << std::endl;
    IPainterHost* host = m_pWindow ? m_pWindow->GetPainterHost() : nullptr;
    // The host is checked first, so no question appears when nothing could be reset.
    if (!host ||
        !GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    host->DeleteAllUserTextures();
    host->ReloadUserTextures();
    UpdateThumbnails();
    HideAllThumbnailButtons();
}

// A running fade is not restarted; its next tick simply heads for the new target.
void CSePa_Selector::StartDimming(float fTarget)
{
    m_fDimTarget = fTarget;
    if (!m_DimTimer.isActive())
        m_DimTimer.start();
}

// Moves the opacity one step of 0.2 towards the target, up or down. Slots that hold a texture stay
// fully opaque.
void CSePa_Selector::OnDimTimeot()
{
    // The exact comparison is sound because max and min return the target itself on the last step.
    // Returning without a restart is what ends the fade.
    if (m_fDimOpacity == m_fDimTarget)
        return;
    if (m_fDimOpacity > m_fDimTarget)
        m_fDimOpacity = std::max(m_fDimTarget, m_fDimOpacity - 0.2f);
    else
        m_fDimOpacity = std::min(m_fDimTarget, m_fDimOpacity + 0.2f);
    const int m = m_iColumns;
    const int n = m_iRows;
    for (int i = 0; i < GetThumbnailCount(); ++i) {
        const int slot = kFirstSlot + i;
        if (slot > kLastSlot)
            continue;
        const bool corner = i == 0 || i == n - 1 || i == m * (n - 1) || i == m * n - 1;
        m_pThumbnails[size_t(i)]->SetOpacity(Exists(slot) || corner ? 1.0f : m_fDimOpacity);
    }
    update();
    m_DimTimer.start();
}

// Sends the current selection once more before closing, unless the slot is negative, which stands
// for no selection.
void CSePa_Selector::OnClose()
{
    std::cout << "CSePa_Selector::OnClose()" << std::endl;
    if (m_iSelectedSlot >= 0)
        emit SigTextureSelect(m_iSelectedSlot);
    emit SigClose();
}

void CSePa_Selector::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_fDimOpacity = 1.0f;
    // From 1.0 to 0.3 the steps are 0.8, 0.6, 0.4 and then 0.3, as max stops the last one at the
    // target. That makes four ticks of 40 ms, and a fifth that only ends the fade.
    StartDimming(0.3f);
}

void CSePa_Selector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (CSePa_TextureThumbnail* thumbnail : m_pThumbnails) {
        // Leaves 6 pixels for the border, so a button of 60 x 50 gets an icon of 54 x 44. A button
        // smaller than 6 pixels gives a negative size, which isValid() rejects.
        const QSize size = thumbnail->size() - QSize(6, 6);
        if (size.isValid() && size != thumbnail->iconSize()) {
            thumbnail->setIconSize(size);
            // The icon has to be made again for the new size. The stored description tells which
            // kind it is, without asking the host.
            thumbnail->ForceIcon(thumbnail->GetDescription().bExists ? CSePa_Thumbnail::eICON_TEXTURE
                                                                      : CSePa_Thumbnail::eICON_PLACEHOLDER);
            thumbnail->UpdateIcon();
        }
    }
}
