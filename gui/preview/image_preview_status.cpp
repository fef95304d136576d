// The preview's status row: file and camera of the shown image, the cursor
// position in full-size image pixels and the colour there. The row stays
// hidden; its texts are kept current all the same.

#include "gui/preview/image_preview.h"

#include "app/application_state.h"
#include "engine/settings.h"
#include "gui/mainwindow/window_host.h"
#include "model/exposure.h"
#include "model/exposure_series.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// A longer name keeps its first and last 24 characters around a five-character " ... ", 53 in all,
// so both the start of the path and the file name's end stay readable.
constexpr int kLongNameLimit = 50;
constexpr int kNameEndLength = 24;

QLabel* addLabel(QHBoxLayout* layout, QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setAlignment(alignment | Qt::AlignVCenter);
    layout->addWidget(label);
    return label;
}

}  // namespace

// Must run before the label's move and leave signals are connected, since both status slots use
// these labels without a null check. All labels are children of the row, so hiding the row hides
// them together.
void HDRImagePreview::CreateStatusRow()
{
    m_pStatusRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_pStatusRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto* leftGroup = new QHBoxLayout();
    leftGroup->setContentsMargins(0, 0, 0, 0);
    leftGroup->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* rightGroup = new QHBoxLayout();
    rightGroup->setContentsMargins(0, 0, 0, 0);
    rightGroup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addLayout(leftGroup);
    row->addLayout(rightGroup);

    auto* indent = new QLabel(m_pStatusRow);
    indent->setFixedWidth(4);
    leftGroup->addWidget(indent);
    m_pFileLabel = addLabel(leftGroup, m_pStatusRow, Qt::AlignLeft);
    m_pFileLabel->setMinimumWidth(20);
    m_pCameraLabel = addLabel(leftGroup, m_pStatusRow, Qt::AlignLeft);
    m_pCameraLabel->setMinimumWidth(20);

    m_pPositionCaptionLabel = addLabel(rightGroup, m_pStatusRow, Qt::AlignRight);
    m_pPositionCaptionLabel->setMinimumWidth(20);
    m_pPositionLabel = addLabel(rightGroup, m_pStatusRow, Qt::AlignRight);
    m_pPositionLabel->setMinimumWidth(70);
    const int swatch = MP_UI_GetScreenWidth() >= 3840 ? 30 : 20;
    // Iterates over the addresses of the members, so each pass creates a label and stores it in
    // its field.
    for (QLabel** label : {&m_pRedLabel, &m_pGreenLabel, &m_pBlueLabel, &m_pColourLabel}) {
        *label = addLabel(rightGroup, m_pStatusRow, Qt::AlignRight);
        (*label)->setFixedSize(swatch, swatch);
    }
    // The channel colours never change; only the swatch follows the pixel.
    m_pRedLabel->setStyleSheet("QLabel { color: #ff3f3f; }");
    m_pGreenLabel->setStyleSheet("QLabel { color: #3fff3f; }");
    m_pBlueLabel->setStyleSheet("QLabel { color: #4f4fff; }");
}

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    // The master exposure supplies file and camera data, with the first exposure as the fallback.
    // The result may still be null, which the lines below allow for.
    const CExposure* exposure = series->GetMaster() ? series->GetMaster() : series->GetExposure(0);
    const int fullWidth = series->m_iWidth;
    const int fullHeight = series->m_iHeight;

    QString name = exposure ? exposure->GetFilePath() : QString();
    const QString videoPath = WindowHost() ? WindowHost()->GetVideoFilePath() : QString();
    // For a video, its path replaces that of the single exposure.
    if (!videoPath.isEmpty())
        name = videoPath;
    // The unsigned product holds sizes a signed int could not: 50000 x 50000 is 2,500,000,000,
    // above the signed limit of 2,147,483,647. A 6000x4000 picture shows as 24.00.
    const float megapixels =
        static_cast<float>(static_cast<uint32_t>(fullWidth) * static_cast<uint32_t>(fullHeight)) / 1000000.0f;
    const QString sizeText = QString::asprintf(" (%.2f ", static_cast<double>(megapixels)) +
                             tr("Abkürzung Megapixel") + ")";
    // Stands for an unknown ISO; 0 and above count as known and are shown.
    const int iso = exposure ? exposure->m_iISO : -1;
    const QString model = exposure ? exposure->GetModel() : QString();

    // The name appears only when an ISO or a camera model is known; otherwise the row gives just
    // the dimensions.
    if (iso >= 0 || !model.isEmpty()) {
        QString file = name;
        if (file.length() > kLongNameLimit)
            file = file.left(kNameEndLength) + " ... " + file.right(kNameEndLength);
        // Counts the other exposures, so a series of three shows "(+2)".
        if (series->GetExposureCount() > 1)
            file += QString(" (+%1)").arg(series->GetExposureCount() - 1);
        m_pFileLabel->setText(file + QString(" - %1x%2 ").arg(fullWidth).arg(fullHeight) + tr("Pixel") + sizeText);
        QString camera;
        if (iso >= 0)
            camera += " - " + tr("ISO") + QString(" %1").arg(iso);
        if (!model.isEmpty())
            camera += " - " + model;
        m_pCameraLabel->setText(camera);
    } else {
        m_pFileLabel->setText(QString("%1x%2 ").arg(fullWidth).arg(fullHeight) + tr("Pixel") + sizeText);
        m_pCameraLabel->setText(QString());
    }

    m_pPositionCaptionLabel->setText(tr("Position"));
    const bool preview = CApplicationState::Instance()->m_bPreviewMode;
    // The cursor position refers to the picture on display, which has the reduced size in preview
    // mode, so it is scaled by full size over shown size.
    const float shownWidth = static_cast<float>(preview ? series->m_iPreviewWidth : fullWidth);
    const float shownHeight = static_cast<float>(preview ? series->m_iPreviewHeight : fullHeight);
    const float reduction = static_cast<float>(MP_UI_GetDisplayReduction());
    // The added 0.5 aims at the middle of the shown pixel. With 1024 shown for 4096 full pixels
    // and a reduction of 1, position 10 gives 10.5 / 1024 * 4096 = 42, inside the block 40 to 43
    // that it covers.
    const int x = static_cast<int>(reduction * ((static_cast<float>(pos.x()) + 0.5f) / shownWidth *
                                                static_cast<float>(fullWidth)));
    const int y = static_cast<int>(reduction * ((static_cast<float>(pos.y()) + 0.5f) / shownHeight *
                                                static_cast<float>(fullHeight)));
    m_pPositionLabel->setText(QString("(%1,%2)").arg(x).arg(y) + " -");

    m_pRedLabel->setText(QString("%1").arg(qRed(rgb)));
    m_pGreenLabel->setText(QString("%1").arg(qGreen(rgb)));
    m_pBlueLabel->setText(QString("%1").arg(qBlue(rgb)));
    m_pColourLabel->setStyleSheet(
        QString("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
}

void HDRImagePreview::clearStatusBar()
{
    for (QLabel* label : {m_pFileLabel, m_pCameraLabel, m_pPositionCaptionLabel, m_pPositionLabel, m_pRedLabel,
                          m_pGreenLabel, m_pBlueLabel})
        label->setText(QString());
    // The swatch carries its colour in the style sheet and has no text, so emptying the sheet
    // clears it. The channel labels keep their sheets, which are set only once.
    m_pColourLabel->setStyleSheet(QString());
}
