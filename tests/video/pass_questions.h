#pragma once

// Stands in for the window's boxes where the video job asks before its pass:
// answers the always-asked questions with `confirm` and keeps their texts and
// the notices. The stop question is let through (a pass that was never asked
// about stops that way) unless `answerStopToo` is set: then it is answered
// with `confirm` and kept as well.

#include "video/movie_handling.h"
#include "video/movie_handling_host.h"

#include <QStringList>

class PassQuestions : public IMovieHandlingHost
{
public:
    explicit PassQuestions(bool confirm, bool answerStopToo = false)
        : m_confirm(confirm), m_answerStopToo(answerStopToo), m_previous(CMovieHandling::Host())
    {
        CMovieHandling::SetHost(this);
    }
    ~PassQuestions() override { CMovieHandling::SetHost(m_previous); }
    PassQuestions(const PassQuestions&) = delete;
    PassQuestions& operator=(const PassQuestions&) = delete;

    QStringList asked;
    QStringList notices;

    bool Ask(const QString&, const QString& text, const QString&, const QString&) override
    {
        if (!m_answerStopToo)
            return true;
        asked << text;
        return m_confirm;
    }
    bool Confirm(const QString&, const QString& text, const QString&, const QString&) override
    {
        asked << text;
        return m_confirm;
    }
    void Inform(const QString&, const QString& text, const QString&) override { notices << text; }
    void ShowError(const QString&, const QString& text, const QString&) override { notices << text; }

private:
    bool m_confirm;
    bool m_answerStopToo;
    IMovieHandlingHost* m_previous;
};
