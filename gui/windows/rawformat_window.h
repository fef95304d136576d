#pragma once

// The list of camera models whose RAW files the program reads, grouped by
// producer with a count each, as HTML. A combo box narrows it to one
// producer; a button writes the page to "rawformat.html" in the user folder
// and opens it in the system's web browser.

#include "gui/widgets/info_dialog.h"

#include <QStringList>

class QComboBox;
class QPushButton;
class QTextBrowser;

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // Without models the RAW decoder's own camera list is shown.
    explicit HDRRawformatWindow(QWidget* parent, const QStringList& models = QStringList());

    // The models the RAW decoder reads, each "Producer Model".
    static QStringList DecoderCameraList();
    // The first word of every entry, in order of first appearance.
    static QStringList ProducersOf(const QStringList& models);

    void UpdateText();
    const QString& Html() const { return m_strHtml; }
    const QStringList& Producers() const { return m_lProducers; }
    QComboBox* ProducerComboBox() const { return m_pProducerComboBox; }
    QTextBrowser* TextDisplay() const { return m_pTextDisplay; }
    QPushButton* BrowserButton() const { return m_pBrowserButton; }

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    void done(int r) override;

private:
    QStringList m_lModels;
    QStringList m_lProducers;
    QComboBox* m_pProducerComboBox = nullptr;
    QTextBrowser* m_pTextDisplay = nullptr;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QString m_strHtml;
};
