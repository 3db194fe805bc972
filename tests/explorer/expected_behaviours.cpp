#include "expected_behaviours.h"

namespace explorer {

namespace {

// A window, and a text its finding contains: what the window does by design, as it is meant to.
struct Expected {
    const char* className;   // "*" for every window
    const char16_t* finding;
};

const Expected kExpected[] = {
    {"", u""}, // placeholder: never matches
};

} // namespace

bool isExpected(const QString& className, const QString& finding)
{
    for (const Expected& expected : kExpected) {
        const QString name = QString::fromLatin1(expected.className);
        const QString text = QString::fromUtf16(expected.finding);
        if (name.isEmpty() || text.isEmpty())
            continue;
        if ((name == u"*" || name.compare(className, Qt::CaseInsensitive) == 0) && finding.contains(text))
            return true;
    }
    return false;
}

} // namespace explorer
