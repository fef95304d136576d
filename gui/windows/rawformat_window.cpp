/*
 * Shows the supported RAW cameras as an HTML page grouped by producer, and can pass that page to
 * the web browser. The constructor takes the model list, derives the producers from it and fills
 * the combo box. UpdateText() then builds the page from both lists and the selected row, and runs
 * again at each change of the selection. The finished HTML is kept in a member, so
 * browserClicked() exports what the window shows, filter included.
 */
#include "gui/windows/rawformat_window.h"

#include "app/program_identity.h"
#include "engine/helper/helper_files.h"

#include <libraw/libraw.h>

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

// The producers are computed from m_lModels, so that member must stay declared before m_lProducers
// in the class; members are initialised in order of declaration.
HDRRawformatWindow::HDRRawformatWindow(QWidget* parent, const QStringList& models)
    : HDRInfoDialog(parent)
    , m_lModels(models.isEmpty() ? DecoderCameraList() : models)
    , m_lProducers(ProducersOf(m_lModels))
{
    setWindowTitle(tr("Unterstützte RAW-Kameras"));
    QVBoxLayout* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);

    m_pProducerComboBox = new QComboBox(this);
    m_pProducerComboBox->addItem(tr("Alle Hersteller"));
    // The separator takes up row 1. Row 0 therefore means all producers, and producer i sits in
    // row i + 2, an offset UpdateText() relies on.
    m_pProducerComboBox->insertSeparator(1);
    m_pProducerComboBox->addItems(m_lProducers);
    column->addWidget(m_pProducerComboBox);

    m_pTextDisplay = new QTextBrowser(this);
    m_pTextDisplay->setReadOnly(true);
    m_pTextDisplay->setMinimumSize(560, 600);
    column->addWidget(m_pTextDisplay, 1);

    QHBoxLayout* buttons = new QHBoxLayout();
    column->addLayout(buttons);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    buttons->addWidget(m_pBrowserButton);
    buttons->addStretch(1);
    buttons->addWidget(m_pCloseButton);

    // Connected only after the box is filled: its first item already changes the current index,
    // and UpdateText() needs the text display, which did not exist then.
    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
    UpdateText();
}

QStringList HDRRawformatWindow::DecoderCameraList()
{
    QStringList models;
    const char** list = libraw_cameraList();
    const int count = libraw_cameraCount();
    // Stops at the reported count or at a null entry, whichever comes first; a null list gives an
    // empty result.
    for (int i = 0; list && i < count && list[i]; ++i)
        models << QString::fromUtf8(list[i]);
    return models;
}

// "Canon EOS 5D", "Nikon D70", "Canon EOS R" give "Canon", "Nikon". An entry without a space
// counts as a whole, and one that is empty or starts with a space adds no producer. The comparison
// is case-sensitive.
QStringList HDRRawformatWindow::ProducersOf(const QStringList& models)
{
    QStringList producers;
    for (const QString& model : models) {
        const int space = model.indexOf(' ');
        const QString word = space < 0 ? model : model.left(space);
        if (!word.isEmpty() && !producers.contains(word))
            producers << word;
    }
    return producers;
}

void HDRRawformatWindow::UpdateText()
{
    m_strHtml.clear();
    const int selected = m_pProducerComboBox->currentIndex();
    m_strHtml += "<center><p><font size=6><b>" + tr("Rawformat Title") + " (" + QString::number(m_lModels.size())
                 + ")" + "</b></font></p></center>";
    m_strHtml += "<center><p><font size=5>" + ProgramNameAndVersion() + "</font></p></center>";
    if (selected > 0 && selected - 2 < m_lProducers.size())
        m_strHtml += "<br><center><p><font size=6><i>" + tr("Suchfilter") + ": " + m_lProducers.value(selected - 2)
                     + "</i></font></p></center>";
    for (int i = 0; i < m_lProducers.size(); ++i) {
        if (selected != 0 && selected != i + 2)
            continue;
        const QString producer = m_lProducers[i];
        // The heading comes before the models, but their number is known only after the loop, so a
        // placeholder holds its place. It is replaced before the next producer adds its own;
        // otherwise replacing "KEY_MODEL_1" would also hit the start of "KEY_MODEL_10".
        const QString placeholder = QString::asprintf("KEY_MODEL_%d", i);
        m_strHtml += "<br><center><p><font size=6><u>" + producer + " (" + placeholder + ")"
                     + "</u></font></p></center>";
        m_strHtml += "<center><font size=5>";
        const int space = producer.indexOf(' ');
        const QString word = space < 0 ? producer : producer.left(space);
        int count = 0;
        for (const QString& model : m_lModels) {
            // The whole first word: "P1" must not take the models of "P10".
            if (!model.startsWith(word, Qt::CaseSensitive)
                || (model.size() > word.size() && model.at(word.size()) != ' '))
                continue;
            QString name = model;
            // Cuts the producer off the shown name: "Canon EOS 5D" has the prefix "Canon " and is
            // listed as "EOS 5D". Without a space indexOf() gives -1, the prefix is empty and the
            // name stays whole.
            const QString prefix = model.left(model.indexOf(' ') + 1);
            if (!prefix.isEmpty())
                name.remove(prefix, Qt::CaseInsensitive);
            m_strHtml += "<p>" + name + "</p>";
            ++count;
        }
        m_strHtml.replace(placeholder, QString::number(count), Qt::CaseInsensitive);
        m_strHtml += "</font></center>";
    }
    m_pTextDisplay->setHtml(m_strHtml);
}

void HDRRawformatWindow::browserClicked()
{
    const QString path = Helper::UserFolder() + "rawformat.html";
    // ReadWrite does not truncate an existing file, so after a longer page the old end would
    // remain behind a shorter new one.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    QTextStream stream(&file);
    // Browsers read a page without a declared charset as Latin-1 unless it
    // starts with a byte-order mark.
    stream.setGenerateByteOrderMark(true);
    stream << "<font face=Arial,Verdana>" << m_strHtml << Qt::endl;
    // Closing writes out what is still buffered, so the browser finds the complete page.
    file.close();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRRawformatWindow::confirmClicked() { close(); }

// The index is not needed, as UpdateText() reads the current row from the combo box itself.
void HDRRawformatWindow::producerSelected(int) { UpdateText(); }

void HDRRawformatWindow::done(int r) { HDRInfoDialog::done(r); }
