/*
 * Reads this process's memory figures from Linux's /proc and fetches a number from a second run of
 * the same program. Both memory readers go through one parser of the status lines, where a missing
 * file or name gives 0.
 */
#include "peak_memory.h"

#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstring>

namespace bench {
namespace {

// The value of a "Name:   1234 kB" line of /proc/self/status, in bytes.
std::size_t statusKilobytes(const char* name)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    std::size_t bytes = 0;
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, status)) {
        // The colon test keeps a name from matching a longer one that begins with it.
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            bytes = std::size_t(std::strtoull(line + length + 1, nullptr, 10)) * 1024;
            break;
        }
    }
    std::fclose(status);
    return bytes;
}

} // namespace

std::size_t residentBytes()
{
    return statusKilobytes("VmRSS");
}

std::size_t peakResidentBytes()
{
    return statusKilobytes("VmHWM");
}

bool restartPeakResident()
{
    // Writing 5 to clear_refs resets the high-water mark to the resident memory.
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return false;
    const bool written = std::fputs("5", file) >= 0;
    // A refusal by the kernel may show only when fclose flushes the buffered text, so its result
    // counts too; it stands first so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

std::optional<double> numberFromOwnProcess(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QFile::decodeName("/proc/self/exe"), arguments);
    // Waits without a time limit; a child that fails to start, crashes or exits with another code
    // than 0 gives no number.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    bool ok = false;
    const double number = process.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace bench
