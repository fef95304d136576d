/*
 * A terminate handler looks at the exception that escaped: std::bad_alloc gets a line kept ready
 * since installation and an exit, while all else goes on to abort.
 */
#include "app/out_of_memory_end.h"

#include "app/start_words.h"

#include <QByteArray>

#include <cstdlib>
#include <exception>
#include <new>

#include <unistd.h>

namespace {

QByteArray& outOfMemoryLine()
{
    static QByteArray line;
    return line;
}

[[noreturn]] void outOfMemoryEnd()
{
    if (const std::exception_ptr escaped = std::current_exception()) {
        try {
            std::rethrow_exception(escaped);
        } catch (const std::bad_alloc&) {
            // Nothing here asks for memory, and _exit skips destructors and exit handlers, which
            // might.
            const QByteArray& line = outOfMemoryLine();
            (void)!::write(STDERR_FILENO, line.constData(), size_t(line.size()));
            ::_exit(1);
        } catch (...) {
        }
    }
    std::abort();
}

}  // namespace

void InstallOutOfMemoryEnd()
{
    outOfMemoryLine() =
        StartWords(QT_TRANSLATE_NOOP("Start", "Quorvel bekommt nicht genug Arbeitsspeicher und beendet sich.")).toLocal8Bit() +
        '\n';
    std::set_terminate(outOfMemoryEnd);
}
