// The built-in effect catalogue compiled into the program: it parses, names
// only operators the engine knows, and a dock built from it offers its 51
// effects in the expected lists.

#include "engine/compute/operator_table.h"
#include "engine/engine_init.h"
#include "gui/docks/post_processing_dock.h"
#include "gui/docks/postprocessing/effect_catalogue.h"
#include "gui/docks/postprocessing/effect_lists.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks the embedded operator catalogue in three steps: as a parsed document, as the same text
// without its DTD, and through a dock built from it. The first two steps read the resource and
// compare what ReadCatalogueDocument returns; the last reads the dock's start-up log and its
// lists. The expected counts are fixed, so adding or removing an operator or parameter means
// adapting them here.
SCatalogueDocument builtIn()
{
    QFile file(":/operators/PPOperators.xml");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ReadCatalogueDocument(file.readAll());
}

TEST(BuiltInCatalogue, ParsesAndNamesKnownOperatorsOnce)
{
    const SCatalogueDocument document = builtIn();
    EXPECT_FALSE(document.hasError()) << document.strError.toStdString();
    ASSERT_EQ(document.operators.size(), 71);
    QSet<QString> lowerCase;
    for (const SCatalogueOperator& op : document.operators) {
        const QString kernel = op.text("kernel");
        // A negative index means that the engine has no operator of that name.
        EXPECT_GE(MP_FindOperator(kernel.toUtf8().constData()), 0) << kernel.toStdString();
        // Names are compared in lower case, so two kernels that differ only in case count as
        // duplicates.
        EXPECT_FALSE(lowerCase.contains(kernel.toLower())) << kernel.toStdString();
        lowerCase.insert(kernel.toLower());
        for (const SCatalogueElement& parameter : op.parameters) {
            EXPECT_EQ(parameter.text("version"), "0");
            if (parameter.eKind != ECatalogueKind::Slider)
                continue;
            // Only sliders have a range. Their default is a fraction from 0 to 1, so it is not
            // compared with min and max.
            EXPECT_LT(CatalogueInt(parameter.text("min")), CatalogueInt(parameter.text("max")));
            const float relativeDefault = CatalogueReal(parameter.text("default"));
            EXPECT_GE(relativeDefault, 0.0f);
            EXPECT_LE(relativeDefault, 1.0f);
        }
    }
}

TEST(BuiltInCatalogue, WithoutItsDtdEveryValueIsTheSame)
{
    QFile file(":/operators/PPOperators.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    // A DTD can supply default values for attributes. Cutting it out shows whether a value would
    // be lost without it.
    const qsizetype start = text.indexOf("<!DOCTYPE");
    const qsizetype end = text.indexOf("]>", start);
    ASSERT_GE(start, 0);
    // The 2 covers the closing "]>" itself: with start 40 and end 100, 62 bytes go, positions 40
    // to 101.
    text.remove(start, end + 2 - start);
    const SCatalogueDocument plain = ReadCatalogueDocument(text);
    const SCatalogueDocument withDtd = builtIn();
    // Equal sizes are asserted before the loops, because both documents are indexed with the same
    // i and j.
    ASSERT_EQ(plain.operators.size(), withDtd.operators.size());
    for (qsizetype i = 0; i < plain.operators.size(); ++i) {
        EXPECT_EQ(plain.operators[i].attributes, withDtd.operators[i].attributes);
        ASSERT_EQ(plain.operators[i].parameters.size(), withDtd.operators[i].parameters.size());
        for (qsizetype j = 0; j < plain.operators[i].parameters.size(); ++j)
            EXPECT_EQ(plain.operators[i].parameters[j].attributes, withDtd.operators[i].parameters[j].attributes);
    }
}

TEST(BuiltInCatalogue, DockOffersItsFiftyOneEffects)
{
    MP_Init("", 2, 1920, 1080);
    // The log is written while the dock is constructed, so the capture has to start before that.
    testing::internal::CaptureStdout();
    auto* dock = new HDRPostProcessingDockWidget("Expertenmodus", nullptr, Qt::WindowFlags());
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(log.contains("ERROR in")) << log.toStdString();
    QStringList counts;
    // Turns a line such as " eSLIDER 12 ms (171)" into "eSLIDER=171". The multiline option lets ^
    // and $ match at each line, and the time is left out because it varies.
    const QRegularExpression line("^ (init|base|e[A-Z]+) +\\d+ ms \\((\\d+)\\)$", QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(log); match.hasNext();) {
        const auto found = match.next();
        counts << found.captured(1) + "=" + found.captured(2);
    }
    // The list comparison also fixes the order of the stages. Of the 71 operators read, 51 become
    // effects.
    EXPECT_EQ(counts, QStringList({"init=71", "base=51", "eCOMBO=51", "eGEO=51", "eSLIDER=171", "eSPLINE=22",
                                   "eLINE=0", "ePOS=2", "eCOLOR=1"}));

    EXPECT_EQ(dock->m_pTonemappingList->count(), 4);
    QList<int> categories;
    for (int row = 0; row < dock->m_pPostProcessList->count(); ++row) {
        // A row stores the id of its effect, which has to be translated into an index before
        // m_vDefaultOperators can be used.
        const int effect = dock->FindEffectIndexById(dock->m_pPostProcessList->item(row)->data(Qt::UserRole).toUInt());
        const int category = dock->m_vDefaultOperators[effect].eType;
        // Runs of one category collapse into one entry, so 7, 7, 1, 1, 2 gives 7, 1, 2. A category
        // split into two places would appear twice and fail the comparison.
        if (categories.isEmpty() || categories.last() != category)
            categories << category;
    }
    EXPECT_EQ(categories, QList<int>({7, 1, 2, 3, 4}));  // mask, enhance, geometry, exposure, color
    // The dock was created without a parent, so no other widget deletes it.
    delete dock;
}

}  // namespace
