// The system's reason for a failed call in the program's language: its own
// words once the program's translation is installed, the system's words
// before that (a start's English line never takes a German source) and for
// an errno the table does not know.

#include "engine/helper/system_reason.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

class SystemReasonFrench : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Program") == 0 && qstrcmp(source, "VERSION_NAME_NEUTRAL QUORVEL") == 0)
            return "Quorvel";
        if (qstrcmp(context, "SystemReason") == 0 && qstrcmp(source, "Zugriff verweigert") == 0)
            return QString::fromUtf8("Permission refusée");
        if (qstrcmp(context, "SystemReason") == 0 && qstrcmp(source, "Datei oder Ordner nicht gefunden") == 0)
            return "Aucun fichier ou dossier de ce nom";
        return {};
    }
};

TEST(SystemReason, TheProgramsWordsOnceItsTranslationIsInstalledElseTheSystems)
{
    const auto system = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    EXPECT_EQ(Helper::SystemReasonText(EACCES), system(EACCES));

    SystemReasonFrench french;
    QCoreApplication::installTranslator(&french);
    EXPECT_EQ(Helper::SystemReasonText(EACCES), QString::fromUtf8("Permission refusée"));
    EXPECT_EQ(Helper::SystemReasonText(ENOENT), "Aucun fichier ou dossier de ce nom");
    EXPECT_EQ(Helper::SystemReasonText(EDOM), system(EDOM));
    QCoreApplication::removeTranslator(&french);

    EXPECT_EQ(Helper::SystemReasonText(ENOENT), system(ENOENT));
}

}  // namespace
